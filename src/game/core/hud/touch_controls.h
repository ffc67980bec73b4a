#pragma once

#include "engine/ui/control.h"

namespace vex {

/// The fire button: the weapon users read `pressed` each frame.
class TouchControls : public Control {
public:
    bool pressed = false;

    bool active() const { return pressed; }

    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnUnusable() override { pressed = false; }
    void OnDisable() override { pressed = false; }
    bool LooksPressable() const override { return true; }
};

} // namespace vex
