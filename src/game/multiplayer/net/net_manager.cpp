/*
 * Keeps the link to the room service and turns its callbacks into menu, scene and match steps. A
 * connection leads through OnConnectedToMaster to the multiplayer menu; a matchmaking call leads
 * through OnJoinedRoom to the match scene, or through a failure callback to a new room or a log
 * line. selectedMapId and selected_game_mode feed both the search for a room and the options of a
 * new one, and joining a room overwrites the map with the room's own. The map getters read
 * whatever selectedMapId points to at that moment. changingServer and Join_Private_Room carry the
 * reason for a request over to the callback that answers it.
 */
#include "game/multiplayer/net/net_manager.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/menu/menu_ui.h"
#include "game/core/state/loader.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/multiplayer/net/net_view.h"
#include "services/config/version.h"

namespace vex {
namespace {

constexpr float kPingDelay = 1.0f;
constexpr float kPingPeriod = 0.5f;
constexpr float kPropertyResetDelay = 2.0f;

// The ping lamp: green up to 120 ms, yellow up to 300 ms, red beyond.
constexpr int kGoodPing = 120;
constexpr int kFairPing = 300;
constexpr Color kGoodPingColor{0, 1, 0, 1};
constexpr Color kFairPingColor{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color kBadPingColor{1, 0, 0, 1};

constexpr int kPrivateCodeLength = 6;
constexpr std::string_view kDigits = "0123456789";

// Stands in when no valid map is selected, so the getters return the defaults of MPMapInfo, such
// as 8 players and 300 seconds.
const MPMapInfo kNoMapInfo{};

std::string_view CauseText(DisconnectCause cause)
{
    switch (cause) {
    case DisconnectCause::ClientRequest: return "as asked";
    case DisconnectCause::CannotConnect: return "no server answered";
    case DisconnectCause::ServerGone: return "the server went away";
    case DisconnectCause::Refused: return "the server refused us";
    }
    // Covers a value outside the enum; the switch has no default, so a compiler can warn about a
    // cause added later without a text.
    return "";
}

} // namespace

std::string_view MapDisplayName(int mapId)
{
    // An int without an enumerator is still a valid value of this enum, so an unknown id reaches
    // the default case.
    switch (static_cast<MapName>(mapId)) {
    case MapName::NoobTown: return "Noob Town";
    case MapName::JackStreet: return "Jack's Street";
    case MapName::ParkourPlayGround: return "Parkour Playground";
    default: return "";
    }
}

void NetManager::OnCreate()
{
    Instance = this;
    // From boot, before any menu: a failed join is this component's to see before the menu clears its flag.
    RoomService::AddCallbackTarget(*this, *this);
}

void NetManager::OnFrame()
{
    // Runs every frame whatever the menu or match is doing, since the component sits on the boot
    // object.
    RoomService::Pump();
}

void NetManager::OnDestroy()
{
    // Matches the registration in OnCreate; the service must not keep calling a component that is
    // gone.
    RoomService::RemoveCallbackTarget(*this);
}

void NetManager::ConnectToServer()
{
    RoomService::Connect();
    if (menuUi)
        menuUi->ShowConnectionProgress();
}

void NetManager::DisconnectFromServer()
{
    RoomService::Disconnect();
}

bool NetManager::IsConnected() const
{
    return RoomService::Client().IsConnected();
}

std::string NetManager::GetRegion() const
{
    return RoomService::Client().Region();
}

void NetManager::ConnectToRegion(std::string_view code)
{
    LogInfo("Changing server");
    // Set before the disconnection, because OnDisconnected reads it to tell a switch from a lost
    // link. It stays set until the new server answers or the attempt fails.
    changingServer = true;
    RoomService::Disconnect();
    RoomService::Connect(code);
}

void NetManager::SetNickName(const std::string& nickname)
{
    RoomService::Client().SetNickname(nickname);
}

void NetManager::SetPingText(Ref<Label> text)
{
    ping = text;
    // Cleared first, so that a new text without a lamp beside it does not leave UpdatePing
    // colouring the old one. The lamp is looked up as the image on the first child of the text's
    // parent.
    pingImg = {};
    if (!text)
        return;
    if (const Ref<Object> parent = text->Owner().Parent())
        if (const Ref<Object> first = parent->Child(0))
            pingImg = first->Get<Image>();
}

void NetManager::UpdatePing()
{
    if (!ping || !IsConnected())
        return;
    // A round trip of 85 ms in region eu reads "85ms - eu" and turns the lamp green.
    const int ms = RoomService::Client().Ping();
    ping->text = fmt::format("{}ms - {}", ms, GetRegion());
    if (pingImg)
        pingImg->color = PingColor(ms);
}

Color NetManager::PingColor(int ms)
{
    // Both limits belong to the better colour: 120 is green, 121 and 300 are yellow, 301 is red.
    return ms <= kGoodPing ? kGoodPingColor : ms <= kFairPing ? kFairPingColor : kBadPingColor;
}

std::string NetManager::GetPlayerCount() const
{
    return std::to_string(RoomService::Client().PlayerCount());
}

std::string NetManager::GetNetAppVersion() const
{
    return std::string(GameVersion());
}

const MPMapInfo& NetManager::SelectedMap() const
{
    // Guards every map getter: the id can be set from outside, and mapInfos may be empty or
    // shorter than the id. The result is a reference into mapInfos, so it must not be kept while
    // that list changes.
    if (selectedMapId < 0 || selectedMapId >= static_cast<int>(mapInfos.size()))
        return kNoMapInfo;
    return mapInfos[selectedMapId];
}

RoomOptions NetManager::OptionsForRoom(bool visible) const
{
    // The map and mode go in under the same two keys that JoinRandomSelectedMap filters by; a key
    // changed in one place only would keep players from finding these rooms.
    return {.maxPlayers = GetMaxPlayerInMap(),
            .isVisible = visible,
            .lobbyProperties = {kMapKey, kModeKey},
            .customProperties = {{kMapKey, selectedMapId}, {kModeKey, selected_game_mode}}};
}

// Where no room fits, the service makes the room that CreateRoom would in the same step, so that two players who
// press Play at once meet in one room instead of each making their own.
void NetManager::JoinRandomSelectedMap()
{
    RoomService::Client().JoinRandomRoom({{kMapKey, selectedMapId}, {kModeKey, selected_game_mode}},
                                         GetMaxPlayerInMap(), OptionsForRoom(true));
}

void NetManager::JoinRandomMap()
{
    // Filters by nothing, but a room made for want of an open one still gets the chosen map and
    // mode.
    RoomService::Client().JoinRandomRoom({}, 0, OptionsForRoom(true));
}

void NetManager::CreateRoom()
{
    RoomService::Client().CreateRoom("", OptionsForRoom(true));
}

void NetManager::CreatePrivateRoom()
{
    std::string code;
    // The code is built as text and never as a number, so leading zeros count: "004217" is a valid
    // code and differs from "4217".
    for (int i = 0; i < kPrivateCodeLength; ++i)
        code += Random().Pick(kDigits);
    RoomService::Client().CreateRoom(code, OptionsForRoom(false));
}

void NetManager::JoinPrivateRoom(const std::string& code)
{
    // Set before the request, so that OnJoinRoomFailed knows not to answer a wrong code by making
    // a public room.
    Join_Private_Room = true;
    RoomService::Client().JoinRoom(code);
}

std::string NetManager::GetRoomName() const
{
    return RoomService::Client().CurrentRoom().name;
}

void NetManager::CloseRoom()
{
    RoomService::Client().CloseRoom();
}

void NetManager::LoadMpGame()
{
    // The loader is marked as busy only if the level load was accepted.
    if (RoomService::LoadLevel(kMatchScene) && Loader::Instance)
        Loader::Instance->IsLoading = true;
}

void NetManager::LeaveRoom()
{
    RoomService::Client().LeaveRoom();
}

void NetManager::GetMapIdFromNetwork()
{
    const NetProperties& properties = RoomService::Client().CurrentRoom().customProperties;
    // A room without the key leaves the current choice in place. The value is copied unchecked
    // here; OnJoinedRoom checks its range before calling.
    if (const auto found = properties.find(kMapKey); found != properties.end())
        selectedMapId = found->second;
}

void NetManager::GetGameMode()
{
    const NetProperties& properties = RoomService::Client().CurrentRoom().customProperties;
    // OnJoinedRoom only checks the range of the mode; the copy into selected_game_mode happens
    // here.
    if (const auto found = properties.find(kModeKey); found != properties.end())
        selected_game_mode = found->second;
}

Ref<Object> NetManager::SpawnPlayerManager()
{
    return RoomService::Instantiate(kPlayerManagerTemplate, {}, Quat{});
}

void NetManager::SetTDMScores(int team1, int team2)
{
    // Both scores go out in one update, so they are sent as a pair.
    RoomService::Client().SetRoomProperties({{kTeam1ScoreKey, team1}, {kTeam2ScoreKey, team2}});
}

void NetManager::GetTDMScores(int& team1, int& team2) const
{
    const NetProperties& properties = RoomService::Client().CurrentRoom().customProperties;
    // A score that the room does not carry leaves the caller's variable untouched, so callers must
    // set both before the call.
    if (const auto found = properties.find(kTeam1ScoreKey); found != properties.end())
        team1 = found->second;
    if (const auto found = properties.find(kTeam2ScoreKey); found != properties.end())
        team2 = found->second;
}

void NetManager::InitializeMyPlayerProperties()
{
    // The reset comes 2 s after arrival; by then the player may be in a room, whose scores it must not clear.
    if (RoomService::InRoom())
        return;
    // The three counters restart at 0, while team, wanted level and cash are given no value at
    // all, which is different from a zero.
    RoomService::Client().SetLocalPlayerProperties({{kKills, 0},
                                                    {kDeaths, 0},
                                                    {kKillStreak, 0},
                                                    {kTeamKey, std::nullopt},
                                                    {kWantedLevel, std::nullopt},
                                                    {kCash, std::nullopt}});
}

std::uint8_t NetManager::GetMaxPlayerInMap() const
{
    return SelectedMap().maxPlayers;
}

int NetManager::GetSelectedMapTime() const
{
    return SelectedMap().matchTime;
}

int NetManager::GetMapPickupTime() const
{
    return SelectedMap().pickUpLifetime;
}

float NetManager::GetMapSpawnDistance() const
{
    return SelectedMap().spawnPointDistance;
}

int NetManager::GetMapAmmoMultiplier() const
{
    return SelectedMap().ammoMultiplier;
}

float NetManager::GetGunDistanceX() const
{
    return SelectedMap().gunDistanceX;
}

int NetManager::GetMapScoreLimit() const
{
    return SelectedMap().scoreLimit;
}

std::string NetManager::GetMapName() const
{
    return std::string(MapDisplayName(selectedMapId));
}

void NetManager::ShowPingParent(bool show)
{
    if (ping)
        if (const Ref<Object> parent = ping->Owner().Parent())
            parent->SetActive(show);
}

void NetManager::OnConnectedToMaster()
{
    if (Loader::Instance)
        Loader::Instance->StartLoading(kMultiplayerMenuScene, 0);
    if (menuUi)
        menuUi->Cancel(&MenuUI::AnimateConnectingText);
    // Every connection comes through here, region switches included. Without the cancel, each one
    // would add another repeating ping timer.
    Cancel(&NetManager::UpdatePing);
    Every(kPingDelay, kPingPeriod, &NetManager::UpdatePing);
    After(kPropertyResetDelay, &NetManager::InitializeMyPlayerProperties);
    // The switch is over once the new server has answered; left set, the flag would make a later
    // requested disconnection pass for part of a switch.
    changingServer = false;
    ShowPingParent(true);
}

void NetManager::OnDisconnected(DisconnectCause cause)
{
    LogInfo("Disconnected from the room service: {}", CauseText(cause));
    // The link that a region switch closes on purpose is no failure; a switch that then cannot connect is one.
    const bool isSwitching = changingServer && cause == DisconnectCause::ClientRequest;
    if (changingServer && !isSwitching)
        changingServer = false;
    if (!isSwitching && menuUi) {
        // Called before the refusal text is written, so that the server's reason is what remains
        // in the label.
        menuUi->FailedToConnect();
        // A server that refuses says why, as when it runs another release: that is worth more than a guess.
        if (cause == DisconnectCause::Refused && !RoomService::LastRefusal().empty() && menuUi->connectingTxt)
            menuUi->connectingTxt->text = RoomService::LastRefusal();
    }
    ShowPingParent(false);
}

void NetManager::OnJoinedRoom()
{
    // Drops the reset that OnConnectedToMaster scheduled, in case the room was joined within those
    // 2 seconds.
    Cancel(&NetManager::InitializeMyPlayerProperties);
    const NetProperties& properties = RoomService::Client().CurrentRoom().customProperties;
    const auto map = properties.find(kMapKey);
    const auto mode = properties.find(kModeKey);
    // A missing property passes, and the current choice then stands. With four entries in
    // mapInfos, ids 0 to 3 pass and 4 does not; modes pass from 1 to 3.
    const bool knownMap =
        map == properties.end() || (map->second >= 0 && map->second < static_cast<int>(mapInfos.size()));
    const bool knownMode = mode == properties.end() || (mode->second >= kFreeForAll && mode->second <= kSandboxMode);
    // Checked before anything is copied, so that a room this game cannot play leaves selectedMapId
    // as it was and loads no scene.
    if (!knownMap || !knownMode)
        return LeaveUnknownRoom();
    GetMapIdFromNetwork();
    if (mpMenu)
        mpMenu->ShowProgress("Match Found!");
    // Set before the match scene is requested, so that it already holds when that scene starts.
    if (ProgressManager::Instance)
        ProgressManager::Instance->OnlineMode = true;
    LoadMpGame();
}

void NetManager::LeaveUnknownRoom()
{
    // The name comes from the current room, so it is logged before leaving.
    LogWarning("Room {} is for a map or mode that this game does not have", GetRoomName());
    RoomService::Client().LeaveRoom();
    if (mpMenu)
        mpMenu->ShowError();
}

void NetManager::OnCreatedRoom()
{
    if (RoomService::IsMasterClient())
        LogInfo("Created a room on {}", GetMapName());
}

void NetManager::OnCreateRoomFailed(JoinFailure, const std::string& message)
{
    LogInfo("Create room fail: {}", message);
}

void NetManager::OnJoinRandomFailed(JoinFailure, const std::string&)
{
    // A random join that finds nothing ends in a room of the player's own, with the chosen map and
    // mode.
    CreateRoom();
}

void NetManager::OnJoinRoomFailed(JoinFailure, const std::string& message)
{
    LogInfo("Join room fail: {}", message);
    // Someone who typed a code wants that room and no other, so a failure here ends the attempt;
    // other named joins fall through to a new public room.
    if (Join_Private_Room) {
        LogInfo("Could not join private room");
        return;
    }
    CreateRoom();
}

void NetManager::OnLeftRoom()
{
    // Clears the last match's figures at once, as the delayed reset is scheduled only on
    // connecting.
    InitializeMyPlayerProperties();
}

} // namespace vex
