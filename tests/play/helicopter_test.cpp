/*
 * Flies the city's two helicopters by keyboard and checks lift, steering, weapons, rotor damage
 * and the freeze power against positions, velocities and health. Board walks the player in and
 * returns the controller that the rest of a scenario measures. HoverFor then holds a height while
 * other keys stay pressed, so tilting or firing can be tested without drifting up or down. Most
 * waits are tuned to delays in the game, such as the engine's spin-up or the three seconds a rotor
 * survives, so changing one can change what is being proved.
 */
#include "content/scenes/city/places.h"
#include "content/templates/aircraft/aircraft.h"
#include "content/templates/people.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/layers.h"
#include "game/player/character/player_controller.h"
#include "game/player/explosions/explode_on_collision.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/vehicles/helicopter/heli_propeller.h"
#include "game/vehicles/helicopter/heli_weapons.h"
#include "support/flying_steps.h"
#include "support/people_steps.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr Key kClimb = Key::Space;

HeliController& Helicopter(Playthrough& play, std::string_view name)
{
    return *play.Find(name).GetInChildren<HeliController>();
}

// The controller is searched for among the children of the named object, so boarding uses the name
// of the object that actually carries it.
HeliController& Board(Playthrough& play, std::string_view name)
{
    HeliController& helicopter = Helicopter(play, name);
    WalkUpAndBoard(play, helicopter.Owner().name);
    return helicopter;
}

Vec3 VelocityOf(const HeliController& helicopter)
{
    return helicopter.Get<Body>()->Velocity();
}

/// Taps the collective to keep to a height.
void HoverFor(Playthrough& play, const HeliController& helicopter, float height, float seconds)
{
    for (float time = 0.0f; time < seconds; time += Stage::kFrame) {
        // Decided afresh on every frame: below the height the key is held, at or above it the key
        // is released and the craft sinks. Other keys are left alone, which lets callers tilt or
        // fire meanwhile.
        helicopter.Position().y < height ? play.Hold(kClimb) : play.Release(kClimb);
        play.RunFrames();
    }
    play.Release(kClimb);
}

TEST_F(FlyingPlay, HelicopterLiftsOffTurnsCruisesSettlesAndIsLeft)
{
    StartInCity();
    HeliController& helicopter = Board(*this, "Tour helicopter");
    // The reference for two later checks: the craft must not move before the engine has spun up,
    // and must come back to this height after landing.
    const float parkedHeight = helicopter.Position().y;
    EXPECT_TRUE(Sees("Tilt"));
    EXPECT_FALSE(Sees("Gun") || Sees("Rockets") || Sees("Heavy weapon"));

    Hold(kClimb);
    RunFor(0.35f);
    EXPECT_NEAR(helicopter.Position().y, parkedHeight, 0.01f) << "the engine must spin up first";
    RunFor(2);
    Picture("lift-off");
    RunFor(7);
    EXPECT_GT(helicopter.Position().y, 60);

    // From east, by a right turn through south, to north-west. The camera stays behind it all the way.
    Hold(Key::E);
    // From east at 90 degrees to north-west at 315 is a turn of 225 degrees, to be finished within
    // five seconds.
    ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(YawOf(helicopter.Forward()), -45)) < 5; }, 5));
    Release(Key::E);
    Hold(Key::W);
    RunFor(6);
    EXPECT_GT(Dot(Camera::Main()->Forward(), helicopter.Forward()), 0.9f);
    EXPECT_GT(Dot(VelocityOf(helicopter), helicopter.Forward()), 22);
    EXPECT_GT(VelocityOf(helicopter).y, 0) << "it can cruise without losing height";
    EXPECT_LT(WorstJudder(*this, helicopter.Owner()), 0.02f);
    Picture("cruising");
    Release(Key::W);
    HoverFor(*this, helicopter, 80, 5);
    EXPECT_LT(Angle(helicopter.Up(), kUp), 2);

    // Pairs a key with the direction, in the helicopter's own frame, in which it has to push.
    const std::pair<Key, Vec3> tilts[] = {{Key::D, kRight}, {Key::Keypad4, -kRight}, {Key::S, -kForward}};
    for (const auto& [key, direction] : tilts) {
        Hold(key);
        HoverFor(*this, helicopter, 80, 2);
        // The velocity is turned into local axes first, because the craft now faces north-west and
        // world axes would mix sideways and forward speed.
        EXPECT_GT(Dot(helicopter.Owner().DirectionToLocal(VelocityOf(helicopter)), direction), 15) << KeyName(key);
        Release(key);
        // Four seconds without a tilt key shed the speed, so that drift from one direction is not
        // credited to the next.
        HoverFor(*this, helicopter, 80, 4);
    }

    // No key is held, so the craft sinks by itself. At about 2.5 a second, 15 units take some six
    // seconds, and the two waits add up to eight.
    helicopter.Owner().SetPosition(SpotOf(Place::Helipad).position + kUp * 15.0f);
    RunFor(2);
    EXPECT_NEAR(VelocityOf(helicopter).y, -2.5f, 0.5f) << "a gentle settle";
    RunFor(6);
    EXPECT_NEAR(helicopter.Position().y, parkedHeight, 0.05f);
    Press(Key::F);
    RunFor(4);
    EXPECT_TRUE(Hub().PlayerObject().IsActive() && !Hub().InTheCar && !Sees("Tilt"));
    EXPECT_EQ(Player().health, 100);
    EXPECT_EQ(helicopter.GetEngineForceValue(), 0);
    EXPECT_TRUE(SeesText("Fly"));
}

