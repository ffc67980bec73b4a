/*
 * Flies an airplane for one frame: input becomes rates of turn and a throttle, the throttle and
 * recent climbs or dives give a target speed, the transform is moved and turned, and then the
 * ground is probed. Some results are used a frame late: ChangeSpeed chases the target that Move
 * set in the previous frame, and the controls are weakened by the stall found then. CheckGround
 * follows the motion, because the new position decides whether the next frame is handled on the
 * ground or in the air. An airplane that nobody flies takes the same steps without input until its
 * body sleeps.
 */
#include "game/vehicles/airplane/airplane_controls.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"
#include "game/vehicles/airplane/camera_controller_planes.h"
#include "game/vehicles/airplane/plane_parts.h"

#include <fmt/format.h>

// A "rate" below is the share of the remaining way covered in a second.

namespace vex {
namespace {

constexpr float kStickDeadZone = 0.4f;
constexpr float kStickCentringRate = 5.0f;
constexpr float kRudderRate = 10.0f;
constexpr float kTaxiSpeed = 8.0f;
constexpr float kTaxiYawLimit = 45.0f;

constexpr float kThrottlePerSecond = 0.5f;
constexpr float kSmokingThrottle = 0.5f;
constexpr float kBrakingThrottle = 0.05f;
// In level flight with the throttle closed the target is 42 * 0.25 = 10.5 units a second. That is
// under the stalling speed of 15, so the airplane ends up sinking instead of hanging still.
constexpr float kLeastThrottleAloft = 0.25f;
constexpr float kAirAccelerationRate = 0.5f;
constexpr float kBrakingRate = 0.5f;
constexpr float kCoastingRate = 0.2f;
constexpr float kLeastDesiredSpeed = -30.0f;
constexpr float kMostDesiredSpeed = 100.0f;

constexpr float kSteepPitch = 45.0f;
constexpr float kClimbCost = 3.0f;
constexpr float kSteepClimbCost = 20.0f;
constexpr float kSteepDiveGain = 1.5f;
constexpr float kSpeedPerGravity = -5.0f;
constexpr float kMostOverSpeed = 0.8f;

constexpr float kTailDownSpeed = 20.0f;
constexpr Vec3 kTailDownOffset{0, -0.15f, 0};
constexpr float kModelTurnSpeed = 10.0f;
constexpr float kModelMoveSpeed = 0.1f;

constexpr float kLevellingRate = 5.0f;
constexpr float kTurningBank = 30.0f;
constexpr float kBankTurnSpeed = 15.0f; ///< Degrees a second.

/// The ray starts this far overhead, so that it still finds ground which the airplane has flown into.
constexpr float kProbeHeight = 100.0f;
// Measured from the raised start, so ground is found down to 50 units below the airplane.
constexpr float kProbeReach = 150.0f;
constexpr float kLongestDrop = 5.0f;
constexpr float kLiftOffSpeed = 5.0f;
constexpr float kHighestLandingPitch = 30.0f;
// Angles run from 0 to 360, so this is a nose 25 degrees down.
constexpr float kLowestLandingPitch = 335.0f;
constexpr float kHardestLanding = 0.4f; ///< Units in a frame.

float StickAxis(std::string_view name)
{
    const float value = JoystickAxis(name);
    return std::abs(value) < kStickDeadZone ? 0.0f : value;
}

/// A control's rate of turn builds up while the stick is over, and dies away when it is let go.
float Steer(float rate, float input, float authority)
{
    // Nothing bounds the rate here; ClampRotations does that afterwards. With full stick and an
    // authority of 260, the roll reaches its limit of 85 degrees a second in about a third of a
    // second.
    return input == 0.0f ? Lerp(rate, 0.0f, FrameTime() * kStickCentringRate) : rate + input * authority * FrameTime();
}

float Limit(float value, float limit)
{
    return Clamp(value, -limit, limit);
}

std::string Text(Vec3 point)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

} // namespace

void AirplaneControls::OnFrame()
{
    if (FrameTime() == 0.0f)
        return; // Paused: a frame without motion would make any touchdown read as gentle.
    if (canCrashTimer > 0.0f)
        canCrashTimer -= FrameTime();
    if (!IsFlown() && body->IsSleeping())
        return;
    if (IsFlown()) {
        ReadWingInputs();
        ReadThrottle();
    }
    ClampRotations();
    TradeHeightForSpeed();
    PoseModel();
    ChangeSpeed();
    Move();
    if (grounded)
        TurnOnGround();
    else
        TurnInAir();
    TurnByBanking();
    CheckGround();
    RestWhenParked();
}

void AirplaneControls::RestWhenParked()
{
    constexpr float kStillSpeed = 0.08f;
    constexpr float kStillSpin = 0.25f; // Radians per second.
    // Between frames the body falls a little, and standing on the terrain lifts it back: only a knock counts.
    const bool isKnocked =
        Length(Flat(body->Velocity())) >= kStillSpeed || Length(body->AngularVelocity()) >= kStillSpin;
    if (!IsFlown() && grounded && isModelPosed && std::abs(currentSpeed) < kStillSpeed && !isKnocked) {
        currentSpeed = 0.0f;
        body->Sleep();
    }
}

void AirplaneControls::ReadWingInputs()
{
    input_elevator = StickAxis("Vertical");
    input_aileron = StickAxis("Horizontal");
    // A match's HUD has no sliders: its keys feed the axes.
    const bool slides = enableMobileInput && UIManager::Instance;
    input_rudder = slides ? UIManager::Instance->planeTurn->Value() : JoystickAxis("Rudder");

    const float bite = 1.0f - stallingPercent;
    currentAileronRotation = Steer(currentAileronRotation, input_aileron, aileronRotationSpeed * bite);
    // The sign is turned round because a negative stick raises the nose; CheckGround reads the
    // same negative value as the wish to lift off.
    currentElevatorRotation =
        Steer(currentElevatorRotation, -input_elevator, elevatorRotationSpeed * bite * (1.0f - maxSpeedPercent));
    currentRudderRotation = Lerp(currentRudderRotation, input_rudder * maxRudderRotation, FrameTime() * kRudderRate);
}

float AirplaneControls::ThrottleSetting() const
{
    return UIManager::Instance ? UIManager::Instance->planeSpeed->Value() : throttle;
}

void AirplaneControls::ReadThrottle()
{
    if (enableMobileInput && UIManager::Instance)
        throttle = UIManager::Instance->planeSpeed->Value();
    const float before = throttle;
    if (const float lever = JoystickAxis("Throttle"); lever != 0.0f)
        throttle = Clamp01(throttle + Sign(lever) * kThrottlePerSecond * FrameTime());
    if (grounded && before < kSmokingThrottle && throttle > kSmokingThrottle)
        planeEffects->EngineSmoke();
}

void AirplaneControls::ClampRotations()
{
    const bool isTaxiing = grounded && currentSpeed < kTaxiSpeed;
    currentElevatorRotation = Limit(currentElevatorRotation, maxElevatorRotation * (1.0f - maxSpeedPercent));
    currentAileronRotation = Limit(currentAileronRotation, maxAileronRotation);
    currentRudderRotation = Limit(currentRudderRotation, isTaxiing ? kTaxiYawLimit : maxRudderRotation);
}

void AirplaneControls::TradeHeightForSpeed()
{
    const float dt = FrameTime();
    const float pitch = Owner().LocalEulerAngles().x;
    heightChange = Position().y - std::exchange(lastHeight, Position().y);
    // A climb adds to the multiplier and a descent takes from it, and the factor of -5 below turns
    // that into speed lost or gained. At a pitch of 67.5 degrees the steep branch alone adds 10 a
    // second, so after one second the boost is -50 and the full-throttle target falls from 42 to
    // -8.
    gravityMultiplier += heightChange * kClimbCost * dt;
    // Outside steep climbs and dives the multiplier fades, at a rate of 5 in level flight but of 1
    // when the height changes by 0.4 a frame, so a gentle dive keeps its gain for longer.
    if (pitch > kSteepPitch && pitch <= 90.0f)
        gravityMultiplier += dt * (pitch - kSteepPitch) / kSteepPitch * kSteepClimbCost;
    else if (heightChange < 0.0f && pitch > 270.0f && pitch < 360.0f - kSteepPitch)
        gravityMultiplier += heightChange * kSteepDiveGain * dt;
    else
        gravityMultiplier = Lerp(gravityMultiplier, 0.0f, dt * 0.5f / (std::abs(heightChange) + 0.1f));

    // At 56 units a second this gives (56 - 42) / 28 * 0.5 = 0.25, which leaves the elevator three
    // quarters of its limit: 36 degrees a second.
    if (currentSpeed > topSpeed)
        maxSpeedPercent = Clamp((currentSpeed - topSpeed) / (maxSpeed - topSpeed) * 0.5f, 0.0f, kMostOverSpeed);
    else
        maxSpeedPercent = Lerp(maxSpeedPercent, 0.0f, dt);
    speedBoost = gravityMultiplier * kSpeedPerGravity;
}

void AirplaneControls::PoseModel()
{
    const bool isTailDown = tiltPlaneWhenLanded && grounded && currentSpeed < kTailDownSpeed;
    const Pose target = isTailDown ? Pose{kTailDownOffset, Euler(tiltAngle, 0, 0)} : Pose{};
    planeModel->SetLocalPose(
        MoveTowards(planeModel->LocalPosition(), target.position, FrameTime() * kModelMoveSpeed),
        RotateTowards(planeModel->LocalRotation(), target.rotation, FrameTime() * kModelTurnSpeed));
    // Exact comparison works because the steps above end on the target itself; RestWhenParked
    // waits for it.
    isModelPosed = planeModel->LocalPosition() == target.position && planeModel->LocalRotation() == target.rotation;
}

void AirplaneControls::ChangeSpeed()
{
    const bool isBraking = grounded && JoystickAxis("Brake") > 0.0f;
    if (isBraking)
        desiredSpeed = 0.0f;

    // Both gains below scale with the throttle, so a closed one adds no speed, not even in a dive.
    if (desiredSpeed <= currentSpeed) {
        const bool isStopping = isBraking || (grounded && ThrottleSetting() < kBrakingThrottle);
        currentSpeed = Lerp(currentSpeed, desiredSpeed, FrameTime() * (isStopping ? kBrakingRate : kCoastingRate));
    } else if (grounded) {
        currentSpeed = Lerp(currentSpeed, desiredSpeed, throttle * groundAccelerationSpeed * FrameTime());
    } else {
        currentSpeed =
            std::min(Lerp(currentSpeed, desiredSpeed, throttle * kAirAccelerationRate * FrameTime()), maxSpeed);
    }
}

void AirplaneControls::Move()
{
    // This replaces the zero that braking set, so the brake acts only while it is held. On the
    // ground half throttle aims at 21 units a second, just over the take-off speed of 20.
    desiredSpeed = Clamp(speedBoost + topSpeed, kLeastDesiredSpeed, kMostDesiredSpeed) *
                   (grounded ? throttle : std::max(throttle, kLeastThrottleAloft));
    Owner().Translate(-kForward * currentSpeed * FrameTime());
}

void AirplaneControls::TurnOnGround()
{
    StandOnTerrain();
    const Quat upright = FromToRotation(Up(), terrainNormal) * Rotation();
    const Vec3 levelled = EulerAngles(Slerp(Rotation(), upright, FrameTime() * kLevellingRate));
    // Only pitch and roll are taken from the levelling, so that a slope does not turn the heading.
    Owner().SetEulerAngles({levelled.x, Owner().EulerAngles().y, levelled.z});
    Owner().Rotate(kUp * currentRudderRotation * FrameTime());
    stallingPercent = 0.0f;
}

void AirplaneControls::TurnInAir()
{
    Owner().Rotate(kForward * currentAileronRotation * FrameTime());
    Owner().Rotate(kRight * currentElevatorRotation * FrameTime());
    Owner().Rotate(kUp * currentRudderRotation * FrameTime());

    // At 9 units a second 6 are missing: the stick loses 40 percent of its bite, and the airplane
    // sinks by 6 units a second.
    const float missingSpeed = std::max(stallingSpeed - currentSpeed, 0.0f);
    stallingPercent = missingSpeed / stallingSpeed;
    Owner().SetPosition(Position() - kUp * missingSpeed * FrameTime());
}

void AirplaneControls::TurnByBanking()
{
    const float roll = Owner().LocalEulerAngles().z;
    if (roll > kTurningBank && roll <= 180.0f)
        Owner().RotateAround(Position(), kUp, kBankTurnSpeed * FrameTime());
    else if (roll > 270.0f && roll < 360.0f - kTurningBank)
        Owner().RotateAround(Position(), kUp, -kBankTurnSpeed * FrameTime());
}

void AirplaneControls::CheckGround()
{
    const LayerMask ground = FlightCamera()->planeGroundMask;
    const auto hit = CastRay(Position() + kUp * kProbeHeight, -kUp, kProbeReach, ground);
    if (!hit) {
        grounded = false;
        currentTerrainY = 0.0f;
        return;
    }
    // A hit on something without the ground tag leaves the last known terrain in place, and a
    // grounded airplane stays grounded.
    const bool isGround = hit->collider->Owner().HasTag(tag::kGround);
    if (isGround) {
        currentTerrainY = hit->point.y;
        terrainNormal = hit->normal;
        if (const float drop = Distance(hit->point, Position()); grounded && drop > kLongestDrop) {
            grounded = false;
            DebugPlane(fmt::format("Terrain too far, hit point {}, {}, {}", Text(hit->point), Text(Position()), drop));
        }
    }
    if (grounded && currentSpeed >= takeOffSpeed && input_elevator < 0.0f) {
        grounded = false;
        // The nudge lifts the wheels clear of the touchdown distance, which the next frame's check
        // could otherwise find reached.
        Owner().SetPosition(Position() + kUp * kLiftOffSpeed * FrameTime());
        DebugPlane("Take off!");
    } else if (isGround && !grounded && hit->distance < GearHeight() + kProbeHeight) {
        // With a gear height of 2 the limit is a distance of 102. Ground that the airplane has
        // flown into lies nearer than 100 and counts as well.
        TouchGround();
    }
}

bool AirplaneControls::IsTooSteepToLand() const
{
    const float pitch = Owner().LocalEulerAngles().x;
    return pitch >= kHighestLandingPitch && pitch <= kLowestLandingPitch;
}

void AirplaneControls::TouchGround()
{
    // The height change is per frame: at 60 frames a second 0.4 is a fall of 24 units a second, at
    // 30 frames only 12.
    if (!IsTooSteepToLand() && std::abs(heightChange) < kHardestLanding) {
        Landed();
    } else {
        grounded = true;
        Crash();
    }
}

float AirplaneControls::GearHeight() const
{
    return std::abs(landingGearPosition->LocalPosition().y);
}

void AirplaneControls::StandOnTerrain()
{
    Owner().SetPosition(Flat(Position()) + kUp * (currentTerrainY + GearHeight()));
}

} // namespace vex
