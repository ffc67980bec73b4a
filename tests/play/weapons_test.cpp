#include "content/models/weapons/weapon_models.h"
#include "content/scenes/city/places.h"
#include "content/templates/loose_props.h"
#include "content/templates/people.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/weapons/weapon_catalogue.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/saves/bank.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/player/explosions/rocket.h"
#include "game/player/look/grabber.h"
#include "game/player/weapons/shooter.h"
#include "game/vehicles/damage/loose_parts.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr Key kFire = Key::MouseLeft;
constexpr Key kAim = Key::MouseRight;
// Waited out after a weapon comes up, so that the next press of the trigger is not lost to the
// drawing.
constexpr float kDrawTime = 0.4f;

/// Far from walls, people and traffic.
Spot Range()
{
    return SpotOf(Place::RunwayStart).Moved(kForward * 30.0f);
}

void GoToRange(Playthrough& play)
{
    play.Teleport(Range().position, Range().yaw);
}

// Measured from the fixed spot and heading of the range, not from the player, so a target stays
// put wherever the player looks or stands. Downrange(8, -3) is 8 ahead and 3 to the side.
Vec3 Downrange(float distance, float aside = 0.0f)
{
    return Range().Moved({aside, 0, distance}).position;
}

// The label belongs to whichever weapon is in hand, so this must be read after switching. It reads
// loaded/reserve, such as 6/60, or a plain word for a supply that never ends.
std::string Counter()
{
    return UIManager::Instance->bulletCountText->text;
}

