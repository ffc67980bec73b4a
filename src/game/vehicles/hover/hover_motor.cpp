/*
 * Passes the driver's throttle and steering to the thrusters as target speeds, forces and steer
 * rates. It applies no force itself: each HoverWheel turns these values into pushes in its own
 * physics step.
 */
#include "game/vehicles/hover/hover_motor.h"

#include "game/vehicles/hover/hover_wheel.h"

namespace vex {

void HoverMotor::OnPhysicsStep()
{
    Motor::OnPhysicsStep();
    SetThrottle(vp->accelInput - (vp->brakeIsReverse ? vp->brakeInput : 0.0f));
    const float gain = BoostGain();
    const float throttle = ignition ? actualInput * (1.0f + gain) : 0.0f;
    // Taking the boost gain off the speed reads the curve at a slower point, so boost keeps force
    // available at higher speeds.
    const float available = health * forceCurve.Evaluate(std::abs(vp->localVelocity.z) - gain) * power;
    for (const Ref<HoverWheel>& wheel : wheels) {
        // The wheel clamps this to -1..1, so beyond small throttles it gives only the direction,
        // and targetForce sets the strength.
        wheel->targetSpeed = throttle * forceCurve.EndTime();
        wheel->targetForce = std::abs(throttle) * available;
        wheel->doFloat = ignition && health > 0.0f;
    }
}

void HoverMotor::OnFrame()
{
    const float effort = std::max(std::abs(actualInput), std::abs(vp->steerInput) * 0.5f);
    targetPitch = effort * (1.0f - forceCurve.Evaluate(std::abs(vp->localVelocity.z)));
    Motor::OnFrame();
}

void HoverSteer::OnPhysicsStep()
{
    steerAmount = steerCurve.Evaluate(std::abs(vp->localVelocity.z / steerCurveStretch)) * vp->steerInput;
    for (const Ref<HoverWheel>& wheel : steeredWheels)
        wheel->steerRate = steerAmount * steerRate;
}

} // namespace vex
