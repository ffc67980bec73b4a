#include "engine/render/camera.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "support/match_game.h"
#include "support/play_test.h"

#include <algorithm>

namespace vex {
namespace {

using namespace room_events;

constexpr int kShotgun = 5;
constexpr int kPopper = 6;
constexpr int kSniper = 4;
constexpr int kGrenade = 2;

/// Calls of `method` that the guest has seen.
int CallsSeen(const MatchGuest& guest, std::string_view method)
{
    return static_cast<int>(std::ranges::count_if(guest.seen, [&](const RoomEvent& event) {
        const auto* call = std::get_if<CallReceived>(&event);
        return call && call->call.method == method;
    }));
}

/// Damage calls on the guest's avatar by gun id.
int HitsWith(const MatchGuest& guest, int gunId)
{
    return static_cast<int>(std::ranges::count_if(guest.seen, [&](const RoomEvent& event) {
        const auto* call = std::get_if<CallReceived>(&event);
        return call && call->call.method == "TakeDmgMP" && call->call.objectId == guest.avatar &&
               std::get<int>(call->call.args[3]) == gunId;
    }));
}

TEST_F(MatchPlay, GunsSpendPelletsReloadZoomAndSlap)
{
    Match match(*this);
    match.ConnectGame(0, kFreeForAll);
    match.Net().CreateRoom();
    match.EnterMatchScene();
    match.GuestJoins();
    match.GuestArrives(kTownSquare + Vec3(0, 0, 8));
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the match");
    RunFor(0.5f);
    MPShooter& shooter = *match.Hub().shooter;
    // The loadout that the multiplayer menu would have chosen.
    ProgressManager::Instance->primaryWeapon = kShotgun;
    ProgressManager::Instance->secondaryWeapon = kPopper;
    ProgressManager::Instance->grenadeWeapon = kGrenade;
    ProgressManager::Instance->meleeWeapon = MPShooter::kSlap;
    shooter.UpdateInventory();
    const Object& me = match.Hub().playerAvatar->Owner();
    const Vec3 facing = me.Position() + Flat(match.Hub().playerAvatar->lookCamera->Forward()) * 5.0f;
    match.guest.StandAt(facing);
    const Object& theirs = *match.Hub().otherPlayers.front();
    match.Require([&] { return Distance(theirs.Position(), facing) < 0.3f; }, "the guest in the way");

    // One pull of the shotgun's trigger sends eight pellets, each a shot of its own with its bullet.
    Press(Key::Digit2);
    ASSERT_EQ(shooter.currentGun, kShotgun);
    MPWeapon& shotgun = *shooter.Guns[kShotgun];
    const int shellsBefore = shotgun.loadedBullets + shotgun.ammo;
    EXPECT_EQ(shotgun.loadedBullets, shotgun.magSize);
    const int shotsBefore = CallsSeen(match.guest, "ShootRPC");
    Press(Key::MouseLeft);
    EXPECT_EQ(shotgun.loadedBullets + shotgun.ammo, shellsBefore - 8) << "each pellet costs a bullet";
    EXPECT_TRUE(shotgun.IsReloading) << "six shells, eight pellets: the magazine ran dry";
    match.Require([&] { return CallsSeen(match.guest, "ShootRPC") >= shotsBefore + 8; }, "eight pellets");
    match.Require([&] { return HitsWith(match.guest, kShotgun) >= 4; }, "pellets in the guest");
    Picture("shotgun");
    match.Require([&] { return !shotgun.IsReloading; }, "the shotgun reloaded");
    EXPECT_EQ(shotgun.loadedBullets, shotgun.magSize);

    // The pistol fires a shot a press; R tops its magazine up from the reserve and tells the others.
    Press(Key::Digit3);
    MPWeapon& pistol = *shooter.Guns[kPopper];
    for (int shot = 0; shot < 3; ++shot) {
        Press(Key::MouseLeft);
        RunFor(pistol.timeGap + 0.1f);
    }
    EXPECT_EQ(pistol.loadedBullets, pistol.magSize - 3);
    const int reserve = pistol.ammo;
    Press(Key::R);
    EXPECT_TRUE(pistol.IsReloading);
    EXPECT_FALSE(pistol.CanShoot);
    match.Require([&] { return match.guest.GotCall("ReloadRPC"); }, "the guest hearing the reload");
    match.Require([&] { return !pistol.IsReloading; }, "the reload done");
    EXPECT_EQ(pistol.loadedBullets, pistol.magSize);
    EXPECT_EQ(pistol.ammo, reserve - 3);

    // The sniper rifle zooms by its scope while the right button is held.
    ProgressManager::Instance->primaryWeapon = kSniper;
    shooter.UpdateInventory();
    Press(Key::Digit2);
    ASSERT_EQ(shooter.currentGun, kSniper);
    const float fov = shooter.eyes->fieldOfView;
    Hold(Key::MouseRight);
    RunFrames(2);
    EXPECT_TRUE(shooter.aiming);
    RunFor(1.0f);
    EXPECT_NEAR(shooter.eyes->fieldOfView, fov / shooter.Guns[kSniper]->scopeX, 0.2f);
    Picture("scope");
    Release(Key::MouseRight);
    RunFor(1.0f);
    EXPECT_NEAR(shooter.eyes->fieldOfView, fov, 0.2f);

    // A slap reaches the guest at arm's length.
    const Vec3 close = me.Position() + Flat(match.Hub().playerAvatar->lookCamera->Forward()) * 1.5f;
    match.guest.StandAt(close);
    match.Require([&] { return Distance(theirs.Position(), close) < 0.3f; }, "the guest at arm's length");
    Press(Key::Digit1);
    ASSERT_EQ(shooter.currentGun, MPShooter::kSlap);
    Press(Key::MouseLeft);
    match.Require([&] { return HitsWith(match.guest, MPShooter::kSlap) == 1; }, "the slap");
}

} // namespace
} // namespace vex