// Makes picture names: "Big Whirl pickup" becomes "big-whirl-pickup".
std::string KebabCase(std::string name)
{
    for (char& letter : name)
        letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

/// Lends the weapon and leafs through the rack to it.
Weapon& TakeOut(Playthrough& play, int slot)
{
    Shooter& shooter = *play.Hub().shooter;
    shooter.Guns[slot]->IsLocked = false;
    // Bounded by the number of slots, so a weapon that never comes up fails the check below
    // instead of pressing on for good. If it is already in hand, no key is pressed.
    for (int presses = 0; shooter.currGunId != slot && presses < slot::kCount; ++presses)
        play.Press(Key::E);
    EXPECT_EQ(shooter.currGunId, slot);
    play.RunFor(kDrawTime);
    // The check above does not stop the test, so after a failure this is the weapon that happens
    // to be in hand, not the one asked for.
    return *shooter.CurrentGun;
}

/// Holds the trigger until `done`.
bool FireUntil(Playthrough& play, const std::function<bool()>& done, float seconds = 5.0f)
{
    play.Hold(kFire);
    const bool isDone = play.RunUntil(done, seconds);
    // Released whether or not the condition came true, so no later step starts with the trigger
    // down. Running on afterwards lets the game see it come up.
    play.Release(kFire);
    play.RunFrames();
    return isDone;
}

ManAI& StandSomeoneAt(Vec3 position, int health)
{
    Object& root = NewObject("Volunteer", position);
    // Switched off while the parts are built and the health is set, so the man first becomes
    // active complete and with the health the test asked for.
    root.SetActive(false);
    ManAI& man = BuildBystander(root, outfits::Shopkeeper());
    man.health = health;
    root.SetActive(true);
    return man;
}

/// A box that counts as a vehicle, through each of two colliders, and drifts across the range.
Body& LaunchDrone(Vec3 position, float speed)
{
    Object& drone = NewObject("Drone", position);
    drone.SetLayer(layer::kVehicle);
    // Both hulls carry the vehicle tag but share one body. Code that acted once for each collider,
    // rather than once for each vehicle, would treat the drone twice.
    for (const float z : {0.0f, 1.0f}) {
        Object& hull = drone.AddChild("Hull", Range().Forward() * z * 3.0f);
        hull.tag = tag::kCar;
        hull.Add<BoxCollider>(Vec3{8, 4, 2});
    }
    auto& body = drone.Add<Body>();
    // Without gravity the drone keeps its height and its speed, so a test can compare either with
    // the value it set.
    body.SetUsesGravity(false);
    body.SetVelocity(kRight * speed);
    return body;
}

void ExpectHitAndReload(Playthrough& play, Weapon& gun, const std::string& name)
{
    // A hand needs its target within reach, hence 3 rather than 9. The crate starts at rest, so a
    // speed above 5 can be taken as a hit.
    const Ref<Object> crate = NewLooseProp(LooseProp::Crate, Downrange(gun.type == WeaponType::Hand ? 3.0f : 9.0f));
    play.LookAt(crate->Position());
    EXPECT_TRUE(FireUntil(play, [&] { return crate->Get<Body>()->Speed() > 5.0f; }));
    play.Picture(KebabCase(name) + "-firing");
    Destroy(crate);
    // The rest concerns the magazine, which a hand does not fire from.
    if (gun.type == WeaponType::Hand)
        return;

    EXPECT_LT(gun.loadedBullets, gun.magSize);
    const int reserve = gun.ammo;
    // Emptying the magazine directly saves firing it off and makes the refill exactly one
    // magazine. With a magazine of 6 and a reserve of 60, the counter must end at 6/54. The
    // trigger is held again because the reload is awaited under fire: CanShoot drops while it
    // lasts and comes back when it is done.
    gun.loadedBullets = 0;
    EXPECT_TRUE(FireUntil(play, [&] { return !gun.CanShoot; }));
    EXPECT_TRUE(play.RunUntil([&] { return gun.CanShoot; }, 3));
    EXPECT_EQ(Counter(), fmt::format("{}/{}", gun.magSize, reserve - gun.magSize));
}

void ExpectLandingAndAnother(Playthrough& play, Weapon& weapon, const std::string& thrownName)
{
    play.Press(kFire);
    EXPECT_TRUE(play.RunUntil([&] { return !weapon.fakeGrenade->IsActive(); }, 1));
    const Ref<Object> thrown = play.Find(thrownName);
    EXPECT_TRUE(play.RunUntil([&] { return thrown->Position().y < kStreetLevel + 0.4f; }, 1.4f));
    EXPECT_GT(Distance(thrown->Position(), Range().position), 5.0f);
    // The whole fuse is run after the landing, so more than a fuse has passed since the throw. A
    // grenade must be gone by now, while anything else thrown must still exist.
    play.RunFor(kGrenadeFuse);
    EXPECT_EQ(!thrown, weapon.Throws() == Throwable::Grenade) << "only grenades go off";
    EXPECT_TRUE(weapon.fakeGrenade->IsActive());
}

void ExpectBurstAndAnother(Playthrough& play, Weapon& launcher)
{
    // One rocket object serves each launch: it is switched on when fired and off when it bursts.
    // Its position after that is therefore the place of the burst.
    const Object& rocket = play.Hub().shooter->rocket->Owner();
    play.LookAt(Downrange(60));
    play.Press(kFire);
    EXPECT_TRUE(rocket.IsActive());
    EXPECT_TRUE(play.RunUntil([&] { return !rocket.IsActive(); }, 3));
    EXPECT_GT(Distance(rocket.Position(), Range().position), 20.0f);
    play.RunFor(launcher.timeGap);
    EXPECT_TRUE(launcher.fakeRocket->IsActive());
}

TEST_F(OnFootPlay, EverySlotHitsOrLandsAndIsReadyAgain)
{
    StartInCity({.money = 50});
    for (int slot = 0; slot < slot::kCount; ++slot) {
        const std::string name(WeaponEntryOf(slot).name);
        SCOPED_TRACE(name);
        // Throws are made without aiming, along the heading set here, and the previous slot may
        // have turned the view.
        GoToRange(*this);
        Weapon& weapon = TakeOut(*this, slot);
        Picture(KebabCase(name));
        EXPECT_TRUE(weapon.icon->IsActive());

        if (weapon.IsThrown())
            ExpectLandingAndAnother(*this, weapon, slot == slot::kMoney ? "CMO(Clone)" : name + "(Clone)");
        else if (slot == slot::kLauncher)
            ExpectBurstAndAnother(*this, weapon);
        else
            ExpectHitAndReload(*this, weapon, name);
        EXPECT_TRUE(weapon.CanShoot);
        EXPECT_EQ(weapon.loadedBullets, weapon.magSize);
        // Asserted rather than expected, because health lost to one slot would make the check fail
        // for the slots after it too.
        ASSERT_EQ(Player().health, PlayerController::kFullHealth) << "a plain throw must not hurt the thrower";
    }
}

TEST_F(OnFootPlay, GunsAndAmmunitionAreBoughtInTheShop)
{
    StartInCity({.money = 900});
    const Spot door = SpotOf(Place::GunShop);
    Teleport(door.Moved({0, 0, -1}).position, door.yaw + 180);
    Picture("shop");
    EXPECT_EQ(TextOf("Popper label"), "SOLD");

    StandFacing("Big Whirl pickup");
    Press(Key::F);
    // 900 does not cover the price of 4000, so the label must go on showing the price instead of
    // SOLD.
    EXPECT_TRUE(SeesText("Not Enough Zorp Bucks"));
    EXPECT_EQ(TextOf("Big Whirl label"), "4000$");

    StandFacing("Shotgun pickup");
    Picture("on-offer");
    Press(Key::F);
    EXPECT_EQ(TextOf("Shotgun label"), "SOLD");
    // The shotgun takes 500 of the 900. The boxes bought below take another 150 in all, which
    // leaves the 250 checked at the end.
    EXPECT_EQ(Bank::Instance->MyMoney, 400);
    Press(Key::Q);
    EXPECT_EQ(Counter(), "6/60") << "drawing it for the first time loads one magazine, not two";

    StandFacing("Ammo box");
    Picture("counter");
    Press(Key::F);
    EXPECT_EQ(Counter(), "6/90");

    TakeOut(*this, slot::kGrenade);
    Press(Key::F);
    EXPECT_EQ(Counter(), "1/5") << "bullets are no use to a grenade";
    StandFacing("Grenades box");
    Press(Key::F);
    EXPECT_EQ(Counter(), "1/8");
    EXPECT_EQ(Bank::Instance->MyMoney, 250);
}

TEST_F(OnFootPlay, AnAdvertLendsAGun)
{
    // With nothing in the bank the gun can only come from the advert.
    StartInCity({.money = 0});
    StandFacing("Chatterbox pickup");
    EXPECT_EQ(TextOf("Gun price"), "900$");
    Press(Key::V);
    EXPECT_TRUE(RunUntil([&] { return Hub().shooter->currGunId == slot::kAssaultRifle; }));
    RunFor(kDrawTime);
    EXPECT_TRUE(FireUntil(*this, [] { return Counter() == "27/240"; }));
    // A lent gun is not a sold one: the label keeps its price, and the pickup still offers the
    // purchase.
    EXPECT_EQ(TextOf("Chatterbox label"), "900$");
    LookAt(Find("Chatterbox pickup").Position());
    EXPECT_TRUE(Sees("Buy gun"));
    EXPECT_FALSE(Sees("Gun price"));
}

TEST_F(OnFootPlay, EachShotTellsWhatItHit)
{
    StartInCity();
    GoToRange(*this);
    // Almost no spread, so the shot lands where the view points and the bullet hole can be looked
    // for within 0.3 of the target.
    TakeOut(*this, slot::kPistol).spread = 0.0001f;
    const ManAI& man = StandSomeoneAt(Downrange(8, -3), 1000);
    const Spot parking = Range().Moved({4, kVehicleRideHeight, 12}, 90);
    const VehicleParent& car =
        *Clone(*Hub().garageCars[vehicle_id::kSaloon], parking.position, parking.Rotation()).Get<VehicleParent>();
    const auto crosshairAfterShotAt = [&](Vec3 target) {
        LookAt(target);
        // This pause has to outlast the colour of the previous shot, or the white expected for the
        // ground would still show the car's. The two frames after the press are few, so that the
        // colour is read before it fades.
        RunFor(0.5f);
        Press(kFire);
        RunFrames(2);
        return UIManager::Instance->crosshairs[0]->color;
    };

    EXPECT_EQ(crosshairAfterShotAt(man.Position() + kUp), (Color{1, 0, 0}));
    EXPECT_LT(man.health, 1000);
    EXPECT_EQ(crosshairAfterShotAt(car.Position()), (Color{1, 0.686f, 0}));
    EXPECT_LT(car.carHealth, 1000);

    const Vec3 ground = Downrange(5, 1);
    EXPECT_EQ(crosshairAfterShotAt(ground), kWhite) << "the ground feels nothing";
    EXPECT_LT(Distance(Find(Hub().bulletMark->name + "(Clone)").Position(), ground), 0.3f);
    Picture("bullet-hole");
}

TEST_F(OnFootPlay, AimingZoomsAndAScopeZoomsFurther)
{
    StartInCity();
    const Camera& camera = *Player().fpsCam;
    TakeOut(*this, slot::kAssaultRifle);
    // Aiming is a toggle: one press raises the sights and the next lowers them, so each press here
    // needs its partner before the weapon is changed.
    Press(kAim);
    RunFor(0.5f);
    Picture("sights");
    const float throughSights = camera.fieldOfView;
    EXPECT_LT(throughSights, 50.0f);
    Press(kAim);

    TakeOut(*this, slot::kSniperRifle);
    Press(kAim);
    RunFor(0.5f);
    Picture("scope");
    EXPECT_LT(camera.fieldOfView, throughSights / 2);
    EXPECT_TRUE(UIManager::Instance->ch_zoom->IsActive());
    Press(kAim);
    RunFor(0.5f);
    // Allows only rounding error, so the view must arrive at its normal width and not just come
    // near it.
    EXPECT_FLOAT_EQ(camera.fieldOfView, PlayerController::kFieldOfView);
}

TEST_F(OnFootPlay, DamageDependsOnHeightAndDistanceAndNeverHeals)
{
    // More than the hardest shot in the table takes, so the man survives and the exact loss can be
    // measured.
    constexpr int kHealth = 1000;
    const struct {
        int slot;
        float distance;
        float height;
        // Raising the aim from 1.1 to 1.75 doubles the revolver's 60 to 120. The shotgun falls
        // from 110 at 3 to 69 at 10.2, about 5.7 a unit. Carried on at that rate it would pass
        // zero near 22, so at 29 an unlimited fall would add health; the expected loss is 0.
        int damage;
    } shots[] = {
        {slot::kHand, 2, 1.1f, 20},         {slot::kRevolver, 8, 1.1f, 60},        {slot::kRevolver, 8, 1.75f, 120},
        {slot::kPumpShotgun, 3, 1.1f, 110}, {slot::kPumpShotgun, 10.2f, 1.1f, 69}, {slot::kPumpShotgun, 29, 1.1f, 0},
    };
    StartInCity();
    for (const auto& [slot, distance, height, damage] : shots) {
        SCOPED_TRACE(fmt::format("slot {} at {}", slot, distance));
        GoToRange(*this);
        TakeOut(*this, slot).spread = 0.0001f;
        const Ref<ManAI> man = StandSomeoneAt(Downrange(distance), kHealth);
        LookAt(man->Position() + kUp * height);
        Press(kFire);
        RunFor(0.2f);
        EXPECT_EQ(kHealth - man->health, damage);
        // A man left at 3 would stand in the way of the next shot, at 10.2.
        Destroy(man->Owner());
    }
}

TEST_F(OnFootPlay, NothingFiresOrSwitchesWhileTimeIsStopped)
{
    StartInCity();
    TakeOut(*this, slot::kPistol);
    const std::string full = Counter();
    const Quat view = Player().fpsCam->Rotation();
    Press(Key::Escape);
    // The trigger and the rack key are both tried during the pause, and the checks below compare
    // with what was noted before it.
    HoldFor(kFire, 0.5f);
    Press(Key::E);
    EXPECT_EQ(Hub().shooter->currGunId, slot::kPistol);
    EXPECT_EQ(Counter(), full);
    EXPECT_EQ(Player().fpsCam->Rotation(), view) << "the view holds still";
    EXPECT_GT(Player().fpsCam->blur, 0.9f);
}

TEST_F(OnFootPlay, AnEmptyGunFiresNothingAndStaysReady)
{
    StartInCity();
    GoToRange(*this);
    Weapon& pistol = TakeOut(*this, slot::kPistol);
    pistol.ammo = 0;
    // Long enough to fire off what was loaded. With no reserve behind it the counter has to stop
    // at 0/0.
    HoldFor(kFire, 5);
    EXPECT_EQ(Counter(), "0/0");
    EXPECT_TRUE(pistol.CanShoot) << "no reload starts with nothing to load";

    Hold(kFire);
    bool flashed = false;
    // The flash is short, so the muzzle is looked at again and again while the trigger is down,
    // not once at the end.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        flashed = flashed || pistol.muzzle->IsActive();
    }
    Release(kFire);
    EXPECT_FALSE(flashed);
    EXPECT_EQ(Counter(), "0/0");
}

