#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "support/match_game.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr Vec3 kMateAt = kTownSquare + Vec3(-6, 0, -14);
constexpr Vec3 kEnemyAt = kTownSquare + Vec3(14, 0, 6);

const MPPlayerController& AvatarOf(const MatchGuest& guest)
{
    return *RoomService::Find(guest.avatar)->Get<MPPlayerController>();
}

bool Shows(const MPPlayerController& avatar)
{
    return avatar.netEnemyMarker && avatar.netEnemyMarker->IsActive() &&
           avatar.netEnemyMarker->Get<Image>()->IsEnabled();
}

bool ShowsDeath(const MPPlayerController& avatar)
{
    return avatar.netEnemyMarker && avatar.netEnemyMarker->IsActive() && avatar.netEnemyMarker->Child(0)->IsActive();
}

/// Where on the minimap's picture a world position lies, as the avatar's marker is placed.
Vec2 OnTheMap(Vec3 at)
{
    return Vec2(at.x - 1000, at.z) * MPUIManager::kMiniMapScale;
}

TEST_F(MatchPlay, TheMapsShowTeamMatesAlwaysEnemiesWhenTheyFireAndTheFallen)
{
    Match match(*this);
    match.ConnectGame(0, kTeamDeathMatch);
    for (MPMapInfo& info : match.Net().mapInfos) {
        info.maxPlayers = 3;
        info.matchTime = 300;
    }
    match.Net().CreateRoom();
    match.EnterMatchScene();
    match.GuestJoins();
    match.GuestArrives(kMateAt);
    MatchGuest& mate = match.guest;
    MatchGuest& enemy = match.AnotherGuest("RIVAL");
    enemy.Arrive(kEnemyAt);
    match.Require([&] { return RoomService::Find(enemy.avatar) && match.Hub().gameStarted; },
                  "the match with all three", 30);

    // The game, first in, is on team 1; the guest joins it and the rival takes team 2.
    ASSERT_EQ(match.Hub().localTeam_Id, 1);
    mate.client.SendCall(mate.avatar, "RPC_UpdateTeamInfo", std::vector<NetValue>{std::uint8_t{1}},
                         RpcTarget::OthersBuffered);
    enemy.client.SendCall(enemy.avatar, "RPC_UpdateTeamInfo", std::vector<NetValue>{std::uint8_t{2}},
                          RpcTarget::OthersBuffered);
    const MPPlayerController& ours = AvatarOf(mate);
    const MPPlayerController& theirs = AvatarOf(enemy);
    match.Require([&] { return ours.myteamId == 1 && theirs.myteamId == 2; }, "both teams known");
    match.Stand(kTownSquare + Vec3(0, 0, -22), 0);
    mate.StandAt(kMateAt);
    enemy.StandAt(kEnemyAt);
    match.Require(
        [&] { return Distance(ours.Position(), kMateAt) < 0.3f && Distance(theirs.Position(), kEnemyAt) < 0.3f; },
        "both in place");
    RunFrames();

    // A team-mate is always on the minimap, in blue where they stand; an enemy who keeps quiet is not.
    const MPUIManager& hud = *MPUIManager::Instance;
    EXPECT_TRUE(Shows(ours));
    EXPECT_EQ(ours.netEnemyMarker->Get<Image>()->color, hud.blue);
    EXPECT_LT(Distance(ours.netEnemyMarker->LocalPosition(), Vec3(OnTheMap(kMateAt), 0)), 1.0f);
    EXPECT_FALSE(Shows(theirs));
    EXPECT_EQ(ours.netEnemyMarker->name, "GUEST's marker");

    // The rival fires and hits the game: for three seconds its red marker gives it away, and an arrow on the screen
    // points to it.
    const int mine = match.Hub().playerAvatar->pv->ViewID();
    enemy.client.SendCall(enemy.avatar, "SwitchWeaponRPC", std::vector<NetValue>{1}, RpcTarget::Others);
    enemy.client.SendCall(enemy.avatar, "ShootRPC", {}, RpcTarget::Others);
    enemy.client.SendCall(mine, "TakeDmgMP", std::vector<NetValue>{20, enemy.avatar, kEnemyAt, 1, false},
                          RpcTarget::All);
    match.Require([&] { return Shows(theirs); }, "the rival's marker after its shot");
    EXPECT_EQ(theirs.netEnemyMarker->Get<Image>()->color, hud.red);
    EXPECT_LT(Distance(theirs.netEnemyMarker->LocalPosition(), Vec3(OnTheMap(kEnemyAt), 0)), 1.0f);
    match.Require([&] { return Sees("Hit arrow 1"); }, "the arrow towards the rival");
    RunFrames();
    const float arrow = Find("Hit arrow 1").LocalEulerAngles().z;
    EXPECT_GT(arrow, 180.0f) << "the rival stands to the right, ahead: the arrow turns right (" << arrow << ")";
    EXPECT_LT(arrow, 360.0f - 10.0f);
    Picture("minimap with a team-mate, an enemy that fired and the arrow to it");
    RunFor(3.2f);
    EXPECT_FALSE(Shows(theirs)) << "three seconds after its shot";
    EXPECT_TRUE(Shows(ours));

    // M opens the arena seen whole, with the team-mate on it and the player's arrow; M closes it.
    enemy.client.SendCall(enemy.avatar, "ShootRPC", {}, RpcTarget::Others);
    match.Require([&] { return Shows(theirs); }, "the rival's marker after another shot");
    Press(Key::M);
    EXPECT_TRUE(Sees("Map"));
    EXPECT_TRUE(Sees("Map you"));
    const auto pins = std::ranges::count_if(hud.mapPins, [](const Ref<Object>& pin) { return pin->IsActive(); });
    EXPECT_EQ(pins, 2) << "the team-mate, and the rival while its shot gives it away";
    Picture("full map");
    Press(Key::M);
    EXPECT_FALSE(Sees("Map"));

    // The game kills the rival: the rival's game confirms it, and the game's player earns first blood, hears it, and
    // sees the rival's fall marked on the minimap.
    const int host = RoomService::LocalPlayer().actorNumber;
    enemy.client.SendCall(mine, "ConfirmKill", std::vector<NetValue>{false}, RpcTarget::Player, host);
    enemy.client.SendCall(enemy.avatar, "ShowKillFeed", std::vector<NetValue>{mine, "RIVAL", 1, false}, RpcTarget::All);
    match.Require([&] { return Sees("First blood"); }, "the first blood badge");
    EXPECT_TRUE(match.Until([&] { return mate.GotCall("FirstBloodClaimed"); }, 3)) << "the others told";
    EXPECT_TRUE(Sees("Eliminated"));
    EXPECT_TRUE(ShowsDeath(theirs));
    EXPECT_EQ(match.Hub().score_team_1, 1);
    EXPECT_EQ(TextOf("Our score"), "1");
    RunFor(0.4f);
    Picture("first blood and the rival's fall on the minimap");
    RunFor(5.2f);
    EXPECT_FALSE(theirs.netEnemyMarker->IsActive()) << "the mark of a death goes after five seconds";

    // Two more kills in a row: a double, then a triple by a head shot, which also shows the streak's count.
    for (const bool headShot : {false, true}) {
        enemy.client.SendCall(mine, "ConfirmKill", std::vector<NetValue>{headShot}, RpcTarget::Player, host);
        match.Require([&, headShot] { return match.Hub().playerAvatar->killStreak == (headShot ? 3 : 2); },
                      "another kill");
        if (!headShot) {
            EXPECT_TRUE(Sees("Double kill"));
            RunFor(2.0f);
        }
    }
    EXPECT_TRUE(Sees("Triple kill"));
    EXPECT_EQ(hud.badgesToShow, (std::deque<int>{1, 7})) << "then the head shot and the count";
    RunFor(3.1f);
    EXPECT_TRUE(Sees("Streak"));
    EXPECT_EQ(TextOf("Streak words"), "3");

    // The team-mate falls: the mark of it goes with their body, and their marker comes back when they do, and stays;
    // a second fall, from which they are back at once, leaves the marker on once its mark has gone.
    for (const bool backAtOnce : {false, true}) {
        mate.client.SendCall(mate.avatar, "ShowKillFeed", std::vector<NetValue>{enemy.avatar, "GUEST", 1, false},
                             RpcTarget::All);
        match.Require([&] { return ShowsDeath(ours); }, "the team-mate's fall on the minimap");
        if (!backAtOnce) {
            RunFor(5.2f);
            EXPECT_FALSE(ours.netEnemyMarker->IsActive()) << "no marker for the fallen once their body has gone";
        }
        mate.client.SendCall(mate.avatar, "RespawnOnOthers", {}, RpcTarget::Others);
        match.Require([&] { return Shows(ours); }, "the team-mate's marker back with them");
        const Material& skin = *ours.avik->smr->body->material;
        EXPECT_TRUE(ours.IsInvincible);
        EXPECT_EQ(skin.shader, Shader::Outlined) << "a cyan glow while they cannot be hurt";
        EXPECT_EQ(skin.outlineColor, (Color{0, 1, 1, 1}));
        RunFor(6.0f);
        EXPECT_FALSE(ours.IsInvincible);
        EXPECT_EQ(ours.avik->smr->body->material->shader, Shader::Diffuse);
        EXPECT_TRUE(Shows(ours)) << "a team-mate's marker returns after their respawn, and stays";
        EXPECT_FALSE(ShowsDeath(ours));
    }

    // The rival, back in, changes sides: every avatar is looked at again, and the rival is now a team-mate in blue.
    enemy.client.SendCall(enemy.avatar, "RespawnOnOthers", {}, RpcTarget::Others);
    match.Require([&] { return theirs.IsAlive; }, "the rival back in");
    enemy.client.SendCall(enemy.avatar, "RPC_UpdateTeamInfo_OnSwitch", std::vector<NetValue>{std::uint8_t{1}},
                          RpcTarget::OthersBuffered);
    match.Require([&] { return theirs.myteamId == 1; }, "the rival's switch");
    RunFrames();
    EXPECT_TRUE(Shows(theirs));
    EXPECT_EQ(theirs.netEnemyMarker->Get<Image>()->color, hud.blue);
    EXPECT_EQ(theirs.Owner().Layer(), layer::kDefault);
    EXPECT_TRUE(match.Hub().otherPlayers.empty()) << "no enemy is left among the others";
    EXPECT_TRUE(Shows(ours));
    enemy.client.Disconnect();
}

