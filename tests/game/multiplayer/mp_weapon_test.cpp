/*
 * Tests the guns and the shooter that fires them, with no player or match around them. AddGun sets
 * up a gun and appends it to the shooter's list, so indices such as currentGun follow the order of
 * the calls. Trigger then steps the shooter frame by frame and counts shots, while the magazine
 * tests call the gun directly.
 */
#include "game/multiplayer/weapons/mp_weapon.h"
#include "support/engine_test.h"

namespace vex {
namespace {

struct MPWeaponTest : EngineTest {
    MPWeaponTest()
    {
        scenes::Register(0, [] {});
        scenes::Load(0);
        RunFrames();
        shooter = NewObject("Rack").Add<MPShooter>();
        RunFrames();
    }

    MPWeapon& AddGun(WeaponType type, float timeGap, int damage, int magSize, int reserve, int rays = 1)
    {
        MPWeapon& gun = shooter->Owner().AddChild("Gun").Add<MPWeapon>();
        gun.type = type;
        gun.timeGap = timeGap;
        gun.gunDamage = damage;
        gun.magSize = magSize;
        gun.ammo_at_start = reserve;
        gun.raysPerBullet = rays;
        // Comes after magSize and ammo_at_start are set, because the first magazine is filled from
        // them.
        gun.ResetAmmo();
        shooter->Guns.emplace_back(gun);
        return gun;
    }

    /// Holds or releases the trigger for `seconds` of frames; the shots fired meanwhile.
    int Trigger(bool held, float seconds)
    {
        const int before = shooter->shotsFired;
        shooter->shoot = held;
        for (float t = 0; t < seconds; t += kFrame) {
            shooter->Gun(kFrame);
            RunFrames();
        }
        // The trigger is let go without another call to Gun here, so a release that must last
        // needs its own Trigger(false, ...).
        shooter->shoot = false;
        return shooter->shotsFired - before;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    Ref<MPShooter> shooter;
};

TEST_F(MPWeaponTest, DamageFallsInAStraightLineBeyondTheFullDamageRange)
{
    MPWeapon& gun = AddGun(WeaponType::Rifle, 0.1f, 20, 6, 100);
    gun.range = 100;
    gun.minDamage = 10;
    gun.fullDamageRangePercentage = 0.3f;
    // Full damage holds up to 30, which is 0.3 of the range, then drops by 10 over the remaining
    // 70. At 50 that is 20 - 10 * 20 / 70 = 17.1, cut to 17. Past the range it is 0, not
    // minDamage.
    const std::vector<std::pair<float, int>> cases{{0, 20}, {30, 20}, {50, 17}, {65, 15}, {100, 10}, {400, 0}};
    for (const auto& [distance, damage] : cases)
        EXPECT_EQ(gun.GetDamageOverDistance(distance), damage) << distance;
}

TEST_F(MPWeaponTest, AMagazineFillsFromTheReserveAndAnEmptyReserveLoadsNothing)
{
    MPWeapon& gun = AddGun(WeaponType::Pistol, 0.2f, 20, 6, 9);
    // The starting reserve of 9 includes the first magazine: 6 are loaded and 3 remain.
    EXPECT_EQ(gun.BulletCounterText(), "6/3");
    gun.loadedBullets = 5;
    gun.Reload();
    EXPECT_TRUE(gun.IsReloading);
    EXPECT_FALSE(gun.CanShoot);
    gun.LoadMagazine(); // The reload clip's last event.
    EXPECT_FALSE(gun.IsReloading);
    // One bullet was short, so just one leaves the reserve.
    EXPECT_EQ(gun.BulletCounterText(), "6/2");

    gun.loadedBullets = 1;
    gun.ammo = 0;
    gun.Reload();
    EXPECT_FALSE(gun.IsReloading) << "nothing to load";
    EXPECT_TRUE(gun.CanShoot);

    // The last bullet of a magazine starts the reload by itself.
    gun.ammo = 4;
    gun.UseBullet(false);
    EXPECT_TRUE(gun.IsReloading);
    gun.LoadMagazine();
    // The reserve held 4, fewer than the 6 that fit, so all of them go in.
    EXPECT_EQ(gun.BulletCounterText(), "4/0");
}

TEST_F(MPWeaponTest, APistolFiresOncePerPressAndEachPelletIsAShotWithItsBullet)
{
    MPWeapon& pistol = AddGun(WeaponType::Pistol, 0.3f, 20, 12, 12);
    MPWeapon& shotgun = AddGun(WeaponType::ShotGun, 0.8f, 14, 20, 20, 8);
    shooter->currentGun = 0;
    EXPECT_EQ(Trigger(true, 1.0f), 1) << "held down";
    EXPECT_EQ(Trigger(true, 0.1f), 0) << "pressed again too soon";
    Trigger(false, pistol.timeGap + 0.05f);
    EXPECT_EQ(Trigger(true, 0.05f), 1) << "after a release of the gap";
    EXPECT_EQ(pistol.loadedBullets, 10);

    shooter->currentGun = 1;
    // Skips the wait between shots, which would otherwise carry over from the pistol.
    shooter->timer = MPShooter::kReady;
    EXPECT_EQ(Trigger(true, 0.05f), 8);
    EXPECT_EQ(shotgun.loadedBullets, 12) << "each pellet costs a bullet";
}

TEST_F(MPWeaponTest, ThePowerUpSpeedsAndStrengthensTheLoadoutForTenSecondsAndSpendsNoBullets)
{
    MPWeapon& primary = AddGun(WeaponType::Rifle, 0.3f, 20, 30, 30);
    MPWeapon& secondary = AddGun(WeaponType::Pistol, 0.3f, 25, 12, 12);
    shooter->pGun = 0;
    shooter->sGun = 1;
    shooter->ActivatePow();
    // A second activation must not stack: the secondary's damage goes from 25 to 100 once, and its
    // gap from 0.3 to a third. The primary gets twice the damage and two thirds of the gap.
    shooter->ActivatePow();
    EXPECT_EQ(secondary.gunDamage, 100);
    EXPECT_NEAR(secondary.timeGap, 0.1f, 1e-5f);
    EXPECT_EQ(primary.gunDamage, 40);
    EXPECT_NEAR(primary.timeGap, 0.2f, 1e-5f);
    shooter->currentGun = 1;
    shooter->timer = MPShooter::kReady;
    EXPECT_EQ(Trigger(true, 0.05f), 1);
    EXPECT_EQ(secondary.loadedBullets, 12) << "no bullets while it lasts";

    // Trigger has already used a few frames, so this full wait ends after the power-up does.
    RunFor(MPShooter::kPowTime);
    EXPECT_FALSE(shooter->nani);
    EXPECT_EQ(secondary.gunDamage, 25);
    EXPECT_NEAR(secondary.timeGap, 0.3f, 1e-5f);
    EXPECT_EQ(primary.gunDamage, 20);
    EXPECT_NEAR(primary.timeGap, 0.3f, 1e-5f);
}

} // namespace
} // namespace vex
