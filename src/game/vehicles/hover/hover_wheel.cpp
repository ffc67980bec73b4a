/*
 * Holds a hover vehicle up and moves it by accelerating its body at each thruster. A physics step
 * finds the ground, turns the height into a compression, then applies lift before drive, and both
 * of these use the contact just found. The motor and the steering supply the targets beforehand,
 * and the visual wheel only leans to show the resulting push.
 */
#include "game/vehicles/hover/hover_wheel.h"

#include "engine/render/mesh_renderer.h"

namespace vex {

void HoverWheel::OnStart()
{
    if (visualWheel)
        MakeDetachedWheel(*visualWheel);
    // Forward points out of the side, so left and right thrusters have opposite local axes. The
    // sign makes their thrust agree: 1 on the left, -1 on the right.
    flippedSideFactor = -Sign(Dot(Forward(), vp->Right()));
    bufferDistance = std::min(hoverDistance, bufferDistance);
}

void HoverWheel::OnPhysicsStep()
{
    if (vp->IsAsleep())
        return;
    // Without a fresh ray, the last contact point is carried along with the body, while its
    // distance and normal stay as they were.
    if (getContact)
        FindContact();
    else if (grounded)
        contactPoint.point += rb->VelocityAt(Position()) * PhysicsStep();
    // Runs from 0 at the ground to 1 at full height: 1 unit up with a hoverDistance of 4 gives
    // 0.25. A zero hoverDistance gives 1, which avoids the division.
    compression = hoverDistance > 0.0f ? Clamp01(contactPoint.distance / hoverDistance) : 1.0f;
    if (grounded && doFloat && connected) {
        Float();
        Drive();
    }
}

void HoverWheel::FindContact()
{
    const RayHit* hit = FindGround(Position(), -Up(), hoverDistance);
    grounded = hit != nullptr;
    if (!hit) {
        contactPoint = {.normal = Up(), .distance = hoverDistance};
        return;
    }
    const Vec3 velocity = rb->VelocityAt(Position());
    contactPoint = {.grounded = true,
                    .col = hit->collider,
                    .point = hit->point + velocity * PhysicsStep(),
                    .normal = hit->normal,
                    .relativeVelocity = Owner().DirectionToLocal(velocity),
                    .distance = hit->distance};
}

void HoverWheel::Float()
{
    const float rising = Clamp(SpeedAlongGroundNormal(Position()), -1.0f, 1.0f);
    const float spring = std::pow(floatForceCurve.Evaluate(1.0f - compression), std::max(floatExponent, 1.0f));
    float lift = floatForce * (spring - rising * floatDampening);
    // The cushion acts only while falling, because min() drops upward speed. The strict comparison
    // also skips the division when bufferDistance is zero.
    if (contactPoint.distance < bufferDistance)
        lift -= bufferFloatForce * floatForceCurve.Evaluate(contactPoint.distance / bufferDistance) *
                std::min(rising, 0.0f);
    Accelerate(Up() * lift, Position());
}

void HoverWheel::Drive()
{
    constexpr float kLeastBrakedSpeed = 5.0f; ///< Slower than this, the brakes pull as hard as at this speed.
    const Vec3 velocity = contactPoint.relativeVelocity;
    // Moving forward, the brake pedal slows the vehicle; otherwise the accelerator does, so it
    // first stops a backward roll.
    const float pedal = vp->localVelocity.z > 0.0f ? vp->brakeInput : Clamp01(vp->accelInput);
    const float brake = pedal * brakeForce + vp->ebrakeInput * ebrakeForce;
    // Local x runs along the vehicle. With a brake of 1, a speed of 2 brakes as 5 and a speed of
    // 20 as 20; at rest the sign is zero, so the brakes push nothing.
    const float braking = F::SignOrZero(velocity.x) * brake * std::max(std::abs(velocity.x), kLeastBrakedSpeed);
    const Vec3 push{Thrust() - braking, 0.0f, SteeringPush() - sideFriction * velocity.z};
    // Grip fades with height: a compression of 0.25 leaves 75% of the push, and 1 leaves none.
    Accelerate(Owner().DirectionToWorld(push) * (1.0f - compression), Position());
}

void HoverWheel::OnFrame()
{
    if (!visualWheel || !connected)
        return;
    const Vec3 lean = ClampLength({Thrust(), 0.0f, SteeringPush()}, 1.0f) * visualTiltAmount;
    const Quat tilted = FromToRotation(kUp, kUp + lean);
    visualWheel->SetLocalRotation(Slerp(visualWheel->LocalRotation(), tilted, visualTiltRate * FrameTime()));
}

void HoverWheel::Detach()
{
    if (!connected || !canDetach)
        return;
    const MeshPtr outline = wheelMeshLoose ? wheelMeshLoose : detachFilter->mesh;
    ComeLoose(*visualWheel, *outline, detachedWheelMaterial);
}

void HoverWheel::Reattach()
{
    if (!connected)
        ComeBack(*visualWheel);
}

} // namespace vex
