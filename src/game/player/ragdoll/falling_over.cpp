/*
 * Takes the character from standing to ragdoll and back. SpawnRagdoll hides the character, shows
 * the ragdoll in its place and, if it is alive, has the hub try to stand it up. TryStandUp repeats
 * until the hip is almost at rest, and StandUp then swaps the two back. An electric shock takes
 * the same path with jolts added.
 */
#include "engine/physics/body.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/ragdoll/player_ragdoll.h"

namespace vex {
namespace {

constexpr float kBailOutLift = 0.5f;
constexpr float kFirstTryToStand = 2.0f;
constexpr float kRetryToStand = 1.0f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kShockTime = 8.0f;

PlayerRagdoll& RagdollOf(const PlayerController& player)
{
    return *player.PlayerRagdoll->Get<PlayerRagdoll>();
}

void ShowCrosshairs(bool show)
{
    UIManager::Instance->ch_dot->Parent()->SetActive(show);
}

} // namespace

void PlayerController::SpawnRagdoll(Vec3 force, bool jumpFromCar)
{
    GameManager& hub = *GameManager::Instance;
    if (hub.IsSwitching)
        return;
    // Puts the character beside the vehicle, a little up and forward, before the ragdoll copies
    // its position.
    if (jumpFromCar)
        Owner().SetPosition(Position() + Right() * hub.carExitDist + kUp * kBailOutLift + Forward());

    // Only the yaw is copied, so the ragdoll starts upright however the character was tilted.
    PlayerRagdoll->SetPose(Position() - kUp, Euler(0, YawOf(Forward()), 0));
    Owner().SetActive(false);
    PlayerRagdoll->SetActive(true);
    PlayerRoot->SetVelocity(force);
    UIManager::Instance->driveButton->SetActive(false);
    ShowCrosshairs(false);
    // The dead get no attempt to stand and stay down.
    if (health > 0) {
        hub.After(kFirstTryToStand, &GameManager::TryStandUp);
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->manScream.front());
    }
}

void PlayerController::GetElectrocuted()
{
    if (hmmm)
        return;
    AudioManager::Instance->PlayZap();
    RagdollOf(*this).ShockEffect().SetActive(true);
    SpawnRagdoll(kUp, false);
    After(kShockTime, &PlayerController::StopZapping);
    RagdollOf(*this).GetShocks();
}

void PlayerController::StopZapping()
{
    RagdollOf(*this).ShockEffect().SetActive(false);
    RagdollOf(*this).Cancel(&vex::PlayerRagdoll::GetShocks);
}

void GameManager::TryStandUp()
{
    if (RagdollOf(*player).Hip().Get<Body>()->Speed() < kRestingSpeed)
        StandUp();
    else
        After(kRetryToStand, &GameManager::TryStandUp);
    // Even a failed try ends the shocks, since more jolts would keep the hip from coming to rest.
    player->StopZapping();
}

void GameManager::StandUp()
{
    // ForceStand can arrive here while a retry is still waiting.
    Cancel(&GameManager::TryStandUp);
    // Read the hip before hiding the ragdoll, because OnDisable returns its bones to their rest
    // pose.
    PlayerObject().SetPosition(RagdollOf(*player).Hip().Position());
    player->ResetFov();
    PlayerObject().SetActive(true);
    player->PlayerRagdoll->SetActive(false);
    ShowCrosshairs(true);
}

} // namespace vex
