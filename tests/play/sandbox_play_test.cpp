#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/saves/inventory.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "support/match_game.h"
#include "support/play_test.h"
#include "support/sandbox_round.h"

namespace vex {
namespace {

using namespace room_events;

/// A sandbox round of two, the game and the guest, under way with both avatars in the city.
void StartRound(Match& match, int roundTime = kLongRound)
{
    match.OpenRoom(kSandboxMap, kSandboxMode, roundTime);
    match.BringGuest(kPlaza + Vec3(0, 0, 6));
}

/// Game time runs on while the guest reads the network.
void RunGameTime(Match& match, float seconds)
{
    const float until = GameTime() + seconds;
    match.Require([&] { return GameTime() >= until; }, "time passing", seconds + 60);
}

SandBoxPC& Theirs(Match& match)
{
    return *match.Hub().otherPlayers.front()->Get<SandBoxPC>();
}

TEST_F(SandboxPlay, TheThirdMapIsTheStreamedCityWithNoSinglePlayerTriggers)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode);

    // The avatar enters round the plaza, which is the safe zone, and the city's parts stream in around it.
    EXPECT_LT(Distance(Flat(match.Me()), Flat(kPlaza)), 20.0f);
    EXPECT_TRUE(match.Hub().IsInsideSafeZone(match.Me()));
    ASSERT_TRUE(SandBoxManager::Instance);
    match.Require([] { return scenes::IsPartLoaded("Centre"); }, "the centre streamed in");
    EXPECT_FALSE(scenes::IsPartLoaded("Military base"));
    // None of the single player's managers, whose triggers write the save files.
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(Inventory::Instance);
    EXPECT_TRUE(Sees("Sandbox status"));
    EXPECT_EQ(TextOf("Cash"), "$ 1000");
    EXPECT_EQ(TextOf("Status name"), "Normal Zorp");
    Picture("sandbox arrival");

    // Walking out of the plaza streams the far parts: the police station's small town.
    match.Stand({-240, 0.9f, -380}, 180);
    match.Require([] { return scenes::IsPartLoaded("Small town"); }, "the small town streamed in", 10);
    EXPECT_FALSE(match.Hub().IsInsideSafeZone(match.Me()));
    Picture("police station");
}

