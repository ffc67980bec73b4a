/*
 * Flattens the trees of canvases into one list of placed widgets, back to front, for painting and
 * pointer hits. Rebuild sorts the canvases and walks each from the top; a PlacedWidget is passed
 * down by value, gathering placement, area, alpha, glow and masks, so siblings do not affect each
 * other. The masks' edges lie in a shared vector, and each widget refers to a range of it by
 * index. The queries only read what the last Rebuild left.
 */
#include "engine/ui/layout.h"

#include "engine/render/camera.h"
#include "engine/ui/control.h"

namespace vex {
namespace {

constexpr int kRoundMaskSides = 48;
constexpr float kHoverGlow = 0.16f;
constexpr float kPressGlow = -0.1f;
constexpr float kPressDepth = 2.0f;
constexpr float kUnusableAlpha = 0.45f;

bool IsInSight(const Canvas& canvas)
{
    if (!canvas.isInWorld)
        return true;
    const Camera* camera = Camera::Main();
    if (!camera || Distance(camera->Position(), canvas.Position()) >= canvas.drawDistance)
        return false;
    // A one-sided canvas is seen from the side that Forward points away from: with Forward (0, 0,
    // 1) and the canvas at the origin, a camera at (0, 0, -5) gives -5 and sees it.
    return !canvas.isOneSided || Dot(camera->Position() - canvas.Position(), canvas.Owner().Forward()) <= 0.0f;
}

/// Arranges a whole tree, children first.
void Arrange(const Object& object)
{
    Widget* widget = WidgetOf(object);
    if (widget && widget->alpha <= 0.0f)
        return;
    for (const Object* child : object.Children()) {
        if (child->IsActive())
            Arrange(*child);
    }
    if (widget)
        widget->Arrange();
}

void NoteControls(PlacedWidget& placed, const Hover& hover)
{
    const Object& object = placed.widget->Owner();
    placed.hasControl = false;
    if (!object.Get<Control>()) // Most widgets have none, and this costs no list.
        return;
    bool isPressable = false;
    bool isPressed = hover.isPressed && hover.object == object;
    for (const Ref<Control>& control : object.GetAll<Control>()) {
        if (control->IsRunning()) {
            placed.hasControl = true;
            isPressable |= control->LooksPressable();
            isPressed |= control->LooksPressed();
        }
    }
    if (!isPressable)
        return;
    // The widget's own flag counts here. Alpha passes on to those below, so testing the inherited
    // isInteractable would dim each nested pressable widget once more.
    if (!placed.widget->interactable) {
        placed.alpha *= kUnusableAlpha;
    } else if (isPressed) {
        placed.glow = kPressGlow;
        // Moves along the widget's own y axis. Those below inherit the placement, so a button's
        // label sinks with it.
        placed.placement.origin -= placed.placement.y * kPressDepth;
    } else if (hover.object == object) {
        placed.glow = kHoverGlow;
    }
}

} // namespace

Affine PlacementOf(const Object& object)
{
    const Quat rotation = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    return {rotation * kRight * scale.x, rotation * kUp * scale.y, object.LocalPosition()};
}

void Layout::Rebuild(const Hover& hover)
{
    widgets.clear();
    cuts.clear();
    // False sorts before true, so world canvases come first, behind the rest: one in the world
    // with order 5 still precedes a screen canvas with order 0.
    Canvas::Shown().Sort([](const Canvas& a, const Canvas& b) {
        return std::pair(!a.isInWorld, a.order) < std::pair(!b.isInWorld, b.order);
    });
    Canvas::Shown().ForEach([&](Canvas& canvas) {
        if (!IsInSight(canvas))
            return;
        const bool isArranged = canvas.Arranges();
        if (isArranged)
            Arrange(canvas.Owner());
        Place(canvas, {.canvas = &canvas, .placement = canvas.Placement(), .area = canvas.Area()}, hover, isArranged);
    });
}

// A widget is arranged after those below it, and placed before them. A widget whose Arrange does nothing changes no
// size or place, so it can be placed before those below it are arranged; then each is arranged just before it is
// placed, which reads each object once while it is at hand. Placing changes nothing.
void Layout::Place(Widget& widget, PlacedWidget placed, const Hover& hover, bool isArranged)
{
    placed.widget = &widget;
    placed.alpha *= std::min(widget.alpha, 1.0f);
    placed.isInteractable &= widget.interactable;
    placed.claim = widget.claim;
    if (placed.alpha <= 0.0f || placed.placement.AreaScale() == 0.0f) {
        if (!isArranged)
            Arrange(widget.Owner()); // What is not shown still takes the size that it would have.
        return;
    }
    // Has to precede both the copy into the list and the walk below, which take over its alpha,
    // glow and placement.
    NoteControls(placed, hover);
    if (widget.IsEnabled())
        widgets.push_back(placed);
    // Added after the widget itself is listed, so a mask cuts those below and not its own widget.
    // It works even when the widget is disabled.
    if (widget.mask != Widget::Mask::None)
        AddMask(placed);
    PlaceChildren(widget.Owner(), placed, hover, isArranged);
}

void Layout::PlaceChildren(const Object& parent, const PlacedWidget& inherited, const Hover& hover, bool isArranged)
{
    for (const Object* child : parent.Children()) {
        if (!child->IsActive())
            continue;
        PlacedWidget placed = inherited;
        Widget* widget = WidgetOf(*child);
        if (!widget) {
            placed.placement = inherited.placement * PlacementOf(*child);
            PlaceChildren(*child, placed, hover, isArranged);
        } else if (widget->IsCanvas()) {
            if (!isArranged)
                Arrange(*child); // Placed with its own canvas, but arranged as a part of this one too.
        } else {
            const bool arrangesFirst = !isArranged && widget->Arranges();
            if (arrangesFirst)
                Arrange(*child);
            placed.placement = inherited.placement * widget->PlacementWithin(inherited.area);
            placed.area = widget->AreaWithin(inherited.area);
            Place(*widget, placed, hover, isArranged || arrangesFirst);
        }
    }
}

void Layout::AddMask(PlacedWidget& placed)
{
    // A widget has one unbroken range of cuts, so the inherited ones are copied ahead of the new.
    // Under a mask of 4 cuts, a rectangular one gets 8 at the vector's end, while its siblings
    // keep the old 4.
    const std::size_t first = cuts.size();
    for (std::size_t i = 0; i < placed.cutCount; ++i)
        cuts.push_back(cuts[placed.firstCut + i]);

    const bool isRound = placed.widget->mask == Widget::Mask::Round;
    const int sides = isRound ? kRoundMaskSides : 4;
    const auto corner = [&](int index) {
        if (!isRound)
            return placed.area.Corners()[index % sides];
        const float angle = 2.0f * kPi * static_cast<float>(index) / kRoundMaskSides;
        // An ellipse that touches the sides of the area: index 12 of 48 is a quarter turn, (0, 1),
        // which becomes the share (0.5, 1).
        return placed.area.At(Vec2{std::cos(angle), std::sin(angle)} * 0.5f + 0.5f);
    };
    for (int i = 0; i < sides; ++i)
        cuts.push_back(Cut::Along(corner(i), corner(i + 1), placed.placement));
    placed.firstCut = first;
    placed.cutCount = cuts.size() - first;
}

std::span<const PlacedWidget> Layout::Reachable() const
{
    for (std::size_t i = widgets.size(); i-- > 0;) {
        if (widgets[i].claim >= Claim::Controls)
            return Widgets().subspan(i);
    }
    return widgets;
}

std::span<const Cut> Layout::CutsOf(const PlacedWidget& placed) const
{
    return std::span(cuts).subspan(placed.firstCut, placed.cutCount);
}

Claim Layout::StrongestClaim() const
{
    Claim strongest = Claim::Nothing;
    for (const PlacedWidget& placed : widgets)
        strongest = std::max(strongest, placed.claim);
    return strongest;
}

const PlacedWidget* Layout::HitBy(Vec2 screenPoint) const
{
    for (auto placed = widgets.rbegin(); placed != widgets.rend(); ++placed) {
        if (placed->hasControl || placed->widget->blocksPointer) {
            const Vec2 point = placed->canvas->FromScreen(screenPoint);
            const auto keeps = [&](const Cut& cut) { return cut.Depth(point) >= 0.0f; };
            if (placed->area.Contains(placed->placement.Undo(point)) && std::ranges::all_of(CutsOf(*placed), keeps))
                return &*placed;
        }
        // Ends the search even if the point lies outside this widget, so that nothing behind it
        // gets the pointer.
        if (placed->widget->claim >= Claim::Controls)
            return &*placed;
    }
    return nullptr;
}

// True only when a single edge has all four corners on its far side. A widget past a mask's corner
// can be hidden by two edges together and still give false.
bool Layout::IsMaskedOut(const PlacedWidget& placed) const
{
    return std::ranges::any_of(CutsOf(placed), [&](const Cut& cut) {
        return std::ranges::all_of(placed.area.Corners(), [&](Vec2 p) { return cut.Depth(placed.placement(p)) < 0; });
    });
}

} // namespace vex
