/*
 * Reads named axes and buttons and passes them to the VehicleParent on the same object. Shift
 * presses are handled each frame, while held values are sent each physics step.
 */
#include "game/vehicles/input/basic_input.h"

#include "engine/input/input.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

/// The desktop's axis of that name, or else an on-screen control's.
float ReadAxis(const std::string& name)
{
    // The on-screen control counts only while the desktop axis reads exactly zero, so the two are
    // never added.
    const float desktop = InputAxis(name);
    return desktop != 0.0f ? desktop : JoystickAxis(name);
}

} // namespace

void BasicInput::OnStart()
{
    vp = Get<VehicleParent>();
}

void BasicInput::OnFrame()
{
    // Looked for once a frame, because a frame may hold no physics step or several.
    if (VirtualButtonPressed(upshiftButton))
        vp->PressUpshift();
    if (VirtualButtonPressed(downshiftButton))
        vp->PressDownshift();
}

void BasicInput::OnPhysicsStep()
{
    // Skips an unnamed axis instead of sending zero, so a value set from elsewhere survives.
    const auto pass = [this](const std::string& axis, void (VehicleParent::*set)(float)) {
        if (!axis.empty())
            (*vp.*set)(ReadAxis(axis));
    };
    pass(accelAxis, &VehicleParent::SetAccel);
    pass(brakeAxis, &VehicleParent::SetBrake);
    pass(steerAxis, &VehicleParent::SetSteer);
    pass(ebrakeAxis, &VehicleParent::SetEbrake);
    if (!boostButton.empty())
        vp->SetBoost(ReadAxis(boostButton) > 0.0f);
    pass(pitchAxis, &VehicleParent::SetPitch);
    pass(yawAxis, &VehicleParent::SetYaw);
    pass(rollAxis, &VehicleParent::SetRoll);
    pass(upshiftButton, &VehicleParent::SetUpshift);
    pass(downshiftButton, &VehicleParent::SetDownshift);
}

} // namespace vex