TEST_F(SandboxPlay, APoliceOfficerTracksACriminalWithThePhoneAndIsPaidForTheKill)
{
    Match match(*this);
    StartRound(match);
    SandBoxPC& me = *SandBoxPC::Local();
    const int host = RoomService::LocalPlayer().actorNumber;
    const int mine = match.Hub().playerAvatar->pv->ViewID();

    // The police role costs 500, once.
    Press(Key::P);
    EXPECT_TRUE(me.IsPolice);
    EXPECT_EQ(TextOf("Status name"), "保安");
    EXPECT_EQ(TextOf("Cash"), "$ 500");
    match.Require([&] { return match.guest.GotCall("RPC_BecomePolice"); }, "the guest told of the new officer");
    Press(Key::P);
    EXPECT_EQ(TextOf("Cash"), "$ 500");
    EXPECT_TRUE(Sees("Criminals"));

    // The guest commits a crime: its game raises its wanted level, and the police see it with a circle on the map.
    match.guest.client.SetLocalPlayerProperties({{NetManager::kWantedLevel, 2}});
    match.Require([&] { return Theirs(match).wantedLvl == 2; }, "the guest's wanted level");
    ASSERT_TRUE(Theirs(match).myCrimeCircle);
    EXPECT_TRUE(Theirs(match).myCrimeCircle->IsActive());

    // The police app lists the guest with two stars; a tap tracks them with the guide arrow.
    match.Stand(kOutsideSafeZone, 0);
    Press(Key::Tab);
    match.Require([&] { return Sees("Track"); }, "the guest's row in the police app");
    EXPECT_EQ(TextOf("Wanted rows"), "GUEST");
    Click("Track");
    EXPECT_EQ(TextOf("Track"), "Disable Tracking");
    const Object& arrow = *SandBoxManager::Instance->directionMarker->arrow;
    EXPECT_TRUE(arrow.IsActive());
    ASSERT_TRUE(SandboxUI::Instance()->popoApp);
    const ThePopoApp& app = *SandboxUI::Instance()->popoApp;
    EXPECT_EQ(app.trackingID, Theirs(match).pc->pv->ViewID());
    // The lists on the phone and on the HUD fill in at their next refresh.
    RunGameTime(match, CriminalList::kPeriod * 2 + 1.5f);
    EXPECT_TRUE(SeesText("$ 500")) << "the richest list";
    EXPECT_EQ(TextOf("Criminal list"), "GUEST");
    Picture("police app");
    Press(Key::Tab);
    RunFor(0.3f);
    EXPECT_FALSE(Sees("Police app"));

    // The hunt: the guest stands before the officer, who shoots until a hit goes through.
    const Object& myself = match.Hub().playerAvatar->Owner();
    const Vec3 ahead = myself.Position() + Flat(match.Hub().playerAvatar->lookCamera->Forward()) * 4.0f;
    match.guest.StandAt(ahead, Euler(0, 180, 0));
    match.Require([&] { return Distance(match.Hub().otherPlayers.front()->Position(), ahead) < 0.3f; },
                  "the guest in the way");
    match.Require(
        [&] {
            if (match.guest.CallCount("TakeDmgMP") == 0)
                Press(Key::MouseLeft);
            return match.guest.CallCount("TakeDmgMP") > 0;
        },
        "a shot at the criminal");
    Picture("the hunt");

    // The criminal's game dies of it: it confirms the kill while still wanted, then clears its level.
    match.guest.client.SendCall(mine, "ConfirmKill", std::vector<NetValue>{false}, RpcTarget::Player, host);
    match.Require([&] { return me.moneh == 700; }, "the reward of 100 a star");
    EXPECT_EQ(TextOf("Cash"), "$ 700");
    match.guest.client.SetLocalPlayerProperties({{NetManager::kWantedLevel, 0}});
    match.Require([&] { return Theirs(match).wantedLvl == 0; }, "the guest no longer wanted");
    EXPECT_FALSE(arrow.IsActive()) << "the arrow lets go of a player who is no longer wanted";
    EXPECT_EQ(app.trackingID, -1);
    EXPECT_FALSE(Theirs(match).myCrimeCircle->IsActive());

    // Killing a player who is not wanted costs an officer 100 and makes them wanted.
    match.guest.client.SendCall(mine, "ConfirmKill", std::vector<NetValue>{false}, RpcTarget::Player, host);
    match.Require([&] { return me.moneh == 600; }, "the fine for killing the innocent");
    EXPECT_EQ(match.Hub().playerAvatar->l_wl, 1);
    EXPECT_TRUE(me.IsPolice);
    EXPECT_EQ(TextOf("Status name"), "保安");
    EXPECT_EQ(SandboxUI::Instance()->wantedStars[0]->sprite.icon, "gavel") << "an officer's marks are hammers";

    // An officer who reaches five stars is police no more.
    match.Hub().playerAvatar->AddWantedLevel(3);
    EXPECT_TRUE(me.IsPolice);
    match.guest.client.SendCall(mine, "ConfirmKill", std::vector<NetValue>{false}, RpcTarget::Player, host);
    match.Require([&] { return !me.IsPolice; }, "the police role lost");
    EXPECT_EQ(match.Hub().playerAvatar->l_wl, 5);
    EXPECT_EQ(TextOf("Status name"), "Criminal");
    EXPECT_EQ(SandboxUI::Instance()->wantedStars[4]->sprite.icon, "star");
    EXPECT_FALSE(Sees("Criminals"));
    match.Require([&] { return match.guest.GotCall("RPC_LosePoliceRole"); }, "the guest told of it");
}

