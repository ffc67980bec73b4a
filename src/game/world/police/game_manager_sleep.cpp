/*
 * Plays a sleeping scene in place of the player, skips six hours of game time during it, and then
 * brings the player and the HUD back.
 */
#include "game/core/game_manager.h"

#include "game/core/effects/fx_manager.h"
#include "game/core/hud/ui_manager.h"

namespace vex {
namespace {

struct Bed {
    Vec3 position;
    float yaw;
};

constexpr Bed kFirstBed{{227.1f, 0.739f, 170.4f}, 180.0f};
constexpr Bed kSecondBed{{-242.67f, 0.85f, -521.22f}, 86.5f};
constexpr Vec3 kFirstBedroom{227.1f, 2.0f, 170.4f};
constexpr float kBedroomRadius = 10.0f;
constexpr float kHoursSlept = 6.0f;

} // namespace

Sequence GameManager::StartSleepScene()
{
    // Anywhere outside 10 units of the first bedroom selects the second bed, however far away that
    // is, so the caller must ensure the player is at one of the two.
    const Bed& bed = DistanceFromPlayer(kFirstBedroom) < kBedroomRadius ? kFirstBed : kSecondBed;
    sleepScene->SetPose(bed.position, Euler(0, bed.yaw, 0));
    sleepScene->SetActive(true);
    PlayerObject().SetActive(false);
    UIManager::Instance->HideUI(0.0f);
    co_await Seconds(kFallingAsleepSeconds);

    FxManager::Instance->SkipTime(kHoursSlept);
    co_await Seconds(kWakingSeconds);

    PlayerObject().SetActive(true);
    sleepScene->SetActive(false);
    UIManager::Instance->HideUI(1.0f);
}

void UIManager::GoToSleep()
{
    GameManager& hub = *GameManager::Instance;
    hub.Run(hub.StartSleepScene());
}

} // namespace vex
