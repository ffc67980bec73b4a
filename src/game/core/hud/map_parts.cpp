/*
 * Runs the pieces of the full map and the minimap, with a few small display helpers. Zooming and
 * dragging only change the picture's scale and position; the late frame step then settles the
 * result. MapPanner limits the position and keeps the middle of the view, MapPin cancels the zoom
 * for its icon, and MapCaptions, which must come after the pins, clears up overlaps between badges
 * and captions.
 */
#include "game/core/hud/map_parts.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/capture/mouse_capture.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/taxi/taxi_fx.h"

namespace vex {
namespace {

constexpr float kPoliceIconRange = 150.0f;
constexpr float kBlinkPeriod = 0.5f;
constexpr Color kBlinkRed{1, 0, 0};
constexpr Color kBlinkBlue{0, 0, 1};

} // namespace

void PlaceMarker::OnPointerDown(const PointerEvent&)
{
    // A fare's destination is the marker, and is not the player's to move.
    const Ref<MobileInputGet> car = GameManager::Instance->carToDrive;
    placeMarker = !(car && car->Get<TaxiFx>());
}

void PlaceMarker::OnPointerUp(const PointerEvent& pointer)
{
    // Reading the flag also clears it, so one press places at most one marker.
    if (!std::exchange(placeMarker, false))
        return;
    mousePos = pointer.position;
    UIManager::Instance->PlaceMarkerOnWorld(mousePos);
}

void PinchToZoom::OnFrame()
{
    const float scroll = MouseCapture::GetMouseScroll().y;
    float scale = Owner().LocalScale().x;
    if (scroll > 0.0f && scale < _maximumScale)
        scale += _scaleIncrement;
    else if (scroll < 0.0f && scale > _minimumScale)
        scale = Clamp(scale - _scaleIncrement, _minimumScale, _maximumScale);
    else
        return;
    Owner().SetLocalScale({scale, scale, 1.0f});
}

void MapPanner::OnDrag(const PointerEvent& pointer)
{
    // The move is not limited here; OnLateFrame pulls the picture back inside the limits.
    Surface().SetScreenPosition(Surface().ScreenPosition() + pointer.delta);
}

void MapPanner::OnLateFrame()
{
    zoomSlider->SetValue(Owner().LocalScale().x);
    const float scale = Owner().LocalScale().x;
    const Vec2 position = Surface().AnchoredPosition();
    // Whoever has moved the picture has allowed for the new scale already.
    const Vec2 middle = -position / (position == lastPosition ? lastScale : scale);
    if (position != lastPosition || scale != lastScale)
        lastPosition = -glm::clamp(middle, limits.min, limits.max) * scale;
    lastScale = scale;
    Surface().SetAnchoredPosition(lastPosition);
}

void MapPin::OnLateFrame()
{
    const float zoom = Owner().Parent()->WorldScale().x;
    // Cancels the map's zoom: at zoom 4 the pin is scaled to a quarter, and so keeps its size on
    // the screen.
    Owner().SetLocalScale(kOne / zoom);
    if (caption)
        caption->SetActive(zoom >= captionZoom);
    if (keepsUpright)
        Owner().SetRotation({});
}

void MapCaptions::OnLateFrame()
{
    constexpr float kBadgeGap = 2.0f; // Interface units between badges moved apart.
    struct Pin {
        Ref<Object> caption;
        Rect badge;
    };
    const float scale = Canvas::ScreenScale();
    std::vector<Pin> pins;
    for (const Object* child : Owner().Children()) {
        const Ref<MapPin> pin = child->Get<MapPin>();
        if (!pin || !pin->isLandmark || !child->IsActive() || !child->Child(0))
            continue;
        Widget& badge = *child->Child(0)->Get<Widget>();
        // Where the badge would be at the pin's own place, then as far to the right as clears those placed before.
        const Rect home = badge.ScreenRect().Moved(-pin->aside * scale);
        // The search starts from no shift each frame, so a badge returns to its place as soon as
        // its neighbours allow.
        Vec2 aside{};
        // A shift may push the badge onto one already checked, hence another pass. It only ever
        // moves right, past each badge it meets, so the loop ends.
        for (bool isCovering = true; isCovering;) {
            isCovering = false;
            for (const Pin& placed : pins) {
                const Rect here = home.Moved(aside * scale);
                if (here.Overlaps(placed.badge)) {
                    // Screen pixels are turned into interface units. At scale 2, an overlap of 10
                    // pixels adds 10 / 2 + 2 = 7 units, or 14 pixels, which leaves a gap of 4.
                    aside.x += (placed.badge.max.x - here.min.x) / scale + kBadgeGap;
                    isCovering = true;
                }
            }
        }
        // The anchored position already contains the last shift, so only the difference is
        // applied: from 7 to 10 moves badge and caption by 3.
        const Vec2 change = aside - std::exchange(pin->aside, aside);
        badge.SetAnchoredPosition(badge.AnchoredPosition() + change);
        if (pin->caption) {
            Widget& caption = *pin->caption->Get<Widget>();
            caption.SetAnchoredPosition(caption.AnchoredPosition() + change);
        }
        pins.push_back({pin->caption, home.Moved(aside * scale)});
    }
    // Captions wait until all badges have settled, since each is tested against the badges of
    // later pins too.
    std::vector<Rect> shown;
    for (const Pin& pin : pins) {
        if (!pin.caption || !pin.caption->IsActiveSelf())
            continue;
        const Ref<Label> label = pin.caption->Get<Label>();
        const Rect box = pin.caption->Get<Widget>()->ScreenRect();
        // Takes the width of the text rather than of its box, so that empty space at the sides
        // does not count as a collision.
        const Rect text = Rect::Around(box.Center(), {label->TextSize().x * Canvas::ScreenScale(), box.Size().y});
        const auto hits = [&](const Rect& other) { return text.Overlaps(other); };
        // A caption may touch its own badge. Pins without a caption still count here, as their
        // null differs from this one.
        const bool fits = std::ranges::none_of(shown, hits) && std::ranges::none_of(pins, [&](const Pin& other) {
                              return other.caption != pin.caption && hits(other.badge);
                          });
        if (fits)
            shown.push_back(text);
        else
            pin.caption->SetActive(false);
    }
}

void PoliceLocatorUI::OnLateFrame()
{
    // From this range on, the icon is left in its last pose.
    if (!uiCar || GameManager::Instance->DistanceFromPlayer(Position()) >= kPoliceIconRange)
        return;
    // The world's x and z become the map's x and y: a car at x 100, z 200 is drawn at 128.5, 257.
    uiCar->SetLocalPose(Vec3{Position().x, Position().z, 0.0f} * UIManager::kMiniMapScale,
                        Euler(0, 0, -Owner().EulerAngles().y));
}

void Blinker::OnStart()
{
    img = Get<Image>();
    Every(kBlinkPeriod, kBlinkPeriod, &Blinker::BlinkColor);
}

void Blinker::BlinkColor()
{
    // Any colour but red turns red, so the two alternate whatever the starting colour.
    img->color = currColor = currColor == kBlinkRed ? kBlinkBlue : kBlinkRed;
}

void ScreenShot::OnFrame()
{
    if (KeyPressed(Key::Space))
        static_cast<void>(WriteFileAtomically(PersistentFolder() / fmt::format("Map {}", i++),
                                              EncodePng(CaptureScreen(qualityFactor))));
}

} // namespace vex
