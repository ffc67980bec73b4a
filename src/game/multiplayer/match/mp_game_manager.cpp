/*
 * Carries a match from the waiting area through countdown and play to its result. A tick each
 * second picks its phase from waitingForPlayers, MatchInProgress and gameStarted, and measures
 * time against the start times held by the player manager. StartMatch opens the countdown and
 * schedules StartGame, while SpawnDuringMatch goes straight to play. EndMatch may be asked for by
 * the clock, by the score limit or by the fallback timer, but settles the result only once. It
 * then slows the game and schedules the screens that follow.
 */
#include "game/multiplayer/match/mp_game_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/state/loader.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/match/spawn_manager.h"
#include "game/multiplayer/match/winner_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "services/device/device.h"

namespace vex {
namespace {

constexpr float kFirstTick = 2.5f;
constexpr float kTickPeriod = 1.0f;
constexpr float kResultEffectDelay = 0.15f;
constexpr float kResultDelay = 1.0f;
constexpr float kEndScreenDelay = 2.0f;
constexpr float kRoomClosed = -9999.0f;
constexpr Color kStatusRed{1, 0, 0, 1};
/// The child of the ping read-out's parent that shows a private room's code.
constexpr int kRoomCodeChild = 2;
/// The child of the waiting area that is dressed up on the first of April.
constexpr int kAprilFoolsChild = 0;

MPUIManager* Hud()
{
    return MPUIManager::Instance.Ptr();
}

MPAudioManager* Audio()
{
    return MPAudioManager::Instance.Ptr();
}

} // namespace

int MPGameManager::ServerNow()
{
    return static_cast<int>(RoomService::ServerTimestamp());
}

double MPGameManager::SecondsSince(int start)
{
    // The server clock is a 32-bit millisecond count that wraps, so the subtraction is done
    // unsigned and read back as signed. From 2147483000 to -2147483296 across the wrap gives 1000,
    // which is 1.0 second. Subtracting the ints directly would overflow.
    const auto elapsed =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(ServerNow()) - static_cast<std::uint32_t>(start));
    return elapsed / 1000.0;
}

Vec3 MPGameManager::WaitingAreaOffset(int mapId)
{
    switch (mapId) {
    case 0: return {1000, 0, 1000};
    case 1: return {0, 0, 1500};
    case 2: return {1644, 0, 1564};
    default: return {};
    }
}

void MPGameManager::OnCreate()
{
    Instance = *this;
    NetManager& net = *NetManager::Instance;
    // The map id is fetched first because both the arena and the waiting area's offset below
    // depend on selectedMapId.
    net.GetMapIdFromNetwork();
    net.GetGameMode();
    if (const Ref<Object> made = net.SpawnPlayerManager())
        playerManager = made->Get<NetPlayerManager>();
    // An id outside the list, or one whose slot is empty, makes no arena instead of reading past
    // the end.
    if (net.selectedMapId >= 0 && net.selectedMapId < static_cast<int>(mapPrefabs.size()) &&
        mapPrefabs[net.selectedMapId]) {
        Object& arena = Clone(*mapPrefabs[net.selectedMapId]);
        arena.SetActive(true);
        AdoptArena(arena);
    }
    if (!waitSpawnPoints.empty() && waitSpawnPoints[0]) {
        Object& area = waitSpawnPoints[0]->Root();
        // The offset is added to the current position, so applying it twice would move the area
        // twice. Map 1 shifts it 1500 along z, and an id without a case leaves it in place.
        area.SetPosition(area.Position() + WaitingAreaOffset(net.selectedMapId));
    }
    ProgressManager::Instance->show_menu_ad = true;
}

