#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/core/state/loader.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/match/spawn_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/look/look.h"
#include "services/config/configuration.h"
#include "support/match_game.h"
#include "support/play_test.h"

#include <chrono>

namespace vex {
namespace {

using namespace room_events;

TEST_F(MatchPlay, TwoPlayersWaitCountDownPlayAndAgreeOnTheWinner)
{
    Match match(*this);
    ProgressManager::Instance->myCostume.hatId = 3;
    match.OpenRoom(0, kFreeForAll);

    // Alone, the game waits in the airship over the town square.
    EXPECT_TRUE(match.Hub().waitingForPlayers);
    EXPECT_TRUE(match.Until([&] { return SeesText("Waiting for players"); }, 5));
    EXPECT_NEAR(match.Me().y, 60, 1.0f);
    EXPECT_LT(Distance(Vec2(match.Me().x, match.Me().z), Vec2(kTownSquare.x, kTownSquare.z)), 15.0f);
    Picture("waiting");

    // The second player fills the room of two, and the countdown starts at once for both.
    match.GuestJoins();
    match.Require([&] { return SeesText("Starting in"); }, "the countdown");
    Picture("countdown");
    match.GuestArrives(kTownSquare + Vec3(0, 0, 8));
    match.Require([&] { return match.guest.GotCall("SwitchWeaponRPC"); }, "the guest told of the gun in hand");
    match.Require([&] { return match.guest.GotCall("StartMatch"); }, "the guest told of the start");
    EXPECT_TRUE(RoomService::Client().CurrentRoom().customProperties.contains(NetPlayerManager::kMatchStartTime));

    // Six seconds on, the match runs and the game stands in the arena.
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the match");
    EXPECT_FALSE(match.Hub().airShipInterior) << "the waiting area's interior goes";
    EXPECT_LT(match.Me().y, 12.0f);
    EXPECT_LT(Distance(match.Me(), kTownSquare), 45.0f);
    // The clock shows from the match's first frame.
    EXPECT_TRUE(Sees("Timer"));
    const std::string clock = TextOf("Timer");
    EXPECT_TRUE(clock.size() == 4 && clock.starts_with("0:")) << clock;

    // The guest steps in front of the game's avatar, on open ground.
    match.Stand(kTownSquare + Vec3(-20, 0, 2), 90);
    const Object& me = match.Hub().playerAvatar->Owner();
    const Vec3 ahead = me.Position() + me.Forward() * 5.0f;
    match.guest.StandAt(ahead, Euler(0, -90, 0));
    const Object& theirs = *match.Hub().otherPlayers.front();
    match.Require([&] { return Distance(theirs.Position(), ahead) < 0.3f; }, "the guest's avatar following its stream");
    Picture("another player");

    // The guest shoots the game's avatar dead; the game confirms the kill to the guest and counts its death.
    const int mine = match.Hub().playerAvatar->pv->ViewID();
    const int host = RoomService::LocalPlayer().actorNumber;
    const std::vector<NetValue> lethal{200, match.guest.avatar, ahead, 0, false};
    MPPlayerController& avatar = *match.Hub().playerAvatar;
    match.guest.client.SendCall(mine, "TakeDmgMP", std::vector<NetValue>{-50, match.guest.avatar, ahead, 0, false},
                                RpcTarget::All);
    match.guest.client.SendCall(mine, "TakeDmgMP", std::vector<NetValue>{30, match.guest.avatar, ahead, 0, false},
                                RpcTarget::All);
    match.Require([&] { return avatar.health < 100; }, "a graze");
    EXPECT_FLOAT_EQ(avatar.health, 70) << "damage below zero heals nobody";
    match.Require([&] { return avatar.health >= 100; }, "the health coming back");
    match.guest.client.SendCall(mine, "TakeDmgMP", lethal, RpcTarget::All);
    match.Require([&] { return match.guest.GotCall("ConfirmKill"); }, "the kill confirmed to the guest");
    match.guest.client.SetLocalPlayerProperties({{NetManager::kKills, 1}});
    EXPECT_FALSE(match.Hub().playerAvatar->IsAlive);
    match.Require([&] { return Sees("Respawn menu"); }, "the respawn menu");
    // The eyes go dark and the death camera follows the killer.
    EXPECT_FALSE(avatar.lookCamera->IsActive());
    EXPECT_TRUE(match.Hub().deathCam->IsActive());
    EXPECT_EQ(match.Hub().deathCamTarget.Ptr(), &theirs);
    EXPECT_EQ(match.Hub().deathcamAvatarNeck, match.Hub().deathCamTarget->Get<MPPlayerController>()->AvatarNeck);
    RunFor(1.0f);
    Picture("killed");
    EXPECT_EQ(TextOf("Killer"), "GUEST");
    ASSERT_FALSE(MPUIManager::Instance->killFeedInfos.empty());
    EXPECT_EQ(MPUIManager::Instance->killFeedInfos.back().killer, "GUEST");
    match.guest.client.SendCall(mine, "TakeDmgMP", lethal, RpcTarget::All);
    (void)match.Until([] { return false; }, 0.5f);
    EXPECT_EQ(match.Hub().playerAvatar->l_ds, 1) << "the dead die once";

    // Back in at a spawn point once the respawn button opens, the game finds the guest before it and shoots it
    // twice.
    // (The wait for the real network may outlast the menu, which respawns by itself 8 s after death.)
    match.Require([&] { return !Sees("Respawn menu") || TextOf("Respawn words") == "Respawn"; }, "the respawn button");
    if (Sees("Respawn menu"))
        Click("Respawn");
    EXPECT_TRUE(match.Hub().playerAvatar->IsAlive);
    EXPECT_TRUE(avatar.lookCamera->IsActive());
    EXPECT_FALSE(match.Hub().deathCam->IsActive());
    match.Require([&] { return match.guest.GotCall("RespawnOnOthers"); }, "the guest told of the respawn");
    RunFor(0.5f);
    const Vec3 facing = me.Position() + Flat(match.Hub().playerAvatar->lookCamera->Forward()) * 4.0f;
    match.guest.StandAt(facing);
    match.Require([&] { return Distance(theirs.Position(), facing) < 0.3f; }, "the guest in the way");
    Press(Key::Digit3);
    const int pistol = ProgressManager::Instance->secondaryWeapon;
    EXPECT_EQ(match.Hub().shooter->currentGun, pistol);
    int hits = 0;
    match.Require(
        [&] {
            hits = static_cast<int>(std::ranges::count_if(match.guest.Calls("TakeDmgMP"), [&](const NetCall* call) {
                return std::get<int>(call->args[1]) == mine && std::get<int>(call->args[3]) == pistol;
            }));
            if (hits < 2)
                Press(Key::MouseLeft);
            return hits >= 2;
        },
        "two shots at the guest");
    // The guest's client dies of them, as the game's would.
    match.guest.client.SendCall(mine, "ConfirmKill", std::vector<NetValue>{true}, RpcTarget::Player, host);
    match.guest.client.SetLocalPlayerProperties({{NetManager::kDeaths, 1}});
    match.guest.client.SendCall(match.guest.avatar, "ShowKillFeed", std::vector<NetValue>{mine, "GUEST", 0, true},
                                RpcTarget::All);
    match.Require([&] { return match.Hub().playerAvatar->l_ks == 1; }, "the game's kill");

    // At time up the master ends the match everywhere; one kill and one death each, and the game, first in the
    // room, wins the tie.
    match.Require([&] { return match.Hub().gameEnded; }, "the end of the match", kShortMatch + 10);
    match.Require([&] { return match.guest.GotCall("EndMatch"); }, "the guest told of the end");
    // A dance begun as the match ends is cut short by the result.
    Press(Key::G);
    EXPECT_TRUE(match.Hub().playerAvatar->IsPending(&MPPlayerController::StopDancing));
    for (const RoomClient* side : {&RoomService::Client(), &match.guest.client})
        for (const NetPlayer& player : side->Players()) {
            EXPECT_EQ(NetPlayerManager::GetValueFromPlayer(player, NetManager::kKills), 1) << player.nickName;
            EXPECT_EQ(NetPlayerManager::GetValueFromPlayer(player, NetManager::kDeaths), 1) << player.nickName;
        }
    EXPECT_TRUE(match.Hub().we_won);
    match.Require([&] { return SeesText("Victory!"); }, "the result", 3);
    EXPECT_FALSE(RoomService::Client().CurrentRoom().isOpen) << "an ended match takes no joiners";

    const std::string nickname = RoomService::LocalPlayer().nickName;
    match.Require([&] { return Sees("Result"); }, "the result list", 10);
    const Object& results = Find("Result list");
    ASSERT_EQ(results.ChildCount(), 3) << "the headings and a row for each player";
    const auto cell = [&](int row, int column) { return results.Child(row + 1)->Child(column)->Get<Label>()->text; };
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), nickname);
    EXPECT_EQ(cell(0, 2), "1");
    EXPECT_EQ(cell(0, 3), "1");
    EXPECT_EQ(cell(0, 4), "1.00");
    EXPECT_EQ(cell(1, 0), "2");
    EXPECT_EQ(cell(1, 1), "GUEST");
    EXPECT_EQ(TextOf("Winner"), nickname + " is the best zorp");
    EXPECT_EQ(TextOf("Score"), "Kills : 1");
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "the slow motion of the end is over";
    RunFor(1.0f);
    Picture("victory");
    // The winner dances in its own hat.
    const Ref<Object> worn = match.Hub().playerAvatar->avik->headwear->Child(0);
    const Ref<Figure> dancer = Find("Dancer 1").GetInChildren<Figure>();
    ASSERT_TRUE(worn && dancer && dancer->hat->Child(0));
    EXPECT_EQ(dancer->hat->Child(0)->name, worn->name);
    // The result card leaves the words of the message in view.
    const Rect card = Find("Result card").Get<Widget>()->ScreenRect();
    const Label& message = *Find("Message").Get<Label>();
    const Rect words = Rect::Around(message.ScreenRect().Center(), message.TextSize() * Canvas::ScreenScale());
    EXPECT_EQ(message.PlainText(), "Victory!");
    EXPECT_LT(card.max.x, words.min.x) << "the result covers \"" << message.text << '"';
    RunFor(MPPlayerController::kDanceTime);
    EXPECT_FALSE(MPUIManager::Instance->anim->GetBool("ShowFps")) << "the on-foot controls stay away";