TEST_F(OnFootPlay, MoneyLastsAsLongAsTheBankAndGrenadesOutlastIt)
{
    StartInCity({.money = 10});
    GoToRange(*this);
    const Weapon& money = TakeOut(*this, slot::kMoney);
    HoldFor(kFire, 5);
    Picture("money");
    EXPECT_EQ(Bank::Instance->MyMoney, 0);
    EXPECT_FALSE(money.fakeGrenade->IsActive());
    for (const int slot : {slot::kGrenade, slot::kSnowball})
        EXPECT_TRUE(TakeOut(*this, slot).fakeGrenade->IsActive());
    // Reads the snowball's counter, because that slot comes last in the list above.
    EXPECT_EQ(Counter(), "unlimited!");
}

TEST_F(OnFootPlay, GrenadesThrownInTurnGoOffInTurn)
{
    StartInCity();
    GoToRange(*this);
    TakeOut(*this, slot::kGrenade);
    std::vector<std::pair<Ref<Object>, float>> throws; // and when
    // Called as the condition of the wait below, so each grenade is timed when it is first seen.
    // One already in the list is skipped and keeps its first time.
    const auto watch = [&] {
        for (const Ref<Object>& grenade : Hub().activeGrenades) {
            if (std::ranges::find(throws, grenade, &std::pair<Ref<Object>, float>::first) == throws.end())
                throws.emplace_back(grenade, GameTime());
        }
        return throws.size();
    };
    Hold(kFire);
    ASSERT_TRUE(RunUntil([&] { return watch() == 2; }, 3));
    Release(kFire);
    EXPECT_NEAR(throws[1].second - throws[0].second, Hub().shooter->CurrentGun->timeGap, 0.05f);

    for (const auto& [grenade, thrown] : throws) {
        ASSERT_TRUE(RunUntil([&grenade = grenade] { return !grenade; }, 3));
        // Each is measured from its own throw. If both went off together, the second would show a
        // fuse shorter by the gap between the throws and fail.
        EXPECT_NEAR(GameTime() - thrown, kGrenadeFuse, 0.05f);
    }
}

