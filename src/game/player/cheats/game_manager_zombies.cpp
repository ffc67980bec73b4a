/*
 * Runs a timed round of zombies. StartZombieMode starts two timers: UpdateZModeTimer, which
 * repeats every second and ends the round, and SpawnZombie, which books its own next call at
 * random intervals. `zombieMode` ties them together: it bars a second start and lets the spawning
 * go on.
 */
#include "game/core/game_manager.h"

#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/cheats/zombie_lever.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

constexpr int kRoundSeconds = 100;
constexpr int kMostZombies = 20;
constexpr float kShortestPause = 1.0f; ///< Seconds between two zombies.
constexpr float kLongestPause = 3.0f;
// The draw is from 0 to 99, so the 11 values from 0 to 10 arm a zombie.
constexpr int kArmedPercent = 11;
constexpr float kSmallestArmed = 0.9f;
constexpr float kLargestArmed = 1.3f;

void RaiseZombie(Vec3 grave)
{
    Object& body = Clone(*AIManager::Instance->zombie, grave, {});
    ManAI& zombie = *body.Get<ManAI>();
    zombie.BecomePolice();
    // Set after BecomePolice, so this is the gang the zombie ends up with.
    zombie.gangID = gang::kZombie;
    if (Random().Int(0, 100) < kArmedPercent) {
        zombie.IsShooter = true;
        body.SetLocalScale(kOne * Random().Range(kSmallestArmed, kLargestArmed));
    }
}

} // namespace

void GameManager::StartZombieMode(Object& btn)
{
    // Without this, a second pull of the lever would start both timers again beside the running
    // ones.
    if (zombieMode)
        return;
    zombieMode = true;
    zTimer = kRoundSeconds;
    zomBtn = btn;
    After(kShortestPause, &GameManager::SpawnZombie);
    Every(1.0f, 1.0f, &GameManager::UpdateZModeTimer);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->zombieModeStart);
    UIManager::Instance->zombieTimerTxt->Owner().SetActive(true);
}

void GameManager::UpdateZModeTimer()
{
    UIManager::Instance->zombieTimerTxt->text = std::to_string(zTimer);
    // The text is written before the count drops: the first tick shows 100 and the hundredth shows
    // 1, then ends the round.
    if (--zTimer > 0)
        return;
    Cancel(&GameManager::UpdateZModeTimer);
    StopZombieMode();
}

void GameManager::SpawnZombie()
{
    // At the limit nothing is raised, but the next call is still booked, so spawning resumes once
    // the count falls.
    if (aliveZombies < kMostZombies) {
        RaiseZombie(Random().Pick(zombiePoints)->Position());
        ++aliveZombies;
    }
    if (zombieMode)
        After(Random().Range(kShortestPause, kLongestPause), &GameManager::SpawnZombie);
}

void GameManager::StopZombieMode()
{
    zombieMode = false;
    Label& clock = *UIManager::Instance->zombieTimerTxt;
    // The next round shows the clock a second before its first tick, so the full time has to be
    // there already.
    clock.text = std::to_string(kRoundSeconds);
    clock.Owner().SetActive(false);
    zomBtn->SetLocalPosition(kZombieLeverUp);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->jingle);
}

} // namespace vex