    Click("Leave");
    EXPECT_TRUE(match.Until([] { return !RoomService::InRoom(); }, 5));
}

TEST_F(MatchPlay, ALateJoinerSkipsTheWaitAndTheCountdown)
{
    Match match(*this);
    MatchGuest& guest = match.guest;
    guest.Connect();
    match.Require([&] { return guest.client.IsConnected(); }, "the guest's connection");
    guest.client.CreateRoom("", {.maxPlayers = 2, .customProperties = {{"mp", 2}, {"gm", kFreeForAll}}});
    match.Require([&] { return guest.client.InRoom(); }, "the guest's room");
    guest.Arrive({1620, 0, 1560});
    const int started = static_cast<int>(guest.client.ServerTime());
    guest.client.SetRoomProperties(
        {{NetPlayerManager::kRoomStartTime, started - 40000}, {NetPlayerManager::kMatchStartTime, started - 10000}});
    guest.client.SendCall(guest.manager, "StartMatch", {}, RpcTarget::AllBuffered);

    match.ConnectGame(2, kFreeForAll);
    match.Net().JoinRandomSelectedMap();
    match.EnterMatchScene();
    EXPECT_TRUE(match.Hub().gameStarted);
    EXPECT_FALSE(match.Hub().waitingForPlayers);
    EXPECT_FALSE(SeesText("Starting in"));
    EXPECT_LT(Distance(match.Me(), Vec3(1620, 0, 1560)), 45.0f) << "straight into the playground";
    EXPECT_LT(match.Me().y, 12.0f);
    // The clock was already running: ten seconds gone of twelve, so the end comes soon without any call.
    match.Require([&] { return match.Hub().gameEnded; }, "the end by the game's own clock", 15);
}

