/*
 * Moves cameras and a test plane straight from input. FreeCam turns first, then builds a speed
 * from the held keys, brakes the idle axes, caps the result and moves by a smoothed copy of it.
 * CamMove works each frame without stored state, while PlaneController runs on the physics step
 * and drives a body.
 */
#include "game/core/devtools/free_cam.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/slider.h"

namespace vex {
namespace {

constexpr float kTurnRate = 10.0f;
constexpr float kGlideRate = 3.0f;
constexpr float kCamMoveTurn = 60.0f;
constexpr float kCamMoveSpeed = 5.0f;
constexpr float kPlaneCamRate = 20.0f;
constexpr Vec3 kPlaneCamLift{0, 9, 0};

} // namespace

void FreeCam::OnFrame()
{
    Look();
    const Vec3 direction = KeyDirection();
    _moveSpeed += direction * AccelerationMod;
    for (int axis = 0; axis < 3; ++axis) {
        // Only axes without input brake. At a deceleration of 1, a speed of 2.5 goes to 1.5, 0.5
        // and then 0; the snap to zero stops it from swinging back and forth around rest.
        if (direction[axis] != 0.0f)
            continue;
        float& along = _moveSpeed[axis];
        along = std::abs(along) < DecelerationMod ? 0.0f : along - std::copysign(DecelerationMod, along);
    }
    // The cap is on the length, so diagonal flight is no faster: with a maximum of 1, (1, 0, 1)
    // becomes about (0.71, 0, 0.71).
    if (Length(_moveSpeed) > MaximumMovementSpeed)
        _moveSpeed = Normalized(_moveSpeed) * MaximumMovementSpeed;
    // The clamp keeps a frame longer than a third of a second from overshooting the wanted speed.
    smoothSpeed = Lerp(smoothSpeed, _moveSpeed, Clamp01(kGlideRate * FrameTime()));
    Owner().Translate(smoothSpeed);
}

void FreeCam::Look()
{
    rotationHorizontal += XAxisSensitivity * InputAxis("Mouse X");
    // Pitch is summed in its own field so that it can be limited; yaw may grow without bound.
    _rotationX = Clamp(_rotationX + YAxisSensitivity * InputAxis("Mouse Y"), -MaxXAngle, MaxXAngle);
    Owner().SetLocalRotation(
        Slerp(Owner().LocalRotation(), Euler(-_rotationX, rotationHorizontal, 0), kTurnRate * FrameTime()));
}

Vec3 FreeCam::KeyDirection() const
{
    const auto axis = [](Key plus, Key minus) {
        // Opposite keys held together cancel to zero, so that axis brakes as if idle.
        return (KeyHeld(plus) ? 1.0f : 0.0f) - (KeyHeld(minus) ? 1.0f : 0.0f);
    };
    return Normalized(Vec3{axis(Right, Left), axis(Up, Down), axis(Forwards, Backwards)});
}

void CamMove::OnFrame()
{
    Owner().Rotate({0, PhysicsStep() * kCamMoveTurn * InputAxis("Horizontal"), 0});
    Owner().Translate(kForward * (PhysicsStep() * kCamMoveSpeed * InputAxis("Vertical")));
}

void PlaneController::OnCreate()
{
    rb = Get<Body>();
}

void PlaneController::OnPhysicsStep()
{
    Owner().Rotate({InputAxis("Vertical") * up, 0, InputAxis("Horizontal") * up});
    // At zero the velocity is left untouched rather than set to zero, so the body keeps whatever
    // motion it has.
    if (speedSlider->Value() > 0)
        rb->SetVelocity(Forward() * speedSlider->Value() * speed);
    cam->SetPosition(
        Lerp(cam->Position(), Position() - Forward() * camDist + kPlaneCamLift, Clamp01(kPlaneCamRate * FrameTime())));
    // Aimed after the move, so that the view fits the camera's new place.
    cam->LookAt(Position());
}

} // namespace vex
