/*
 * Runs a match's life in a networked room: recording start times, starting and ending play through
 * remote calls, keeping the score board and assigning teams. Each copy registers for room
 * callbacks, and most handlers act only on the copy the local client owns. The master decides on
 * starts and sends the calls; their handlers then drive each client's MPGameManager, which holds
 * the shared match flags, team counts and winner. Start times travel as room properties, so a
 * client that arrives late can pick them up in OnStart. BindCalls supplies the names that the
 * calls are sent under.
 */
#include "game/multiplayer/match/net_player_manager.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <algorithm>

namespace vex {
namespace {

// Used twice: a match needs this many players to start, and TeamToSelect compares teams only from
// this number on.
constexpr int kMinPlayers = 2;

// The hub must exist whenever this is called, because the reference is taken without a test,
// unlike the HUD and audio lookups below.
MPGameManager& Hub()
{
    return *MPGameManager::Instance;
}

} // namespace

void NetPlayerManager::BindCalls()
{
    // The static local runs its initialiser once, so repeated calls to BindCalls bind each name a
    // single time. The strings must match those passed to RPC.
    static const bool bound = [] {
        RemoteCalls::Bind<&NetPlayerManager::StartMatch>("StartMatch");
        RemoteCalls::Bind<&NetPlayerManager::EndMatch>("EndMatch");
        RemoteCalls::Bind<&NetPlayerManager::EndMatchOnLeft>("EndMatchOnLeft");
        return true;
    }();
    (void)bound;
}

// A player who has no such property yet counts as 0, so newcomers can be ranked without special
// handling.
int NetPlayerManager::GetValueFromPlayer(const NetPlayer& player, const char* key)
{
    const auto found = player.customProperties.find(key);
    return found == player.customProperties.end() ? 0 : found->second;
}

// Also false while pv is unset, so OnCreate has to fetch the view before it asks.
bool NetPlayerManager::IsMine() const
{
    return pv && pv->IsMine();
}

void NetPlayerManager::OnCreate()
{
    pv = Get<NetView>();
    // Registered on every copy, owned or not, which is why the player callbacks below begin by
    // testing IsMine.
    RoomService::AddCallbackTarget(*this, *this);
    if (IsMine())
        playerAvatar = RoomService::Instantiate(kAvatarTemplate, {}, Quat{});
}

void NetPlayerManager::OnStart()
{
    if (!IsMine())
        return;
    const NetPlayer& local = RoomService::LocalPlayer();
    if (RoomService::IsMasterClient()) {
        roomStartTime = MPGameManager::ServerNow();
        // Published as a room property so that clients joining later read the same time in
        // VerifyRoomStartTime.
        RoomService::Client().SetRoomProperties({{kRoomStartTime, roomStartTime}});
        // The sandbox is open play: its round starts with the room, and whoever comes later joins it under way.
        if (NetManager::Instance->selected_game_mode == kSandboxMode && !Hub().MatchInProgress) {
            matchStartTime = roomStartTime;
            RoomService::Client().SetRoomProperties({{kMatchStartTime, matchStartTime}});
            Hub().SpawnDuringMatch();
        }
        // The master adds just its own row here; OnPlayerEnteredRoom adds a row for each later
        // arrival.
        if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
            hud->AddScoreBlock(local.nickName, 0, local.actorNumber);
            hud->SetBlockColor(local.actorNumber, true);
        }
    } else {
        // Others may already be in the room with kills to their name, so the whole board is filled
        // from the player list.
        InitScoreBoard();
    }
    VerifyRoomStartTime();
    After(kFirstStartCheck, &NetPlayerManager::VerifyStartMatch);
}

void NetPlayerManager::VerifyRoomStartTime()
{
    const NetProperties& room = RoomService::Client().CurrentRoom().customProperties;
    if (const auto found = room.find(kRoomStartTime); found != room.end())
        roomStartTime = found->second;
    // The presence of this property is what marks a match as begun. A client joining mid-match
    // finds it here and sets the hub's flags before StartGame, so it enters play without waiting
    // for a start call.
    if (const auto found = room.find(kMatchStartTime); found != room.end()) {
        matchStartTime = found->second;
        MPGameManager& hub = Hub();
        hub.waitingForPlayers = false;
        hub.MatchInProgress = true;
        hub.StartGame();
    }
}

