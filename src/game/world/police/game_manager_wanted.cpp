/*
 * Turns crimes into stars and stars into police. WantedLevelUp gathers strikes until the next
 * entry of kStars is met, then dispatches that entry's units on top of those already out.
 * CancelEscape restarts the escape countdown and points the police at the player again.
 * Trespassing at the base is polled by a timer and leads to the maximum level through the same
 * path.
 */
#include "game/core/game_manager.h"

#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/world/ai_manager.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

/// What it takes to earn a star, and who comes with it.
struct Star {
    int strikes;
    int officers;
    int popoLevel;
    int cars = 0;
    int helicopters = 0;
    int bigVehicles = 0;
};

// Strikes are counted from the previous star, not from the start: crimes of one strike each need 1
// + 3 + 6 + 9 + 15 = 34 for all five.
constexpr std::array<Star, GameManager::kMaxWantedLevel> kStars{{
    {.strikes = 1, .officers = 2, .popoLevel = AIManager::kUnarmed},
    {.strikes = 3, .officers = 2, .popoLevel = AIManager::kArmed},
    {.strikes = 6, .officers = 2, .popoLevel = AIManager::kArmed, .cars = 2},
    {.strikes = 9, .officers = 1, .popoLevel = AIManager::kArmed, .cars = 1, .helicopters = 1},
    {.strikes = 15, .officers = 1, .popoLevel = AIManager::kArmed, .helicopters = 1, .bigVehicles = 3},
}};

constexpr float kSecondsPerForcedStar = 0.5f;
constexpr float kEscapeCheckDelay = 10.0f; ///< After a crime.

constexpr Vec3 kBaseCentre{77.9f, -6.0f, -2512.5f};
constexpr float kBaseRadius = 70.0f;
constexpr float kBaseCheckPeriod = 1.0f;

void Dispatch(const Star& star)
{
    AIManager& police = *AIManager::Instance;
    police.SpawnPoPos(star.officers, star.popoLevel);
    police.SpawnPoliceCars(star.cars);
    police.SpawnPoPoHeli(star.helicopters);
    police.SpawnPoliceCars_Big(star.bigVehicles);
}

} // namespace

void GameManager::WantedLevelUp(int strikeCount)
{
    // Any crime renews the chase, even one that earns no star or is committed at the maximum
    // level.
    CancelEscape();
    if (wantedLevel >= kMaxWantedLevel)
        return;
    const Star& star = kStars.at(wantedLevel);
    strikes += strikeCount;
    if (strikes < star.strikes)
        return;
    // Surplus strikes are dropped, so one call earns at most one star. At one star with 2 strikes,
    // 2 more make 4, which passes 3 and leaves 0.
    strikes = 0;
    ++wantedLevel;
    Dispatch(star);
    if (wantedLevel == kMaxWantedLevel) {
        SoundSource& music = *AudioManager::Instance->gangMusic;
        music.loops = true;
        music.Play();
    }
    // Repeated because the escape time and the HUD depend on the level just raised.
    CancelEscape();
}

void GameManager::WantedLevelDown()
{
    wantedLevel = std::max(wantedLevel - 1, 0);
    UIManager::Instance->UpdateWantedText(wantedLevel, 1.0f);
    if (wantedLevel == 0 && MissionControl::Control && MissionControl::Control->currGoal == MissionControl::kLosePolice)
        MissionControl::Control->PoliceDefeated();
}

Sequence GameManager::SetWantedLevel_Max()
{
    LogInfo("MAX WANTED LVL");
    while (wantedLevel < kMaxWantedLevel) {
        // Passing the full price earns a star whatever has been gathered before, so each turn of
        // the loop makes progress.
        WantedLevelUp(kStars.at(wantedLevel).strikes);
        co_await Seconds(kSecondsPerForcedStar);
    }
}

void GameManager::CancelEscape()
{
    AIManager& police = *AIManager::Instance;
    police.UpdateEscapeTimer(wantedLevel);
    police.SendPoliceAfter(PlayerObject());
    police.PauseEscapeCheck(kEscapeCheckDelay);

    UIManager& hud = *UIManager::Instance;
    hud.UpdateWantedText(wantedLevel, 1.0f);
    hud.Flash();
    hud.policeStatusTxt->text = "保安正在搜查该地区";
}

void GameManager::WatchMilitaryBase(bool watch)
{
    // Cancelled in both cases, so that watching twice does not leave two timers running.
    Cancel(&GameManager::CheckMBaseEntry);
    if (watch)
        Every(kBaseCheckPeriod, kBaseCheckPeriod, &GameManager::CheckMBaseEntry);
}

void GameManager::CheckMBaseEntry()
{
    LogInfo("Checking");
    if (DistanceFromPlayer(kBaseCentre) >= kBaseRadius)
        return;
    LogInfo("Setting Max");
    Run(SetWantedLevel_Max());
    WatchMilitaryBase(false);
}

} // namespace vex
