#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "support/match_game.h"
#include "support/play_test.h"

#include <algorithm>

namespace vex {
namespace {

constexpr int kPistol = 6;
constexpr int kLauncher = 10;
constexpr int kGrenade = 2;
constexpr int kBoogieBomb = 14;

/// What a grenade's blast deals to another avatar at `distance`: 110 at the middle, 10 at the edge.
int OpenBlastDamage(float distance)
{
    return std::max(0, static_cast<int>((distance - 10.0f) / -10.0f * 100.0f + 10.0f));
}

/// Four walls round a spot, higher than an avatar: no blast outside sees in.
Object& Hut(Vec3 at)
{
    Object& hut = NewObject("Hut", at);
    for (const float side : {-1.0f, 1.0f}) {
        hut.AddChild("Wall").Add<BoxCollider>(Vec3{3.4f, 3.5f, 0.3f}, Vec3{0, 1.75f, side * 1.5f});
        hut.AddChild("Wall").Add<BoxCollider>(Vec3{0.3f, 3.5f, 3.4f}, Vec3{side * 1.5f, 1.75f, 0});
    }
    return hut;
}

class WorldMatch {
public:
    explicit WorldMatch(Playthrough& game) : match(game)
    {
        match.StartWithGuest();
        game.RunFor(0.5f);
        ProgressManager::Instance->primaryWeapon = kLauncher;
        ProgressManager::Instance->secondaryWeapon = kPistol;
        ProgressManager::Instance->grenadeWeapon = kGrenade;
        ProgressManager::Instance->meleeWeapon = MPShooter::kSlap;
        Shooter().UpdateInventory();
    }

    MPShooter& Shooter() { return *match.Hub().shooter; }
    MPPlayerController& Me() { return *match.Hub().playerAvatar; }
    const Object& Theirs() { return *match.Hub().otherPlayers.front(); }

    void GuestAt(Vec3 at)
    {
        match.guest.StandAt(at);
        match.Require([&] { return Distance(Theirs().Position(), at) < 0.3f; }, "the guest in place");
    }

    void HealthBack()
    {
        match.Require([&] { return Me().health >= MPPlayerController::kMaxHealth; }, "health back");
    }

    /// Throws a grenade from `from` along +x and waits for its blast; returns where it went off.
    Vec3 Throw(Vec3 from)
    {
        match.Stand(from, 90);
        Me().look->SetPitchYaw(-10, 90);
        match.game.RunFrames(2);
        const int blasts = match.guest.CallCount("NetworkExplosion");
        match.game.Press(Key::MouseLeft);
        // The arm swings back first; the grenade leaves the hand as it comes forward.
        EXPECT_TRUE(match.Hub().activeGrenades.empty()) << "still in the hand";
        match.Require([&] { return match.Hub().activeGrenades.size() == 1; }, "the grenade thrown", 1.0f);
        match.Require([&] { return match.guest.CallCount("NetworkExplosion") > blasts; }, "the grenade's blast");
        return std::get<Vec3>(match.guest.LastCall("NetworkExplosion")->args[0]);
    }

    /// Holds W until `done`.
    void WalkUntil(const std::function<bool()>& done, std::string_view what)
    {
        match.game.Hold(Key::W);
        const bool ok = match.Until(done);
        match.game.Release(Key::W);
        if (!ok)
            throw std::runtime_error(fmt::format("Never: {}", what));
    }

