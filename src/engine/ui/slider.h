#pragma once

#include "engine/ui/control.h"

#include <functional>

namespace vex {

/// Picks a number along its widget. Disable it for a gauge that only shows one.
class Slider : public Control {
public:
    Ref<Widget> bar;    ///< Stretched from the low end to the value.
    Ref<Widget> handle; ///< Anchored at the value.
    bool isUpright = false;
    bool isWhole = false;
    Key lowerKey = Key::None;
    Key raiseKey = Key::None;
    float keySpeed = 0.6f; ///< The share of the range that a held key covers in a second.
    std::function<void(float value)> onChange;
    std::function<void(bool isHeld)> onHold; ///< By the pointer or by a key.

    float Value() const { return value; }
    float Min() const { return low; }
    float Max() const { return high; }
    bool IsHeld() const { return state->isPointedAt || state->isKeyDown; }

    /// These keep the value in range, and call `onChange` if it changes.
    void SetValue(float newValue);
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Become({false, state->isKeyDown}); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnUsable() override;
    void OnUnusable() override { Become({}); }

private:
    struct State {
        bool isPointedAt = false;
        bool isKeyDown = false;
    };

    void Become(State next);

    float value = 0.0f;
    float low = 0.0f;
    float high = 1.0f;
    Transient<State> state;
};

} // namespace vex
