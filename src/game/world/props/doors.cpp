/*
 * Both barriers ease toward an open or shut pose by a fraction of the gap left, but decide
 * differently. The sliding door tests the player's distance every frame, while the gate samples it
 * on a timer and counts checks before it changes state. Online, the sliding door removes itself at
 * start.
 */
#include "game/world/props/doors.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"

namespace vex {
namespace {

constexpr float kEaseRate = 3.0f;
constexpr float kCheckPeriod = 1.0f;
constexpr int kChecksToOpen = 3;
constexpr int kChecksToClose = 2;
constexpr float kFrontAngle = 104.0f;
constexpr Vec3 kSunkScale{1, 0.1f, 1};
constexpr float kSlidingDoorReach = 6.0f;

} // namespace

void TailGate::OnStart()
{
    Every(kCheckPeriod, kCheckPeriod, &TailGate::CheckPlayer);
}

void TailGate::OnFrame()
{
    Owner().SetLocalScale(Lerp(Owner().LocalScale(), tailGateOpen ? kSunkScale : kOne, kEaseRate * FrameTime()));
}

bool TailGate::IsPlayerInFront() const
{
    return Angle(Forward(), GameManager::Instance->PlayerObject().Position() - (Position() - kForward)) < kFrontAngle;
}

void TailGate::CheckPlayer()
{
    const bool isNear = GameManager::Instance->DistanceFromPlayer(Position() - Forward()) < d;
    // Near but not in front clears the count and changes nothing, so an open gate stays open
    // meanwhile.
    if (isNear && !IsPlayerInFront()) {
        beeps = 0;
        return;
    }
    if (isNear == tailGateOpen)
        return;
    if (isNear)
        AudioManager::Instance->PlayGlobalAudio(opensound);
    // From shut and a count of 0, three checks with the player in front give 1, 2, 3 and open it;
    // two checks out of reach then shut it.
    if (++beeps >= (isNear ? kChecksToOpen : kChecksToClose)) {
        tailGateOpen = isNear;
        beeps = 0;
    }
}

void SlidingDoor::OnStart()
{
    if (ProgressManager::Instance->OnlineMode) {
        SetEnabled(false);
        Destroy(this);
    }
}

void SlidingDoor::OnFrame()
{
    const bool isNear = GameManager::Instance->DistanceFromPlayer(Position()) < kSlidingDoorReach;
    door1->SetLocalPosition(Lerp(door1->LocalPosition(), isNear ? door1P : Vec3{}, kEaseRate * FrameTime()));
    door2->SetLocalPosition(Lerp(door2->LocalPosition(), isNear ? door2P : Vec3{}, kEaseRate * FrameTime()));
    // The old flag equals isNear just when the state flips: both true on arrival, both false on
    // leaving.
    if (std::exchange(doorLocked, !isNear) == isNear)
        AudioManager::Instance->PlayGlobalAudio(doorSound);
}

} // namespace vex