TEST_F(SandboxPlay, ACriminalEscapesOnceNoOfficerIsNear)
{
    Match match(*this);
    StartRound(match);
    SandBoxPC& me = *SandBoxPC::Local();
    const MPPlayerController& avatar = *match.Hub().playerAvatar;
    SandboxUI& hud = *SandboxUI::Instance();

    // A kill makes the game's player a criminal with one star.
    match.guest.client.SendCall(avatar.pv->ViewID(), "ConfirmKill", std::vector<NetValue>{false}, RpcTarget::Player,
                                RoomService::LocalPlayer().actorNumber);
    match.Require([&] { return avatar.l_wl == 1; }, "the game's player wanted");
    EXPECT_EQ(TextOf("Status name"), "Criminal");
    EXPECT_TRUE(Sees("Escape timer"));
    EXPECT_TRUE(Sees("Wanted star 1"));
    EXPECT_FALSE(Sees("Wanted star 2"));
    // The wanted may not join the police.
    Press(Key::P);
    EXPECT_FALSE(me.IsPolice);
    EXPECT_TRUE(SeesText("降低通缉级别"));
    EXPECT_EQ(me.moneh, SandBoxPC::kStartCash);
    // The player list tells each player's status: the game's own first.
    Press(Key::L);
    EXPECT_TRUE(Sees("Player list"));
    EXPECT_EQ(TextOf("Player row 1"), avatar.Owner().name);
    EXPECT_EQ(TextOf("Player row 2"), "GUEST");
    EXPECT_TRUE(SeesText("Criminal"));
    EXPECT_TRUE(SeesText("Normal Zorp"));
    EXPECT_FALSE(Sees("Player row 3"));
    Picture("player list");
    Click("Close players");
    EXPECT_FALSE(Sees("Player list"));

    // The guest joins the police and stays close by: the escape time stays full, however long the wait.
    match.guest.client.SendCall(match.guest.avatar, "RPC_BecomePolice", std::vector<NetValue>{}, RpcTarget::Others);
    match.Require([&] { return Theirs(match).IsPolice; }, "the guest in the police");
    match.Stand(kOutsideSafeZone, 0);
    const Vec3 near = kOutsideSafeZone + Vec3(0, 0, 4);
    match.guest.StandAt(near, Euler(0, 180, 0));
    match.Require([&] { return Distance(match.Hub().otherPlayers.front()->Position(), near) < 0.3f; },
                  "the officer close by");
    RunFor(0.5f);
    PictureFrom("a police player", near + Vec3(2.2f, 2.0f, -2.6f), near + Vec3(0, 1.5f, 0));
    ASSERT_TRUE(Theirs(match).avik && Theirs(match).avik->popoStuff);
    EXPECT_TRUE(Theirs(match).avik->popoStuff->IsActive()) << "others see the police cap";
    RunGameTime(match, SandBoxPC::kEscapeDelay + 5);
    EXPECT_TRUE(me.canEscape);
    EXPECT_FLOAT_EQ(hud.escapeTime, 1.0f);
    EXPECT_EQ(avatar.l_wl, 1);

    // With the officer gone, the time runs out over half a minute: the level clears, and the escape pays 50.
    match.guest.StandAt(kPlaza + Vec3(0, 0, -200));
    RunGameTime(match, 10);
    EXPECT_LT(hud.escapeTime, 0.75f);
    EXPECT_GT(hud.escapeTime, 0.55f);
    Picture("escaping");
    match.Require([&] { return avatar.l_wl == 0; }, "the escape", 120);
    EXPECT_EQ(me.moneh, SandBoxPC::kStartCash + SandBoxPC::kEscapeReward);
    EXPECT_EQ(TextOf("Status name"), "Normal Zorp");
    EXPECT_FALSE(Sees("Escape timer"));
}

TEST_F(SandboxPlay, TheSafeZoneStopsShotsAndTheRoundEndsOnTheClock)
{
    Match match(*this);
    constexpr int kRound = 40;
    StartRound(match, kRound);
    const MPPlayerController& avatar = *match.Hub().playerAvatar;
    // The guest waits just beyond the safe zone's edge, and the game shoots at it from either side of that edge.
    const Vec3 target = kOutsideSafeZone + Vec3(0, 0, 6);
    match.guest.StandAt(target, Euler(0, 180, 0));
    match.Require([&] { return Distance(match.Hub().otherPlayers.front()->Position(), target) < 0.3f; },
                  "the guest beyond the edge");
    EXPECT_FALSE(match.Hub().IsInsideSafeZone(target));
    const auto shootFrom = [&](Vec3 spot, int shots) {
        match.Stand(spot, 0);
        for (int shot = 0; shot < shots && match.guest.CallCount("TakeDmgMP") == 0; ++shot) {
            HoldFor(Key::MouseLeft, 0.2f);
            (void)match.Until([] { return false; }, 0.2f);
        }
    };

    // From inside the zone the guns fire, but nobody is hurt.
    const Vec3 inside = kOutsideSafeZone - Vec3(0, 0, 14);
    ASSERT_TRUE(match.Hub().IsInsideSafeZone(inside));
    shootFrom(inside, 6);
    EXPECT_GT(match.guest.CallCount("ShootRPC") + match.guest.CallCount("ShootHitRPC"), 0);
    EXPECT_EQ(match.guest.CallCount("TakeDmgMP"), 0);
    // A step beyond its edge the same shots hit.
    shootFrom(kOutsideSafeZone, 20);
    EXPECT_GT(match.guest.CallCount("TakeDmgMP"), 0);
    EXPECT_EQ(avatar.l_wl, 0) << "shooting a player who is not police is no crime until a kill";

    // The round ends on the clock alone, with the cash each player ends with.
    match.Require([&] { return Sees("Round over"); }, "the end screen", kRound + 40);
    EXPECT_TRUE(SeesText("Time's up!"));
    EXPECT_EQ(TextOf("Final cash"), "You end with $ 1000");
    Picture("end of the round");
}

