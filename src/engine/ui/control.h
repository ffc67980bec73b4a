#pragma once

#include "engine/input/key.h"
#include "engine/ui/widget.h"

namespace vex {

/// The mouse or a finger, in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
};

/// Makes the widget on its object answer to the pointer and to keys, while that is shown and interactable.
/// Game code may derive from it. An object may have several, and each gets every event.
class Control : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every OnPointerDown, wherever the pointer is by then, unless the control has been hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer went down and up on the widget.
    virtual void OnClick() {}

    /// A drag or the wheel goes to the nearest object at or above the one pointed at with a control that takes it.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual bool TakesWheel() const { return false; }
    virtual void OnWheel(float /*notches*/) {}

    /// Each frame while the control is usable, frontmost first.
    virtual void OnUsable() {}
    /// Once, when it no longer is: let go of whatever is held.
    virtual void OnUnusable() {}

    /// Whether the widget is drawn lighter under the pointer and lower when pressed.
    virtual bool LooksPressable() const { return false; }
    virtual bool LooksPressed() const { return false; }

protected:
    Widget& Surface() const { return *Get<Widget>(); }

    /// For a key that the control carries. A mouse button counts only while the pointer is captured.
    static bool IsKeyDown(Key key);
    /// Whether the key has just gone down. No other control, nor game code, then sees the press.
    static bool TakeKeyPress(Key key);
};

} // namespace vex
