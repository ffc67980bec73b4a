/*
 * Moves the player from one character to the other, using a single body for both. SwitchZorp first
 * stores the state of the character being left, then loads that of the new one, and last starts a
 * timed camera flight between them. The three steps share selectedZorp, sCamPositions and the
 * hidden body, so their order matters. The flight is a coroutine that carries the body to its new
 * place while it is out of sight.
 */
#include "game/core/game_manager.h"

#include "engine/render/quality.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/core/streaming/my_scene_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"
#include "game/player/weapons/shooter.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

/// The points of the flight, as indices of `sCamPositions`.
enum FlightPoint { kAboveStart, kAboveGoal, kInTheEyes };

constexpr Vec3 kFlightHeight{0, 140, 0};
constexpr Vec3 kStraightDown{90, 0, 0};
constexpr float kClimbTime = 3.0f;
constexpr float kTraverseTime = 3.5f;
/// Keeps the city's detail although it is seen from far above.
constexpr float kFlightLodBias = 10.0f;

} // namespace

void GameManager::SwitchZorp(int zorpId)
{
    // Asking for the current character, for an unknown id or during a flight changes nothing.
    if (zorpId == selectedZorp || IsSwitching || (zorpId != kJack && zorpId != kVarora))
        return;
    ProgressManager::Instance->selectedCharacter = zorpId;
    // Must come before TakeUpCharacter, which overwrites selectedZorp: pose, gun and health would
    // otherwise be stored under the new character.
    LeaveCharacter();
    TakeUpCharacter(zorpId);
    AIManager::Instance->ResetDist();
    Run(StartSwitchCam());
}

void GameManager::LeaveCharacter()
{
    Object& body = PlayerObject();
    zorpPositions[selectedZorp]->SetPose(body.Position(), body.Rotation());
    sCamPositions[kAboveStart] = body.Position() + kFlightHeight;
    zorpGunIds[selectedZorp] = shooter->currGunId;
    zorpHealths[selectedZorp] = player->health;

    // The flight begins at the eyes, so the anchor takes the shooter's pose before it is shown.
    switchCamAnchor->SetPose(shooter->Position(), shooter->Rotation());
    IsSwitching = true;
    switchCamAnchor->SetActive(true);
    body.SetActive(false);
}

void GameManager::TakeUpCharacter(int zorpId)
{
    selectedZorp = zorpId;
    const Object& waiting = *zorpPositions[zorpId];
    player->look->SetPitchYaw(0.0f, waiting.EulerAngles().y);
    sCamPositions[kAboveGoal] = waiting.Position() + kFlightHeight;
    PlayerObject().SetRotation(waiting.Rotation());
    shooter->Owner().SetLocalRotation({});

    // Puts the old character's gun away first, which also brings the grenade totals up to date.
    shooter->SwitchWeaponDirectly(zorpGunIds[zorpId]);
    player->health = zorpHealths[zorpId];
    UIManager::Instance->UpdateHealthBar(player->health, 0);
    SwitchCharacter();
}

Sequence GameManager::StartSwitchCam()
{
    AudioManager& sounds = *AudioManager::Instance;
    UIManager& hud = *UIManager::Instance;
    const Ref<SoundListener> flyingEars = switchCam->Get<SoundListener>();
    // selectedZorp already names the new character here, so this is where the flight ends.
    const Vec3 goal = zorpPositions[selectedZorp]->Position();

    sCamTarRot = kStraightDown;
    currCamPoint = kAboveStart;
    sounds.PlayGlobalAudio(sounds.wind);
    sounds.PlayGlobalAudio(sounds.wooshLong);
    Mixer::Set(mixer::kWorldVolume, Mixer::kSilence);
    hud.Flash();
    hud.ShowFpsUI(false);
    flyingEars->SetEnabled(true);
    sceneManager->LoadClosestScene(goal);
    TheQuality().lodBias = kFlightLodBias;
    co_await Seconds(kClimbTime);

    // The body moves before the shooter's position is read, because the shooter travels with it
    // and the last point would otherwise lie at the old character's eyes.
    PlayerObject().SetPosition(goal);
    sCamPositions[kInTheEyes] = shooter->Position();
    currCamPoint = kAboveGoal;
    hud.ShowPowerOf(selectedZorp);
    co_await Seconds(kTraverseTime);

    // Reached 6.5 seconds after the start: 3 for the climb and 3.5 for the traverse.
    currCamPoint = kInTheEyes;
    sCamTarRot = shooter->Owner().EulerAngles();
    sounds.PlayGlobalAudio(sounds.wooshLong);
    Mixer::Set(mixer::kWorldVolume, 0.0f);
    player->ResetFov();
    PlayerObject().SetActive(true);
    flyingEars->SetEnabled(false);
    TheQuality().lodBias = ProgressManager::Instance->lodBias;
}

void GameManager::SwitchToJack()
{
    player->BecomeJack();
}

void GameManager::SwitchToMike()
{
    player->BecomeMike();
}

} // namespace vex
