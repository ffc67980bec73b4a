/*
 * Sets up the match HUD, runs it frame by frame and turns keys into the same actions as the
 * on-screen buttons. OnCreate gathers widgets and arranges the panels by game mode, and OnStart
 * then fills them from the settings and the chosen map. OnFrame reads the keyboard, eases the
 * scoreboard's size and refreshes the maps. Most visible changes go through flags and triggers of
 * one animator, and the Pause flag is also read back to decide what Escape does. Pointer capture
 * has to follow the pause menu and the phone, so the methods that open or close them also release
 * or retake it.
 */
#include "game/multiplayer/match/mp_ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/state/loader.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/map_info.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"
#include "game/player/capture/google_device_utilities.h"
#include "game/player/capture/mouse_capture.h"
#include "game/vehicles/vehicle_type.h"

#include <fmt/format.h>

#include <algorithm>

namespace vex {
namespace {

constexpr float kSwitchButtonTime = 50.0f;
// The lower bound for hue, saturation and brightness alike in ShowOtherMessage, which keeps the
// random colours vivid and never dark.
constexpr float kMessageHue = 0.5f;
constexpr int kRowHeight = 20;
constexpr float kBoardWidth = 183.0f;
constexpr float kBoardEasing = 10.0f;
constexpr float kRedDotEasing = 12.0f;
constexpr int kFreeForAllScoreChild = 3;

// These are child positions in InventoryBar, and inside a slot the picture is child 1 and the ammo
// text child 2. Reordering the bar's children breaks the lookups.
constexpr int kPrimarySlot = 1;
constexpr int kSecondarySlot = 2;
constexpr int kGrenadeSlot = 3;
constexpr int kMeleeSlot = 0;
constexpr int kSlotImage = 1;
constexpr int kSlotText = 2;

// Without a NetManager the HUD behaves as in free for all.
int SelectedMode()
{
    return NetManager::Instance ? NetManager::Instance->selected_game_mode : kFreeForAll;
}

// A missing slot or picture gives an empty reference, not a failure, so whoever uses the result
// has to test it.
Ref<Image> SlotImage(const Object& bar, int slot)
{
    const Ref<Object> child = bar.Child(slot);
    return child && child->Child(kSlotImage) ? child->Child(kSlotImage)->Get<Image>() : Ref<Image>{};
}

Ref<Label> SlotText(const Object& bar, int slot)
{
    const Ref<Object> child = bar.Child(slot);
    return child && child->Child(kSlotText) ? child->Child(kSlotText)->Get<Label>() : Ref<Label>{};
}

} // namespace

void MPUIManager::OnCreate()
{
    Instance = *this;
    anim = Get<Animator>();

    killFeedBlocks.clear();
    // The rows are made once and hidden; the feed has this fixed set to show and reuse.
    if (killFeedBlock && killFeedContainer)
        for (int row = 0; row < kKillFeedRows; ++row) {
            Object& block = Clone(*killFeedBlock, killFeedContainer);
            block.name = fmt::format("{} {}", killFeedBlock->name, row);
            block.SetActive(false);
            killFeedBlocks.emplace_back(block);
        }

    if (InventoryBar) {
        pGun = SlotImage(*InventoryBar, kPrimarySlot);
        pGunAmmo = SlotText(*InventoryBar, kPrimarySlot);
        sGun = SlotImage(*InventoryBar, kSecondarySlot);
        sGunAmmo = SlotText(*InventoryBar, kSecondarySlot);
        gGun = SlotImage(*InventoryBar, kGrenadeSlot);
        gGunAmmo = SlotText(*InventoryBar, kGrenadeSlot);
        // The melee slot has no ammo text to look up.
        mGun = SlotImage(*InventoryBar, kMeleeSlot);
    }
    if (chatPanel)
        chatBoxAnim = chatPanel->Get<Animator>();
    if (scoreBoardContainer)
        scoreboard = scoreBoardContainer->Parent();

    // What follows depends on the game mode, so without a NetManager the panels stay as the scene
    // has them.
    if (!NetManager::Instance)
        return;
    NetManager& net = *NetManager::Instance;
    if (pingtxt)
        net.SetPingText(pingtxt);
    const int mode = net.selected_game_mode;
    if (sandBoxUI)
        sandBoxUI->Owner().SetActive(mode == kSandboxMode);
    if (mode == kSandboxMode) {
        if (scoreBoardContainer)
            if (const Ref<Widget> rows = scoreBoardContainer->Get<Widget>())
                RectTransformExtensions::SetRight(*rows, 125);
        if (scoreboard)
            scoreboard->SetActive(false);
        // The sandbox has no use for the scoreboard panel or the team switch, so the setup below
        // is left out.
        return;
    }
    if (switchBtn) {
        // The room is only looked at in team deathmatch. The switch is offered in a room that is
        // not publicly visible, and for 50 seconds at most.
        const bool privateTeamRoom = mode == kTeamDeathMatch && !RoomService::Client().CurrentRoom().isVisible;
        switchBtn->SetActive(privateTeamRoom);
        if (privateTeamRoom)
            After(kSwitchButtonTime, &MPUIManager::DisableSwitchButton);
    }
    if (scoreboard)
        scoreboard->SetActive(true);
}

void MPUIManager::OnStart()
{
    myname = RoomService::LocalPlayer().nickName;
    LoadMyLayout();
    ShowFpsUI(true);
    StartMap();

    if (mapZSlider)
        mapZSlider->onChange = [self = Ref<MPUIManager>(*this)](float) { self->OnMapZoomed(); };

    // Keeps the order dot, spread, zoom. A cross that is not set is left out, which moves the
    // later ones forward.
    crosshairs.clear();
    for (const Ref<Object>& cross : {ch_dot, ch_spread, ch_zoom})
        if (cross)
            crosshairs.push_back(cross->Get<Image>());

    if (ProgressManager::Instance && ProgressManager::Instance->ShowFps && fps) {
        constexpr float kFpsPeriod = 0.5f;
        // The half-second period belongs with the factor of 2 in UpdateFPS; changing one without
        // the other makes the figure wrong.
        Every(kFpsPeriod, kFpsPeriod, &MPUIManager::UpdateFPS);
        fps->Owner().SetActive(true);
    }
    Settings().SetInt(MyPlayerPrefs::SessionCount, Settings().GetInt(MyPlayerPrefs::SessionCount, 0) + 1);

    if (const ProgressManager* progress = ProgressManager::Instance.Ptr()) {
        // Until the avatar's rack reports its magazines, the bar shows the chosen loadout.
        ShowLoadoutLogos(progress->primaryWeapon, progress->secondaryWeapon, progress->grenadeWeapon,
                         progress->meleeWeapon);
        if (touchS)
            touchS->SetValue(ProgressManager::Instance->sensitivity);
        if (gyroS)
            gyroS->SetValue(ProgressManager::Instance->gyro_sensitivity);
        UpdateSensitivityValues();
    }
    // OnCreate may have shown the switch already; a player who arrives in the middle of a match
    // does not get it.
    if (MPGameManager::Instance && MPGameManager::Instance->IsMatchInProgress() && switchBtn)
        switchBtn->SetActive(false);
    killFeedInfos.clear();

    // On this platform the game is played with mouse and keyboard, so the touch controls go and
    // the pointer is captured from the start.
    if (GoogleDeviceUtilities::IsGooglePlayGames()) {
        for (const Ref<Object>& control : HideControls)
            if (control)
                control->SetActive(false);
        MouseCapture::EnableMouseCaptureGameScene();
    }
}

void MPUIManager::StartMap()
{
    if (!NetManager::Instance)
        return;
    const NetManager& net = *NetManager::Instance;
    const int map = net.selectedMapId;
    // Compares the addresses of the fields, not the objects in them, to spare the chosen picture.
    // The other two are destroyed for good, so this choice cannot be undone during the match.
    const auto showOnly = [&](Ref<Object>& shown) {
        for (Ref<Object>* picture : {&noobTownMap, &JackStreetMap, &ppGroundMap})
            if (*picture && picture != &shown)
                Destroy(*picture);
        if (shown)
            shown->SetActive(true);
    };
    ShowArenaOnFullMap(map);
    // Maps 0 and 2 have their minimap picture drawn at twice the scale.
    const bool doubled = map == 0 || map == 2;
    if (map == 0) {
        mapOffset = 1000.0f;
        showOnly(noobTownMap);
    } else if (map == 1) {
        showOnly(JackStreetMap);
        // More than 8 players do not fit the default scoresToShow, so the hint that the board can
        // be opened appears.
        if (net.selected_game_mode != kSandboxMode && RoomService::Client().Players().size() > 8 && tapToShow)
            tapToShow->SetActive(true);
    } else if (map == 2) {
        showOnly(ppGroundMap);
    }
    // The city's own picture is for the sandbox; an arena has its own.
    if (net.selected_game_mode != kSandboxMode && SandboxMap)
        Destroy(*SandboxMap);
    if (doubled && miniMapRotAnchor)
        miniMapRotAnchor->Owner().SetLocalScale(miniMapRotAnchor->Owner().LocalScale() * 2.0f);
    if (net.selected_game_mode == kFreeForAll && stats)
        if (const Ref<Object> teamScore = stats->Child(kFreeForAllScoreChild))
            Destroy(*teamScore);
}

void MPUIManager::OnFrame()
{
    UpdateGrabOffer();
    GetKeyboardInput();

    if (scoreboard && RoomService::Client().InRoom())
        if (const Ref<Widget> panel = scoreboard->Get<Widget>()) {
            const int players = static_cast<int>(RoomService::Client().Players().size());
            // With 12 players, a limit of 8 and the short board, 8 rows count and the height is 20
            // * 8 + 20 = 180. The extra 20 is one more row's height.
            const int rows = players > scoresToShow && !showFullScores ? scoresToShow : players;
            const Vec2 wanted{SelectedMode() == kSandboxMode ? 275.0f : kBoardWidth,
                              static_cast<float>(kRowHeight * rows + kRowHeight)};
            // Moves a part of the way each frame: 0.016 s gives 16 percent. The cap at 1 keeps a
            // frame longer than 0.1 s from overshooting the wanted size.
            panel->size = glm::mix(panel->size, wanted, std::min(1.0f, FrameTime() * kBoardEasing));
        }

    UpdateMiniMap();
    UpdateFullMap();
    UpdateStuntText();
    if (MPGameManager* hub = MPGameManager::Instance.Ptr())
        hub->UpdateDeathCamera();

    ++frames;
    if (redDOtCross && redDOtCross->Owner().IsActiveSelf()) {
        Object& dot = redDOtCross->Owner();
        // Whatever enlarges the dot elsewhere, it shrinks back to its normal scale here.
        dot.SetLocalScale(glm::mix(dot.LocalScale(), Vec3{1}, std::min(1.0f, FrameTime() * kRedDotEasing)));
    }
}

// Most keys act on the press, not while held. The right mouse button is compared with mouseDown
// from the last frame, and std::exchange stores the new state before it is tested, so one press
// toggles the aim once however long it lasts.
void MPUIManager::GetKeyboardInput()
{
    // While a text field has the keys, the game reads none.
    if (TextField::Focused())
        return;
    if (KeyPressed(Key::Return) && chatPanel) {
        if (chatPanel->IsActiveSelf() && chatInput)
            chatInput->Focus();
        else
            ShowChat();
    }
    if (KeyPressed(Key::Z))
        GoProne();
    if (KeyPressed(Key::LeftCtrl))
        Crouch();
    if (KeyPressed(Key::V))
        SpeakMyQuote();
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    // On foot only: at the wheel the same keys work the car.
    const bool onFoot = hub && hub->playerAvatar && hub->playerAvatar->IsAlive && !hub->InTheCar;
    if (KeyPressed(Key::G) && onFoot)
        Dance();
    if (KeyPressed(Key::Tab) && onFoot && SelectedMode() == kSandboxMode)
        TogglePhone();
    if (KeyPressed(Key::M) && Map)
        OpenMap(!Map->IsActiveSelf());
    if (KeyPressed(Key::Space) && respawnMenu && respawnMenu->IsActiveSelf() && respawnTimer <= 5)
        RespawnNow();
    if (KeyPressed(Key::Q))
        ChangeWeapon(-1);
    // Left Shift with E is the jump from a vehicle further down, so E changes the weapon only
    // without Shift.
    if (KeyPressed(Key::E) && !KeyHeld(Key::LeftShift))
        ChangeWeapon(1);
    // One press presses one offer: the drive button is the first of them.
    if (KeyPressed(Key::F))
        PressFirstOffer();
    // The button reads only while the pointer is captured, as on a computer.
    if (!std::exchange(mouseDown, MouseCapture::GetMouseButton(MouseButton::Location::Right)) && mouseDown && hub &&
        hub->playerAvatar && hub->playerAvatar->IsAlive)
        Aim();
    if (KeyHeld(Key::LeftShift) && KeyPressed(Key::E) && MPGameManager::Instance)
        MPGameManager::Instance->JumpFromVehicle();
    // Escape undoes one thing at a time: an open map closes first, then the pause menu, and only
    // with neither open does the game pause.
    if (KeyPressed(Key::Escape) && MPGameManager::Instance && MPGameManager::Instance->CanPauseGame) {
        if (Map && Map->IsActiveSelf())
            OpenMap(false);
        else if (anim && anim->GetBool("Pause")) {
            ResumeGame();
            MouseCapture::EnableMouseCaptureGameScene();
        } else {
            PauseGame();
            MouseCapture::DisableMouseCaptureGameScene();
        }
    }
}

void MPUIManager::PressFirstOffer()
{
    // In a car, the same key gets out.
    const bool inCar = MPGameManager::Instance && MPGameManager::Instance->InTheCar;
    if (inCar || (driveButton && driveButton->IsActive()))
        EnterExitCar();
    else if (grabBtn && grabBtn->IsActive())
        GrabStuff();
}

// Stops at the ends instead of wrapping round: from slot 3, one step on stays at 3. SelectWeapon
// is called even when the slot did not change.
void MPUIManager::ChangeWeapon(int next)
{
    currWeapon = std::clamp(currWeapon + next, 0, kWeaponSlots - 1);
    SelectWeapon(currWeapon);
}

// vType decides which of the hub's methods gets in or out. For a value that matches none of the
// three, only the phone is put away.
void MPUIManager::EnterExitCar()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (hub && vType == static_cast<int>(VehicleType::Helicopter))
        hub->EnterExitHeli();
    else if (hub && vType == static_cast<int>(VehicleType::Plane))
        hub->EnterExitPlane();
    else if (hub && vType == static_cast<int>(VehicleType::Car))
        hub->EnterOrExitCar();
    ShowMobile(false);
}