void MPGameManager::OnStart()
{
    if (Loader::Instance)
        Loader::Instance->IsLoading = false;
    ProgressManager& progress = *ProgressManager::Instance;
    if (Device().hasGyroscope && progress.enableGyro) {
        EnableGyroscope();
        gyroEnabled = true;
    }
    NetManager& net = *NetManager::Instance;
    if (playerAvatar)
        shooter = playerAvatar->shooter;
    roundTime = static_cast<float>(net.GetSelectedMapTime());
    // roundTime is set before the clock is scheduled, since CalculateRoundTime counts down from
    // it.
    Every(kFirstTick, kTickPeriod, &MPGameManager::CalculateRoundTime);

    if (RoomService::IsMasterClient()) {
        if (net.selected_game_mode == kTeamDeathMatch)
            net.SetTDMScores(score_team_1, score_team_2);
        // The code is shown only to the master of a hidden room, which others cannot find in the
        // lobby.
        if (!RoomService::Client().CurrentRoom().isVisible && net.ping && net.ping->Owner().Parent()) {
            if (const Ref<Object> code = net.ping->Owner().Parent()->Child(kRoomCodeChild)) {
                code->SetActive(true);
                if (const Ref<Label> text = code->Get<Label>())
                    text->text = "Room Code: " + net.GetRoomName();
            }
        }
    } else {
        if (net.selected_game_mode == kTeamDeathMatch)
            net.GetTDMScores(score_team_1, score_team_2);
        // The panel goes at once for everyone but the master, who keeps it until StartGame removes
        // it.
        if (MPUIManager* hud = Hud(); hud && hud->privateMatchSettings)
            Destroy(hud->privateMatchSettings);
    }
    if (progress.event_april_fools && airShipInterior && airShipInterior->Parent())
        if (const Ref<Object> dressing = airShipInterior->Parent()->Child(kAprilFoolsChild))
            dressing->SetActive(true);
}

MPPlayerController* MPGameManager::AvatarOf(const NetPlayer& player) const
{
    if (player.isLocal && playerAvatar)
        return playerAvatar.Ptr();
    // Inactive avatars are searched too, so a player whose avatar is hidden is still found. This
    // walks the whole scene, and gives null when no avatar belongs to that actor number.
    for (const Ref<MPPlayerController>& avatar : scenes::FindAll<MPPlayerController>(Inactive::Include))
        if (!avatar->IsMine() && avatar->pv && avatar->pv->OwnerActorNr() == player.actorNumber)
            return avatar.Ptr();
    return nullptr;
}

void MPGameManager::OnDestroy()
{
    // The end of a match slows the game down; the next scene must not inherit it.
    SetTimeScale(1.0f);
    SetPhysicsStep(kDefaultPhysicsStep);
}

void MPGameManager::CalculateRoundTime()
{
    // Both shared start times live on the player manager, so without it the clock has nothing to
    // count from.
    NetPlayerManager* manager = playerManager.Ptr();
    if (!manager)
        return;
    MPUIManager* hud = Hud();
    const bool isMaster = RoomService::IsMasterClient();
    if (waitingForPlayers) {
        const double elapsed = SecondsSince(manager->roomStartTime);
        incTimer = elapsed;
        decTimer = waitTime - elapsed;
        if (hud)
            hud->DisplayRoundTime(decTimer);
        // With a wait of 60 seconds and a countdown of 6, the master sends the start once 54
        // seconds have passed. The call repeats on later ticks until waitingForPlayers is cleared.
        if (isMaster && decTimer <= countdownTime)
            manager->StartMatchEverywhere();
    } else if (MatchInProgress && !gameStarted) {
        const auto sinceStart = static_cast<std::int32_t>(static_cast<std::uint32_t>(ServerNow()) -
                                                          static_cast<std::uint32_t>(manager->matchStartTime));
        decTimer = (sinceStart - countdownTime) / 1000.0;
        if (hud)
            hud->DisplayRoundTime(decTimer);
        LogInfo("Countdown {}", decTimer);
        if (MPAudioManager* audio = Audio())
            audio->PlayBlip();
    } else if (gameStarted && MatchInProgress) {
        // Time left is worked out afresh from the shared start on each tick, so a late or missed
        // tick causes no drift.
        const double elapsed = SecondsSince(manager->matchStartTime);
        incTimer = elapsed;
        decTimer = roundTime - elapsed;
        if (hud)
            hud->DisplayRoundTime(decTimer);
        MPAudioManager* audio = Audio();
        // Activating the music's owner makes this test fail on later ticks, so the track is
        // started once and not restarted every second.
        if (decTimer <= kLastMinute && audio && audio->gangMusic && !audio->gangMusic->Owner().IsActiveSelf()) {
            audio->gangMusic->Owner().SetActive(true);
            audio->gangMusic->loops = true;
            audio->gangMusic->Play();
        }
        if (decTimer < 1.0) {
            // The fallback is armed before the outcome is known, and the extra-time branches below
            // cancel it again. In sandbox mode no end call is sent, so this timer is what ends the
            // match, for the master as well.
            After(kForceEndDelay, &MPGameManager::ForceEndMatch);
            const int mode = NetManager::Instance->selected_game_mode;
            // Each client decides on extra time from its own scores: 7 to 7 extends, 7 to 6 does
            // not. While playingExtraTime is up a tie does not extend again.
            const bool extraTime = !playingExtraTime && mode == kTeamDeathMatch && score_team_1 == score_team_2;
            if (extraTime) {
                playingExtraTime = true;
                After(kExtraTime, &MPGameManager::ResetExtraTimeFlag);
            }
            if (isMaster && extraTime) {
                manager->GiveExtraTime();
                if (hud)
                    hud->ShowMessage("Time Extended!");
                Cancel(&MPGameManager::ForceEndMatch);
            } else if (isMaster && mode != kSandboxMode) {
                manager->EndMatchEveryWhere();
            } else if (!isMaster && extraTime) {
                if (hud)
                    hud->ShowMessage("Time Extended!");
                Cancel(&MPGameManager::ForceEndMatch);
            }
        }
        if (isMaster && decTimer < roomClosingTime) {
            NetManager::Instance->CloseRoom();
            // The sentinel lies far below any time left the clock reaches, so the room is closed
            // from here once, at the first tick under 120 seconds by default.
            roomClosingTime = kRoomClosed;
        }
    }
}

