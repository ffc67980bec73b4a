#include "engine/ui/joystick.h"

#include "engine/input/input.h"

#include <utility>

namespace vex {
namespace {

/// How far the knob travels, as a share of the widget's width.
constexpr float kTravel = 0.3f;

Vec2 AtMostUnit(Vec2 v)
{
    return Length(v) > 1.0f ? Normalized(v) : v;
}

} // namespace

void Joystick::OnDrag(const PointerEvent& pointer)
{
    *pushed = AtMostUnit((Surface().ScreenToLocal(pointer.position) - Surface().Area().Center()) / Reach());
}

void Joystick::OnUsable()
{
    Vec2 deflection = *pushed;
    for (const StickKeys& set : keys)
        deflection += Vec2(IsKeyDown(set.right) - IsKeyDown(set.left), IsKeyDown(set.up) - IsKeyDown(set.down));
    Deflect(AtMostUnit(deflection));
}

void Joystick::OnUnusable()
{
    *pushed = {};
    Deflect({});
}

void Joystick::OnDisable()
{
    OnUnusable();
}

float Joystick::Reach() const
{
    return Surface().Area().Size().x * kTravel;
}

void Joystick::Deflect(Vec2 deflection)
{
    // A stick at rest says nothing, so that it does not overrule another on the same axes.
    if (std::exchange(*published, deflection) == Vec2{} && deflection == Vec2{})
        return;
    SetJoystickAxis(horizontalAxis, deflection.x);
    SetJoystickAxis(verticalAxis, deflection.y);
    if (knob)
        knob->SetAnchoredPosition(deflection * Reach());
}

} // namespace vex