TEST_F(MatchPlay, AWaitWhoseMasterNeverStartsStopsAtZeroAndTheNextMasterTakesItOn)
{
    Match match(*this);
    MatchGuest& guest = match.guest;
    guest.Connect();
    match.Require([&] { return guest.client.IsConnected(); }, "the guest's connection");
    guest.client.CreateRoom("", {.maxPlayers = 2, .customProperties = {{"mp", 0}, {"gm", kFreeForAll}}});
    match.Require([&] { return guest.client.InRoom(); }, "the guest's room");
    // The master began its wait long ago and never starts the match.
    const int started = static_cast<int>(guest.client.ServerTime());
    guest.client.SetRoomProperties({{NetPlayerManager::kRoomStartTime, started - 100000}});

    match.ConnectGame(0, kFreeForAll);
    match.Net().JoinRandomSelectedMap();
    match.EnterMatchScene();
    EXPECT_FALSE(RoomService::IsMasterClient());
    match.Require([&] { return !TextOf("Match status").empty(); }, "the waiting text");
    EXPECT_EQ(TextOf("Match status"), "Waiting for players\n0");
    (void)match.Until([] { return false; }, 2.0f);
    EXPECT_FALSE(RoomService::IsMasterClient());
    EXPECT_EQ(TextOf("Match status"), "Waiting for players\n0") << "the wait goes no lower";
    EXPECT_TRUE(match.Hub().waitingForPlayers);
    Picture("stalled wait");

    // The master goes; the game, alone now, takes its duties and waits afresh for a second player.
    guest.client.LeaveRoom();
    match.Require([] { return RoomService::IsMasterClient(); }, "the game as the new master");
    match.Require([&] { return TextOf("Match status") != "Waiting for players\n0"; }, "a new wait", 5);
    const std::string status = TextOf("Match status");
    ASSERT_TRUE(status.starts_with("Waiting for players\n")) << status;
    EXPECT_GE(std::stoi(status.substr(20)), 50) << status;
    EXPECT_TRUE(match.Hub().waitingForPlayers);
}