TEST_F(MatchPlay, EachArenaIsDrawnOnItsMinimap)
{
    for (const int map : {0, 1, 2}) {
        SCOPED_TRACE(map);
        Match match(*this);
        match.OpenRoom(map, kFreeForAll);
        const MPUIManager& hud = *MPUIManager::Instance;
        const Ref<Object> pictures[] = {hud.noobTownMap, hud.JackStreetMap, hud.ppGroundMap};
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(static_cast<bool>(pictures[other]), other == map) << "only the chosen arena's picture stays";
        ASSERT_TRUE(pictures[map]);
        EXPECT_TRUE(pictures[map]->Get<Image>()->sprite.texture) << "a picture of the arena, not a plan";
        // The picture lies under the avatar, which waits in the airship over the arena.
        const Vec2 under = -hud.miniMap->AnchoredPosition();
        const Widget& picture = *pictures[map]->Get<Widget>();
        const Vec2 off = glm::abs(under - picture.AnchoredPosition());
        EXPECT_TRUE(off.x < picture.size.x / 2 && off.y < picture.size.y / 2) << off.x << ", " << off.y;
        Picture(fmt::format("minimap of arena {}", map));
        Press(Key::M);
        Picture(fmt::format("full map of arena {}", map));
        Press(Key::M);
        Relaunch();
    }
}

} // namespace
} // namespace vex