TEST_F(OnFootPlay, ARocketScattersTheCratesAndFliesAfreshNextTime)
{
    StartInCity();
    GoToRange(*this);
    const Weapon& launcher = TakeOut(*this, slot::kLauncher);
    std::vector<Ref<Object>> crates;
    // Ten crates in five stacks of two, each starting less than 5 from the middle, so the distance
    // checked at the end proves that each one was thrown.
    for (const float aside : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        for (const float level : {0.0f, 1.0f})
            crates.emplace_back(NewLooseProp(LooseProp::Crate, Downrange(22, aside) + kUp * level * kCrateSize));
    }
    LookAt(Downrange(22) + kUp);
    const int rockets = launcher.ammo;
    const Object& rocket = Hub().shooter->rocket->Owner();
    Press(kFire);
    RunFor(0.3f);
    Picture("rocket");
    ASSERT_TRUE(RunUntil([&] { return !rocket.IsActive(); }, 2));
    RunFor(0.15f);
    Picture("explosion");

    // Drawn again before its own timer has loaded it.
    Press(Key::E);
    // Q steps back from where E went, so the launcher is in hand again.
    Press(Key::Q);
    RunFor(2);
    // Drawing the launcher and its own timer can both load it, yet only one rocket may leave the
    // reserve. A reserve of 5 must read 1/4.
    EXPECT_EQ(Counter(), fmt::format("1/{}", rockets - 1));
    for (const Ref<Object>& crate : crates)
        EXPECT_GT(Distance(crate->Position(), Downrange(22)), 5.0f);

    // The first flight's motor would have cut out two seconds into this one.
    LookAt(Downrange(100) + kUp * 60.0f);
    Press(kFire);
    // The aim is high so that the rocket meets nothing: at 40 a second it covers about 180 in this
    // time.
    RunFor(4.5f);
    EXPECT_NEAR(rocket.Get<Body>()->Speed(), 40.0f, 0.1f);
}

