/*
 * Flies the helicopter in two stages: `OnFrame` collects the tilt inputs, and `OnPhysicsStep`
 * turns them, with the collective and the pedals, into forces and eased velocities. `RunEngine`
 * comes first in a step because it sets `_takeOff`, without which the flight controls are skipped.
 * `_lastPos` is stored at the very end, so that the next step can tell how far the helicopter has
 * sunk. Rotor strikes act from outside through `RotateAround` and `EngineSlowDown`.
 */
#include "game/vehicles/helicopter/heli_controller.h"

#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"
#include "game/vehicles/helicopter/heli_weapons.h"

namespace vex {
namespace {

// Shares of the engine's greatest force, or of that a second.
constexpr float kTakeOffShare = 0.3f;
constexpr float kHoverShare = 0.9f;
constexpr float kSpinUpShare = 0.8f;
constexpr float kSpinDownShare = 0.15f;
constexpr float kStruckShare = 0.75f;

// Shares of its present force.
constexpr float kLiftShare = 0.8f;
constexpr float kSinkShare = 0.2f;

constexpr float kEngineFriction = 0.6f;
constexpr float kHoverLift = 9.75f;       ///< Just short of gravity.
constexpr float kSinkRecovery = 5000.0f;  ///< Force for each unit lost in a step.
constexpr float kLargestMouseTilt = 2.0f; ///< A faster flick is ignored.
constexpr float kKnifeEdge = 10.0f;       ///< Degrees either side of flying on its side.
constexpr float kKnifeEdgeLoss = 10.0f;
constexpr float kKnifeEdgeRecovery = 2.0f;
constexpr float kPushBackPerDegree = 0.01f;
constexpr float kLevellingPerDegree = 0.1f;
constexpr float kDriftDampingRate = 0.2f;
constexpr float kRocketSpeed = 100.0f;

/// An angle that was read back, in (-180, 180].
float Signed(float angle)
{
    return angle <= 180.0f ? angle : angle - 360.0f;
}

// Takes one half of a stick axis, so callers pass the axis and its negative: a stick at -0.4 gives
// 0 to the right and 0.4 to the left. A held key counts as full tilt.
float TiltInput(float stick, Key key)
{
    return KeyHeld(key) ? 1.0f : std::max(stick, 0.0f);
}

} // namespace

void HeliController::OnCreate()
{
    _heliPivot = Owner().FindChild(kPivotName);
    _rigidbody = Get<Body>();
    _curAcceleration = Acceleration;
    // Angles read back run from 0 to 360, so a tilt of -12 degrees appears as 348. With a
    // `MaxAngle` of 12, everything between 12 and 348 is beyond the limit.
    _minAngle = 360.0f - MaxAngle;
}

bool HeliController::IsArmed() const
{
    return HasMounts() || GetInChildren<HeliWeapons>();
}

void HeliController::OnFrame()
{
    if (!EnableControls) {
        _input = {};
    } else if (MouseControl) {
        ReadMouseTilt("Mouse X", kRollRight, kRollLeft);
        ReadMouseTilt("Mouse Y", kPitchDown, kPitchUp);
    } else {
        const Vec2 stick{JoystickAxis("Horizontal3"), JoystickAxis("Vertical3")};
        _input = {TiltInput(stick.x, Key::Keypad6), TiltInput(-stick.x, Key::Keypad4), TiltInput(stick.y, Key::Keypad8),
                  TiltInput(-stick.y, Key::Keypad2)};
    }
    _anyInput = std::ranges::max(_input) > 0.0f;
}

void HeliController::ReadMouseTilt(std::string_view axis, Tilt positive, Tilt negative)
{
    // No motion clears both directions. A flick of 2 or more changes nothing, so the earlier input
    // stays in force.
    const float motion = InputAxis(axis);
    if (motion == 0.0f)
        _input[positive] = _input[negative] = 0.0f;
    else if (std::abs(motion) < kLargestMouseTilt)
        _input[motion > 0.0f ? positive : negative] = std::abs(motion);
}

void HeliController::OnPhysicsStep()
{
    RunEngine();
    LevelPivot();
    if (_takeOff) {
        const Vec3 angles = Owner().LocalEulerAngles();
        if (EnableControls)
            Yaw();
        TiltAbout(-Forward(), angles.z, _input[kRollRight], _input[kRollLeft]);
        TiltAbout(Right(), angles.x, _input[kPitchDown], _input[kPitchUp]);
        _rigidbody->SetVelocity(ClampLength(_rigidbody->Velocity(), MaxSpeed));
        PushAlongTilt(angles);
        PushBackAbout(Right(), angles.x);
        PushBackAbout(Forward(), angles.z);
        // Each axis levels itself only while it is not being steered, or levelling would work
        // against the pilot.
        if (_input[kRollRight] == 0.0f && _input[kRollLeft] == 0.0f)
            LevelAbout(Forward(), angles.z);
        if (_input[kPitchDown] == 0.0f && _input[kPitchUp] == 0.0f)
            LevelAbout(Right(), angles.x);
        if (!_anyInput)
            EaseVelocity({}, kDriftDampingRate);
    }
    // The ceiling is soft: 10 units above `MaxHeight` the velocity is eased towards 10 units a
    // second downwards. The target has no sideways part, so level speed is lost as well.
    if (const float excess = Position().y - MaxHeight; excess > 0.0f)
        EaseVelocity(-kUp * excess, 1.0f);
    _lastPos = Position();
}

void HeliController::RunEngine()
{
    _forceToTakeOff = MaxEngineForce * kTakeOffShare;
    // Judged on the force left by the previous step, before this step's friction and controls.
    _takeOff = CurEngineForce > _forceToTakeOff;
    CurEngineForce -= kEngineFriction * FrameTime();
    if (EnableControls)
        ApplyCollective(JoystickAxis("Vertical2"));
    else
        CurEngineForce -= _forceToTakeOff * FrameTime();
    // Keeps `GetEngineForceValue` between 0 and 1, which the rotors and the sound scale by.
    CurEngineForce = Clamp(CurEngineForce, 0.0f, MaxEngineForce);
}

// Changes the engine's force and then, once it is fast enough to fly, lifts the body. The engine
// spins up by 0.8 of its greatest force a second but down by only 0.15. With the collective idle
// in flight it moves towards 0.9 in steps of fixed size, so it settles to within about a step of
// that value.
void HeliController::ApplyCollective(float collective)
{
    const float hoverForce = kHoverShare * MaxEngineForce;
    if (collective != 0.0f)
        CurEngineForce +=
            collective * (collective > 0.0f ? kSpinUpShare : kSpinDownShare) * MaxEngineForce * FrameTime();
    else if (_takeOff)
        CurEngineForce += Sign(hoverForce - CurEngineForce) * hoverForce * FrameTime();
    if (!_takeOff)
        return;

    // This downward push is the whole force when descending. When idle, almost the full weight is
    // added to it; when climbing, it is replaced. A helicopter that climbs but sank 0.1 units in
    // the last step gets 500 extra force.
    float lift = -CurEngineForce * kSinkShare;
    if (collective > 0.0f)
        lift = CurEngineForce * kLiftShare + std::max(_lastPos.y - Position().y, 0.0f) * kSinkRecovery;
    else if (collective == 0.0f)
        lift += _rigidbody->Mass() * kHoverLift;
    _rigidbody->AddForce(kUp * lift);
}

// Sets the pivot's pose from the position and heading alone, which cancels the tilt it would
// inherit as a child.
void HeliController::LevelPivot()
{
    _heliPivot->SetPose(Position(), Euler(0, YawOf(Forward()), 0));
}

void HeliController::Yaw()
{
    const float pedals = JoystickAxis("Horizontal2");
    // With the pedals idle the spin is eased to 0 at the lower rate `StabilizationForce`, so a
    // turn fades out gently.
    EaseYaw(pedals * RotationSpeed, pedals == 0.0f ? StabilizationForce : 1.0f);
}

void HeliController::TiltAbout(Vec3 axis, float angle, float forwards, float backwards)
{
    // Beyond the limit the controls go quiet on this axis, and `PushBackAbout` takes over there.
    if (angle >= MaxAngle && angle <= _minAngle)
        return;
    // Both count even when idle, and that is most of what damps the helicopter's turning.
    EaseSpin(axis * TiltSpeed * forwards);
    EaseSpin(-axis * TiltSpeed * backwards);
}

void HeliController::PushAlongTilt(Vec3 angles)
{
    // A roll read as 350 is -10 degrees and pushes towards local +x with 10 times the
    // acceleration; a pitch of 8 pushes forwards with 8 times.
    _rigidbody->AddLocalForce(Vec3{-Signed(angles.z), 0, Signed(angles.x)} * _curAcceleration);

    // Between 80 and 100 degrees of roll, either way, the push fades by 10 a second while 2 a
    // second is regained, so 8 net. Elsewhere only the regaining applies, until `Acceleration` is
    // reached.
    const bool isOnItsSide = std::abs(std::abs(Signed(angles.z)) - 90.0f) < kKnifeEdge;
    if (isOnItsSide && _curAcceleration > 0.0f)
        _curAcceleration -= kKnifeEdgeLoss * FrameTime();
    if (_curAcceleration < Acceleration)
        _curAcceleration += kKnifeEdgeRecovery * FrameTime();
}

void HeliController::PushBackAbout(Vec3 axis, float angle)
{
    if (angle > MaxAngle && angle < _minAngle)
        EaseSpin(-axis * Sign(Signed(angle)) * TiltSpeed * angle * StabilizationForce * kPushBackPerDegree);
}

void HeliController::LevelAbout(Vec3 axis, float angle)
{
    // The further it leans, the faster it rights itself: an angle read as 350 is -10 degrees and
    // asks for a spin of 1 radian a second about the axis.
    if (angle != 0.0f)
        EaseSpin(-axis * Signed(angle) * kLevellingPerDegree);
}

// Blends the whole angular velocity, so a call for one axis also damps the spin about the other
// two.
void HeliController::EaseSpin(Vec3 target)
{
    _rigidbody->SetAngularVelocity(Lerp(_rigidbody->AngularVelocity(), target, FrameTime()));
}

// Touches only the vertical part of the spin and leaves the tilting as it is.
void HeliController::EaseYaw(float target, float rate)
{
    Vec3 spin = _rigidbody->AngularVelocity();
    spin.y = Lerp(spin.y, target, FrameTime() * rate);
    _rigidbody->SetAngularVelocity(spin);
}

void HeliController::EaseVelocity(Vec3 target, float rate)
{
    _rigidbody->SetVelocity(Lerp(_rigidbody->Velocity(), target, FrameTime() * rate));
}

void HeliController::RotateAround(float force)
{
    if (CurEngineForce > 0.0f)
        EaseYaw(-GetEngineForceValue() * force, 1.0f);
}

void HeliController::EngineSlowDown(float value)
{
    // A strike alone cannot drag the engine far below 0.75, well above the 0.3 needed to fly. At a
    // `value` of 0.6, a full engine gets there in about 0.42 seconds.
    if (CurEngineForce > kStruckShare * MaxEngineForce)
        CurEngineForce -= FrameTime() * MaxEngineForce * value;
}

void HeliController::OnContactEnter(const Contact& contact)
{
    // Online, trees and fences stand.
    if (!GameManager::Instance)
        return;
    // The tree's tag is looked for on the parent of the object that was struck.
    if (const Ref<Object> parent = contact.OtherObject().Parent(); parent && parent->HasTag(tag::kTree))
        GameManager::Instance->BreakTree(*parent);
    else if (const Ref<Object> fence = FenceOf(*contact.other))
        GameManager::Instance->BreakFence(*fence);
}

void HeliController::LaunchRocket(const Object& mount)
{
    // A match has no pool of the single player's rockets: there the helicopter's mounts stay silent.
    if (GameManager::Instance)
        Launch(GameManager::Instance->GetHeliRocket(), mount, kRocketSpeed);
}

} // namespace vex