TEST_F(MatchPlay, EachArenaHasItsOwnGroundsAndTheWaitingAreaFloatsAboveIt)
{
    struct Case {
        int map;
        Vec3 centre;
        Vec3 eye;
    };
    for (const Case& arena : {Case{0, {1000, 0, 1000}, {1040, 30, 950}}, Case{1, {0, 0, 1500}, {0, 32, 1418}},
                              Case{2, {1620, 0, 1560}, {1660, 28, 1510}}}) {
        SCOPED_TRACE(arena.map);
        Match match(*this);
        match.OpenRoom(arena.map, kFreeForAll);
        EXPECT_EQ(match.Hub().mapPrefabs.size(), 4U) << "one per map id, the city last";
        const Vec3 me = match.Me();
        EXPECT_NEAR(me.y, 60, 1.0f) << "waiting in the airship";
        EXPECT_LT(Distance(Vec2(me.x, me.z), Vec2(arena.centre.x, arena.centre.z)), 40.0f);
        // Every spawn point of the arena stands on its grounds.
        for (const Ref<Object>& point : match.Hub().Spawner->GetAllPointsInMap(arena.map))
            EXPECT_LT(Distance(Vec2(point->Position().x, point->Position().z), Vec2(arena.centre.x, arena.centre.z)),
                      75.0f)
                << point->name;
        PictureFrom(fmt::format("arena {}", arena.map), arena.eye, arena.centre);
        const Vec3 spawn = match.Hub().Spawner->GetAllPointsInMap(arena.map).back()->Position();
        PictureFrom(fmt::format("arena {} from a team's spawn", arena.map), spawn + Vec3(0, 1.8f, 0),
                    arena.centre + Vec3(0, 3, 0));
        match.Hub().ShowWinner();
        RunFor(0.5f);
        Picture(fmt::format("victory stage {}", arena.map));
        Relaunch();
    }
}