/// The one thing with `tag` that stands within a few units of `place`.
Ref<Object> TaggedNear(std::string_view tag, Vec3 place)
{
    std::vector<Ref<Object>> found = scenes::FindAllTagged(tag);
    std::erase_if(found, [&](const Ref<Object>& thing) { return Distance(thing->Position(), place) > 4; });
    EXPECT_EQ(found.size(), 1) << tag;
    // Null when nothing is near, and the first when there are several. The count check does not
    // stop the test, so the caller has to check the result before using it.
    return found.empty() ? nullptr : found.front();
}

/// Fires at `target` from 20 away, and waits to see it go.
bool BlowUp(Playthrough& play, const Ref<Object>& target)
{
    play.Teleport(target->Position() - kForward * 20.0f, 0);
    play.RunFor(0.5f);
    play.LookAt(target->Position() + kUp);
    play.Picture(KebabCase(target->name));
    play.Press(kFire);
    // Waits for the target to be switched off, not destroyed, as its name is still needed for the
    // second picture.
    const bool isDown = play.RunUntil([&] { return !target->IsActiveSelf(); }, 2);
    play.RunFor(0.2f);
    play.Picture(KebabCase(target->name) + "-down");
    return isDown;
}

TEST_F(OnFootPlay, RocketsFlattenAFenceAndFellATree)
{
    StartInCity();
    const Vec3 pitch = SpotOf(Place::FootballPitch).position;
    const Ref<Object> fence = TaggedNear(tag::kFence, pitch + Vec3{31, 0, 14}); // round the basketball court
    const Ref<Object> tree = TaggedNear(tag::kTree, pitch + Vec3{23, 0, -23});
    ASSERT_TRUE(fence && tree);
    TakeOut(*this, slot::kLauncher);
    EXPECT_TRUE(BlowUp(*this, fence));
    EXPECT_TRUE(BlowUp(*this, tree));
}

