/*
 * Decides, while the player is wanted, whether the police have lost the trail or made an arrest,
 * and calls off the chase in both cases. CalculateEscape drives it: IsEscaping looks for police
 * nearby and aims them at the player or at a decoy, RunEscapeTimer counts down to a getaway, and
 * RunArrestBar fills towards GotBusted. Both endings pass through WantedLevelZero, which dismisses
 * the police and resets the HUD. The steps share the escape timer, CanCheckEscape, the arrest
 * progress and the hub's policeTarget.
 */
#include "game/world/ai_manager.h"

#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/world/people/man_ai.h"
#include "game/world/police/police_helicopter.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kEscapeSecondsPerStar = 5.0f;
constexpr float kSpottedPause = 5.0f; ///< Seconds before the escape is tried again.
constexpr float kDecoyPeriod = 20.0f;
constexpr int kDecoyRange = 1000;

constexpr float kArrestDistance = 15.0f;
constexpr float kArrestSeconds = 15.0f;

constexpr float kCarRemovalDelay = 20.0f;
constexpr float kNameDelay = 5.0f;

// Empty references are skipped and an empty list counts as nobody near, so a chase with no units
// left reads as an escape.
template <class Units>
bool IsAnyWithin(const Units& units, float distance)
{
    return std::ranges::any_of(units, [distance](const auto& unit) {
        return unit && GameManager::Instance->DistanceFromPlayer(unit->Position()) < distance;
    });
}

/// The story's gang fight has its own music, which a chase ending does not stop.
bool IsStoryGangFighting()
{
    const Ref<MissionControl> story = MissionControl::Control;
    const Ref<Mission> giver = story ? story->Giver() : nullptr;
    return GameManager::Instance->heroes == 0 && giver && giver->gangMission1 && giver->gangMission1->IsActive();
}

void ShowStatus(std::string_view status)
{
    UIManager::Instance->policeStatusTxt->text = status;
}

} // namespace

// One star gives 10 seconds to hold out and three stars give 20. The full length is kept as the
// divisor for the share shown on the HUD.
void AIManager::UpdateEscapeTimer(int wantedLvl)
{
    totalEscapeTime = kEscapeSecondsPerStar * static_cast<float>(wantedLvl + 1);
    escapeTimer = totalEscapeTime;
}

void AIManager::PauseEscapeCheck(float seconds)
{
    CanCheckEscape = false;
    // Without this, the re-enable left from an earlier pause could end the new one too soon.
    Cancel(&AIManager::EnableEscapeCheck);
    After(seconds, &AIManager::EnableEscapeCheck);
}

void AIManager::CalculateEscape()
{
    const Ref<GameManager> hub = GameManager::Instance;
    if (!hub || hub->wantedLevel == 0 || hub->busted)
        return;
    // Evaluated even while the check is paused, because IsEscaping also retargets the police.
    const bool isEscaping = IsEscaping();
    if (CanCheckEscape)
        RunEscapeTimer(isEscaping);
    RunArrestBar();
    PointAtShooter();
}

bool AIManager::IsEscaping()
{
    const auto reach = static_cast<float>(escapeDistance);
    const bool isEscaping =
        !IsAnyWithin(alivePolice, reach) && !IsAnyWithin(popoCars, reach) && !IsAnyWithin(activeHelis, reach);
    const GameManager& hub = *GameManager::Instance;
    if (!isEscaping) {
        SendPoliceAfter(hub.PlayerObject());
    } else if (hub.policeTarget == hub.PlayerObject()) {
        // The decoy starts where the player was when contact broke. The repeating timer must be
        // set after SendPoliceAfter, which cancels it on a change of target.
        popoTarTr->SetPosition(hub.PlayerObject().Position());
        SendPoliceAfter(*popoTarTr);
        Every(kDecoyPeriod, kDecoyPeriod, &AIManager::RandomisePopoTarget);
    }
    return isEscaping;
}

void AIManager::SendPoliceAfter(Object& quarry)
{
    // Stores the new quarry and compares the old one with it. An unchanged quarry ends here, so
    // repeated calls leave the decoy's timer running.
    if (std::exchange(GameManager::Instance->policeTarget, quarry) == quarry)
        return;
    Cancel(&AIManager::RandomisePopoTarget);
    for (const Ref<FollowAI>& car : popoCars) {
        if (car)
            car->UpdatePoliceTarget();
    }
    for (const Ref<Object>& heli : activeHelis) {
        if (const Ref<PoliceHelicopter> pilot = heli ? heli->Get<PoliceHelicopter>() : nullptr;
            pilot && pilot->IsChasingPlayer)
            pilot->UpdateTarget();
    }
}

