#include "game/world/traffic/follow_ai.h"

#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/vehicle_linear_movement.h"
#include "game/world/traffic/vehicle_waypoint.h"

namespace vex {
namespace {

constexpr float kLightsPeriod = 2.0f;

// Forward speeds.
constexpr float kStandingSpeed = 0.1f;
constexpr float kStuckSpeed = 1.0f;
constexpr float kTurningRoundSpeed = 5.0f; ///< The fastest it drives while its target is behind it.
constexpr float kCorneringSpeed = 10.0f;
constexpr float kHandBrakeTurnSpeed = 20.0f;

constexpr float kSharpTurn = 0.5f; ///< The cosine of the angle from which it brakes for a turn.
constexpr float kBrakePerSecondLeft = 0.2f;
constexpr float kGentleSteeringWithinSquared = 20.0f;
constexpr float kLeastFollowDistance = 0.01f;
constexpr float kSightHeight = 1.0f; ///< Targets stand on the ground, which must not hide them.
constexpr int kWaypointsToReplacement = 3;

} // namespace

void FollowAI::OnStart()
{
    vp = Get<VehicleParent>();
    va = Get<VehicleAssist>();
    va->SetEnabled(true);
    initialSpeed = speed;
    InitializeTarget();
    // It is told where to start looking. Otherwise it would head for the world's origin until it saw its target.
    if (target)
        targetPoint = target->Position();

    if (!ProgressManager::Instance->OnlineMode && AIManager::Instance) {
        if (sirenAud)
            StartPoliceCar();
        else
            AIManager::Instance->aiCars.emplace_back(Owner());
    }
    if (flashyLights)
        Every(kLightsPeriod, kLightsPeriod, &FollowAI::UpdateLights);
}

void FollowAI::OnPhysicsStep()
{
    if (target)
        Drive();
    WatchForRollOver();
    if (popoNeck)
        LookAtCamera();
}

void FollowAI::InitializeTarget()
{
    targetPrev = target;
    targetBody = target ? F::GetTopmostParentComponent<Body>(*target) : nullptr;
    targetWaypoint = target ? target->Get<VehicleWaypoint>() : nullptr;
}

void FollowAI::Drive()
{
    if (target != targetPrev)
        InitializeTarget();
    targetIsWaypoint = static_cast<bool>(targetWaypoint);
    TrackTarget();
    CheckWayPointProgress();
    brakeTime = std::max(brakeTime - FrameTime(), 0.0f);
    close = !targetWaypoint && Distance(Position(), target->Position()) <= followDistance;

    const Vec3 dirToTarget = Normalized(targetPoint - Position());
    lookDot = Dot(vp->forwardDir, dirToTarget);
    steerDot = Dot(vp->rightDir, dirToTarget);
    WatchForBeingStuck();

    vp->SetAccel(Throttle());
    vp->SetBrake(Brake());
    vp->SetSteer(Steering());
    vp->SetEbrake(NeedsHandBrake() ? 1.0f : 0.0f);
}

void FollowAI::TrackTarget()
{
    // A waypoint counts as seen through anything, so no sight line is cast to it.
    targetVisible = targetIsWaypoint || !CastLine(Position(), target->Position() + kUp * kSightHeight, viewBlockMask);
    if (targetVisible)
        targetPoint = target->Position() + (targetBody ? targetBody->Velocity() : Vec3{});
}

void FollowAI::CheckWayPointProgress()
{
    if (!targetWaypoint || !targetWaypoint->nextPoint ||
        Distance(Position(), targetWaypoint->Position()) > targetWaypoint->radius)
        return;
    target = targetWaypoint->nextPoint->Owner();
    InitializeTarget();

    const float prevSpeed = speed;
    speed = Clamp01(targetWaypoint->speed * initialSpeed) * (AIManager::Instance ? AIManager::Instance->aiCarSpeed : 1);
    brakeTime = speed > 0.0f && prevSpeed > speed ? prevSpeed / speed : 0.0f;
}

void FollowAI::WatchForBeingStuck()
{
    const bool isStuck = std::abs(ForwardSpeed()) < kStuckSpeed && !close && vp->groundedWheels > 0;
    stoppedTime = isStuck ? stoppedTime + FrameTime() : 0.0f;
    if (stoppedTime > stopTimeReverse && !IsReversing()) {
        reverseTime = reverseAttemptTime;
        ++reverseAttempts;
    }
    if (resetReverseCount >= 0 && reverseAttempts > resetReverseCount)
        Run(ReverseReset());
    reverseTime = std::max(reverseTime - FrameTime(), 0.0f);
}

void FollowAI::WatchForRollOver()
{
    rolledOverTime = va->rolledOver ? rolledOverTime + FrameTime() : 0.0f;
    if (rollResetTime >= 0.0f && rolledOverTime > rollResetTime)
        Run(ResetRotation());
}

float FollowAI::ForwardSpeed() const
{
    return vp->localVelocity.z;
}

float FollowAI::Throttle() const
{
    if (close || IsReversing() || vp->groundedWheels == 0 || (lookDot <= 0.0f && ForwardSpeed() >= kTurningRoundSpeed))
        return 0.0f;
    const float speedLimit = targetVelocity > 0.0f ? Clamp01(targetVelocity - ForwardSpeed()) : 1.0f;
    return speed * speedLimit;
}

float FollowAI::Brake() const
{
    if (IsReversing())
        return 1.0f;
    if (brakeTime > 0.0f)
        return brakeTime * kBrakePerSecondLeft;
    if (close && ForwardSpeed() > kStandingSpeed) {
        const float distance = Distance(Position(), target->Position());
        return 1.0f - Clamp01(distance / std::max(followDistance, kLeastFollowDistance));
    }
    const bool isTooFastToTurn = lookDot > 0.0f && lookDot < kSharpTurn && ForwardSpeed() > kCorneringSpeed;
    return isTooFastToTurn ? kSharpTurn - lookDot : 0.0f;
}

float FollowAI::Steering() const
{
    if (IsReversing())
        return close ? 0.0f : -Sign(steerDot);
    const bool isFar = LengthSquared(target->Position() - Position()) > kGentleSteeringWithinSquared;
    return isFar ? steerDot : Square(steerDot) * Sign(steerDot);
}

bool FollowAI::NeedsHandBrake() const
{
    return (close && ForwardSpeed() <= kStandingSpeed) || (lookDot <= 0.0f && vp->velMag > kHandBrakeTurnSpeed);
}

Sequence FollowAI::ReverseReset()
{
    reverseAttempts = 0;
    reverseTime = 0.0f;
    stoppedTime = 0.0f;
    co_await NextPhysicsStep();

    const Ref<VehicleWaypoint> next = targetWaypoint ? targetWaypoint->nextPoint : nullptr;
    const Vec3 heading = next ? Normalized(next->Position() - targetPoint) : kForward;
    const Vec3 ground = sirenAud ? PlaceToRejoinChase() : targetPoint;
    // Points lie on the ground, and a vehicle's origin rides above it.
    const float height = vp->distanceFromGround + VehicleLinearMovement::kHeight;
    PlaceAtRest(ground + GlobalControl::worldUpDir * height, LookRotation(heading, GlobalControl::worldUpDir));
}

Sequence FollowAI::ResetRotation()
{
    rolledOverTime = 0.0f;
    co_await NextPhysicsStep();
    PlaceAtRest(Position() + GlobalControl::worldUpDir, Euler(0, Owner().EulerAngles().y, 0));
}

void FollowAI::PlaceAtRest(Vec3 position, Quat rotation)
{
    Owner().SetPose(position, rotation);
    vp->ApplyForce({}, {});
}

void FollowAI::SendReplacement()
{
    if (popoAnim || IsPoliceCar)
        ReplacePoliceCar();
    else
        ReplaceTrafficCar();
}

void FollowAI::ReplaceTrafficCar() const
{
    Ref<VehicleWaypoint> start = target ? target->Get<VehicleWaypoint>() : nullptr;
    for (int step = 0; step < kWaypointsToReplacement && start; ++step)
        start = start->nextPoint;
    const std::vector<Ref<Object>>& templates = GameManager::Instance->aiCars;
    if (!start || !start->nextPoint || templates.empty())
        return;
    const Object& original = *Random().Pick(templates);
    const float height = original.Get<VehicleParent>()->distanceFromGround + VehicleLinearMovement::kHeight;
    Object& car = Clone(original, start->Position() + kUp * height, start->Rotation());
    car.Get<FollowAI>()->target = start->nextPoint->Owner();
}

} // namespace vex