namespace vex {
namespace {

TEST_F(MatchPlay, APrivateTeamRoomLetsAPlayerSwitchSidesForItsFirstFiftySeconds)
{
    Match match(*this);
    match.ConnectGame(0, kTeamDeathMatch);
    for (MPMapInfo& info : match.Net().mapInfos)
        info.maxPlayers = 3; // No countdown with two in.
    match.Net().CreatePrivateRoom();
    match.EnterMatchScene();
    ASSERT_EQ(match.Hub().localTeam_Id, 1);
    match.GuestJoins();
    match.GuestArrives(kMateAt);
    MatchGuest& guest = match.guest;
    guest.client.SendCall(guest.avatar, "RPC_UpdateTeamInfo", std::vector<NetValue>{std::uint8_t{2}},
                          RpcTarget::OthersBuffered);
    const MPPlayerController& theirs = AvatarOf(guest);
    match.Require([&] { return theirs.myteamId == 2; }, "the guest on team 2");
    EXPECT_FALSE(Shows(theirs)) << "an enemy";
    const int actor = theirs.pv->OwnerActorNr();
    EXPECT_FALSE(MPUIManager::Instance->playerColors.at(actor));

    // The switch takes the player over to the guest's side: the guest is now a team-mate everywhere it shows.
    ASSERT_TRUE(Sees("Switch team"));
    EXPECT_EQ(match.Hub().team_1_player_count, 1);
    Press(Key::Y);
    EXPECT_EQ(match.Hub().localTeam_Id, 2);
    EXPECT_EQ(match.Hub().team_1_player_count, 0);
    EXPECT_EQ(match.Hub().team_2_player_count, 1) << "the player's head moves across";
    match.Require([&] { return guest.GotCall("RPC_UpdateTeamInfo_OnSwitch"); }, "the guest told of the switch");
    EXPECT_TRUE(MPUIManager::Instance->playerColors.at(actor));
    EXPECT_TRUE(Shows(theirs));
    EXPECT_EQ(theirs.netEnemyMarker->Get<Image>()->color, MPUIManager::Instance->blue);
    EXPECT_TRUE(match.Hub().otherPlayers.empty());
    Picture("switched to the guest's team");

    // The host's other button shows the room in the lobby, open to anyone.
    ASSERT_FALSE(RoomService::Client().CurrentRoom().isVisible);
    Click("Make public");
    EXPECT_TRUE(RoomService::Client().CurrentRoom().isVisible);

    // Fifty seconds after the HUD came up, the button goes.
    RunFor(50.0f);
    EXPECT_FALSE(Sees("Switch team"));
}

} // namespace
} // namespace vex
