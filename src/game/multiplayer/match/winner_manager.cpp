/*
 * Runs the stage after a match along two separate paths. Enabling the component starts a chain of
 * timed blasts, in which MakeExplosion handles one entry of bombPos and then sets the timer for
 * the next. ShowWinner writes the headline and passes one player, or the members of a team, to
 * SetUpWinner, which dresses and shows the next dancer. The cursors explosionId and playerC only
 * move forward in this code, so each entry is used at most once.
 */
#include "game/multiplayer/match/winner_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "game/core/figure.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"

namespace vex {
namespace {

constexpr int kDances = 3;
constexpr int kNamePlate = 2;
constexpr Color kWonColor{0, 0, 1, 1};
constexpr Color kLostColor{1, 0, 0, 1};
constexpr float kFirstBlast = 1.0f;
constexpr int kFireworkGun = 2;

} // namespace

void WinnerManager::OnEnable()
{
    After(kFirstBlast, &WinnerManager::MakeExplosion);
}

void WinnerManager::MakeExplosion()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    // Returning here ends the whole chain, since the next blast is only timed further down.
    if (!hub || explosionId >= static_cast<int>(bombPos.size()))
        return;
    // Nothing lies within a radius of nothing: only the flame and the bang.
    if (const Ref<Object> at = bombPos[explosionId])
        hub->MakeExplosion(at->Position(), 0.0f, 0.0f, false, kFireworkGun);
    // An empty entry makes no blast but still takes its turn. With three entries the id ends at 3
    // and no further timer is set.
    ++explosionId;
    if (explosionId < static_cast<int>(bombPos.size()))
        After(Random().Range(0.5f, 1.5f), &WinnerManager::MakeExplosion);
}

void WinnerManager::ShowWinner(const NetPlayer& winner)
{
    const MPGameManager& hub = *MPGameManager::Instance;
    if (NetManager::Instance->selected_game_mode == kTeamDeathMatch) {
        if (winnerName)
            winnerName->text = hub.we_won ? "GG Victory" : "Mission Failed! We'll get'em next time!";
        LogInfo("io wewon {}", hub.we_won);
        // Team one needs the strictly higher score: at 10 to 10 the members of team two go on
        // stage.
        const int team = hub.score_team_1 > hub.score_team_2 ? 1 : 2;
        for (const NetPlayer* member : RoomService::TeamMembers(team))
            SetUpWinner(*member);
        return;
    }
    if (winnerName)
        winnerName->text = Literal(winner.nickName) + " is the best zorp";
    if (score && winner.customProperties.contains(NetManager::kKills))
        score->text = "Kills : " + std::to_string(NetPlayerManager::GetValueFromPlayer(winner, NetManager::kKills));
    SetUpWinner(winner);
}

void WinnerManager::SetUpWinner(const NetPlayer& player)
{
    // Winners beyond the number of dancers are left out.
    if (playerC >= static_cast<int>(players.size()) || !players[playerC])
        return;
    Object& figure = *players[playerC];
    // The draw excludes its upper bound, so the dance is 0, 1 or 2.
    if (const Ref<Animator> animator = figure.GetInChildren<Animator>())
        animator->SetInt("DanceId", Random().Int(0, kDances));
    // The dancer wears what the player wore.
    const MPPlayerController* avatar = MPGameManager::Instance->AvatarOf(player);
    if (const Ref<Figure> dancer = figure.GetInChildren<Figure>(); dancer && avatar && avatar->avik)
        avatar->avik->DressUp(*dancer);
    figure.SetActive(true);
    if (NetManager::Instance->selected_game_mode == kTeamDeathMatch)
        if (const Ref<Object> plate = figure.Child(kNamePlate))
            if (const Ref<Label> name = plate->GetInChildren<Label>()) {
                plate->SetActive(true);
                name->text = Literal(player.nickName);
                // The colour follows the same flag as the headline, not the player named on the
                // plate.
                name->color = MPGameManager::Instance->we_won ? kWonColor : kLostColor;
            }
    ++playerC;
}

} // namespace vex
