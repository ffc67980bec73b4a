/*
 * Draws the city twice from the same landmarks and land pictures: as a round minimap in the
 * corner, and as a full map that can be dragged, zoomed and marked. World positions lose their
 * height in Ground and are multiplied by a scale, kMiniMapScale or kMapScale; land and pins must
 * share that scale to line up. AddMiniMap and AddFullMap each build a tree of widgets and hand the
 * parts that move or change to UIManager's fields. The slider and the wheel of the full map take
 * the same zoom limits, so neither can set a zoom that the other cannot reach.
 */
#include "content/hud/city/parts.h"
#include "content/models/palette.h"
#include "content/scenes/city/city.h"
#include "content/scenes/city/places.h"
#include "engine/animation/animator.h"
#include "game/core/hud/map_parts.h"

namespace vex::ui {
namespace {

constexpr float kMiniMapSize = 176.0f;
/// Where the world's origin lies from the pivot of the full map's picture.
constexpr Vec2 kMapOrigin{-303.1f, 187.5f};
constexpr float kLeastZoom = 2.0f;
constexpr float kMostZoom = 12.0f;

struct Landmark {
    Vec3 position;
    const char* name;
    const char* icon;
    Color color;
    bool hasWork = false; ///< It calls for attention on the full map.
};

std::vector<Landmark> Landmarks()
{
    const auto at = [](Place place) { return SpotOf(place).position; };
    std::vector<Landmark> landmarks{
        {at(Place::FirstHome), "Jack's home", "home", kGreen},
        {at(Place::SecondHome), "Varora's home", "home", kGreen},
        {at(Place::GunShop), "Gun shop", "target", kRed},
        {at(Place::Garage), "Garage", "parking", kBlue},
        {at(Place::Studio), "Car studio", "wrench", kBlue},
        {at(Place::Dealer), "Car dealer", "cash-usd", kBlue},
        {at(Place::PoliceStation), "Guard station", "security", palette::kNavy},
        {at(Place::RunwayStart), "Airfield", "airplane", kBlue},
        {at(Place::BaseGate), "Military base", "alert", palette::kOlive},
        {at(Place::StuntPark), "Stunt park", "motorbike", kPurple},
        {at(Place::BasketballCourt), "Basketball", "trophy", kPurple},
        {at(Place::BowlingLane), "Bowling", "bowling", kPurple},
        {at(Place::FootballPitch), "Football", "soccer", kPurple},
        {at(Place::GolfTee), "Golf", "flag-triangle", kPurple},
        {at(Place::LemonadeStand), "Lemonade", "cup", kPurple},
        {at(Place::FerrisWheel), "Big wheel", "ticket", kPurple},
        {at(Place::Helipad), "Helipad", "fan", kBlue},
        {at(Place::HarbourHelipad), "Gunship", "fan", kBlue},
        {at(Place::BaseHelipad), "Gunship", "fan", kBlue},
        {at(Place::ZombieYard), "Zombies", "ghost", kPurple},
        {at(Place::TaxiRank), "Taxi rank", "taxi", kOrange, true},
        {at(Place::FirstQuestGiver), "Odd jobs", "exclamation", kOrange, true},
        {at(Place::SecondQuestGiver), "Odd jobs", "exclamation", kOrange, true},
        {at(Place::StoryGiver), "Story", "star", kOrange, true},
    };
    // Save points go in at the front, so their pins are made before those of the named places. The
    // empty name leaves their caption blank on the full map.
    for (const Spot& spot : SpotsOf(Places::SavePoints))
        landmarks.insert(landmarks.begin(), {spot.position, "", "content-save", palette::kTeal});
    return landmarks;
}

// Looks straight down: the height y is dropped and the world's z becomes the map's y, so (120, 8,
// -40) gives (120, -40).
Vec2 Ground(Vec3 position)
{
    return {position.x, position.z};
}

/// Draws the land around the origin of `layer`, at `scale` layout units for each world unit.
void AddLand(Parent layer, float scale)
{
    const CityMap island = IslandMap();
    const CityMap base = BaseMap();
    const Plot causeway{kCausewayX - kKerbOffset, base.covers.north, kCausewayX + kKerbOffset, island.covers.south};
    // Centre and size are scaled alike: a plot of 200 by 100 around (50, -20) at a scale of 0.5
    // becomes 100 by 50 around (25, -10).
    const auto over = [scale](const Plot& plot) {
        return Centered(Ground(plot.Center()) * scale, plot.Size() * scale);
    };
    Shape(layer, "Causeway", over(causeway), palette::kAsphalt);
    Photo(layer, "Island", over(island.covers), island.picture);
    Photo(layer, "Base", over(base.covers), base.picture);
}

// `position` is in layout units, already scaled by the caller. The pin has no size of its own, so
// that children are placed about the exact point.
Widget& AddPin(Parent layer, std::string name, Vec2 position)
{
    Widget& pin = Add(layer, std::move(name), Centered(position, {}));
    pin.Owner().Add<MapPin>();
    return pin;
}

// Needs a pin from AddPin, as it looks up the MapPin there. Outline and emblem grow with the
// badge: size 34 gives 2.72 and 21.76, size 22 gives 1.76 and 14.08.
Image& AddBadge(Parent pin, const Landmark& landmark, float size)
{
    pin.object.Get<MapPin>()->isLandmark = true;
    Image& badge = Disc(pin, "Badge", Sized(size, size), landmark.color);
    badge.outline = size * 0.08f;
    Icon(badge, "Emblem", Sized(size * 0.64f, size * 0.64f), landmark.icon).outline = 0.0f;
    return badge;
}

Image& AddPlayerArrow(Parent parent, float size)
{
    Image& arrow = Icon(parent, "You", Sized(size, size), "navigation", kYellow);
    arrow.outline = size * 0.09f;
    return arrow;
}

Object& NewPoliceIcon(std::string name, Vec2 size, float radius)
{
    Object& root = NewTemplate(std::move(name));
    Image& icon = Shape(root, "Light", Centered({}, size), kBlue, radius);
    icon.outline = 1.2f;
    icon.outlineColor = kWhite;
    icon.Owner().Add<Blinker>();
    return root;
}

void AddNamedLandmarks(UIManager& hud, Parent layer)
{
    // One state machine serves every badge with work. In each 0.9 seconds the badge swells to 1.3
    // by 0.2, is back to 1 by 0.45 and rests for the other half.
    const StateMachinePtr bounce = Playing(Clip::Loop("Bounce", 0.9f).Scale("", {{0, 1}, {0.2f, 1.3f}, {0.45f, 1}}));
    for (const Landmark& landmark : Landmarks()) {
        Widget& pin = AddPin(layer, "Landmark", Ground(landmark.position) * UIManager::kMapScale);
        Object& badge = AddBadge(pin, landmark, 34).Owner();
        pin.Get<MapPin>()->caption = Text(pin, "Name", Centered({0, -27}, {140, 20}), landmark.name, 17).Owner();
        if (!landmark.hasWork)
            continue;
        auto& animator = badge.Add<Animator>(bounce);
        // Real time keeps the bounce going when game time is slowed or stopped. The animator
        // starts switched off, so a badge is still until something enables it through
        // attentionMarkers.
        animator.usesRealTime = true;
        animator.SetEnabled(false);
        hud.attentionMarkers.emplace_back(badge);
    }
}

void AddMapTools(UIManager& hud, Parent map)
{
    Text(map, "Map title", At(side::kTopLeft, {kMargin + 8, -kMargin}, {300, 56}), "Vexmoor", 50, kYellow, side::kLeft);
    PushButton(map, "Close map", At(side::kTopRight, {-kMargin - 6, -kMargin}, {58, 58}),
               {.icon = "close", .color = kRed, .shownKey = Key::M}, Call(hud, &UIManager::OpenMap, false));
    Image& zoom = Card(map, "Zoom panel", At(side::kRight, {-kMargin - 6, 0}, {58, 330}));
    // Must be set before AddFullMap builds its panner, which takes the slider from this field.
    hud.mapZSlider = SliderBar(zoom, "Zoom", Sized(28, 210),
                               {.min = kLeastZoom, .max = kMostZoom, .lowerKey = Key::Minus, .raiseKey = Key::Equals});

    Stack& row = Row(map, "Map tools", At(side::kBottom, {0, kMargin}, {0, 42}), 12);
    Prompt(row, "Map help", Sized(0, 42), {Key::MouseLeft}, "Click to mark a place, drag to look around");
    Clickable(Prompt(row, "Find me", Sized(0, 42), {Key::Space}, "Find me"), Call(hud, &UIManager::LocatePlayerOnMap),
              Key::Space);
    Clickable(Prompt(row, "Remove marker", Sized(0, 42), {Key::R}, "Remove marker"),
              Call(hud, &UIManager::RemoveMarker), Key::R);
}

} // namespace

void AddMiniMap(UIManager& hud, Parent parent)
{
    Image& frame =
        Disc(parent, "Minimap", At(side::kBottomLeft, {kMargin, kMargin + 8}, Vec2{kMiniMapSize}), palette::kWater);
    Clickable(frame, Call(hud, &UIManager::OpenMap, true));
    Widget& window = Add(frame, "Window", Fill(2));
    window.mask = Widget::Mask::Round;
    // The picture hangs from a point at the window's centre, so turning the anchor spins the map
    // about that centre however far the picture has been shifted.
    Widget& anchor = Add(window, "Minimap anchor", Sized(0, 0));
    hud.miniMapRotAnchor = anchor.Owner();
    hud.miniMap = Add(anchor, "Minimap picture", Sized(0, 0));
    AddLand(*hud.miniMap, UIManager::kMiniMapScale);
    for (const Landmark& landmark : Landmarks())
        AddBadge(AddPin(*hud.miniMap, "Landmark", Ground(landmark.position) * UIManager::kMiniMapScale), landmark, 22);
    hud.miniMap->Owner().Add<MapCaptions>();

    // Added after the window, so it draws over the cut edge of the map. The arrow is likewise a
    // child of the frame, and neither shifts nor turns with the picture.
    Disc(frame, "Rim", Fill(-2), kClear).outline = 6.0f;
    AddPlayerArrow(frame, 24);
    Cap(frame, Key::M, Around(side::kTopRight, {-22, -22}, {0, 24}));
    hud.dateTxt =
        Text(Disc(frame, "Clock face", Around(side::kBottom, {0, 2}, {76, 26}), kInk), "Clock", Fill(), "", 19);
    hud.policeLocater = NewPoliceIcon("Officer icon", {8, 8}, Image::kFullyRound);
    hud.popoCarLocator = NewPoliceIcon("Police car icon", {9, 15}, 3);
}

void AddFullMap(UIManager& hud, Parent parent)
{
    constexpr float kEndlessSea = 6000.0f;
    Image& map = Shape(parent, "Map", Fill(), palette::kWater);
    map.claim = Claim::Controls;
    hud.mapImage = Add(map, "Map picture", Sized(kEndlessSea, kEndlessSea));
    // The layer's own origin stands for the world's, so everything in it can be placed by world
    // position times kMapScale with no further offset.
    Widget& layer = Add(*hud.mapImage, "World", Centered(kMapOrigin, {}));
    AddLand(layer, UIManager::kMapScale);
    AddNamedLandmarks(hud, layer);
    layer.Owner().Add<MapCaptions>();

    hud.marker = AddPin(layer, "Map marker", {});
    Icon(*hud.marker, "Marker pin", Centered({0, 22}, {52, 52}), "map-marker", kRed);
    Hidden(*hud.marker);
    Widget& player = AddPin(layer, "Player on map", {});
    player.Get<MapPin>()->keepsUpright = false;
    AddPlayerArrow(player, 36);
    hud.mapPlayerPos = player.Owner();
    AddMapTools(hud, map);

    Object& picture = hud.mapImage->Owner();
    picture.Add<PlaceMarker>();
    auto& wheel = picture.Add<PinchToZoom>();
    wheel._minimumScale = wheel._initialScale = kLeastZoom;
    wheel._maximumScale = kMostZoom;
    wheel._scaleIncrement = 1.0f;
    auto& panner = picture.Add<MapPanner>();
    panner.zoomSlider = hud.mapZSlider;
    const Plot island = IslandMap().covers;
    // Runs from the base's south edge to the island's north edge, scaled like the pins, then moved
    // by kMapOrigin from the layer's coordinates to the picture's: world (0, 0) becomes (-303.1,
    // 187.5).
    panner.limits = Rect{Vec2{island.west, BaseMap().covers.south} * UIManager::kMapScale,
                         Vec2{island.east, island.north} * UIManager::kMapScale}
                        .Moved(kMapOrigin);
    hud.Map = Hidden(map);
}

} // namespace vex::ui