TEST_F(FlyingPlay, GunshipFiresEachWeaponAndStopsWhenLeft)
{
    StartOnEmptyStreet(*this);
    HeliController& helicopter = Board(*this, "Harbour gunship");
    const HeliWeapons& weapons = *helicopter.GetInChildren<HeliWeapons>();
    const Spot runway = SpotOf(Place::RunwayStart);
    helicopter.Owner().SetPose(runway.position + kUp * 8.0f, runway.Rotation());
    HoverFor(*this, helicopter, 9, 4);

    // Each victim stands where the chin gun's line comes down to chest height.
    const auto putVictim = [&] {
        const Object& gun = *weapons.WeaponsPivot[0];
        // Follows the barrel down to one unit above the street: the drop divided by the slope
        // gives the distance along it. With the gun 8 above that height and Forward().y at -0.5,
        // it is -8 / -0.5 = 16. The gun must point downwards, as a level one would divide by zero.
        const Vec3 chest = gun.Position() + gun.Forward() * ((kStreetLevel + 1 - gun.Position().y) / gun.Forward().y);
        Object& victim = NewTemplate("Victim");
        BuildBystander(victim, outfits::Gangster());
        return Clone(victim, chest - kUp, {}).Get<ManAI>();
    };
    for (const Key key : {Key::MouseLeft, Key::MouseRight, Key::R}) {
        const Ref<ManAI> victim = putVictim();
        Hold(key);
        HoverFor(*this, helicopter, 9, 1.2f);
        Picture("firing-" + std::to_string(static_cast<int>(key)));
        Release(key);
        // Gives shots already in the air time to land before the victim is judged.
        HoverFor(*this, helicopter, 9, 2);
        // A dead victim may already have been removed, so the Ref is tested before its health is
        // read.
        EXPECT_TRUE(!victim || victim->health <= 0) << KeyName(key);
    }

    // All three triggers stay down through the jump and afterwards, so only leaving the helicopter
    // can silence the weapons.
    for (const Key key : {Key::MouseLeft, Key::MouseRight, Key::R})
        Hold(key);
    RunFor(0.2f);
    Hold(Key::LeftShift);
    Press(Key::E);
    EXPECT_TRUE(Player().IsRagdoll());
    // Counted after the jump, so whatever was fired before it does not matter.
    const int ammunition = weapons.Bullets + weapons.Rockets;
    RunFor(3);
    EXPECT_EQ(weapons.Bullets + weapons.Rockets, ammunition);
    EXPECT_TRUE(scenes::FindAll<ExplodeOnCollision>().empty());
}

TEST_F(FlyingPlay, ThreeSecondsAgainstSomethingSolidTearTheRotorOff)
{
    StartInCity();
    HeliController& helicopter = Board(*this, "Tour helicopter");
    HeliPropeller& rotor = *helicopter.GetInChildren<HeliPropeller>();
    // Stands within reach of the rotor and is tall enough to stay there while the craft hovers.
    // Four seconds as a trigger exceed the three-second limit, so solidity is the only difference
    // from what follows.
    auto& post = NewObject("Post", helicopter.Position() + kRight * 3.8f).Add<BoxCollider>(Vec3{0.5f, 20, 0.5f});
    post.SetTrigger(true);
    HoverFor(*this, helicopter, 3, 4);
    EXPECT_FALSE(rotor.crashed) << "a trigger volume is only air";

    post.SetTrigger(false);
    // Short of the limit on purpose. Two contacts of 2.5 seconds would make 5 if they were added
    // up, but the second between them clears the count.
    RunFor(2.5f);
    Picture("rotor-strike");
    post.SetEnabled(false);
    RunFor(1);
    post.SetEnabled(true);
    RunFor(2.5f);
    EXPECT_FALSE(rotor.crashed) << "coming clear starts the count again";

    // Brings the second contact to 3.2 seconds, just past the limit.
    RunFor(0.7f);
    EXPECT_TRUE(rotor.crashed && Player().IsRagdoll() && !Hub().InTheCar);
    EXPECT_EQ(Player().health, 50);
    // The rotor has come off, so it no longer hangs from the helicopter.
    EXPECT_FALSE(rotor.Owner().Parent());
    EXPECT_EQ(helicopter.GetInChildren<HeliSounds>()->Get<SoundSource>()->volume, 0);
    Picture("rotor-lost");
}

TEST_F(FlyingPlay, FreezePowerSparesOnlyTheHelicopterBeingFlown)
{
    StartInCity();
    HeliController& flown = Board(*this, "Tour helicopter");
    HeliController& other = Helicopter(*this, "Harbour gunship");
    other.Owner().SetPosition(flown.Position() + kForward * 30.0f);
    // The selected character decides what X does, so this has to be set before the key is pressed.
    Hub().selectedZorp = GameManager::kVarora;
    Press(Key::X);
    EXPECT_TRUE(other.Get<Body>()->IsKinematic());
    EXPECT_FALSE(flown.Get<Body>()->IsKinematic());
}

} // namespace
} // namespace vex