TEST_F(OnFootPlay, ALockedRocketFollowsItsTarget)
{
    StartInCity();
    GoToRange(*this);
    TakeOut(*this, slot::kLauncher);
    Body& drone = LaunchDrone(Downrange(120) + kUp * 20.0f, 0);
    LookAt(drone.Position());
    const Shooter& shooter = *Hub().shooter;
    ASSERT_TRUE(RunUntil([&] { return bool(shooter.rocketTarget); }, 2));

    Press(kFire);
    // The drone stands still until the rocket is away, since the lock has to be held at launch.
    // After that it moves 20 a second while the view stays where it was, so even a one-second
    // flight takes it well beyond the 8 allowed for a rocket that did not follow.
    drone.SetVelocity(kRight * 20.0f);
    ASSERT_TRUE(RunUntil([&] { return !shooter.rocket->Owner().IsActive(); }, 3));
    EXPECT_LT(Distance(shooter.rocket->Position(), drone.Position()), 8.0f);
    EXPECT_FALSE(shooter.rocketTarget) << "the lock is lost once the target has left the sights";
}

TEST_F(OnFootPlay, AFrozenVehicleCarriesOnAtItsOldSpeed)
{
    StartInCity();
    GoToRange(*this);
    Hub().selectedZorp = GameManager::kVarora;
    FxManager::Instance->powerTimer = 100;
    const Body& drone = LaunchDrone(Downrange(30) + kUp * 10.0f, 7);
    // The first press freezes and the second thaws. Were the drone frozen once for each of its two
    // colliders, the second time would note a speed of 0 as the old one, and 7 would not come
    // back.
    Press(Key::X);
    EXPECT_EQ(drone.Speed(), 0.0f);
    Press(Key::X);
    EXPECT_NEAR(drone.Speed(), 7.0f, 0.01f);
}