void MPUIManager::DigitalButtonSound()
{
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->DigiButton);
}

void MPUIManager::ShowMobile(bool show)
{
    if (anim)
        anim->SetBool("ShowMob", show);
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->woosh);
    if (!show)
        DigitalButtonSound();
    // Compared with the old mobileActive, so OpenPhone is called on a real change and not on a
    // repeated hide. That is why the field is updated last.
    if (show != mobileActive)
        if (SandBoxPC* local = SandBoxPC::Local())
            local->OpenPhone(show);
    // However it is put away, by its key, a vehicle or its camera, the game has the pointer back.
    if (!show && mobileActive)
        MouseCapture::EnableMouseCaptureGameScene();
    mobileActive = show;
}

void MPUIManager::TogglePhone()
{
    ShowMobile(!mobileActive);
    // ShowMobile has already given the pointer back if the phone went away; only the opening is
    // left to handle here.
    if (mobileActive)
        MouseCapture::DisableMouseCaptureGameScene();
}

void MPUIManager::ShowMessage(const std::string& msg)
{
    if (taskCompleteTxt)
        taskCompleteTxt->text = msg;
    if (anim)
        anim->SetTrigger("ShowMsg");
    // The text itself chooses the effect, and capitals matter. A message with "Comp" plays the
    // sound and starts the notification timer; one with "Fail" only clears the mission status and
    // flashes. Any other text is just shown, so rewording a message can change what happens.
    const bool complete = msg.find("Comp") != std::string::npos;
    if (!complete && msg.find("Fail") == std::string::npos)
        return;
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr(); audio && complete)
        audio->PlayGlobalAudio(audio->missionComplete);
    ShowMissionStatus(false);
    Flash();
    if (complete)
        ShowNotification(true);
}

