/*
 * Adds the driver's arcade help as forces and torques each physics step while the vehicle is
 * awake. With a wheel down it aids drifts; in the air it can steady the take-off through the
 * body's angular drag. Downforce, rolling over and the fall limit follow. AssistOnGround must run
 * before ApplyDownforce, because it sets the groundedFactor that scales both the drift help and
 * the downforce.
 */
#include "game/vehicles/assists/vehicle_assist.h"

#include "engine/physics/queries.h"

namespace vex {
namespace {

constexpr float kTakeOffTime = 20.0f; ///< Reference steps.
constexpr float kTakeOffAngularDrag = 10.0f;
// About 37 degrees of tilt.
constexpr float kUprightDot = 0.8f;

} // namespace

void VehicleAssist::OnPhysicsStep()
{
    if (vp->IsAsleep())
        return;
    if (vp->groundedWheels > 0)
        AssistOnGround();
    else if (angularDragOnJump)
        SteadyTakeOff();
    if (downforce > 0.0f && (vp->groundedWheels > 0 || applyDownforceInAir))
        ApplyDownforce();
    if (autoRollOver || steerRollOver)
        RollOver();
    LimitFall();
}

void VehicleAssist::AssistOnGround()
{
    const auto wheelCount = vp->hover ? std::ssize(vp->hoverWheels) : std::ssize(vp->wheels);
    // With basedOnWheelsGrounded set, three wheels down out of four give 0, which turns off the
    // help scaled by it.
    groundedFactor = basedOnWheelsGrounded && vp->groundedWheels < wheelCount ? 0.0f : 1.0f;
    // Wound up again at each step on the ground, so the countdown in SteadyTakeOff starts when the
    // last wheel leaves it.
    angDragTime = kTakeOffTime;
    rb->angularDrag = initialAngularDrag;
    if (driftSpinAssist > 0.0f)
        AssistSpin();
    if (driftPush > 0.0f)
        PushDrift();
}

void VehicleAssist::SteadyTakeOff()
{
    angDragTime = std::max(angDragTime - ReferenceSteps(), 0.0f);
    // The raised drag ends early if the vehicle tips 60 degrees or more, and lasts 20 reference
    // steps at most.
    rb->angularDrag = angDragTime > 0.0f && vp->upDot > 0.5f ? kTakeOffAngularDrag : initialAngularDrag;
}

float VehicleAssist::TargetSpin() const
{
    if (autoSteerDrift)
        return AutoSteeredSpin();
    const float pedal = vp->accelAxisIsBrake ? vp->accelInput : F::MaxAbs({vp->accelInput, -vp->brakeInput});
    // Rolling backwards, the stronger pedal decides: an accelerator at 0.2 against a brake at 0.7
    // turns the steering's sense round.
    return vp->steerInput * driftSpinSpeed * (vp->localVelocity.z >= 0.0f ? 1.0f : Sign(pedal));
}

float VehicleAssist::AutoSteeredSpin() const
{
    const float steer = vp->steerInput;
    const float steerSide = F::SignOrZero(steer);
    // With steering at 0.5 and a limit of 70, the target is -35 degrees while the vehicle slides
    // to the left, but the full -70 while it still slides to the side it steers to.
    const float targetDriftAngle =
        Radians(-maxDriftAngle * (steerSide == Sign(vp->localVelocity.x) ? steerSide : steer));
    const Vec3 heading = Normalized(Flat(vp->localVelocity));
    const Vec3 wanted{std::sin(targetDriftAngle), 0.0f, std::cos(targetDriftAngle)};
    // Turns further into the drift while its angle is too small and back once it is too large. The
    // second term damps the spin more as the two directions meet.
    return Sign(heading.z - wanted.z) * Distance(heading, wanted) * steerSide * driftSpinSpeed -
           2.0f * Clamp01(Dot(heading, wanted)) * vp->localAngularVel.y;
}

void VehicleAssist::AssistSpin()
{
    const float sliding = driftSpinCurve.Evaluate(std::pow(std::abs(vp->localVelocity.x), driftSpinExponent));
    Spin(kUp * (driftSpinAssist * (TargetSpin() - vp->localAngularVel.y) * sliding * groundedFactor));

    if (!straightenAssist || vp->steerInput != 0.0f || vp->sqrVelMag <= 5.0f)
        return;
    const float skew = Dot(vp->rightDir, Normalized(rb->Velocity()));
    // Works only within about 6 degrees of straight, so it finishes a recovery and does not break
    // a slide. In reverse the sense is swapped.
    if (std::abs(skew) < 0.1f)
        Spin(kUp * (driftSpinAssist * skew * 100.0f * Sign(vp->localVelocity.z)));
}

void VehicleAssist::PushDrift()
{
    const Vec3 velocity = vp->localVelocity;
    const float throttle = vp->accelAxisIsBrake ? vp->accelInput : vp->accelInput - vp->brakeInput;
    // Zero when the nose points along the path, one when the vehicle slides broadside.
    const float crookedness = 1.0f - std::abs(Dot(vp->forwardDir, Normalized(rb->Velocity())));
    const float push = std::abs(driftPush * groundedFactor * throttle * velocity.x * crookedness);
    // The forward sign goes into y, because the ground frame's z axis stands up from the surface.
    rb->AddForce(vp->norm->DirectionToWorld(Vec3{Sign(velocity.x), Sign(velocity.z), 0.0f} * push), Push::Acceleration);
}

void VehicleAssist::ApplyDownforce()
{
    const float speed = vp->localVelocity.z;
    // In the air groundedFactor is left over from the last step on the ground, so it is not used.
    const float force =
        downforceCurve.Evaluate(std::abs(speed)) * downforce * (vp->groundedWheels > 0 ? groundedFactor : 1.0f);
    const bool isLifting = invertDownforceInReverse && speed < 0.0f;
    rb->AddLocalForce(kUp * (isLifting ? force : -force), Push::Acceleration);
    if (isLifting)
        Spin(kRight * force);
}

bool VehicleAssist::LiesOnRoofOrSide() const
{
    // Speed must be below the threshold, so a threshold of zero switches rolling over off.
    if (vp->groundedWheels > 0 || vp->velMag >= rollSpeedThreshold || vp->upDot >= kUprightDot ||
        rollCheckDistance <= 0.0f)
        return false;
    return std::ranges::any_of(std::array{vp->upDir, vp->rightDir, -vp->rightDir}, [this](Vec3 direction) {
        return CastRay(Position(), direction, rollCheckDistance, GlobalControl::groundMaskStatic).has_value();
    });
}

void VehicleAssist::RollOver()
{
    rolledOver = LiesOnRoofOrSide();
    if (!rolledOver)
        return;
    if (steerRollOver && vp->steerInput != 0.0f)
        Spin(kForward * (-vp->steerInput * rollOverForce));
    else if (autoRollOver)
        Spin(kForward * (-Sign(vp->rightDot) * rollOverForce));
}

void VehicleAssist::LimitFall()
{
    const float climb = vp->localVelocity.y;
    // The push equals the speed itself, so the limit is soft: with a limit of 20, a fall at 25 is
    // braked at 25 units a second squared, not cut to 20.
    if (std::abs(climb) > fallSpeedLimit && (climb < 0.0f || applyFallLimitUpwards))
        rb->AddLocalForce(kUp * -climb, Push::Acceleration);
}

} // namespace vex
