/*
 * Takes the player from the menu into a room: it sets the nickname, passes each button's request
 * to NetManager and shows progress. The requests return no result here; failures come back later
 * through the service's callbacks, which close the progress panel and, where needed, open the
 * error window. Most widgets are tested before use, because a menu without a lobby runs this code
 * too.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/core/state/loader.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/menu/bad_word_filter.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/multiplayer/menu/region_manager.h"
#include "game/multiplayer/net/net_manager.h"

#include <algorithm>

namespace vex {
namespace {

constexpr float kConnectionCheckDelay = 0.75f;
constexpr float kDotTime = 0.3f;
constexpr int kMostDots = 3;
constexpr std::string_view kConnecting = "Connecting To Server";
constexpr std::string_view kFindingMatch = "Finding Match...";

// A new player is "Zorp" and a number until they choose a name; an empty choice is a lazy one.
constexpr std::string_view kDefaultNamePrefix = "Zorp";
// The draw excludes this bound, so default names run from Zorp0 to Zorp998.
constexpr int kDefaultNameNumbers = 999;
constexpr std::string_view kLazyName = "Lazy Zorp";

constexpr float kShownPanelScale = 0.95f;

std::string UpperCased(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsBlank(std::string_view text)
{
    // True for an empty text as well, since all_of holds when there is nothing to test.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void MPMenuUI::AttachToService()
{
    RoomService::AddCallbackTarget(*this, *this);
    if (NetManager::Instance)
        NetManager::Instance->mpMenu = this;
}

void MPMenuUI::StartConnection()
{
    NetManager* net = NetManager::Instance.Ptr();
    if (net) {
        // OnJoinRoomFailed opens the error window when this flag is set, so one left over from
        // before would make a failed random join look like a failed private one.
        net->Join_Private_Room = false;
        net->SetPingText(pingTxt);
    }
    std::string name = Settings().GetString(MyPlayerPrefs::myName);
    // The drawn name is not written to the settings here; SetNetName does that once the player
    // edits the field.
    if (name.empty())
        name = fmt::format("{}{}", kDefaultNamePrefix, Random().Int(0, kDefaultNameNumbers));
    if (namefield)
        namefield->SetText(name);
    if (net)
        net->SetNickName(name);
    // A single later look, which can only hide the disconnect window, never open it.
    After(kConnectionCheckDelay, &MPMenuUI::CheckConnection);
}

void MPMenuUI::JoinRoomRandom()
{
    if (Create_Private)
        NetManager::Instance->CreatePrivateRoom();
    else
        NetManager::Instance->JoinRandomSelectedMap();
    ShowProgress(kFindingMatch);
}

void MPMenuUI::CreatePrivateRoom()
{
    NetManager::Instance->CreatePrivateRoom();
    ShowProgress("Creating Private Room...");
}

void MPMenuUI::JoinRandomMap()
{
    NetManager::Instance->JoinRandomMap();
    ShowProgress(kFindingMatch);
}

void MPMenuUI::JoinPrivateRoom()
{
    const std::string code = privateRoomName ? privateRoomName->Text() : std::string();
    if (code.empty())
        return;
    // Codes are sent in upper case, so "ab12" and "AB12" ask for the same room.
    NetManager::Instance->JoinPrivateRoom(UpperCased(code));
    ShowProgress("Joining Private Room...");
}

void MPMenuUI::SetPrivateRoomFlag(bool isPrivate)
{
    Create_Private = isPrivate;
}

void MPMenuUI::ShowPrivateMatchOptions()
{
    isPrivateMatchShown = !isPrivateMatchShown;
    if (anim)
        anim->SetBool(kShowPM, isPrivateMatchShown);
    if (privateMatch) {
        const float scale = isPrivateMatchShown ? kShownPanelScale : 1.0f;
        privateMatch->SetLocalScale({scale, scale, scale});
    }
    if (aud)
        aud->PlayOneShot(swoosh);
}

void MPMenuUI::SetNetName()
{
    // The filter also upper-cases, so "Bob" is shown to others and stored as "BOB". The lazy name
    // is put in afterwards and keeps its small letters.
    std::string name = BadWordFilter::ReplaceBadWords(namefield->Text());
    if (IsBlank(name))
        name = kLazyName;
    NetManager::Instance->SetNickName(name);
    Settings().SetString(MyPlayerPrefs::myName, name);
}

void MPMenuUI::TryReconnecting()
{
    RoomService::Connect();
    // Cancelling first keeps repeated presses from stacking timers, which would make the dots run
    // faster.
    Cancel(&MPMenuUI::AnimateConnectingText);
    Every(kDotTime, kDotTime, &MPMenuUI::AnimateConnectingText);
}

void MPMenuUI::AnimateConnectingText()
{
    // Runs 1, 2, 3 and then 1 again, as 3 % 3 + 1 is 1; there is always at least one dot.
    dots = dots % kMostDots + 1;
    if (connectingTxt)
        connectingTxt->text = std::string(kConnecting) + std::string(dots, '.');
}

void MPMenuUI::GoToMainMenu()
{
    NetManager::Instance->DisconnectFromServer();
    Loader::Instance->StartLoading(kMenuScene, 0);
}

void MPMenuUI::CheckConnection()
{
    if (NetManager::Instance && NetManager::Instance->IsConnected() && disconnectWIndow)
        disconnectWIndow->SetActive(false);
}

void MPMenuUI::ShowProgress(std::string_view text)
{
    if (joinProg)
        joinProg->SetActive(true);
    if (joinProgText)
        joinProgText->text = text;
}

void MPMenuUI::ShowError()
{
    if (joinProg)
        joinProg->SetActive(false);
    if (errorWindow)
        errorWindow->SetActive(true);
}

void MPMenuUI::OnConnectedToMaster()
{
    if (disconnectWIndow)
        disconnectWIndow->SetActive(false);
    // Ends the repeating timer that TryReconnecting started, which would otherwise go on after the
    // connection is made.
    Cancel(&MPMenuUI::AnimateConnectingText);
    if (const Ref<RegionManager> regions = Owner().GetInChildren<RegionManager>())
        regions->SetLabel();
    if (serverLoadingBar)
        serverLoadingBar->SetActive(false);
}

void MPMenuUI::OnDisconnected(DisconnectCause)
{
    const NetManager* net = NetManager::Instance.Ptr();
    // A disconnect during a change of server does not open the window.
    if (net && net->changingServer)
        return;
    if (net && !net->IsConnected() && disconnectWIndow)
        disconnectWIndow->SetActive(true);
}

void MPMenuUI::OnJoinRoomFailed(JoinFailure, const std::string&)
{
    NetManager* net = NetManager::Instance.Ptr();
    // Only a failed private join opens the error window. For any other join, the progress panel
    // just closes. The flag is cleared so that it counts for one failure.
    if (net && net->Join_Private_Room) {
        ShowError();
        net->Join_Private_Room = false;
    }
    if (joinProg)
        joinProg->SetActive(false);
}

void MPMenuUI::OnCreateRoomFailed(JoinFailure, const std::string& message)
{
    LogInfo("The room could not be made: {}", message);
    // Also closes the progress panel that the request for the room had opened.
    ShowError();
}

} // namespace vex