void MPUIManager::ShowNotification(bool show)
{
    // Starting the state at 99 percent of its length lets the animation finish by itself almost at
    // once, instead of cutting it off.
    constexpr float kAlmostOver = 0.99f;
    if (anim && show)
        anim->SetTrigger("Notif");
    else if (anim)
        anim->Play("NTimer", kAlmostOver);
}

void MPUIManager::ShowMissionStatus(bool show)
{
    if (anim)
        anim->SetBool("MS", show);
}

void MPUIManager::ShowNotification(const std::string& msg)
{
    if (notifText)
        notifText->text = Literal(msg);
    if (anim)
        anim->SetTrigger("ShowNtf");
}

void MPUIManager::ShowOtherMessage(const std::string& s)
{
    if (actionText) {
        actionText->text = s;
        actionText->color = Color::Hsv(Random().Range(kMessageHue, 1.0f), Random().Range(kMessageHue, 1.0f),
                                       Random().Range(kMessageHue, 1.0f));
    }
    if (anim)
        anim->SetTrigger("AT");
}

// A headshot takes precedence over the random lines. With no lines set, an ordinary kill shows
// nothing.
void MPUIManager::ShowActionMessage(bool headShot)
{
    if (headShot)
        ShowOtherMessage("HeadShot");
    else if (!actionMsgs.empty())
        ShowOtherMessage(Random().Pick(actionMsgs));
}