TEST_F(SandboxPlay, PeersCannotBendTheSandboxRules)
{
    Match match(*this);
    StartRound(match);
    SandBoxPC& me = *SandBoxPC::Local();
    MPPlayerController& avatar = *match.Hub().playerAvatar;

    // The game is master: a pick-up of "cash" that names an avatar takes nothing away.
    match.guest.client.SendCall(match.guest.avatar, "OnPickUpCash", std::vector<NetValue>{avatar.pv->ViewID()},
                                RpcTarget::MasterClient);
    (void)match.Until([] { return false; }, 0.5f);
    EXPECT_TRUE(RoomService::Find(avatar.pv->ViewID())) << "only cash is destroyed";

    // A player holding up the phone is seen holding it.
    match.guest.client.SendCall(match.guest.avatar, "RPC_OpenPhone", std::vector<NetValue>{}, RpcTarget::Others);
    match.Require([&] { return Theirs(match).myPhone->IsActive(); }, "the guest's phone in hand");
    match.guest.client.SendCall(match.guest.avatar, "RPC_ClosePhone", std::vector<NetValue>{}, RpcTarget::Others);
    match.Require([&] { return !Theirs(match).myPhone->IsActive(); }, "the guest's phone put away");

    // Wanted levels stay within 0 to 5, whether raised here or sent by a peer.
    avatar.AddWantedLevel(9);
    EXPECT_EQ(avatar.l_wl, 5);
    avatar.AddWantedLevel(-4);
    EXPECT_EQ(avatar.l_wl, 1);
    avatar.AddWantedLevel(-3);
    EXPECT_EQ(avatar.l_wl, 0);
    match.guest.client.SetLocalPlayerProperties({{NetManager::kWantedLevel, 40}});
    match.Require([&] { return Theirs(match).wantedLvl != 0; }, "the guest's level");
    EXPECT_EQ(Theirs(match).wantedLvl, 5);

    // Cash changed twice before the first change comes back: the echo of the older sum does not undo the newer.
    me.AddMoney(5);
    RunFrames(1);
    me.AddMoney(7);
    bool held = true;
    (void)match.Until(
        [&] {
            held = held && me.moneh == SandBoxPC::kStartCash + 12;
            return false;
        },
        1.0f);
    EXPECT_TRUE(held);
    EXPECT_EQ(TextOf("Cash"), "$ 1012");
}

TEST_F(SandboxPlay, CashLiesAboutTheCityAndPaysForAmmunition)
{
    Match match(*this);
    StartRound(match);
    SandBoxPC& me = *SandBoxPC::Local();
    const auto cashAbout = [] { return scenes::FindAll<MPCash>(); };

    // The master drops cash at a cash point every ten seconds; walking into it pays 100 to 199.
    match.Require([&] { return !cashAbout().empty(); }, "cash in the city", 40);
    Object& cash = cashAbout().front()->Owner();
    EXPECT_TRUE(std::ranges::any_of(SandBoxManager::Instance->cashSpawnPoints, [&](const Ref<Object>& point) {
        return Distance(point->Position(), cash.Position()) < 0.1f;
    }));
    const int id = cash.Get<NetView>()->ViewID();
    match.Stand(cash.Position() + Vec3(0, 0, -4), 0);
    PictureFrom("cash", cash.Position() + Vec3(1.5f, 1.8f, -2.5f), cash.Position() + Vec3(0, 0.8f, 0));
    match.Stand(cash.Position(), 0);
    match.Require([&] { return me.moneh > SandBoxPC::kStartCash; }, "the cash picked up");
    EXPECT_GE(me.moneh, SandBoxPC::kStartCash + SandBoxPC::kCashPickUpMin);
    EXPECT_LE(me.moneh, SandBoxPC::kStartCash + SandBoxPC::kCashPickUpMax);
    match.Require([&] { return !RoomService::Find(id); }, "the cash taken away");

    // Ammunition costs 20 and may leave a player in debt; the hand is no gun to load.
    me.moneh = 10;
    MPShooter& shooter = *match.Hub().shooter;
    MPWeapon& rifle = *shooter.Current();
    const int reserve = rifle.ammo + rifle.loadedBullets;
    Press(Key::B);
    EXPECT_EQ(me.moneh, -10);
    EXPECT_EQ(rifle.ammo + rifle.loadedBullets, reserve + rifle.magSize * match.Net().GetMapAmmoMultiplier());
    Press(Key::B);
    EXPECT_EQ(me.moneh, -10) << "nothing is sold to a player with no cash";
    me.moneh = 100;
    shooter.SwitchTo(MPShooter::kSlap);
    Press(Key::B);
    EXPECT_EQ(me.moneh, 100);
}

} // namespace
} // namespace vex
