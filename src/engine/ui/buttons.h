#pragma once

#include "engine/ui/control.h"

#include <functional>

namespace vex {

/// While disabled, its widget is drawn as usual but does nothing.
class Button : public Control {
public:
    Key key = Key::None;
    std::function<void()> onClick;

    void OnClick() override;
    void OnUsable() override;
    bool LooksPressable() const override { return true; }
};

/// A button that acts for as long as it, or its key, is held.
class HoldButton : public Control {
public:
    Key key = Key::None;
    std::function<void(bool isHeld)> onChange;
    std::string virtualButton; ///< If named, going down presses it: see VirtualButtonPressed.

    bool IsHeld() const { return state->isPointedAt || state->isKeyDown; }

    void OnPointerDown(const PointerEvent&) override { Become({true, state->isKeyDown}); }
    void OnPointerUp(const PointerEvent&) override { Become({false, state->isKeyDown}); }
    void OnUsable() override { Become({state->isPointedAt, IsKeyDown(key)}); }
    void OnUnusable() override { Become({}); }
    bool LooksPressable() const override { return true; }
    bool LooksPressed() const override { return IsHeld(); }

private:
    struct State {
        bool isPointedAt = false;
        bool isKeyDown = false;
    };

    void Become(State next);

    Transient<State> state;
};

class Toggle : public Control {
public:
    Key key = Key::None;
    Ref<Object> mark; ///< Active while the toggle is on.
    std::function<void(bool isOn)> onChange;

    bool IsOn() const { return isOn; }
    /// Calls `onChange` if that is a change.
    void SetOn(bool on);

    void OnClick() override { SetOn(!isOn); }
    void OnUsable() override;
    bool LooksPressable() const override { return true; }

private:
    bool isOn = false;
};

} // namespace vex
