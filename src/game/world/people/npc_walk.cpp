/*
 * Moves a walker forward each frame while timed calls decide which way it should face.
 * ReCalculatePath aims at the destination twice a second, and CheckObstacle looks ahead more often
 * until something is in the way. StepAside then aims at a point to one side and blocks replanning
 * until ResetReCal lifts the block. The destination must be set before OnStart, which reads it
 * unchecked.
 */
#include "game/world/people/npc_walk.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "game/core/game_manager.h"

namespace vex {
namespace {

constexpr float kReplanPeriod = 0.5f;
constexpr float kArrivalDistance = 2.0f;
constexpr float kGroundProbeHeight = 2.0f;
constexpr float kGroundProbeLength = 200.0f;
constexpr float kLookAhead = 4.0f;
constexpr float kSideLookAhead = 3.0f;
constexpr float kDetourLength = 3.0f;
constexpr float kDetourSeconds = 2.0f;

} // namespace

void NPCWalk::OnStart()
{
    yRot = Owner().EulerAngles().y;
    currTarget = destination->Position();
    After(chechObstacleInterval, &NPCWalk::CheckObstacle);
    Every(kReplanPeriod, kReplanPeriod, &NPCWalk::ReCalculatePath);
}

void NPCWalk::OnFrame()
{
    if (destinationReached || GameManager::Instance->DistanceFromPlayer(Position()) >= distance)
        return;
    // It moves where it faces, not straight at the target, so a change of course is walked as a
    // curve.
    Vec3 next = Position() + Forward() * speed * FrameTime();
    // If the probe finds no ground, the present height is kept.
    if (const auto ground = CastRay(next + kUp * kGroundProbeHeight, -Up(), kGroundProbeLength, layerMask))
        next.y = ground->point.y;
    Owner().SetPose(next, Slerp(Rotation(), Euler(0, yRot, 0), FrameTime() * turnSpeed));

    if (Distance(next, currTarget) >= kArrivalDistance)
        return;
    // AimAt copies the position, so equality means the destination itself was reached. After a
    // detour, or if the destination has moved since, the two differ and a new plan is asked for.
    destinationReached = currTarget == destination->Position();
    if (!destinationReached) {
        ReCalculatePath();
        obstacleFound = false;
    }
}

void NPCWalk::SetDestination(Vec3 point)
{
    // Moves the destination object itself; the walker notices at its next replan.
    destination->SetPosition(point);
}

void NPCWalk::ReCalculatePath()
{
    if (!canRecalculatePath)
        return;
    AimAt(destination->Position());
    // A check that finds nothing asks for the next itself, so a second one would double them for ever.
    if (!IsPending(&NPCWalk::CheckObstacle))
        After(chechObstacleInterval, &NPCWalk::CheckObstacle);
}

void NPCWalk::CheckObstacle()
{
    obstacleFound = IsBlocked({}, kLookAhead);
    if (obstacleFound)
        StepAside();
    else
        After(chechObstacleInterval, &NPCWalk::CheckObstacle);
}

void NPCWalk::ResetReCal()
{
    canRecalculatePath = true;
    ReCalculatePath();
}

void NPCWalk::AimAt(Vec3 point)
{
    currTarget = point;
    yRot = YawOf(point - Position());
}

void NPCWalk::StepAside()
{
    // Right wins whenever its probe is clear, left when only its own is, and a coin decides when
    // both are blocked.
    const bool goesRight =
        !IsBlocked(kRight, kSideLookAhead) || (IsBlocked(-kRight, kSideLookAhead) && Random().Chance(0.5f));
    LogInfo("{} steps {}", Owner().name, goesRight ? "right" : "left");
    AimAt(Position() + Right() * (goesRight ? kDetourLength : -kDetourLength));
    // Without this the half-second replan would soon turn it back toward the obstacle. No further
    // check is booked meanwhile; ResetReCal starts the checks again through ReCalculatePath.
    canRecalculatePath = false;
    After(kDetourSeconds, &NPCWalk::ResetReCal);
}

bool NPCWalk::IsBlocked(Vec3 offset, float reach) const
{
    return CastRay(Position() + kUp + offset, Forward(), reach, layerMask).has_value();
}

} // namespace vex