void MPGameManager::StartMatch()
{
    waitingForPlayers = false;
    MatchInProgress = true;
    // MatchInProgress up with gameStarted still down is what marks the countdown, and it lasts
    // until this timer fires.
    After(countdownTime, &MPGameManager::StartGame);
    MakeTimeRed();
    LogInfo("Starting match");
    if (MPUIManager* hud = Hud(); hud && hud->switchBtn)
        hud->switchBtn->SetActive(false);
}

void MPGameManager::MakeTimeRed()
{
    if (MPUIManager* hud = Hud(); hud && hud->matchStatusTxt)
        hud->matchStatusTxt->color = kStatusRed;
}

void MPGameManager::SpawnDuringMatch()
{
    // The same flags as StartMatch are set, but without the countdown, because the match is
    // already running.
    waitingForPlayers = false;
    MatchInProgress = true;
    StartGame();
}

void MPGameManager::StartGame()
{
    // A countdown timer and SpawnDuringMatch can both lead here, and the second arrival must not
    // respawn the avatar.
    if (gameStarted)
        return;
    // The flag goes up before the respawn because GetSpawnPoint gives waiting-area points while it
    // is down.
    gameStarted = true;
    if (playerAvatar)
        playerAvatar->Respawn();
    if (MPUIManager* hud = Hud()) {
        if (hud->matchStatusTxt)
            hud->matchStatusTxt->text.clear();
        if (hud->stats && NetManager::Instance->selected_game_mode != kSandboxMode)
            hud->stats->SetActive(true);
        // The clock shows from the first moment, not only from the next tick.
        if (playerManager)
            hud->DisplayRoundTime(roundTime - SecondsSince(playerManager->matchStartTime));
        if (RoomService::IsMasterClient() && hud->privateMatchSettings)
            Destroy(hud->privateMatchSettings);
    }
    if (airShipInterior)
        Destroy(airShipInterior);
}

void MPGameManager::ForceEndMatch()
{
    // A timer left over from an earlier tick does nothing during extra time or after the match has
    // already ended.
    if (!playingExtraTime && !gameEnded)
        EndMatch(false);
}

void MPGameManager::CheckTDMWinner()
{
    const int limit = NetManager::Instance->GetMapScoreLimit();
    if (score_team_1 >= limit || score_team_2 >= limit)
        EndMatch(false);
}

