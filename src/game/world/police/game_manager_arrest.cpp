/*
 * Plays the arrest from capture to release as one timed sequence. GotBusted waits for ShowArrest,
 * clears the wanted level, shows the jail scene, then calls ReleaseFromJail and takes the fine.
 * The busted flag holds off AIManager's chase checks until the release, and pausing stays disabled
 * until the fine is paid.
 */
#include "game/core/game_manager.h"

#include "engine/render/camera.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/streaming/my_scene_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr float kInVehicleArrestSeconds = 3.0f;
constexpr float kInVehicleTimeScale = 0.3f;
constexpr float kFineDelay = 1.0f;
constexpr std::int64_t kFinePercent = 3;
constexpr int kBareHandSlot = 0;

void UseCamera(Ref<Camera> camera, bool isUsed)
{
    if (!camera)
        return;
    camera->SetEnabled(isUsed);
    if (const Ref<SoundListener> ears = camera->Get<SoundListener>())
        ears->SetEnabled(isUsed);
}

} // namespace

Sequence GameManager::GotBusted()
{
    CanPauseGame = false;
    // Set before the first wait, because CalculateEscape would otherwise keep filling the arrest
    // bar and start a second arrest.
    busted = true;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->wasted);
    if (InTheCar)
        EndTaxiShift();
    UIManager::Instance->HideUI(0.0f);
    // Remembered now because the camera is switched off later and has to be found again. On foot
    // it is null, which UseCamera ignores.
    const Ref<Camera> vehicleCamera = InTheCar ? Camera::Main() : nullptr;
    co_await ShowArrest();

    InCarBCanvas->SetActive(false);
    AIManager::Instance->WantedLevelZero(false);
    bustedScene1->SetActive(false);
    bustedScene2->SetActive(true);
    PlayerObject().SetPosition(playerBustedPos->Position());
    FxManager::Instance->NormalMo();
    UseCamera(vehicleCamera, false);
    co_await Seconds(kJailSceneSeconds);

    ReleaseFromJail();
    UseCamera(vehicleCamera, true);
    co_await Seconds(kFineDelay);

    Bank& bank = *Bank::Instance;
    // A debt counts as zero, so it is not fined. The product is computed in 64 bits, since three
    // times a large balance would overflow an int. 1000 costs 30, and 33 costs nothing after
    // rounding down.
    bank.DeductMoney(static_cast<int>(std::max(bank.MyMoney, 0) * kFinePercent / 100));
    CanPauseGame = true;
}

Sequence GameManager::ShowArrest()
{
    if (InTheCar) {
        FxManager::Instance->SLowMo(kInVehicleTimeScale);
        InCarBCanvas->SetActive(true);
    } else {
        bustedScene1->SetPose(PlayerObject().Position() - kUp * kArrestSceneDrop, PlayerObject().Rotation());
        bustedScene1->SetActive(true);
    }
    const float wait = InTheCar ? kInVehicleArrestSeconds : kArrestSceneSeconds;
    player->ResetFov();
    PlayerObject().SetActive(false);
    sceneManager->LoadSmallTown(wait);
    co_await Seconds(wait);
}

void GameManager::ReleaseFromJail()
{
    busted = false;
    bustedScene2->SetActive(false);
    PlayerObject().SetActive(true);
    if (InTheCar && carToDrive)
        ExitCar();
    else if (InTheCar && heliToDrive)
        ExitHeli();
    else if (InTheCar && planeToDrive)
        ExitPlane();
    // Placed after the exit from the vehicle, so that the jail position is the one that remains.
    PlayerObject().SetPosition(playerBustedPos->Position());
    player->ResetFov();
    shooter->SwitchWeaponDirectly(kBareHandSlot);
    UIManager::Instance->HideUI(1.0f);
}

} // namespace vex
