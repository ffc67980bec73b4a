/*
 * Turns an airborne vehicle by adding torques each physics step, and does nothing while a wheel is
 * down. The driver's flip comes first, then the stopping of spins, the lining up with the ground
 * ahead and the dive, each switched by its own setting. Stopping and lining up pass through
 * SpinFreeAxes, so they do not fight the driver. All but the flip read velDir, which must be
 * renewed before them.
 */
#include "game/vehicles/assists/flip_control.h"

#include "engine/physics/queries.h"

namespace vex {
namespace {

constexpr float kSpinDamping = 10.0f;

/// The torque on one axis that drives its spin towards what the input asks for.
float FlipTorque(float input, float spin, float power)
{
    const bool isAgainstSpin = input != 0.0f && std::abs(spin) > 1.0f && Sign(input * Sign(power)) != Sign(spin);
    // Countering a spin brakes by its speed and not by the input: with power 5, input -1 and spin
    // 4 this gives -20, where the line below would give -5.
    if (isAgainstSpin)
        return -std::abs(power) * spin;
    return input * power - std::abs(power) * spin * (1.0f - std::abs(input));
}

/// The faster the spin, the earlier before it is aligned the damping sets in.
float StoppingTorque(float spin, float alignment)
{
    // At an alignment of 0.9, a spin of 1 is damped by 0.9^9, about 0.39 of full strength, and a
    // spin of 9 by 0.9^2 = 0.81. Beyond a right angle there is no damping.
    return -spin * kSpinDamping * std::pow(Clamp01(alignment), Clamp(10.0f - std::abs(spin), 2.0f, 10.0f));
}

} // namespace

void FlipControl::OnCreate()
{
    VehiclePart::OnCreate();
    // Not at the start: stunt mode switches the correction off before this component has ever run.
    rotCorrectionIni = rotationCorrection;
}

void FlipControl::OnPhysicsStep()
{
    if (vp->groundedWheels > 0 || (vp->crashing && disableDuringCrash))
        return;
    velDir = LookRotation(GlobalControl::worldUpDir, rb->Velocity());
    if (flipPower != Vec3{})
        Flip();
    if (stopFlip)
        StopFlip();
    if (rotationCorrection != Vec3{})
        CorrectRotation();
    if (diveFactor > 0.0f)
        Dive();
}

void FlipControl::Flip()
{
    Vec3 torque = Input() * flipPower;
    if (!freeSpinFlip) {
        for (int axis = 0; axis < 3; ++axis)
            torque[axis] = FlipTorque(Input()[axis], vp->localAngularVel[axis], flipPower[axis]);
    }
    Spin(torque);
}

void FlipControl::SpinFreeAxes(Vec3 torque) const
{
    // The comparison yields 1 on a free axis and 0 on a driven one. An axis without flip power
    // counts as free even while its input is held.
    Spin(torque * Vec3(glm::equal(Input() * flipPower, Vec3{})));
}

void FlipControl::StopFlip()
{
    const Vec3 spin = vp->localAngularVel;
    const float yaw = vp->sqrVelMag > 5.0f ? StoppingTorque(spin.y, Dot(vp->forwardDir, velDir * kUp)) : 0.0f;
    SpinFreeAxes({StoppingTorque(spin.x, vp->upDot), yaw, StoppingTorque(spin.z, vp->upDot)});
}

Vec3 FlipControl::LandingNormal() const
{
    const Vec3 worldUp = GlobalControl::worldUpDir;
    if (groundCheckDistance > 0.0f) {
        // Subtracting the world's up bends the ray downwards, so a vehicle without speed still
        // looks beneath itself.
        const auto hit =
            CastRay(Position(), rb->Velocity() - worldUp, groundCheckDistance, GlobalControl::groundMaskStatic);
        if (hit && Dot(hit->normal, worldUp) >= groundSteepnessLimit)
            return hit->normal;
    }
    return worldUp;
}

void FlipControl::CorrectRotation()
{
    const Vec3 normal = Owner().DirectionToLocal(LandingNormal());
    // Pitch and roll each fade as the other tilt grows, so a vehicle lying fully on its side gets
    // no pitch correction.
    const Vec3 error{normal.z * (1.0f - std::abs(normal.x)), std::abs(normal.y) * Dot(vp->forwardDir, velDir * kRight),
                     -normal.x * (1.0f - std::abs(normal.z))};
    Vec3 torque = error * rotationCorrection - vp->localAngularVel * (kSpinDamping * Square(normal.y));
    // At low speed the direction of travel is too vague to steer the nose by.
    if (vp->sqrVelMag <= 10.0f)
        torque.y = 0.0f;
    SpinFreeAxes(torque);
}

void FlipControl::Dive()
{
    // Grows with speed up to 100: upright at 50, it is half of diveFactor. On its side or upside
    // down the vehicle gets none.
    rb->AddTorque(velDir * -kRight * (Clamp01(vp->velMag * 0.01f) * Clamp01(vp->upDot) * diveFactor),
                  Push::Acceleration);
}

} // namespace vex