void MPUIManager::Flash()
{
    if (anim)
        anim->SetTrigger("Flash");
}

void MPUIManager::GameOver(bool show)
{
    if (anim)
        anim->SetBool("GameOver", show);
    if (show && !gameOverMsgs.empty())
        gameOverTxt->text = Random().Pick(gameOverMsgs);
}

void MPUIManager::HideUI(float alpha)
{
    if (const Ref<Widget> root = Get<Widget>()) {
        root->alpha = alpha;
        // Only an alpha of exactly 0 turns input off; a HUD faded to 0.3 still takes presses.
        root->interactable = alpha != 0.0f;
    }
}

void MPUIManager::ShowFpsUI(bool show)
{
    if (anim)
        anim->SetBool("ShowFps", show);
}

void MPUIManager::ShowDriveButton(bool show)
{
    if (driveButton)
        driveButton->SetActive(show);
}

void MPUIManager::DisableSwitchButton()
{
    if (switchBtn)
        switchBtn->SetActive(false);
}

// Opens the menu and blurs the cameras. Nothing here stops the clock, and the pointer is released
// by the Escape key's code, not by this method.
void MPUIManager::PauseGame()
{
    if (anim)
        anim->SetBool("Pause", true);
    if (MPGameManager::Instance)
        MPGameManager::Instance->BlurCams(true);
}

void MPUIManager::ResumeGame()
{
    if (anim)
        anim->SetBool("Pause", false);
    if (MPGameManager::Instance)
        MPGameManager::Instance->BlurCams(false);
    if (AdManager::Instance)
        AdManager::Instance->HideBannerBottom();
}

void MPUIManager::GoToMenu()
{
    if (Loader::Instance)
        Loader::Instance->StartLoading(kMultiplayerMenuScene, 0);
    if (NetManager::Instance)
        NetManager::Instance->LeaveRoom();
}

// Unlike GoToMenu, this checks that the client is in a room before leaving it.
void MPUIManager::GoToMainMenu()
{
    if (Loader::Instance)
        Loader::Instance->StartLoading(kMenuScene, 0);
    // The main menu is no place to stay in a room.
    if (NetManager::Instance && RoomService::Client().InRoom())
        NetManager::Instance->LeaveRoom();
}

// Runs every half second, so 30 frames since the last call are shown as 60. The count restarts
// even when there is no label.
void MPUIManager::UpdateFPS()
{
    constexpr int kFpsUpdateFrequency = 2;
    if (fps)
        fps->text = std::to_string(kFpsUpdateFrequency * frames);
    frames = 0;
}

} // namespace vex