void MPGameManager::EndMatch(bool enemyLeft)
{
    // This stands before the gameEnded check, so even a repeated call closes a room that is still
    // open.
    if (RoomService::Client().CurrentRoom().isOpen)
        NetManager::Instance->CloseRoom();
    if (gameEnded)
        return;
    // With this flag down neither match branch of the clock runs, so later ticks no longer change
    // the time or end the match again.
    MatchInProgress = false;
    gameEnded = true;

    const int mode = NetManager::Instance->selected_game_mode;
    if (mode == kTeamDeathMatch) {
        // A draw gives 0 and counts as a win for both teams. At 12 to 9 team 1 wins, and a local
        // player on team 2 loses unless no enemies remain.
        const int winningTeam = score_team_1 > score_team_2 ? 1 : score_team_2 > score_team_1 ? 2 : 0;
        we_won = winningTeam == 0 || localTeam_Id == winningTeam;
        // Avatars that have been destroyed leave empty references, which must go before an empty
        // list can mean that no enemy is left.
        RemoveEmpty(otherPlayers);
        if (otherPlayers.empty() || enemyLeft)
            we_won = true;
    } else if (mode == kFreeForAll) {
        // The sorted list itself is dropped, but the call has to come before winner is read below.
        if (playerManager)
            (void)playerManager->GetSortedPlayerScores();
        we_won = winner && winner->actorNumber == RoomService::LocalPlayer().actorNumber;
    }

    SetTimeScale(kEndTimeScale);
    // At a time scale of 0.25, a step of 0.005 game seconds comes every 0.02 real seconds, so slow
    // motion does not look jerky.
    SetPhysicsStep(kEndPhysicsStep);
    if (MPAudioManager* audio = Audio(); audio && audio->gangMusic)
        audio->gangMusic->loops = false;

    if (mode == kSandboxMode) {
        if (MPUIManager* hud = Hud())
            hud->ShowFpsUI(false);
        After(kEndScreenDelay, &MPGameManager::ShowEndScreen);
    } else {
        // The message and sound come first, then the result screen, whose method also brings the
        // game back to full speed.
        After(kResultEffectDelay, &MPGameManager::ShowResultEffect);
        After(kResultDelay, &MPGameManager::ShowResultandStuff);
    }
}

void MPGameManager::ShowResultEffect()
{
    if (MPUIManager* hud = Hud()) {
        hud->ShowMessage(we_won ? "Victory!" : "Defeat!");
        hud->Flash();
    }
    if (MPAudioManager* audio = Audio())
        audio->PlayGlobalAudio(we_won ? audio->victory : audio->defeat);
}

void MPGameManager::ShowResultandStuff()
{
    // Normal speed returns before the result is shown. ShowResult sorts the scores before
    // ShowWinner reads winner, so keep this order.
    EndSlowdown();
    ShowResult();
    ShowWinner();
    // A dance under way would bring the on-foot controls back over the result when it ends.
    if (playerAvatar && playerAvatar->IsPending(&MPPlayerController::StopDancing)) {
        playerAvatar->Cancel(&MPPlayerController::StopDancing);
        if (playerAvatar->danceCam)
            playerAvatar->danceCam->SetActive(false);
    }
}

void MPGameManager::EndSlowdown()
{
    SetTimeScale(1.0f);
    SetPhysicsStep(kDefaultPhysicsStep);
}

void MPGameManager::ShowResult()
{
    if (MPUIManager* hud = Hud(); hud && playerManager)
        hud->ShowMatchResult(playerManager->GetSortedPlayerScores());
}

void MPGameManager::ShowEndScreen()
{
    // The sandbox has its own end screen, and the ordinary score list is used only when that is
    // unset.
    if (MPUIManager* hud = Hud(); hud && hud->sandBoxUI) {
        hud->sandBoxUI->ShowEndScreen();
        return;
    }
    if (MPUIManager* hud = Hud(); hud && playerManager)
        hud->ShowMatchResult(playerManager->GetSortedPlayerScores());
}