// While the decoy is the target, the offset is added to its own position, so it wanders on from
// its last place instead of circling the player.
void AIManager::RandomisePopoTarget()
{
    const Vec3 offset{Random().Int(-kDecoyRange, kDecoyRange), 0, Random().Int(-kDecoyRange, kDecoyRange)};
    popoTarTr->SetPosition(GameManager::Instance->policeTarget->Position() + offset);
}

void AIManager::RunEscapeTimer(bool isEscaping)
{
    if (isEscaping) {
        escapeTimer -= FrameTime();
        ShowStatus("逃离!");
    } else {
        // Being spotted restores the full time. The pause then keeps this method from running, so
        // the count cannot resume for five seconds.
        escapeTimer = totalEscapeTime;
        PauseEscapeCheck(kSpottedPause);
        ShowStatus("甩掉保安!");
    }
    UIManager::Instance->UpdateWantedText(GameManager::Instance->wantedLevel, escapeTimer / totalEscapeTime);
    if (escapeTimer <= 0.0f)
        WantedLevelZero(true);
}

// Each call adds FrameTime() / 15, so an arrest takes 15 seconds with an officer in range. A
// single frame without one, or with the player in ragdoll, empties the bar.
void AIManager::RunArrestBar()
{
    GameManager& hub = *GameManager::Instance;
    if (hmm || hub.player->IsRagdoll() || !IsAnyWithin(alivePolice, kArrestDistance))
        return SetArrestBar(0.0f, false);

    SetArrestBar(bustedTimer + FrameTime() / kArrestSeconds, true);
    ShowStatus("被抓到!");
    if (bustedTimer < 1.0f)
        return;
    for (const Ref<Object>& officer : alivePolice) {
        if (officer && officer->IsActiveSelf())
            officer->Get<ManAI>()->DisableWalking();
    }
    hub.Run(hub.GotBusted());
}

// Progress is a share from 0 to 1, not seconds. The two HUD images are complementary: at 0.25 one
// is a quarter full and the other three quarters.
void AIManager::SetArrestBar(float progress, bool isShown)
{
    bustedTimer = progress;
    const UIManager& hud = *UIManager::Instance;
    hud.bustedFill->fill = progress;
    hud.bustedTimer->fill = 1.0f - progress;
    hud.bustedTimer->Owner().Parent()->SetActive(isShown);
}

void AIManager::PointAtShooter()
{
    policeDirUi->SetActive(policeLooking && GameManager::Instance->wantedLevel > 0);
    if (!policeLooking)
        return;
    const Object& player = GameManager::Instance->PlayerObject();
    const Vec3 toShooter = Flat(policeLooking->Position() - player.Position());
    policeDirUi->SetLocalEulerAngles({0, 0, SignedAngle(toShooter, player.Forward(), kUp)});
}

// An arrest passes false, which skips the getaway messages and does not complete a mission goal of
// losing the police.
void AIManager::WantedLevelZero(bool vanished)
{
    CanCheckEscape = false;
    escapeTimer = totalEscapeTime;
    WithdrawPolice();

    GameManager& hub = *GameManager::Instance;
    hub.wantedLevel = 0;
    hub.strikes = 0;
    UIManager& hud = *UIManager::Instance;
    hud.UpdateWantedText(0, 0.0f);
    hud.After(kNameDelay, &UIManager::ShowZorpName);
    SetArrestBar(0.0f, false);
    policeDirUi->SetActive(false);

    AudioManager& sounds = *AudioManager::Instance;
    if (!IsStoryGangFighting())
        sounds.gangMusic->loops = false;
    if (!vanished)
        return;
    hud.ShowMessage("已安全!");
    ShowStatus("逃脱!");
    hud.Flash();
    sounds.PlayGlobalAudio(sounds.shutter);
    if (MissionControl::Control && MissionControl::Control->currGoal == MissionControl::kLosePolice)
        MissionControl::Control->PoliceDefeated();
}

void AIManager::WithdrawPolice()
{
    // The list is emptied before the officers are destroyed, so nothing that runs on their
    // destruction can disturb this loop.
    for (const Ref<Object>& officer : std::exchange(alivePolice, {}))
        Destroy(officer);
    AlivePolice = 0;
    StandCarsDown();
    for (const Ref<FollowAI>& car : popoCars) {
        if (!car)
            continue;
        car->sirenAud->SetEnabled(false);
        // Restarts the wait, so that a car withdrawn twice does not run two chains of distance
        // checks. It stays in popoCars until its own check removes it.
        car->Cancel(&FollowAI::CheckPoliceCarDistnce);
        car->After(kCarRemovalDelay, &FollowAI::CheckPoliceCarDistnce);
    }
    for (const Ref<Object>& heli : activeHelis) {
        if (heli)
            heli->Get<PoliceHelicopter>()->StopChasingPlayer();
    }
}

} // namespace vex
