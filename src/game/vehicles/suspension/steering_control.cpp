/*
 * Eases the steered wheels and the steering wheel model towards the driver's input, after a limit
 * that depends on speed. `OnPhysicsStep` leaves the limited input in `steerAmount`, where
 * `TurnModel` picks it up on the next frame.
 */
#include "game/vehicles/suspension/steering_control.h"

#include "game/vehicles/suspension/suspension.h"

namespace vex {

void Steering::TurnModel(float blend)
{
    if (!rotate)
        return;
    steerRot = Lerp(steerRot, steerAmount * maxDegreesRotation + rotationOffset, blend);
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({angles.x, angles.y, steerRot});
}

void SteeringControl::OnPhysicsStep()
{
    const float speed = vp->localVelocity.z / steerCurveStretch;
    steerAmount = vp->steerInput * (limitSteer ? steerCurve.Evaluate(applyInReverse ? std::abs(speed) : speed) : 1.0f);
    for (const Ref<Suspension>& steered : steeredWheels) {
        const float direction = steered->steerInverted ? -1.0f : 1.0f;
        // A wheel with its steering switched off gets a target of zero, so it eases back to
        // straight instead of holding its angle.
        const float target = steered->steerEnabled ? steerAmount * steered->steerFactor * direction : 0.0f;
        steered->steerAngle = Lerp(steered->steerAngle, target, steerRate * ReferenceSteps());
    }
}

void SteeringControl::ascc()
{
    constexpr float kColumnTilt = 73.0f;
    Object& root = Owner().Root();
    const Vec3 eye = Owner().Child(0)->PointToWorld(Euler(kColumnTilt, 0.0f, 0.0f) * kUp);
    root.FindBelow("First Person View Target")->SetLocalPose(root.PointToLocal(eye), {});
}

} // namespace vex
