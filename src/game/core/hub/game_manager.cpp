/*
 * Starts the city with the saved character, then drives the work of each frame. OnStart settles
 * who is played, and SpawnPlayer puts the one player body at that character's spot, dresses it
 * through SwitchCharacter and sets the HUD to suit. ProgressManager and UIManager must have their
 * instances by then.
 */
#include "game/core/game_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/progress_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/selfie/selfie.h"
#include "services/device/device.h"

namespace vex {

void GameManager::OnCreate()
{
    Instance = this;
}

void GameManager::OnStart()
{
    switchCam = switchCamAnchor->Child(0);
    policeTarget = PlayerObject();

    ProgressManager& progress = *ProgressManager::Instance;
    heroes = Settings().GetInt(MyPlayerPrefs::Heros);
    // Without the unlock, a saved choice of the second character is replaced before SpawnPlayer
    // reads it.
    if (heroes != 1)
        progress.selectedCharacter = kJack;
    SpawnPlayer(progress.selectedCharacter);
    progress.InitScene();
    gyroEnabled = Device().hasGyroscope && progress.enableGyro;
    if (gyroEnabled)
        EnableGyroscope();
}

void GameManager::OnFrame()
{
    if (KeyPressed(Key::T))
        SetCursorVisible(!IsCursorVisible());
    if (worldArrow->IsActiveSelf())
        PositionMarker();
    // A switch flight goes before a cut-scene, so at most one of them is followed in a frame.
    if (IsSwitching)
        FlySwitchCamera();
    else if (PlayingCutScene)
        FollowCutSceneTarget();
    ReadBailOutKeys();
}

void GameManager::OnDestroy()
{
    // A cheat and an unfinished switch change what would otherwise outlive the scene.
    SetGravity(kDefaultGravity);
    // ProgressManager may be gone already when the scene is torn down, hence the test.
    if (IsSwitching && ProgressManager::Instance)
        TheQuality().lodBias = ProgressManager::Instance->lodBias;
}

Object& GameManager::PlayerObject() const
{
    return player->Owner();
}

float GameManager::DistanceFromPlayer(Vec3 pos) const
{
    return Distance(PlayerObject().Position(), pos);
}

void GameManager::SpawnPlayer(int id)
{
    selectedZorp = id;
    const Object& spot = *zorpPositions.at(id);
    PlayerObject().SetPosition(spot.Position());
    PlayerObject().SetRotation(spot.Rotation());
    SwitchCharacter();

    UIManager& hud = *UIManager::Instance;
    hud.ChangeZorpUI(id);
    hud.DisableOtherChars();
    hud.ShowPowerOf(id);
    if (id == kVarora)
        hud.EnableVaroraButton();
}

void GameManager::SwitchCharacter()
{
    if (selectedZorp == kVarora)
        player->BecomeMike();
    else if (selectedZorp == kJack)
        player->BecomeJack();
    if (const Ref<Selfie> poser = player->selfieZorp ? player->selfieZorp->Get<Selfie>() : Ref<Selfie>{})
        poser->RondomiseLook();
    UIManager::Instance->ShowZorpName();
}

void GameManager::GameOver()
{
    constexpr float kSlowMotion = 0.33f;
    // Multiplies the current time scale, so 0.33 on top of a slow motion of 0.5 gives 0.165. It
    // also marks the power as active, so the bar drains and running out brings back normal time.
    FxManager::Instance->SLowMo(kSlowMotion);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->wasted);
    UIManager::Instance->GameOver(true);
}

} // namespace vex