void NetPlayerManager::VerifyStartMatch()
{
    // Every client's own copy sets the timer, and mastership is tested when it fires, so whoever
    // is master at that moment acts.
    if (!RoomService::IsMasterClient())
        return;
    if (Hub().MatchInProgress || Hub().gameEnded) {
        LogInfo("Match has already started");
        return;
    }
    StartMatchEverywhere();
}

// Reached from the timed check and from a full room, so both paths share the same guards and the
// same minimum of players.
void NetPlayerManager::StartMatchEverywhere()
{
    MPGameManager& hub = Hub();
    // A second start during the countdown would restart it for everyone.
    if (hub.MatchInProgress || hub.gameEnded || !RoomService::IsMasterClient())
        return;
    const int now = MPGameManager::ServerNow();
    if (RoomService::Client().Players().size() >= kMinPlayers) {
        matchStartTime = now;
        // The property serves clients that join later, while the call below starts those already
        // here.
        RoomService::Client().SetRoomProperties({{kMatchStartTime, now}});
        pv->RPC("StartMatch", RpcTarget::AllBuffered);
        // Looks again after the start call; if the hub by then shows a match in progress or ended,
        // the check only logs.
        After(kStartCheck, &NetPlayerManager::VerifyStartMatch);
    } else {
        // With too few players the waiting period counts afresh from now, on every client that
        // receives the property.
        roomStartTime = now;
        RoomService::Client().SetRoomProperties({{kRoomStartTime, now}});
    }
}

// Any client may ask, but only the master's request is sent, so several clients reaching the end
// together cause one call.
void NetPlayerManager::EndMatchEveryWhere()
{
    if (RoomService::IsMasterClient())
        pv->RPC("EndMatch", RpcTarget::All);
}

void NetPlayerManager::GiveExtraTime()
{
    // Moving the start later lengthens the match. With a start of 100000, a clock at 160000 shows
    // 60000 ms elapsed; after the shift to 130000 it shows 30000.
    matchStartTime += kExtraTimeMs;
    RoomService::Client().SetRoomProperties({{kMatchStartTime, matchStartTime}});
}

void NetPlayerManager::StartMatch()
{
    MPGameManager& hub = Hub();
    // Makes a repeated start call harmless, and skips clients that VerifyRoomStartTime has already
    // put into the running match.
    if (hub.gameStarted || hub.MatchInProgress)
        return;
    hub.StartMatch();
    Cancel(&NetPlayerManager::VerifyStartMatch);
}

void NetPlayerManager::EndMatch()
{
    // This runs on every client, so the test avoids closing a room already seen as closed.
    if (RoomService::Client().CurrentRoom().isOpen)
        NetManager::Instance->CloseRoom();
    Hub().EndMatch(false);
}

void NetPlayerManager::EndMatchOnLeft()
{
    if (RoomService::Client().CurrentRoom().isOpen)
        NetManager::Instance->CloseRoom();
    // Set before EndMatch so that the hub already holds the result while it ends the match. The
    // call is sent once the master finds no enemy avatar left.
    Hub().we_won = true;
    Hub().EndMatch(true);
}

void NetPlayerManager::OnPlayerEnteredRoom(const NetPlayer& player)
{
    // One join reaches every copy on this client. Without this test a client holding four copies
    // would announce it four times and add four rows.
    if (!IsMine())
        return;
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        hud->ShowNotification(player.nickName + " has joined the game.");
        hud->AddScoreBlock(player.nickName, 0, player.actorNumber);
    }
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->join);
    if (MPPlayerController* avatar = Hub().playerAvatar.Ptr())
        avatar->InitializeGunToPlayer(player);
    // A full room starts at once instead of waiting for the first timed check.
    if (RoomService::IsMasterClient() && !Hub().MatchInProgress && !Hub().gameEnded &&
        RoomService::Client().Players().size() == NetManager::Instance->GetMaxPlayerInMap())
        StartMatchEverywhere();
}