TEST_F(OnFootPlay, ABoogieBombStartsADanceAndASnowballStings)
{
    constexpr int kHealth = 100;
    StartInCity();
    GoToRange(*this);
    const ManAI& man = StandSomeoneAt(Downrange(9, 2), kHealth);
    TakeOut(*this, slot::kBoogieBomb);
    Press(kFire);
    RunFor(kBoogieFuse + 0.6f);
    Picture("boogie");
    EXPECT_TRUE(man.anim->StateName().starts_with("Boogie"));
    // The dance bomb must do no harm, which also leaves the health full for the snowball check
    // that follows.
    EXPECT_EQ(man.health, kHealth);

    TakeOut(*this, slot::kSnowball);
    LookAt(man.Position() + kUp);
    Press(kFire);
    EXPECT_TRUE(RunUntil([&] { return man.health < kHealth; }, 2));
}

TEST_F(OnFootPlay, ASnowballLeftBehindIsStillASnowballWhenItsTurnComesAgain)
{
    StartInCity();
    GoToRange(*this);
    TakeOut(*this, slot::kSnowball);
    Press(kFire);
    ASSERT_TRUE(RunUntil([] { return bool(scenes::Find("Snowball(Clone)")); }, 1));
    const Ref<Object> snowball = scenes::Find("Snowball(Clone)");
    // It has to lie still before the player is placed two units short of it, or it would have
    // moved out of reach.
    ASSERT_TRUE(RunUntil([&] { return snowball->Get<Body>()->Speed() < 0.01f; }, 15));

    // Picked up and dropped, then left far behind, it settles for good and loses its body.
    TakeOut(*this, slot::kHand);
    Teleport(snowball->Position() - Range().Forward() * 2.0f, Range().yaw);
    LookAt(snowball->Position());
    RunFor(0.3f);
    Press(Key::F);
    ASSERT_TRUE(Hub().player->gb->IsGrabbing);
    RunFor(0.3f);
    Press(Key::F);
    Teleport(SpotOf(Place::Plaza).position);
    RunFor(10);
    ASSERT_FALSE(snowball->Get<Body>());

    GoToRange(*this);
    TakeOut(*this, slot::kSnowball);
    Hold(kFire);
    // The same object must come round again as the throwing goes on, and it needs a body once more
    // to fly. The distance checked afterwards shows that it left the hand.
    ASSERT_TRUE(RunUntil([&] { return bool(snowball->Get<Body>()); }, 40)) << "it is thrown again";
    Release(kFire);
    RunFor(0.5f);
    EXPECT_GT(Distance(snowball->Position(), Player().Position()), 3.0f);
}

TEST_F(OnFootPlay, GlassBreaksDoorsOpenAndTheFenceBites)
{
    StartInCity();
    TakeOut(*this, slot::kPistol);
    StandFacing(named::kGlass, 6);
    Press(kFire);
    RunFor(0.2f);
    Picture("glass");
    EXPECT_TRUE(Find(named::kGlass).Get<ShatterPart>()->shattered);

    const Spot home = SpotOf(Place::FirstHome);
    Teleport(home.Moved(kForward * 3.5f).position, home.yaw + 180);
    Picture("door");
    Press(Key::F);
    RunFor(2);
    // From 3.5 in front of the home to 2.5 behind its front: a straight walk of 6 through the
    // doorway, begun only after the door has had time to swing.
    WalkTo(home.Moved(kForward * -2.5f).position);

    StandFacing(named::kElectricFence, 6);
    Picture("fence");
    // Heads for the fence itself with an arrival distance of only 0.1, so the player walks right
    // up against it.
    WalkTo(Find(named::kElectricFence).Position(), 0.1f);
    EXPECT_TRUE(Player().IsRagdoll());
}

} // namespace
} // namespace vex
