// Team membership in team deathmatch: the avatar asks the master for a team, joins it, tells the others, and every
// client colours the avatars as team-mates or enemies.

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/layers.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/remote_calls.h"

namespace vex {
namespace {

// Valid teams are 1 and 2. An avatar with no team yet holds 0, and the methods that take a team
// number from another peer drop anything that fails this test.
bool IsTeam(int team)
{
    return team == 1 || team == 2;
}

/// The HUD shows the scores from the local team's side, which has just changed.
void ShowTeamScores()
{
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->UpdateTDMScore();
}

// Any number but 1 falls to team 2's count, so the team has to be known as 1 or 2 before it is
// counted.
void Count(int team, int change)
{
    MPGameManager& hub = *MPGameManager::Instance;
    (team == 1 ? hub.team_1_player_count : hub.team_2_player_count) += change;
}

} // namespace

// Rebuilds the list of opponents from nothing and recolours the avatars whose team is known. Both
// results depend on localTeam_Id as well as on the avatar's own team, so the join and switch
// methods call this after changing either.
void MPGameManager::ReevaluateTeams()
{
    otherPlayers.clear();
    const bool teams = NetManager::Instance->selected_game_mode == kTeamDeathMatch;
    for (const Ref<MPPlayerController>& avatar : scenes::FindAll<MPPlayerController>(Inactive::Include)) {
        if (avatar->IsMine())
            continue;
        if (teams && IsTeam(avatar->myteamId))
            avatar->UpdateTeamInfo(avatar->myteamId);
        // With local team 1 in team deathmatch, avatars of team 2 and team 0 are listed and those
        // of team 1 are not. An avatar whose team has not arrived therefore counts as an opponent
        // for now. In other modes the team is ignored.
        if (!teams || avatar->myteamId == 0 || avatar->myteamId != localTeam_Id)
            otherPlayers.emplace_back(avatar->Owner());
    }
}

void MPPlayerController::JoinTeam(std::uint8_t team)
{
    if (!IsTeam(team))
        return;
    RoomService::JoinTeam(team);
    hasJoinedTeam = true;
    myteamId = team;
    MPGameManager& hub = *MPGameManager::Instance;
    // Has to be set before the score update and ReevaluateTeams below, since team-mates are told
    // from enemies by this value.
    hub.localTeam_Id = team;
    pv->RPC("RPC_UpdateTeamInfo", RpcTarget::OthersBuffered, team);
    LogInfo("I've joined the team {} code {}", team == 1 ? "Team 1" : "Team 2", static_cast<int>(team));
    ShowTeamScores();
    Count(team, 1);
    hub.ReevaluateTeams();
    Respawn();
}

void MPPlayerController::SwitchTeam(std::uint8_t team)
{
    if (!IsTeam(team) || team == myteamId)
        return;
    // The old team is read from myteamId, so the counts move before it is overwritten. On a switch
    // from 1 to 2, team 1 loses one and team 2 gains one.
    Count(myteamId, -1);
    Count(team, 1);
    RoomService::JoinTeam(team);
    myteamId = team;
    MPGameManager::Instance->localTeam_Id = team;
    pv->RPC("RPC_UpdateTeamInfo_OnSwitch", RpcTarget::OthersBuffered, team);
    LogInfo("I've switched to the team {} code {}", team == 1 ? "Team 1" : "Team 2", static_cast<int>(team));
    ShowTeamScores();
    MPGameManager::Instance->ReevaluateTeams();
}

// Asks again after each kTeamRequestPeriod until JoinTeam sets hasJoinedTeam, so a lost request or
// answer costs only a wait. The call still pending at that moment stops at the first check and
// ends the chain.
void MPPlayerController::VerifyJoinTeam()
{
    if (hasJoinedTeam)
        return;
    pv->RPC("GetTeamFromMaster", RpcTarget::MasterClient);
    After(kTeamRequestPeriod, &MPPlayerController::VerifyJoinTeam);
}

// Runs on the master's copy of the asking avatar. The choice is kept in that copy's myteamId, and
// the answer goes to the sender alone.
void MPPlayerController::GetTeamFromMaster(const NetMessageInfo& info)
{
    if (!RoomService::IsMasterClient() || !info.sender)
        return;
    // A repeated request is answered with the same team and counted once.
    if (!IsTeam(myteamId)) {
        myteamId = MPGameManager::Instance->playerManager->TeamToSelect(false);
        // The delay leaves the player time to receive the answer and join, because
        // ForceTeamBalance works from the room's member lists.
        After(kBalanceDelay, &MPPlayerController::ForceTeamBalance);
    }
    pv->RPC("JoinTeam_RPC", *info.sender, static_cast<std::uint8_t>(myteamId));
}

void MPPlayerController::JoinTeam_RPC(std::uint8_t team)
{
    // VerifyJoinTeam may have asked more than once; hasJoinedTeam makes the later answers
    // harmless.
    if (!IsMine() || hasJoinedTeam || !IsTeam(team))
        return;
    LogInfo("Recieved Assigned Team : {}", static_cast<int>(team));
    JoinTeam(team);
    if (MPGameManager::Instance->gameStarted)
        Respawn();
}

void MPPlayerController::ForceTeamBalance()
{
    if (!RoomService::IsMasterClient())
        return;
    // In a room for 8 the limit is 4. If team 1 has 5 members, the last one listed is told to
    // switch; a run moves at most one player from a team.
    const int half = NetManager::Instance->GetMaxPlayerInMap() >> 1;
    for (const int team : {1, 2}) {
        const std::vector<const NetPlayer*> members = RoomService::TeamMembers(team);
        if (static_cast<int>(members.size()) <= half)
            continue;
        for (const Ref<MPPlayerController>& avatar : scenes::FindAll<MPPlayerController>(Inactive::Include))
            if (avatar->pv && avatar->pv->OwnerActorNr() == members.back()->actorNumber)
                avatar->pv->RPC("ForceSwitchTeam", *members.back());
    }
}

void MPPlayerController::ForceSwitchTeam()
{
    if (IsMine())
        SwitchTeam(myteamId == 1 ? 2 : 1);
}

void MPPlayerController::RPC_UpdateTeamInfo(std::uint8_t team)
{
    if (IsMine() || !IsTeam(team))
        return;
    myteamId = team;
    if (!RoomService::IsMasterClient())
        Count(team, 1);
    MPGameManager::Instance->ReevaluateTeams();
}

void MPPlayerController::RPC_UpdateTeamInfo_OnSwitch(std::uint8_t team)
{
    if (IsMine() || !IsTeam(team))
        return;
    LogInfo("My initial TiD: {}", myteamId);
    // An avatar whose earlier team never reached this client was not counted here, so there is
    // nothing to take away and only the new team gains.
    if (IsTeam(myteamId))
        Count(myteamId, -1);
    Count(team, 1);
    myteamId = team;
    LogInfo("My Updated TiD: {}", myteamId);
    MPGameManager::Instance->ReevaluateTeams();
}

// Applies everything that depends on the side: the body's layer, the colour of the scoreboard row
// found by actor number, the avatar's paint and its map marker. The HUD may be absent, in which
// case the colours are skipped but the layer and marker still change.
void MPPlayerController::UpdateTeamInfo(int team)
{
    const MPGameManager& hub = *MPGameManager::Instance;
    const bool mate = team == hub.localTeam_Id;
    myteamId = team;
    Owner().SetLayer(mate ? layer::kDefault : layer::kEnemyBody);
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (hud && pv)
        hud->SetBlockColor(pv->OwnerActorNr(), mate);
    if (hud)
        PaintTeam(mate ? hud->blue : hud->red);
    if (mate) {
        // A hide scheduled earlier would otherwise fire later and take the team-mate's marker away
        // again.
        Cancel(&MPPlayerController::HideOnMap);
        if (IsAlive)
            ShowTeamMateMarker();
    } else {
        HideOnMap();
    }
}

void MPPlayerController::UpdateTeamInfo()
{
    UpdateTeamInfo(myteamId);
}

// Meant to be called repeatedly: it cancels its own schedule once the name background is showing.
// For an avatar of the other team it leaves the schedule alone, so a later change of team is still
// picked up.
void MPPlayerController::FixTeamMateName()
{
    if (nameTagBG && nameTagBG->Owner().IsActiveSelf()) {
        Cancel(&MPPlayerController::FixTeamMateName);
        return;
    }
    if (myteamId != MPGameManager::Instance->localTeam_Id)
        return;
    InvisibleOnMap = false;
    ShowNameBackground(true);
}

void MPPlayerController::test() const
{
    LogInfo("My team code {}", MPGameManager::Instance ? MPGameManager::Instance->localTeam_Id : 0);
}

} // namespace vex