void MPGameManager::ShowWinner()
{
    if (!victoryScene)
        return;
    if (playerAvatar)
        playerAvatar->Owner().SetActive(false);
    Object& stage = victoryScene->Owner();
    stage.SetActive(true);
    const int map = NetManager::Instance->selectedMapId;
    // Maps 0 and 2 have a fixed spot for the stage, close to where their waiting areas were moved.
    // On other maps it stays where it was placed, and its inner object is left as it is.
    if (map == 2 || map == 0) {
        if (map == 2)
            stage.SetPose({1604.6f, 10.6f, 1559.3f}, Euler({0, -14.6f, 0}));
        else
            stage.SetPose({1003, 5.15f, 998.2f}, Euler({0, -20, 0}));
        if (const Ref<Object> first = stage.Child(0))
            if (const Ref<Object> inner = first->Child(0))
                inner->SetActive(false);
    }
    if (deathCam && deathCam->IsActiveSelf())
        deathCam->SetActive(false);
    // Without a winner the stage is still shown, but nobody is presented on it.
    if (!winner)
        return;
    victoryScene->ShowWinner(*winner);
    // A loser's body stays in the world, as it stood.
    if (playerAvatar && playerAvatar->avatar && winner->actorNumber != RoomService::LocalPlayer().actorNumber) {
        Object& body = *playerAvatar->avatar;
        // The avatar's owner was deactivated above, so the body is detached first; as its child it
        // would stay hidden even when set active.
        body.SetParent(nullptr);
        body.SetActive(true);
        if (playerAvatar->avik)
            playerAvatar->avik->SetEnabled(false);
        SetAnims();
    }
}

void MPGameManager::SetAnims()
{
    // Needs playerAvatar to be set, which ShowWinner checks before calling.
    MPPlayerController& me = *playerAvatar;
    const MPWeapon* gun = me.shooter ? me.shooter->Current() : nullptr;
    if (me.avatarAnim) {
        me.avatarAnim->SetBool("Crouch", me.IsCrouching);
        me.avatarAnim->SetBool("Prone", me.IsProne);
        me.avatarAnim->SetBool("IsAiming", me.IsAiming);
        me.avatarAnim->SetBool("HasRifle", gun && gun->type == WeaponType::Rifle);
    }
    // Without a shooter the index is -1, and the range check then skips the guns. It must come
    // before the cast, which would turn -1 into a huge index.
    const int held = me.shooter ? me.shooter->currentGun : -1;
    if (held >= 0 && held < std::ssize(me.avatarGuns) && me.avatarGuns[static_cast<std::size_t>(held)])
        me.avatarGuns[static_cast<std::size_t>(held)]->SetActive(true);
}

std::array<int, 2> MPGameManager::GetTeamsScore() const
{
    if (localTeam_Id == 1)
        return {score_team_1, score_team_2};
    if (localTeam_Id == 2)
        return {score_team_2, score_team_1};
    return {0, 0};
}

Ref<Object> MPGameManager::GetSpawnPoint() const
{
    const int mode = NetManager::Instance->selected_game_mode;
    // Sandbox is decided before gameStarted is looked at, so its players never use the waiting
    // area. The result can be empty in each mode, so callers must check it.
    if (mode == kSandboxMode) {
        if (!Spawner)
            return {};
        return playerAvatar && playerAvatar->IsPolice ? Spawner->GetPoliceSpawnPoint()
                                                      : Spawner->GetSandboxSpawnPoint();
    }
    if (!gameStarted)
        return SpawnManager::AnyOf(waitSpawnPoints);
    return Spawner ? Spawner->GetSpawnpoint() : Ref<Object>{};
}

bool MPGameManager::IsInsideSafeZone(Vec3 point) const
{
    // The zone's x scale is taken as its diameter: a scale of 30 reaches 15 from the centre.
    // Height counts in the distance, a point exactly on the edge is outside, and without a zone
    // nothing is inside.
    return safeZone && Distance(safeZone->Position(), point) < safeZone->LocalScale().x / 2.0f;
}

void MPGameManager::DestroyMyNetworkObject(Object& object)
{
    // An object without a NetView is left untouched.
    if (const Ref<NetView> view = object.Get<NetView>())
        RoomService::Destroy(*view);
}

void MPGameManager::HandleDisconnection(const Object& look)
{
    // Changing scenes also removes the avatar, so nothing is shown while a load is under way.
    if ((Loader::Instance && Loader::Instance->IsLoading) || !disconnectionCamera)
        return;
    Clone(*disconnectionCamera, look.Position(), look.Rotation()).SetActive(true);
}

void MPGameManager::StartPrivateMatch()
{
    if (playerManager)
        playerManager->StartMatchEverywhere();
}

void MPGameManager::MakeRoomPublic()
{
    RoomService::Client().MakeRoomPublic();
}

} // namespace vex