void NetPlayerManager::OnPlayerLeftRoom(const NetPlayer& player)
{
    if (!IsMine())
        return;
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        hud->ShowNotification(player.nickName + " has left the game.");
        // The row is found by actor number, since two players can share a nickname.
        hud->RemoveOtherPlayerScoreBlock(std::to_string(player.actorNumber));
    }
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->leave);

    MPGameManager& hub = Hub();
    // Only the master judges whether a side has emptied, and only in a team match that is under
    // way.
    if (!RoomService::IsMasterClient() || NetManager::Instance->selected_game_mode != kTeamDeathMatch ||
        !hub.gameStarted || hub.gameEnded)
        return;
    // Holds until an enemy avatar turns up. If the master is on team 1 and the last team 2 player
    // leaves, it stays true and the match is won; one remaining team 2 avatar clears it and play
    // goes on.
    bool onlyMyTeam = true;
    for (const NetPlayer& remaining : RoomService::Client().Players()) {
        // The list may still contain the player who is leaving, who must not count as a remaining
        // enemy.
        if (remaining.actorNumber == player.actorNumber)
            continue;
        // A player whose avatar has not arrived yet is no enemy that stays.
        const MPPlayerController* avatar = Hub().AvatarOf(remaining);
        if (avatar && avatar->myteamId != hub.localTeam_Id)
            onlyMyTeam = false;
    }
    if (!onlyMyTeam) {
        LogInfo("Enemy is fighting");
        return;
    }
    hub.we_won = true;
    pv->RPC("EndMatchOnLeft", RpcTarget::All);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowMessage("Enemy chickened out lol");
    LogInfo("Enemy chickened out");
}

// There is no ownership test here, so every copy keeps current times. A change that carries no
// value leaves the known time as it was.
void NetPlayerManager::OnRoomPropertiesUpdate(const NetPropertyChanges& changes)
{
    if (const auto found = changes.find(kRoomStartTime); found != changes.end() && found->second)
        roomStartTime = *found->second;
    if (const auto found = changes.find(kMatchStartTime); found != changes.end() && found->second)
        matchStartTime = *found->second;
}

void NetPlayerManager::OnPlayerPropertiesUpdate(const NetPlayer&, const NetPropertyChanges&)
{
    if (IsMine())
        DisplayRanking();
}

void NetPlayerManager::DisplayRanking()
{
    // Sorted in a copy, leaving the room's list alone. The stable sort keeps players with equal
    // kills in list order, so their rows don't swap between updates without cause.
    std::vector<NetPlayer> ranked = RoomService::Client().Players();
    std::ranges::stable_sort(ranked, std::greater{},
                             [](const NetPlayer& p) { return GetValueFromPlayer(p, NetManager::kKills); });
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    bool limitReached = false;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const NetPlayer& player = ranked[i];
        const int kills = GetValueFromPlayer(player, NetManager::kKills);
        // Without a HUD the loop still runs, because it also looks for the kill limit.
        if (hud)
            hud->UpdateScoreBoard(player.nickName, kills, static_cast<int>(i), player.actorNumber,
                                  GetValueFromPlayer(player, NetManager::kKillStreak));
        limitReached = limitReached || kills >= kKillLimit;
    }
    // Tested after the loop so the board shows the final kills first. Each client ends its own
    // match from the properties it sees; no remote call is involved.
    if (limitReached && NetManager::Instance->selected_game_mode == kFreeForAll)
        Hub().EndMatch(false);
}

