/*
 * Runs the main menu from its creation to the start of a game. Creation registers the menu and
 * counts the visit; the start step then settles the consent question or the banner, records the
 * camera's rest pose, and loads the settings before it clears the loading flag. From then on
 * timers pick new camera offsets while the frame step eases the camera toward them. The button
 * handlers hand over to the progress manager, the loader or the network manager.
 */
#include "game/core/menu/menu_ui.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/environment.h"
#include "engine/storage/storage.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/state/loader.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/net/net_manager.h"
#include "services/config/configuration.h"
#include "services/config/version.h"
#include "services/device/device.h"

namespace vex {
namespace {

constexpr Color kAmbientLight{0.675f, 0.675f, 0.675f};
constexpr std::string_view kConnecting = "Connecting To Server";

Vec3 RandomOffset()
{
    return {Random().Range(-1, 1), Random().Range(-1, 1), Random().Range(-1, 1)};
}

} // namespace

void MenuUI::OnCreate()
{
    LogInfo("version : {}", GameVersion());
    anim = Get<Animator>();
    NetManager::Instance->menuUi = this;
    // Counted before OnStart, so GreetAdNetwork sees a number that includes this visit.
    ++ProgressManager::Instance->menuLoadedCount;
    playpc->SetActive(Device().isPc);
}

void MenuUI::OnStart()
{
    GreetAdNetwork();
    DressUp();
    // Without the stored flag, the button and both pictures keep the state that the scene gave
    // them.
    if (Settings().GetBool(MyPlayerPrefs::Heros)) {
        mikeButton->SetEnabled(true);
        lockedImg->SetActive(false);
        unLockedImg->SetActive(true);
    }
    // Until IsLoading drops below, ShowSettings and Exit do nothing, so the sliders hold their
    // stored values before closing the panel can apply them.
    LoadSettings();
    RestoreNormalSpeed();
    Loader::Instance->IsLoading = false;
    ProgressManager::Instance->show_menu_ad = false;
}

void MenuUI::OnFrame()
{
    if (KeyPressed(Key::Escape))
        CharacterScreen->SetActive(false);
    // One step serves as a distance for the position and as a fraction of the remaining turn for
    // the rotation. At camSpeed 0.2 and a frame of 0.02 s it is 0.004: the camera moves at most
    // 0.004 units and turns 0.4% of the way.
    const float step = camSpeed * FrameTime();
    menuCam->SetLocalPose(MoveTowards(menuCam->LocalPosition(), camPos + tPos * camShakeIntensity, step),
                          Slerp(menuCam->LocalRotation(), Euler(camRot + tRot * camShakeIntensity), step));
}

void MenuUI::GreetAdNetwork()
{
    const int consent = Settings().GetInt(MyPlayerPrefs::Consent, static_cast<int>(AdConsent::NeverAsked));
    if (ProgressManager::Instance->menuLoadedCount != 0) {
        LogInfo("Calling banner top");
        AdManager::Instance->ShowBannerTop();
    } else if (consent == static_cast<int>(AdConsent::Given)) {
        // Any stored value but Given, the NeverAsked default included, brings the question up.
        AdManager::Instance->Initiallize(true);
    } else {
        Click_ShowConsent();
    }
}

void MenuUI::DressUp()
{
    // ShakeCam's offsets are added to this pose and not to the current one, so the drift stays
    // around the starting place however long the menu is open.
    camPos = menuCam->LocalPosition();
    camRot = menuCam->LocalEulerAngles();
    After(invokeTime, &MenuUI::ShakeCam);
    TheEnvironment().ambient = kAmbientLight;
    skyMat_->color = skyClr;
    if (ProgressManager::Instance->event_zimbrel) {
        zimbrel->SetActive(true);
        // Found by position, so reordering the menu's children would hide something else.
        Owner().Child(0)->Child(0)->SetActive(false);
    }
    SetCursorPicture(*cursorImage);
}

void MenuUI::ShakeCam()
{
    constexpr float kShortestDrift = 0.5f;
    constexpr float kLongestDrift = 3.0f;
    tPos = RandomOffset();
    tRot = RandomOffset();
    // Re-arms itself, so one call keeps the drift going. The offsets jump here, and the easing in
    // OnFrame makes the movement smooth.
    After(Random().Range(kShortestDrift, kLongestDrift), &MenuUI::ShakeCam);
}

void MenuUI::Click_ShowConsent()
{
    anim->SetBool(kShowConsent, true);
}

void MenuUI::Click_GiveConsent(bool consent)
{
    // A refusal initializes the ad manager too, with false, and closes the question just the same.
    AdManager::Instance->Initiallize(consent);
    anim->SetBool(kShowConsent, false);
}

void MenuUI::OpenCharSelectionMenu()
{
    AdManager::Instance->HideBannerTop();
    AdManager::Instance->HideBannerBottom();
    CharacterScreen->SetActive(true);
}

void MenuUI::Play(int characterId)
{
    // Leaves before anything is stored or loaded, so this face does not become the selected
    // character.
    if (characterId == kJokeCharacter)
        return TellJoke();
    ProgressManager& progress = *ProgressManager::Instance;
    progress.selectedCharacter = characterId;
    progress.LoadGameScene();
    progress.OnlineMode = false;
    AdManager::Instance->HideBannerTop();
    menuMusic->SetEnabled(false);
}

void MenuUI::PlayMultiplayer()
{
    NetManager& net = *NetManager::Instance;
    // Without a connection, a press only starts connecting; the menu scene is not loaded from here
    // until a press finds the connection up.
    if (net.IsConnected())
        Loader::Instance->StartLoading(kMultiplayerMenuScene, 0);
    else
        net.ConnectToServer();
    if (updateWindow->IsActiveSelf())
        updateWindow->SetActive(false);
}

void MenuUI::TellJoke()
{
    // The label's own text is the state: "Gerald" becomes "Asleep", then "No.", which stays
    // however often the face is pressed.
    jokeLabel->text = jokeLabel->text == kJokeWords[0] ? kJokeWords[1] : kJokeWords[2];
}

void MenuUI::Exit()
{
    if (!Loader::Instance->IsLoading)
        RequestQuit();
}

void MenuUI::ShowConnectionProgress()
{
    constexpr float kDotTime = 0.3f;
    connectionWindow->SetActive(true);
    // Repeats until FailedToConnect cancels it, with the first dot after 0.3 s.
    Every(kDotTime, kDotTime, &MenuUI::AnimateConnectingText);
}

void MenuUI::AnimateConnectingText()
{
    constexpr int kMostDots = 3;
    // Runs 1, 2, 3, 1: at three dots, 3 % 3 + 1 gives 1, so the text is never without a dot.
    dots = dots % kMostDots + 1;
    connectingTxt->text = std::string(kConnecting) + std::string(dots, '.');
}

void MenuUI::FailedToConnect()
{
    constexpr float kReadingTime = 2.0f;
    LogInfo("hmmmmmmmm");
    // Cancelled before the message is set, or the next tick would write over it within 0.3 s.
    Cancel(&MenuUI::AnimateConnectingText);
    connectingTxt->text = "Could not Connect to server.\nMake sure you are connected to the internet!";
    After(kReadingTime, &MenuUI::HideConnectionWindow);
}

void MenuUI::HideConnectionWindow()
{
    connectionWindow->SetActive(false);
    // Otherwise the next attempt would open on the failure message until its first tick.
    connectingTxt->text = kConnecting;
}

void MenuUI::OpenTwitter()
{
    OpenLink(Config().links.twitter);
}

void MenuUI::OpenYT()
{
    OpenLink(Config().links.youtube);
}

void MenuUI::OpenInstagram()
{
    OpenLink(Config().links.instagram);
}

void MenuUI::OpenDiscord()
{
    OpenLink(Config().links.discord);
}

void MenuUI::OpenPrivacy()
{
    OpenLink(Config().links.privacy);
}

void MenuUI::OpenPlayStore()
{
    OpenLink(Config().links.storePage);
}

void MenuUI::PlayTundlehop()
{
    OpenLink(Config().links.otherGames);
}

} // namespace vex