TEST_F(MatchPlay, ATeamMatchPicksTeamsAndATieAtTimeUpPlaysOn)
{
    Match match(*this);
    match.OpenRoom(1, kTeamDeathMatch);
    EXPECT_EQ(match.Hub().localTeam_Id, 1) << "the master alone takes team 1";
    match.Require([] { return RoomService::TeamOf(RoomService::LocalPlayer()) == 1; }, "the team in the service");

    match.GuestJoins();
    match.GuestArrives({0, 0, 1530});
    MatchGuest& guest = match.guest;
    // The guest asks twice, as a client whose first answer is slow would; it is counted once.
    for (int ask = 0; ask < 2; ++ask)
        guest.client.SendCall(guest.avatar, "GetTeamFromMaster", {}, RpcTarget::MasterClient);
    match.Require([&] { return guest.CallCount("JoinTeam_RPC") == 2; }, "both answers");
    for (const NetCall* call : guest.Calls("JoinTeam_RPC"))
        EXPECT_EQ(std::get<std::uint8_t>(call->args[0]), 2) << "team 1 holds half of a room of two";
    EXPECT_EQ(match.Hub().team_1_player_count, 1);
    EXPECT_EQ(match.Hub().team_2_player_count, 1);

    // A team out of range is dropped; the real one colours the guest as an enemy.
    guest.client.SendCall(guest.avatar, "RPC_UpdateTeamInfo", std::vector<NetValue>{std::uint8_t{7}},
                          RpcTarget::OthersBuffered);
    guest.client.SendCall(guest.avatar, "RPC_UpdateTeamInfo", std::vector<NetValue>{std::uint8_t{2}},
                          RpcTarget::OthersBuffered);
    const MPPlayerController& theirs = *match.Hub().otherPlayers.front()->Get<MPPlayerController>();
    match.Require([&] { return theirs.myteamId == 2; }, "the guest's team");
    EXPECT_EQ(theirs.Owner().Layer(), layer::kEnemyBody);
    EXPECT_EQ(match.Hub().otherPlayers.size(), 1U) << "an enemy stays among the others";

    // Nobody scores: at time up the match is extended on the master and the timer runs on.
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the match");
    match.Require([&] { return SeesText("Time Extended!"); }, "extra time", kShortMatch + 10);
    Picture("time extended");
    const MPAudioManager& bank = *MPAudioManager::Instance;
    EXPECT_FALSE(Audio::IsPlaying(bank.missionComplete) || Sees("Flash")) << "only words";
    // The words of a completed task are cheered, flashed and noted; those of a failed one flashed.
    MPUIManager::Instance->ShowMessage("Task Complete!");
    RunFrames(2);
    EXPECT_TRUE(Audio::IsPlaying(bank.missionComplete) && Sees("Flash") && Sees("Notification"));
    EXPECT_FALSE(match.Hub().gameEnded);
    EXPECT_TRUE(match.Hub().playingExtraTime);
    EXPECT_FALSE(match.guest.GotCall("EndMatch"));

    // A blast of the game's own kills it with no kill for anyone and no point for a team.
    MPPlayerController& avatar = *match.Hub().playerAvatar;
    avatar.TakeDamageFromExplosion(200, 2);
    EXPECT_FALSE(avatar.IsAlive);
    EXPECT_EQ(avatar.l_ds, 1);
    EXPECT_EQ(match.Hub().score_team_1 + match.Hub().score_team_2, 0);
    RunFor(3.1f); // The respawn menu opens its button after three seconds.
    Press(Key::Space);
    EXPECT_TRUE(avatar.IsAlive);
    EXPECT_FALSE(guest.GotCall("ConfirmKill"));

    // The guest kills the game's avatar: team 2 leads when the extra time runs out, and the game has lost.
    const int mine = match.Hub().playerAvatar->pv->ViewID();
    guest.client.SendCall(mine, "TakeDmgMP", std::vector<NetValue>{200, guest.avatar, Vec3{}, 0, false},
                          RpcTarget::All);
    match.Require([&] { return match.Hub().score_team_2 == 1; }, "team 2's point");
    match.Require(
        [] {
            const NetProperties& room = RoomService::Client().CurrentRoom().customProperties;
            return room.contains(NetManager::kTeam2ScoreKey) && room.at(NetManager::kTeam2ScoreKey) == 1;
        },
        "the master writing the team scores into the room");
    match.Require([&] { return match.Hub().gameEnded; }, "the end after extra time", 40);
    EXPECT_FALSE(match.Hub().we_won);
    match.Require([&] { return SeesText("Defeat!"); }, "the result", 3);
    // At the victory scene the loser's own body stays where it stood, out of the hidden avatar.
    const Object& body = *match.Hub().playerAvatar->avatar;
    match.Require([&] { return !body.Parent() && body.IsActive(); }, "the loser's body left standing", 20);
    EXPECT_FALSE(match.Hub().playerAvatar->avik->IsEnabled());
}

} // namespace
} // namespace vex

