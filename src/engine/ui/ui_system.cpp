/*
 * Update lays out the widgets, refreshes the list of usable controls, hands them the frame's input
 * events and then works out what the pointer hovers over. Send passes events only to controls in
 * that list, so a control that has just been covered or hidden hears nothing more. When the
 * renderer draws, the same layout is built again with the hover state and painted, first in the
 * world and then on the screen. The free functions at the end build a layout of their own where
 * they need one, and touch neither the system's presses nor its list of usable controls.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/paint/ui_painter.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"

#include <utility>

namespace vex {
namespace {

// Stands for the mouse among the fingers in `presses`, so no finger may have this number.
constexpr int kMouse = -1;
/// Layout units that a pointer may slip before its press becomes a drag.
constexpr float kDragThreshold = 6.0f;

// Filled by DrawLabel and emptied by Update, so a label lasts from its call until the next Update.
std::vector<LooseLabel> looseLabels;

// Climbs from the object itself to the root, so that a drag begun on a button inside a scrolling
// list reaches the list. Null when nothing on the way takes the event.
Ref<Object> NearestThatTakes(Ref<Object> object, bool (Control::*takes)() const)
{
    for (; object; object = object->Parent()) {
        for (const Ref<Control>& control : object->GetAll<Control>()) {
            if (control->IsRunning() && (*control.*takes)())
                return object;
        }
    }
    return {};
}

// A template because callers look for a Ref, a plain pointer or the control itself.
template <class T>
bool Holds(const std::vector<Ref<Control>>& controls, const T& control)
{
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

} // namespace

UiSystem::UiSystem(Renderer& renderer)
{
    // Asked for here so that a missing font stops the start, not the first drawing of text.
    Fonts::Shared();
    // The list belongs to the file and outlives a system, so labels left by an earlier one are
    // dropped.
    looseLabels.clear();
    // Nothing can change between the two calls of one picture, so its screen reuses the layout of its world.
    renderer.drawInWorld = [this](const View& view) {
        // Laid out afresh instead of kept from Update, so that widgets moved since then are drawn
        // where they are now.
        layout.Rebuild(hover);
        isLaidOutForScreen = true;
        Painter().DrawInWorld(layout, view);
    };
    renderer.drawOnScreen = [this] {
        // The flag is false when no world view was drawn in this picture; the layout then has
        // still to be made. Taking it back to false makes the next picture start anew.
        if (!std::exchange(isLaidOutForScreen, false))
            layout.Rebuild(hover);
        Painter().DrawOnScreen(layout, looseLabels);
    };
}

UiSystem::~UiSystem() = default;

UiPainter& UiSystem::Painter()
{
    // Made at the first drawing, so a system that draws nothing never builds one.
    if (!painter)
        painter = std::make_unique<UiPainter>();
    return *painter;
}

void UiSystem::Update()
{
    looseLabels.clear();
    layout.Rebuild();
    RefreshUsable();

    // The key that ends the typing must not reach the game either.
    const bool wasTyping = IsTyping();
    const Claim claim = layout.StrongestClaim();
    // Relies on the order of Claim: Controls and Keyboard come after Pointer and so take the
    // pointer too.
    const bool takesPointer = claim >= Claim::Pointer;
    input::SetClaims({.keyboard = wasTyping, .pointer = takesPointer});

    // With the cursor captured there is nothing to click with, so a press under way ends without a
    // click.
    if (!input::IsCursorFree())
        PointerUp(kMouse, false);
    for (const InputEvent& event : input::Events())
        Dispatch(event);
    // Told after the events, in every frame in which the control is usable. An event may have
    // destroyed or stopped a control since the list was made, hence both checks.
    for (const Ref<Control>& control : usable) {
        if (control && control->IsRunning())
            Guarded(control.Ptr(), [&] { control->OnUsable(); });
    }

    hover.object = input::IsCursorFree() ? UsableAt(mouse) : nullptr;
    // Shown as pressed only while the pointer is over the very object that a press began on;
    // sliding off shows it released, and sliding back pressed again.
    hover.isPressed = std::ranges::any_of(presses, [&](const Press& press) { return press.target == hover.object; });
    input::SetClaims({.keyboard = wasTyping || IsTyping() || claim == Claim::Keyboard,
                      .pointer = takesPointer,
                      .textEntry = IsTyping()});
}

// Controls that were usable at the last refresh and no longer are get OnUnusable, after the new
// list is complete. The reachable widgets are walked backwards to put the front ones first.
void UiSystem::RefreshUsable()
{
    const std::vector<Ref<Control>> before = std::exchange(usable, {});
    const auto reachable = layout.Reachable();
    for (auto placed = reachable.rbegin(); placed != reachable.rend(); ++placed) {
        if (!placed->hasControl || !placed->isInteractable)
            continue;
        for (const Ref<Control>& control : placed->widget->Owner().GetAll<Control>()) {
            if (control->IsRunning())
                usable.push_back(control);
        }
    }
    for (const Ref<Control>& control : before) {
        if (control && !Holds(usable, control))
            Guarded(control.Ptr(), [&] { control->OnUnusable(); });
    }
}

// A focused field counts only while it is usable, so one that lies under a panel does not keep the
// keys from the game.
bool UiSystem::IsTyping() const
{
    const Control* field = TextField::Focused().Ptr();
    return field && Holds(usable, field);
}

void UiSystem::Dispatch(const InputEvent& event)
{
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::MouseMove:
        mouse = event.position;
        PointerMoved(kMouse, mouse);
        break;
    case Type::KeyDown:
        if (event.key == Key::MouseLeft && input::IsCursorFree())
            PointerDown(kMouse, mouse);
        break;
    case Type::KeyUp:
        // Unlike the press, the release does not ask for a free cursor, so that a press cannot
        // outlast its button.
        if (event.key == Key::MouseLeft)
            PointerUp(kMouse, true);
        break;
    case Type::Wheel: Wheel(event.delta.y); break;
    case Type::TouchDown: PointerDown(event.finger, event.position); break;
    case Type::TouchMove: PointerMoved(event.finger, event.position); break;
    case Type::TouchUp: PointerUp(event.finger, true); break;
    case Type::FocusLost:
        // Ends because each PointerUp erases the press it is given.
        while (!presses.empty())
            PointerUp(presses.back().pointer, false);
        break;
    default: break;
    }
}

void UiSystem::PointerDown(int pointer, Vec2 position)
{
    // Keeps to one press for each pointer, even if the release of the last one never arrived.
    PointerUp(pointer, false);
    const Ref<Object> target = UsableAt(position);
    // Comes before the check for a target, so that a click on empty space leaves the field too.
    if (const Ref<TextField> field = TextField::Focused(); field && target != field->Owner())
        field->Leave();
    if (!target)
        return;
    presses.push_back({pointer, target, NearestThatTakes(target, &Control::TakesDrags), position, position});
    Send(target, [&](Control& control) { control.OnPointerDown({position}); });
}

void UiSystem::PointerMoved(int pointer, Vec2 position)
{
    const auto press = std::ranges::find(presses, pointer, &Press::pointer);
    if (press == presses.end() || !press->dragTarget)
        return;
    // The threshold is turned into pixels: on a 1920 by 1080 screen the scale is 1.5, so a drag
    // needs more than 9. Once begun it stays a drag, even if the pointer returns to its start.
    press->isDragging |= Distance(position, press->start) > kDragThreshold * Canvas::ScreenScale();
    if (!press->isDragging)
        return;
    // `last` stays at the start until the drag begins, so the first step includes the slip. At
    // scale 1, a pointer going from 100 to 104 and then 112 sends nothing, then a step of 12.
    const PointerEvent drag{position, position - std::exchange(press->last, position)};
    Send(press->dragTarget, [&](Control& control) { control.OnDrag(drag); });
}

void UiSystem::PointerUp(int pointer, bool mayClick)
{
    const auto found = std::ranges::find(presses, pointer, &Press::pointer);
    if (found == presses.end())
        return;
    // Copied and erased before any control is told, so that a handler finds the press already
    // over.
    const Press press = *found;
    presses.erase(found);
    const Vec2 position = pointer == kMouse ? mouse : press.last;
    Send(press.target, [&](Control& control) { control.OnPointerUp({position}); });
    // The target is looked up again after OnPointerUp, which may have hidden or covered the
    // object.
    if (mayClick && !press.isDragging && UsableAt(position) == press.target)
        Send(press.target, [](Control& control) { control.OnClick(); });
}

void UiSystem::Wheel(float notches)
{
    if (input::IsCursorFree())
        Send(NearestThatTakes(UsableAt(mouse), &Control::TakesWheel), [&](Control& c) { c.OnWheel(notches); });
}

Ref<Object> UiSystem::UsableAt(Vec2 position) const
{
    const PlacedWidget* hit = layout.HitBy(position);
    // A hit that is not interactable gives null instead of what lies behind it: it still blocks
    // the pointer.
    return hit && hit->isInteractable ? &hit->widget->Owner() : nullptr;
}

void UiSystem::Send(Ref<Object> object, const std::function<void(Control&)>& event) const
{
    if (!object)
        return;
    // Tested for each control just before its turn, as an earlier one may have stopped it. A
    // control that a handler has just shown waits for the next refresh.
    object->Notify<Control>([&](Control& control) {
        if (control.IsRunning() && Holds(usable, control))
            event(control);
    });
}

bool IsOnScreen(const Widget& widget)
{
    // Every call lays out all the widgets again, so this is costly to ask often.
    Layout layout;
    layout.Rebuild();
    const auto widgets = layout.Widgets();
    const auto placed = std::ranges::find(widgets, &widget, &PlacedWidget::widget);
    if (placed == widgets.end() || layout.IsMaskedOut(*placed))
        return false;
    // A point behind the camera can still project to a place within the screen, so the rectangle
    // alone would not tell.
    if (placed->canvas->isInWorld && Dot(widget.Position() - Camera::Main()->Position(), Camera::Main()->Forward()) < 0)
        return false;
    const Rect rect = widget.ScreenRect();
    return rect.max.x > 0 && rect.max.y > 0 && rect.min.x < ScreenSize().x && rect.min.y < ScreenSize().y;
}

Ref<Object> WidgetAt(Vec2 screenPoint)
{
    Layout layout;
    layout.Rebuild();
    const PlacedWidget* hit = layout.HitBy(screenPoint);
    return hit ? &hit->widget->Owner() : nullptr;
}

// Goes to the controls directly: no press is recorded, so no drag can follow, and a focused text
// field elsewhere is not made to leave.
void ClickAt(Vec2 screenPoint)
{
    Layout layout;
    layout.Rebuild();
    const PlacedWidget* hit = layout.HitBy(screenPoint);
    if (!hit || !hit->isInteractable)
        return;
    hit->widget->Owner().Notify<Control>([&](Control& control) {
        if (!control.IsRunning())
            return;
        control.OnPointerDown({screenPoint});
        control.OnPointerUp({screenPoint});
        control.OnClick();
    });
}

void DrawLabel(Vec2 topLeft, std::string text, float fontSize)
{
    looseLabels.push_back({topLeft, std::move(text), fontSize});
}

} // namespace vex
