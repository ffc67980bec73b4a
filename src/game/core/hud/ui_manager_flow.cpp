/*
 * Turns keyboard input into HUD actions and controls pausing, the phone, the tutorial, mini games
 * and leaving the scene. GetKeyboardInput handles Escape first, then the play keys if time is
 * running, then the map key. The time scale is the shared signal: zero means that a pause, the map
 * or another screen has stopped the game. Closing such a screen goes through ResumeTime, which
 * also brings back any slow motion that was in force.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/saves/inventory.h"
#include "game/core/state/loader.h"
#include "game/core/state/progress_manager.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/story/mission_control.h"
#include "services/config/configuration.h"
#include "services/device/device.h"

namespace vex {
namespace {

constexpr float kRestartDelay = 0.1f;
constexpr float kMiniGameReach = 15.0f;
constexpr float kBedReach = 3.0f;
constexpr Vec3 kBeds[] = {{224.0f, 2.0f, 169.4f}, {-241.25f, 2.0f, -524.5f}};

} // namespace

void UIManager::GetKeyboardInput()
{
    // A pause would stall the load, which waits in game time.
    if (Loader::Instance && Loader::Instance->IsLoading)
        return;
    // Handled before the time scale is read below, so a pause made here already blocks the play
    // keys in the same frame.
    if (KeyPressed(Key::Escape) && GameManager::Instance->CanPauseGame)
        PressEscape();
    // Whatever has stopped time must be closed before a key can start it again.
    const bool isTimeRunning = TimeScale() > 0.0f;
    if (isTimeRunning)
        PressPlayKeys();
    // While time runs, M needs the map's parent to be active. While time is stopped, it can only
    // close a map already open, so it cannot open one over the pause menu.
    if (KeyPressed(Key::M) && (isTimeRunning ? Map->Parent()->IsActive() : Map->IsActiveSelf()))
        OpenMap(!Map->IsActiveSelf());
}

void UIManager::PressPlayKeys()
{
    const GameManager& hub = *GameManager::Instance;
    if (KeyPressed(Key::F))
        PressContextButton();
    if (KeyPressed(Key::Tab) && hub.PlayerObject().IsActive())
        TogglePhone();
    PressDrivingKeys();

    // Stores this frame's state and yields the last one, so holding the button aims once. It is
    // stored even when the player is inactive, so a button held since then does not count as a new
    // press.
    const bool wasDown = std::exchange(mouseDown, MouseCapture::GetMouseButton(MouseButton::Location::Right));
    if (mouseDown && !wasDown && hub.PlayerObject().IsActive())
        Aim();

    if (KeyPressed(Key::Return) && MissionControl::Control && MissionControl::Control->IsShowingCutScene)
        MissionControl::Control->EndCutScene();

    if (KeyPressed(Key::X) && hub.selectedZorp == GameManager::kVarora)
        FxManager::Instance->FreezePowButton();
    else if (KeyPressed(Key::X))
        FxManager::Instance->SloMoButton();
}

void UIManager::PressEscape()
{
    // One press undoes one thing: it pauses a running game, or else closes the map, or the stunt
    // help, or finally the pause itself.
    if (TimeScale() > 0.0f) {
        PauseGame();
        MouseCapture::DisableMouseCaptureGameScene();
    } else if (Map->IsActiveSelf()) {
        OpenMap(false);
    } else if (stuntHelp->IsActiveSelf()) {
        HideStuntHelp();
    } else {
        ResumeGame();
        EnableMouseCapture();
    }
}

void UIManager::TogglePhone()
{
    // ShowMobile captures the mouse whether it opens or closes the phone, so the release for an
    // open phone has to follow it.
    ShowMobile(!mobileActive);
    if (mobileActive)
        MouseCapture::DisableMouseCaptureGameScene();
}

void UIManager::PauseGame()
{
    anim->SetBool("Pause", true);
    SetTimeScale(0.0f);
    GameManager::Instance->BlurCams(true);
    AdManager::Instance->ShowBannerBottom();
}

void UIManager::ResumeGame()
{
    anim->SetBool("Pause", false);
    ResumeTime();
    GameManager::Instance->BlurCams(false);
    AdManager::Instance->HideBannerBottom();
}

void UIManager::ResumeTime()
{
    // Full speed is set first and is the end of it unless slow motion was on when time stopped.
    SetTimeScale(1.0f);
    FxManager& fx = *FxManager::Instance;
    if (!fx.IsSlowMo)
        return;
    // The physics step and look sensitivity go back to normal before SLowMo is applied again, so
    // it does not start from values left by the earlier slowing.
    SetPhysicsStep(kDefaultPhysicsStep);
    if (fx.look)
        fx.look->sensitivity = fx.look->iniSensitivity;
    fx.SLowMo(fx.slowMoScale);
}

void UIManager::GameOver(bool show)
{
    anim->SetBool("GameOver", show);
    if (show)
        gameOverTxt->text = Random().Pick(gameOverMsgs);
}

void UIManager::TryRevive()
{
    AdManager::Instance->ShowRewardedVideo(Gift::Life);
}

void UIManager::Restart()
{
    // The delay is in game time.
    if (TimeScale() == 0.0f)
        ResumeGame();
    // A second press within the delay finds the restart pending and does not schedule another.
    if (!ProgressManager::Instance->IsPending(&ProgressManager::Restart))
        ProgressManager::Instance->After(kRestartDelay, &ProgressManager::Restart);
}

void UIManager::GoToMenu()
{
    // Set directly and not through ResumeTime, which would bring slow motion back on the way to
    // the menu.
    SetTimeScale(1.0f);
    FxManager::Instance->SetTrees_Day();
    ProgressManager::Instance->LoadMenuScene();
    GameManager::Instance->player->BecomeJack();
    AdManager::Instance->HideBannerBottom();
}

void UIManager::SaveGame()
{
    ShowNotice(Inventory::Instance->SaveGameAll() ? "游戏已保存!" : "The game could not be saved!");
}

void UIManager::ShowMobile(bool show)
{
    anim->SetBool("ShowMob", show);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->woosh);
    // Closing adds the button sound to the whoosh that both directions play.
    if (!show)
        DigitalButtonSound();
    mobileActive = show;
    EnableMouseCapture();
}

void UIManager::ShowTutorial(bool show)
{
    Tutorial->SetActive(show);
    EnableMouseCapture();
}

void UIManager::NavTutorial(int next)
{
    tutPages[pgid]->SetActive(false);
    // The page stays in range: on the last of five pages, index 4, a step of 1 gives 5 and is
    // clamped back to 4, so the same page is shown again.
    pgid = std::clamp(pgid + next, 0, static_cast<int>(tutPages.size()) - 1);
    tutPages[pgid]->SetActive(true);
}

void UIManager::CheckNearMiniGame()
{
    const GameManager& hub = *GameManager::Instance;
    // The buttons stay as they are while driving; EnterExitCar has already hidden the mini game
    // button and the wanted notice.
    if (hub.InTheCar)
        return;
    // Takes the first game in the list within 15 units, not the nearest one.
    const auto game = std::ranges::find_if(MiniGames, [&](const Ref<Object>& candidate) {
        return hub.DistanceFromPlayer(candidate->Position()) < kMiniGameReach;
    });
    const bool isNear = game != MiniGames.end();
    // Kept after the player walks away, so StartMiniGame(false) can still end the game it started.
    if (isNear)
        currentMiniGame = *game;
    // The quest button makes way for the same notice.
    const bool isGiverNear = QuestManager::Instance && QuestManager::Instance->nearestQuestBoss;
    // Being wanted swaps the play button for the notice, so the two are not shown together.
    wanted_msg->SetActive((isNear || isGiverNear) && hub.wantedLevel > 0);
    PlayMG_Btn->SetActive(isNear && hub.wantedLevel == 0);

    // SwitchZorp hides this button, and it stays hidden until the switch is over.
    if (!hub.IsSwitching)
        sleepBtn->SetActive(
            std::ranges::any_of(kBeds, [&](Vec3 bed) { return hub.DistanceFromPlayer(bed) < kBedReach; }));
}

void UIManager::StartMiniGame(bool start)
{
    // Needs a currentMiniGame, which CheckNearMiniGame sets once the player has come near one.
    // Starting hides the player, the day ambience and the HUD, and stopping restores all three.
    currentMiniGame->SetActive(start);
    GameManager::Instance->PlayerObject().SetActive(!start);
    AudioManager::Instance->dayAmb->Owner().SetActive(!start);
    HideUI(start ? 0.0f : 1.0f);
}

void UIManager::EnableMouseCapture()
{
    MouseCapture::EnableMouseCaptureGameScene();
}

void UIManager::DigitalButtonSound()
{
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->DigiButton);
}

void UIManager::OpenTH()
{
    OpenLink(Config().links.firstFeaturedGame);
}

void UIManager::OpenXRKT()
{
    OpenLink(Config().links.secondFeaturedGame);
}

} // namespace vex