namespace vex {
namespace {

/// A longer match on the street, for the HUD to be played through.
void StartLongMatch(Match& match)
{
    match.OpenRoom(1, kFreeForAll, 300);
    match.BringGuest({0, 0, 1508});
}

TEST_F(MatchPlay, TheHudShowsTheScoresTheKillFeedChatAndTheLayoutEditor)
{
    Match match(*this);
    StartLongMatch(match);
    MPUIManager& hud = *MPUIManager::Instance;
    const int guest = match.guest.client.LocalPlayer().actorNumber;
    const int me = RoomService::LocalPlayer().actorNumber;
    EXPECT_TRUE(match.Until([&] { return Sees("Weapons") && Sees("Health") && Sees("Mini map"); }, 3));
    EXPECT_TRUE(Sees("Scoreboard"));
    EXPECT_FALSE(Sees("Team score")) << "a free-for-all has no team score";
    const Object& myRow = Find(std::to_string(me));
    EXPECT_EQ(myRow.Child(6)->Get<Label>()->text.empty(), false);

    // The guest scores a streak: the ranking moves them up and badges their row.
    match.guest.client.SetLocalPlayerProperties({{NetManager::kKills, 3}, {NetManager::kKillStreak, 3}});
    match.Require([&] { return hud.scoreBlocks.front()->name == std::to_string(guest); }, "the guest ranked first");
    const Object& theirRow = *hud.scoreBlocks.front();
    EXPECT_EQ(theirRow.Child(1)->Get<Label>()->text, "GUEST");
    EXPECT_TRUE(theirRow.Child(4)->IsActive()) << "the streak badge";
    EXPECT_EQ(theirRow.Child(4)->Child(0)->Get<Label>()->text, "3");
    EXPECT_EQ(TextOf("My rank"), "2");

    // Kills as the fight reports them: the feed, the banner and the badges of the killer's screen.
    hud.ShowKillFeed("GUEST", hud.myname, 3, false, true, guest, me);
    hud.ShowKillFeed(hud.myname, "GUEST", 1, false, false, me, guest);
    hud.ShowKillUI("GUEST");
    hud.badgesToShow = {0, 3};
    hud.ShowKillBadge();
    RunFor(0.4f);
    EXPECT_TRUE(Sees("First blood"));
    EXPECT_TRUE(Sees("Eliminated"));
    Picture("scoreboard and kill feed");
    RunFor(1.5f);
    EXPECT_TRUE(Sees("Double kill")) << "the second badge follows after a second and a half";

    // Q and E step along the weapon bar, and the avatar takes up the loadout's gun of the slot.
    const MPShooter& rack = *match.Hub().playerAvatar->shooter;
    Press(Key::Q);
    EXPECT_EQ(hud.currWeapon, 0);
    EXPECT_EQ(rack.currentGun, ProgressManager::Instance->meleeWeapon);
    Press(Key::E);
    Press(Key::E);
    EXPECT_EQ(hud.currWeapon, 2);
    EXPECT_EQ(rack.currentGun, ProgressManager::Instance->secondaryWeapon);
    EXPECT_TRUE(Find("Secondary slot").Child(0)->IsActiveSelf()) << "the slot's frame";
    Press(Key::Q);

    // Return opens the chat; the keys that follow are typed, not played.
    Press(Key::Return);
    EXPECT_TRUE(Sees("Chat"));
    const int weapon = hud.currWeapon;
    Type("hello <b>you</b>");
    Press(Key::Q);
    Press(Key::E);
    EXPECT_EQ(hud.currWeapon, weapon) << "Q and E belong to the message";
    Press(Key::Return);
    RunFrames(2);
    const std::string line = hud.chatContainer->Children().back()->Get<Label>()->PlainText();
    EXPECT_EQ(line, fmt::format("{} :HELLO <B>YOU</B>", hud.myname));
    Picture("chat");
    Click("Chat button");
    EXPECT_FALSE(Sees("Chat"));

    // The pause menu leads to the layout editor, where a control is dragged, sized and saved.
    Press(Key::Escape);
    EXPECT_TRUE(match.Until([&] { return Sees("Move controls"); }, 2));
    Click("Move controls");
    EXPECT_TRUE(match.Until([&] { return Sees("Layout editor") && Sees("Fire pad"); }, 2));
    RunFor(0.3f); // The pause menu fades.
    const Vec2 before = hud.movableControls[2]->AnchoredPosition();
    Drag(PointOn("Fire pad"), PointOn("Fire pad") + Vec2(-160, 40));
    EXPECT_TRUE(Sees("Size panel"));
    Drag(PointOn("Size slider", {0.33f, 0.5f}), PointOn("Size slider", {0.6f, 0.5f}));
    EXPECT_GT(hud.movableControls[2]->Owner().LocalScale().x, 1.1f);
    Picture("layout editor");
    Click("Save layout");
    Click("Done");
    EXPECT_FALSE(Sees("Layout editor"));
    EXPECT_FALSE(Sees("Fire pad")) << "with a mouse the pads show only in the editor";
    EXPECT_EQ(Settings().GetInt("CustomLayout"), 1);
    EXPECT_NE(Settings().GetFloat("b2x"), before.x);

    // Death: the respawn menu holds for three seconds, then Space brings the avatar back.
    // Death: the killer's name and gun, and a camera that follows the killer from behind, then from the front.
    MPGameManager& hub = match.Hub();
    Object& killer = *hub.otherPlayers.front();
    hud.ShowDeadUI("GUEST", 3);
    hud.ShowRespawnMenu();
    hub.deathCamTarget = killer;
    hub.deathCam->SetActive(true);
    RunFor(1.0f);
    const Vec3 facing = killer.Position() + killer.Forward() * 4.0f;
    EXPECT_LT(Distance(Vec2(hub.deathCam->Position().x, hub.deathCam->Position().z), Vec2(facing.x, facing.z)), 0.5f);
    EXPECT_NEAR(hub.deathCam->Position().y, killer.Position().y + 1.5f, 0.2f);
    EXPECT_LT(Dot(hub.deathCam->Forward(), killer.Forward()), -0.9f) << "facing the killer";
    Picture("death camera");
    Click("Change view");
    RunFor(1.0f);
    EXPECT_LT(Dot(hub.deathCam->Position() - killer.Position(), killer.Forward()), -3.0f) << "over their shoulder";
    EXPECT_EQ(TextOf("Respawn words"), "Respawn in 1");
    Press(Key::Space);
    EXPECT_TRUE(Sees("Respawn menu")) << "too early to respawn";
    RunFor(1.5f);
    EXPECT_EQ(TextOf("Respawn words"), "Respawn");
    Picture("respawn");
    Press(Key::Space);
    RunFrames(2);
    EXPECT_FALSE(Sees("Respawn menu"));
    EXPECT_TRUE(Sees("Weapons"));
    hub.deathCamTarget = {};
    hub.deathCam->SetActive(false);

    // The pause menu blurs the view behind it, and shares the room's name, for a friend to type in.
    Press(Key::Escape);
    EXPECT_TRUE(match.Until([&] { return Sees("Invite a friend"); }, 2));
    EXPECT_TRUE(match.Until([&] { return hub.playerAvatar->fpsCam->blur > 0.9f; }, 1));
    SetClipboardText("");
    Click("Invite a friend");
    EXPECT_EQ(ClipboardText(), RoomService::Client().CurrentRoom().name);
    EXPECT_FALSE(ClipboardText().empty());
    EXPECT_TRUE(match.Until([&] { return SeesText("Room code copied!"); }, 2));
    Picture("invite");

    // Leaving from the pause menu lands in the multiplayer menu, out of the room.
    EXPECT_TRUE(match.Until([&] { return Sees("Leave match"); }, 2));
    Click("Leave match");
    EXPECT_TRUE(match.Until([] { return scenes::ActiveIndex() == kMultiplayerMenuScene && !RoomService::InRoom(); }));
}

} // namespace
} // namespace vex