    Match match;
};

TEST_F(MatchPlay, GrenadesHurtByCoverRocketsBurstPickupsPowerUpAndPortals)
{
    WorldMatch world(*this);
    Match& match = world.match;
    MPShooter& shooter = world.Shooter();
    const int mine = world.Me().pv->ViewID();
    const Vec3 spot = kTownSquare + Vec3(-18, 0, -2);

    // The sandbox's ammunition is sold nowhere else.
    const int reserve = shooter.Current()->ammo;
    world.Me().CollectAmmoSandBox();
    EXPECT_EQ(shooter.Current()->ammo, reserve);

    // A grenade thrown ahead goes off after its fuse and hurts the guest in the open by its distance, in the
    // grenade's name.
    Press(Key::Digit4);
    ASSERT_EQ(shooter.currentGun, kGrenade);
    world.GuestAt(spot + Vec3(8, 0, 3)); // Beside the throw, so that the grenade does not bounce off the guest.
    const int hitsBefore = match.guest.CallCount("TakeDmgMP", match.guest.avatar);
    const Vec3 blast = world.Throw(spot);
    PictureFrom("explosion", blast + Vec3(-4, 3, 7), blast + Vec3(0, 1, 0));
    match.Require([&] { return match.guest.CallCount("TakeDmgMP", match.guest.avatar) > hitsBefore; },
                  "the blast on the guest");
    const NetCall& open = *match.guest.LastCall("TakeDmgMP", match.guest.avatar);
    EXPECT_EQ(std::get<int>(open.args[3]), kGrenade);
    const int openDamage = std::get<int>(open.args[0]);
    EXPECT_NEAR(openDamage, OpenBlastDamage(Distance(blast, world.Theirs().Position())), 1);
    EXPECT_GT(openDamage, 10);
    EXPECT_TRUE(match.Hub().activeGrenades.empty());
    // A thrower nearer than the radius is hurt by its own blast too.
    match.Stand(blast + Vec3(-3, 0, 0), 90);
    match.Hub().MakeExplosion(blast, static_cast<float>(match.Hub().grenadeRadius), 1.0f, false, kGrenade);
    match.Require([&] { return match.guest.LastCall("TakeDmgMP", mine) != nullptr; }, "the thrower's own hurt");
    EXPECT_GT(std::get<int>(match.guest.LastCall("TakeDmgMP", mine)->args[0]), 0);
    world.HealthBack();

    // Behind walls beside where the same throw comes down, it deals half.
    const Vec3 inside{blast.x, spot.y, blast.z + 4};
    world.GuestAt(inside);
    Object& hut = Hut(inside);
    RunFrames(2);
    Press(Key::Digit1);
    Press(Key::Digit4);
    const int coveredBefore = match.guest.CallCount("TakeDmgMP", match.guest.avatar);
    const Vec3 second = world.Throw(spot);
    match.Require([&] { return match.guest.CallCount("TakeDmgMP", match.guest.avatar) > coveredBefore; },
                  "the blast on the guest behind walls");
    const NetCall& covered = *match.guest.LastCall("TakeDmgMP", match.guest.avatar);
    EXPECT_NEAR(std::get<int>(covered.args[0]), OpenBlastDamage(Distance(second, world.Theirs().Position())) / 2.0, 1);
    Destroy(hut);
    world.HealthBack();

    // A boogie bomb with nobody near goes off to crickets; one by the guest makes it dance. Neither hurts.
    ProgressManager::Instance->grenadeWeapon = kBoogieBomb;
    shooter.UpdateInventory();
    const int hurtBefore = match.guest.CallCount("TakeDmgMP");
    Vec3 party{};
    for (const bool guestNear : {false, true}) {
        world.GuestAt(guestNear ? Vec3{party.x, spot.y, party.z + 1.5f} : spot + Vec3(0, 0, 25));
        Press(Key::Digit1);
        Press(Key::Digit4);
        ASSERT_EQ(shooter.currentGun, kBoogieBomb);
        const int partiesBefore = match.guest.CallCount("NetworkBoogieExplosion");
        match.Stand(spot, 90);
        world.Me().look->SetPitchYaw(-10, 90);
        RunFrames(2);
        Press(Key::MouseLeft);
        match.Require([&] { return match.guest.CallCount("NetworkBoogieExplosion") > partiesBefore; }, "the party");
        party = std::get<Vec3>(match.guest.LastCall("NetworkBoogieExplosion")->args[0]);
        if (guestNear)
            PictureFrom("boogie bomb", party + Vec3(-4, 3, 6), party + Vec3(0, 1, 0));
        (void)match.Until([] { return false; }, 0.3f);
        EXPECT_EQ(match.guest.LastCall("DanceToBoogieNade", match.guest.avatar) != nullptr, guestNear);
        match.Require([&] { return !shooter.Current()->IsReloading; }, "the next boogie bomb in hand");
    }
    EXPECT_EQ(match.guest.CallCount("TakeDmgMP"), hurtBefore) << "a boogie bomb hurts nobody";

    // A rocket flies from the launcher, bursts on the guest and is gone everywhere; the guest is hurt as by gun 0.
    Press(Key::Digit2);
    ASSERT_EQ(shooter.currentGun, kLauncher);
    match.Stand(spot, 90);
    world.GuestAt(spot + Vec3(12, 0, 0));
    const auto slapsBefore =
        std::ranges::count_if(match.guest.Calls("TakeDmgMP", match.guest.avatar),
                              [](const NetCall* call) { return std::get<int>(call->args[3]) == 0; });
    Press(Key::MouseLeft);
    match.Require([&] { return match.guest.MadeObject("Rocket") != 0; }, "the rocket seen by the guest");
    const int rocket = match.guest.MadeObject("Rocket");
    Picture("rocket");
    match.Require([&] { return match.guest.SawDestroyed(rocket); }, "the rocket's burst");
    const NetCall& burnt = *match.guest.LastCall("TakeDmgMP", match.guest.avatar);
    EXPECT_EQ(std::get<int>(burnt.args[3]), 0) << "a rocket's kill shows as gun 0";
    EXPECT_GT(match.guest.CallCount("TakeDmgMP", match.guest.avatar), slapsBefore);
    EXPECT_FALSE(shooter.lastRocket);

    // A blast whose edge only grazes the top of the guest's head deals nothing, never less.
    const int grazesBefore = match.guest.CallCount("TakeDmgMP", match.guest.avatar);
    match.Hub().MakeExplosion(world.Theirs().Position() + Vec3(0, 6, 0), 5.0f, 1.0f, false,
                              MPGameManager::kNeutralBlast);
    match.Require([&] { return match.guest.CallCount("TakeDmgMP", match.guest.avatar) > grazesBefore; }, "the graze");
    const NetCall& graze = *match.guest.LastCall("TakeDmgMP", match.guest.avatar);
    EXPECT_EQ(std::get<int>(graze.args[0]), 0);
    EXPECT_EQ(std::get<int>(graze.args[3]), 0) << "a neutral blast reaches avatars as gun 0";

    // The guest drops an ammo box, as a dead player does; the first touch takes a magazine's worth, once.
    Press(Key::Digit3);
    ASSERT_EQ(shooter.currentGun, kPistol);
    MPWeapon& pistol = *shooter.Guns[kPistol];
    for (int shot = 0; shot < 3; ++shot) {
        Press(Key::MouseLeft);
        RunFor(pistol.timeGap + 0.1f);
    }
    const int bullets = pistol.loadedBullets + pistol.ammo;
    const Vec3 drop = spot + Vec3(8, 0, 0);
    world.GuestAt(drop);
    match.guest.client.SendCall(match.guest.avatar, "SpawnAmmo", std::vector<NetValue>{drop}, RpcTarget::MasterClient);
    match.Require([&] { return match.guest.MadeObject("Ammo Pick Up") != 0; }, "the ammo box");
    const int box = match.guest.MadeObject("Ammo Pick Up");
    world.GuestAt(drop + Vec3(0, 0, 20));
    match.Stand(spot, 90);
    Picture("ammo box");
    world.WalkUntil([&] { return match.guest.SawDestroyed(box); }, "the box taken");
    EXPECT_EQ(pistol.loadedBullets + pistol.ammo, bullets + pistol.magSize * match.Net().GetMapAmmoMultiplier());
    // A second claim on the same box, and one on an avatar, remove nothing.
    match.guest.client.SendCall(match.guest.avatar, "OnPickUp", std::vector<NetValue>{box}, RpcTarget::MasterClient);
    match.guest.client.SendCall(match.guest.avatar, "OnPickUp", std::vector<NetValue>{mine}, RpcTarget::MasterClient);
    (void)match.Until([] { return false; }, 0.5f);
    ASSERT_TRUE(match.Hub().playerAvatar) << "only a pickup goes";
    EXPECT_FALSE(match.guest.SawDestroyed(mine));

    // The dead take no pickups, and a box that nobody takes goes after its lifetime.
    match.guest.client.SendCall(match.guest.avatar, "SpawnAmmo", std::vector<NetValue>{drop}, RpcTarget::MasterClient);
    match.Require([&] { return match.guest.MadeObject("Ammo Pick Up") != box; }, "a second ammo box");
    const int second_box = match.guest.MadeObject("Ammo Pick Up");
    const Ref<NetView> boxView = RoomService::Find(second_box);
    ASSERT_TRUE(boxView);
    const std::vector<NetValue> lethal{200, match.guest.avatar, drop, 0, false};
    match.guest.client.SendCall(mine, "TakeDmgMP", lethal, RpcTarget::All);
    match.Require([&] { return !world.Me().IsAlive; }, "the game's avatar dead");
    const int deadBullets = pistol.loadedBullets + pistol.ammo;
    match.Stand(boxView->Position() - Vec3(0, 1, 0), 90);
    EXPECT_TRUE(boxView->Owner().IsActive()) << "the dead leave the box";
    EXPECT_EQ(pistol.loadedBullets + pistol.ammo, deadBullets);
    match.Require([&] { return match.guest.SawDestroyed(second_box); }, "the box gone after its lifetime", 30);
    match.Require([&] { return !Sees("Respawn menu") || TextOf("Respawn words") == "Respawn"; }, "the respawn button");
    if (Sees("Respawn menu"))
        Click("Respawn");
    ASSERT_TRUE(world.Me().IsAlive);
    // Every gun reloads at the respawn, but each slot counts only the loadout's gun of its class.
    RunFrames(2);
    const MPWeapon& launcher = *shooter.Guns[kLauncher];
    EXPECT_EQ(TextOf("Primary slot"), fmt::format("{}/{}", launcher.loadedBullets, launcher.ammo));
    EXPECT_EQ(TextOf("Secondary slot"), fmt::format("{}/{}", pistol.loadedBullets, pistol.ammo));
    EXPECT_EQ(TextOf("Grenade slot"),
              std::to_string(shooter.Guns[kGrenade]->loadedBullets + shooter.Guns[kGrenade]->ammo));

    // The power-up on the clock tower: the notice, then whoever walks into it fires faster and harder for ten seconds
    // under a red sky, and the others are told.
    world.Me().SpawnPowerUp();
    match.Require([&] { return match.guest.MadeObject("NaniPow") != 0; }, "the power-up");
    const int pow = match.guest.MadeObject("NaniPow");
    match.Require([&] { return SeesText("A Power up has been spawned!"); }, "the notice");
    ASSERT_TRUE(match.Hub().powUp);
    const Vec3 star = match.Hub().powUp->Position();
    PictureFrom("power-up", star + Vec3(-3, 1.5f, -4), star);
    match.Stand(Vec3(star.x, 5.6f, star.z - 3.5f), 0);
    world.WalkUntil([&] { return shooter.nani; }, "the power-up taken");
    EXPECT_EQ(TheEnvironment().skyMaterial->color, MPFxManager::kRedSky);
    EXPECT_TRUE(Sees("Power-up icon"));
    match.Require([&] { return match.guest.GotCall("Naani") && match.guest.SawDestroyed(pow); }, "the others told");
    Picture("powered up");
    // Under it, a hurt player mends fast up to half health, and then no faster than the hit allows.
    match.guest.client.SendCall(
        mine, "TakeDmgMP",
        std::vector<NetValue>{static_cast<int>(world.Me().health) - 30, match.guest.avatar, star, 0, false},
        RpcTarget::All);
    match.Require([&] { return world.Me().health < 50; }, "the power-up's owner hurt");
    const float hurt = world.Me().health;
    RunFor(0.2f);
    EXPECT_NEAR(world.Me().health, hurt + 20, 2) << "100 a second";
    RunFor(0.5f);
    EXPECT_NEAR(world.Me().health, 50, 2) << "up to half";
    match.Require([&] { return !shooter.nani; }, "the power-up over", 30);
    EXPECT_EQ(TheEnvironment().skyMaterial->color, MPFxManager::kBlueSky);
    EXPECT_FALSE(Sees("Power-up icon"));
    // A minute after one goes, the next comes.
    const float taken = GameTime();
    match.Require([&] { return match.guest.MadeObject("NaniPow") != pow; }, "the next power-up", 60);
    EXPECT_GT(GameTime() - taken, 40.0f);
    // Whoever dies with one loses it at once.
    match.Stand(Vec3(star.x, 5.6f, star.z - 3.5f), 0);
    world.WalkUntil([&] { return shooter.nani; }, "the next power-up taken");
    match.guest.client.SendCall(mine, "TakeDmgMP", std::vector<NetValue>{200, match.guest.avatar, star, 0, false},
                                RpcTarget::All);
    match.Require([&] { return !world.Me().IsAlive; }, "the powered-up player dead");
    EXPECT_FALSE(shooter.nani);
    EXPECT_EQ(TheEnvironment().skyMaterial->color, MPFxManager::kBlueSky);
    EXPECT_FALSE(Sees("Power-up icon"));
    match.Require([&] { return !Sees("Respawn menu") || TextOf("Respawn words") == "Respawn"; }, "the respawn button");
    if (Sees("Respawn menu"))
        Click("Respawn");
    ASSERT_TRUE(world.Me().IsAlive);

    // A walk into one portal comes out of the other, at the same height.
    ASSERT_TRUE(match.Hub().portal1 && match.Hub().portal2);
    const Vec3 from = match.Hub().portal1->Position();
    const Vec3 to = match.Hub().portal2->Position();
    const Vec3 approach = from + Normalized(from - to) * 4.0f;
    PictureFrom("portal", approach + Vec3(0, 1.8f, 0) + Normalized(from - to) * 2.0f, from + Vec3(0, 1.5f, 0));
    match.Stand(approach, YawOf(to - from));
    const auto near = [&](Vec3 p) { return Distance(Vec2(match.Me().x, match.Me().z), Vec2(p.x, p.z)) < 1.5f; };
    world.WalkUntil([&] { return near(to); }, "the other portal");
    RunFor(0.5f);
    EXPECT_FALSE(near(from)) << "no way straight back";
    Picture("through the portal");

    // The destination marker: the arrow floats ahead of the avatar and points at the beacon.
    MPGameManager& hub = match.Hub();
    hub.worldMarker->SetPosition(from);
    match.Stand(match.Me(), YawOf(from - match.Me()));
    hub.ActivateMarker(true);
    hub.PositionMarker();
    EXPECT_TRUE(hub.worldArrow->IsActiveSelf() && hub.worldMarker->IsActiveSelf() && hub.ShowMarker);
    EXPECT_LT(Distance(hub.worldArrow->Position(), match.Me()), 8.0f);
    EXPECT_GT(Dot(hub.worldArrow->Forward(), Normalized(from - hub.worldArrow->Position())), 0.99f);
    RunFrames(2);
    Picture("destination marker");
    hub.ActivateMarker(false);
    EXPECT_FALSE(hub.worldArrow->IsActiveSelf() || hub.ShowMarker);

    // Thrown out of a car on flat ground, the avatar tumbles, comes to rest and stands up where its body lies.
    MPPlayerController& me = world.Me();
    match.Stand(spot, 90);
    RunFor(0.5f);
    me.SpawnRagdoll(Vec3(0, 3, 6), true);
    ASSERT_TRUE(me.PlayerRagdoll->IsActiveSelf());
    RunFor(1.0f);
    PictureFrom("bail-out fall", me.PlayerRoot->Position() + Vec3(-4, 2.5f, 3), me.PlayerRoot->Position());
    match.Require([&] { return !me.PlayerRagdoll->IsActiveSelf(); }, "the stand-up", 6);
    const Vec3 restedAt = me.PlayerRoot->Position();
    EXPECT_LT(Distance(Vec2(me.Position().x, me.Position().z), Vec2(restedAt.x, restedAt.z)), 0.1f);
    EXPECT_TRUE(MPUIManager::Instance->ch_dot->Parent()->IsActiveSelf()) << "the crosshair back";
    EXPECT_TRUE(me.shooter->Owner().IsActive()) << "the gun in hand again";
    RunFor(0.5f);
    Picture("stood up");
    const Vec3 stoodAt = match.Me();
    Hold(Key::W);
    RunFor(0.5f);
    Release(Key::W);
    EXPECT_GT(Distance(match.Me(), stoodAt), 1.0f) << "and walks on";

    // Trees that a blast fells stand again a minute after each one fell.
    std::vector<Ref<Object>> trees;
    for (const Ref<Collider>& trunk : match.Hub().portal1->Root().GetAllInChildren<Collider>())
        if (const Ref<Object> tree = trunk->Owner().Parent(); tree && tree->HasTag("Tree") && trees.size() < 2)
            trees.push_back(tree);
    ASSERT_EQ(trees.size(), 2u);
    const auto fell = [&](const Object& tree) {
        match.Hub().MakeExplosion(tree.Position() + Vec3(0, 1, 0), 1.0f, 1.0f, false, kGrenade);
        return GameTime();
    };
    const float firstFell = fell(*trees[0]);
    EXPECT_FALSE(trees[0]->IsActiveSelf());
    match.Require([&] { return GameTime() > firstFell + 30; }, "half a minute");
    const float secondFell = fell(*trees[1]);
    EXPECT_FALSE(trees[1]->IsActiveSelf());
    match.Require([&] { return trees[0]->IsActiveSelf(); }, "the first tree back", 60);
    EXPECT_NEAR(GameTime(), firstFell + 60, 0.5f);
    EXPECT_FALSE(trees[1]->IsActiveSelf());
    match.Require([&] { return trees[1]->IsActiveSelf(); }, "the second tree back", 60);
    EXPECT_NEAR(GameTime(), secondFell + 60, 0.5f);
}

} // namespace
} // namespace vex