// Although const, this writes the hub's winner. With 10 kills each, a player with 3 deaths is
// placed above one with 5.
std::vector<PlayerScore> NetPlayerManager::GetSortedPlayerScores() const
{
    std::vector<NetPlayer> ranked = RoomService::Client().Players();
    std::ranges::stable_sort(ranked, [](const NetPlayer& a, const NetPlayer& b) {
        const int killsA = GetValueFromPlayer(a, NetManager::kKills);
        const int killsB = GetValueFromPlayer(b, NetManager::kKills);
        if (killsA != killsB)
            return killsA > killsB;
        return GetValueFromPlayer(a, NetManager::kDeaths) < GetValueFromPlayer(b, NetManager::kDeaths);
    });
    const bool teams = NetManager::Instance->selected_game_mode == kTeamDeathMatch;
    std::vector<PlayerScore> scores;
    for (const NetPlayer& player : ranked) {
        // Teams are looked up only in a team match; in other modes, or while an avatar is absent,
        // team_id is 0.
        const MPPlayerController* avatar = teams ? Hub().AvatarOf(player) : nullptr;
        scores.push_back({.position = static_cast<int>(scores.size()) + 1,
                          .playerName = player.nickName,
                          .kills = GetValueFromPlayer(player, NetManager::kKills),
                          .deaths = GetValueFromPlayer(player, NetManager::kDeaths),
                          .team_id = avatar ? avatar->myteamId : 0,
                          .actorNumber = player.actorNumber});
    }
    // With no players the hub keeps its previous winner.
    if (!ranked.empty())
        Hub().winner = ranked.front();
    return scores;
}

// Picks the smaller team, breaks a tie by the lower score and then by chance, and lets a team that
// has reached half the room's limit override that preference. The chosen team's hub counter then
// rises by one, so each call changes the outcome of later ones.
std::uint8_t NetPlayerManager::TeamToSelect(bool select_for_local)
{
    MPGameManager& hub = Hub();
    // An odd limit rounds down: 9 players give a half of 4.
    const int half = NetManager::Instance->GetMaxPlayerInMap() >> 1;
    const int members1 = static_cast<int>(RoomService::TeamMembers(1).size());
    const int members2 = static_cast<int>(RoomService::TeamMembers(2).size());
    LogInfo("max players team: {}", half);
    std::uint8_t team = 1;
    if (RoomService::Client().Players().size() < kMinPlayers) {
        LogInfo(" less than 2");
    } else {
        LogInfo(" more than 2");
        // A local choice compares the room's membership lists; otherwise the hub's own counters
        // are used, which include players counted in by earlier calls here.
        const int c1 = select_for_local ? members1 : hub.team_1_player_count;
        const int c2 = select_for_local ? members2 : hub.team_2_player_count;
        LogInfo("team1 players: {} team2 players: {}", c1, c2);
        int preferred = 0;
        // With level teams the side that is behind gets the player: at 30 to 20 the choice is team
        // 2.
        if (c1 == c2) {
            LogInfo("players are equal");
            LogInfo("team 1 score: {} team 2 score: {}", hub.score_team_1, hub.score_team_2);
            if (hub.score_team_1 > hub.score_team_2) {
                LogInfo("team 1 score greater: {}", hub.score_team_1);
                preferred = 2;
            } else if (hub.score_team_2 > hub.score_team_1) {
                LogInfo("team 2 score greater: {}", hub.score_team_2);
                preferred = 1;
            } else {
                LogInfo("team scores are equal");
                preferred = Random().Int(0, 100) < 50 ? 1 : 2;
            }
        } else {
            if (c1 > c2)
                LogInfo("team 1 has more players");
            else
                LogInfo("team 2 has more players");
            preferred = c1 > c2 ? 2 : 1;
        }
        // The conditions keep the rule's order, though the first and the last end alike.
        if (c1 >= half || members1 >= half)
            team = 2; // NOLINT(bugprone-branch-clone)
        else if (c2 >= half || preferred == 1 || members2 >= half)
            team = 1;
        else
            team = 2;
    }
    (team == 1 ? hub.team_1_player_count : hub.team_2_player_count) += 1;
    return team;
}

void NetPlayerManager::Debuggg() const
{
    LogInfo("Time : {}", RealTime());
    LogInfo("Time Stamp : {}", RoomService::ServerTimestamp());
}

// Shows kills already scored, so a late joiner's board starts out current, and marks the local
// player's row.
void NetPlayerManager::InitScoreBoard()
{
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!hud)
        return;
    for (const NetPlayer& player : RoomService::Client().Players()) {
        hud->AddScoreBlock(player.nickName, GetValueFromPlayer(player, NetManager::kKills), player.actorNumber);
        if (player.isLocal)
            hud->SetBlockColor(player.actorNumber, true);
    }
}

} // namespace vex
