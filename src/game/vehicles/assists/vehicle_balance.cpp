/*
 * Leans a grounded vehicle by turning its up axis towards a target each physics step. Input, slide
 * and slope give the target in the ground frame; a smoothed copy in world space follows it, and a
 * torque closes the gap between that copy and the vehicle. The pitch input is limited first, since
 * both the target and the torque read it.
 */
#include "game/vehicles/assists/vehicle_balance.h"

namespace vex {
namespace {

constexpr float kSpinPerLean = 20.0f; ///< Radians a second asked for by each unit of lean still to make.
constexpr float kSpinResponse = 50.0f;

} // namespace

void VehicleBalance::OnPhysicsStep()
{
    if (vp->IsAsleep())
        return;
    const float mostNoseDown = vp->velMag > endoSpeedThreshold ? 0.0f : 1.0f;
    // Above the endo speed a pitch input of 0.8 becomes 0, while -0.8 passes unchanged.
    actualPitchInput = IsOneWheeled() ? 0.0f : Clamp(vp->pitchInput, -1.0f, mostNoseDown);
    if (vp->groundedWheels == 0 || leanFactor == Vec3{})
        return;
    UpdateTargetLean();
    const Vec3 target = vp->norm->DirectionToWorld(targetLean);
    // A smoothness of 0.9 closes a tenth of the gap in a reference step, and 1 freezes the lean.
    // It is normalized because the dot products in TurnTowardsLean need a unit vector.
    targetLeanActual = Normalized(Lerp(targetLeanActual, target, (1.0f - leanSmoothness) * ReferenceSteps()));
    TurnTowardsLean();
}

void VehicleBalance::UpdateTargetLean()
{
    const Object& ground = *vp->norm;
    const Vec3 worldUp = GlobalControl::worldUpDir;
    Vec3 upright = vp->wheelNormalAverage;
    // Across a slope it stands plumb; going up or down one it stands square to the ground.
    if (Dot(upright, worldUp) > 0.0f)
        upright = Lerp(worldUp, upright, 2.0f * std::abs(Dot(ground.Up(), worldUp)));
    upright = ground.DirectionToLocal(upright);

    const float mostSlide = slideLeanFactor * leanFactor.z;
    const float slide = Clamp(vp->localVelocity.x * slideLeanFactor, -mostSlide, mostSlide);
    const float asked = vp->rollInput * leanFactor.z * leanRollCurve.Evaluate(std::abs(vp->localVelocity.z));
    const float roll = Clamp(slide - asked, -leanFactor.z, leanFactor.z);

    // Without steering or roll input the vehicle just stands upright; the slide's lean comes in
    // only as far as one of them is held.
    targetLean = {Lerp(upright.x, roll, std::abs(F::MaxAbs({vp->steerInput, vp->rollInput}))),
                  leanFactor.x * std::pow(std::abs(actualPitchInput), pitchExponent) * Sign(actualPitchInput),
                  upright.z *
                      (1.0f - std::abs(F::MaxAbs({actualPitchInput * leanFactor.x, vp->rollInput * leanFactor.z})))};
}

void VehicleBalance::TurnTowardsLean()
{
    const Object& ground = *vp->norm;
    const bool isOnOneWheel = vp->groundedWheels == 1;
    // On one wheel this is the turning rate still missing about the ground's normal, so without
    // steering it opposes the turn.
    const float pivot =
        isOnOneWheel ? vp->steerInput * leanFactor.y - Dot(rb->AngularVelocity(), ground.Forward()) : 0.0f;

    const float pitch = -(Dot(vp->forwardDir, targetLeanActual) * kSpinPerLean - vp->localAngularVel.x) *
                        (IsOneWheeled() ? 1.0f : leanPitchCurve.Evaluate(std::abs(actualPitchInput)));
    // A lean 0.1 off target asks for a spin of 2; the present spin is taken away, so the torque
    // fades as that rate is reached.
    const float roll = Dot(vp->rightDir, targetLeanActual) * -kSpinPerLean - vp->localAngularVel.z;
    const float yaw = pivot * leanYawCurve.Evaluate(std::abs(vp->steerInput));
    // Roll stands second and yaw third, because the ground frame's y runs along the surface and
    // its z is the normal.
    Vec3 torque = Vec3{pitch, roll, yaw} * kSpinResponse;
    if (leanFactor.y > 0.0f)
        torque.z += pivot;
    rb->AddTorque(ground.DirectionToWorld(torque), Push::Acceleration);
}

} // namespace vex
