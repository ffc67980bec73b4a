#pragma once

#include "engine/ui/control.h"

namespace vex {

struct StickKeys {
    Key up = Key::None;
    Key left = Key::None;
    Key down = Key::None;
    Key right = Key::None;
};

constexpr StickKeys kWasd{Key::W, Key::A, Key::S, Key::D};
constexpr StickKeys kArrows{Key::Up, Key::Left, Key::Down, Key::Right};

/// An on-screen stick that feeds two named axes (see JoystickAxis). Its deflection is at most 1 long.
class Joystick : public Control {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::vector<StickKeys> keys{kWasd, kArrows};
    Ref<Widget> knob;

    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnPointerUp(const PointerEvent&) override { *pushed = {}; }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnUsable() override;
    void OnUnusable() override;
    void OnDisable() override;

private:
    /// How far the knob travels, in the widget's units.
    float Reach() const;
    void Deflect(Vec2 deflection);

    Transient<Vec2> pushed;
    Transient<Vec2> published;
};

} // namespace vex
