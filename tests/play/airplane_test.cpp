/*
 * Flies airplanes by keyboard, from boarding to landing, wreck or ejection, and checks attitude,
 * weapons, damage and cameras. Board walks the player into the cockpit, TakeOff and FlyUntil work
 * the keys towards a wanted pitch and bank, and Put skips tedious stretches by moving the
 * airplane. The model is built back to front: Forward() points out of the tail, so the nose is
 * -Forward(), and many signs below follow from that. FlyUntil releases the stick keys at its end,
 * while throttle and rudder keys are held and released by the tests themselves.
 */
#include "content/scenes/city/places.h"
#include "content/templates/aircraft/aircraft.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/explosions/explode_on_collision.h"
#include "game/vehicles/airplane/airplane_controls.h"
#include "game/vehicles/airplane/plane_parts.h"
#include "game/vehicles/vehicle_ids.h"
#include "support/flying_steps.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr Key kNoseUp = Key::S;
constexpr Key kNoseDown = Key::W;
constexpr Key kFire = Key::MouseLeft;

AirplaneControls& Board(Playthrough& play, std::string_view name)
{
    WalkUpAndBoard(play, name);
    return *play.Find(name).Get<AirplaneControls>();
}

float Pitch(const AirplaneControls& plane)
{
    // Brings the angle into the range around zero, so 350 reads as -10. Positive is nose-up: the
    // tests climb at 25 and dive at -40.
    return DeltaAngle(0, plane.Owner().EulerAngles().x);
}

float Bank(const AirplaneControls& plane)
{
    // Positive is a bank to the right, the side that Key::D rolls towards.
    return DeltaAngle(0, plane.Owner().EulerAngles().z);
}

/// Works the stick to hold an attitude until `isDone`.
bool FlyUntil(Playthrough& play, const AirplaneControls& plane, float pitch, float bank,
              const std::function<bool()>& isDone, float seconds = 20.0f)
{
    // How far the turn already under way is looked ahead. Wanting 25 with the pitch at 20 and
    // currentElevatorRotation at 25, the error is 25 - 20 - 25 * 0.2 = 0, so the stick is let go
    // early and the nose does not swing past its mark.
    constexpr float kAnticipation = 0.2f;
    // The steering sits inside the condition, so the stick is corrected each time the condition is
    // polled.
    const bool wasDone = play.RunUntil(
        [&] {
            Nudge(play, pitch - Pitch(plane) - plane.currentElevatorRotation * kAnticipation, kNoseUp, kNoseDown);
            Nudge(play, bank - Bank(plane) - plane.currentAileronRotation * kAnticipation, Key::D, Key::A);
            return isDone();
        },
        seconds);
    // Released on success and on timeout alike; a key left down would go on steering in the next
    // step.
    for (const Key key : {kNoseUp, kNoseDown, Key::D, Key::A})
        play.Release(key);
    return wasDone;
}

void FlyFor(Playthrough& play, const AirplaneControls& plane, float pitch, float bank, float seconds)
{
    // The condition never holds, so this lasts the full time, and the false that comes back is no
    // failure.
    FlyUntil(
        play, plane, pitch, bank, [] { return false; }, seconds);
}

/// Skips the taxiing or the flying that leads to a place.
void Put(AirplaneControls& plane, const Spot& spot, float altitude = 0.0f)
{
    // Half a turn is added because the tail is the model's forward side; this way the nose looks
    // along the spot. The gear height keeps the wheels on the ground when altitude is 0.
    const Spot root = spot.Moved(kUp * (kGearHeight + altitude), 180);
    plane.Owner().SetPose(root.position, root.Rotation());
}

void TakeOff(Playthrough& play, AirplaneControls& plane, float height)
{
    play.HoldFor(Key::Space, 2.5f);
    // Throttle alone does not lift it, so the nose is pulled up to 25 degrees until the height is
    // reached.
    ASSERT_TRUE(FlyUntil(play, plane, 25, 0, [&] { return plane.Position().y > height; }));
    FlyFor(play, plane, 0, 0, 2);
}

int ProjectilesInFlight()
{
    // Counts active projectiles only. The rocket test asks for inactive ones as well to see the
    // whole pool.
    return static_cast<int>(scenes::FindAll<ExplodeOnCollision>().size());
}

TEST_F(FlyingPlay, AirplaneTakesOffCirclesFiresLandsAndIsLeft)
{
    StartInCity();
    const Ref<Body> parked = Find("Gun airplane").Get<Body>();
    EXPECT_TRUE(RunUntil([&] { return parked->IsSleeping(); }, 3)) << "a parked airplane rests";
    AirplaneControls& plane = Board(*this, "Gun airplane");
    EXPECT_TRUE(plane.grounded && Sees("Throttle") && Sees("Fire") && plane.pilot->IsActive());
    Picture("on-the-stand");

    Put(plane, SpotOf(Place::RunwayStart));
    HoldFor(Key::Space, 3.0f);
    // Faster than take-off speed and still on the ground, so speed by itself must not lift it.
    EXPECT_GT(plane.currentSpeed, plane.takeOffSpeed);
    EXPECT_TRUE(plane.grounded) << "it waits for the stick";
    ASSERT_TRUE(FlyUntil(*this, plane, 25, 0, [&] { return plane.Position().y > 8; }));
    Picture("take-off");
    ASSERT_TRUE(FlyUntil(*this, plane, 25, 0, [&] { return plane.Position().y > 60; }));

    // From south, by a right turn, to north.
    Hold(Key::E);
    FlyFor(*this, plane, 0, 40, 2);
    EXPECT_GT(plane.Forward().x, 0.5f) << "its tail points east";
    Picture("banking");
    // 0.95 is the cosine of about 18 degrees, so the turn ends once the nose is roughly that close
    // to north.
    ASSERT_TRUE(FlyUntil(*this, plane, 0, 40, [&] { return -plane.Forward().z > 0.95f; }));
    Release(Key::E);
    FlyFor(*this, plane, 0, 0, 7);
    Picture("over-the-city");

    // The nose goes down first so that the shots meet the ground soon; the check for none in
    // flight depends on it.
    FlyFor(*this, plane, -20, 0, 1);
    Hold(kFire);
    RunFor(0.6f);
    EXPECT_GT(ProjectilesInFlight(), 1);
    Picture("strafing");
    Release(kFire);
    FlyFor(*this, plane, 0, 0, 1.5f);
    EXPECT_EQ(ProjectilesInFlight(), 0) << "all have burst on the ground";

    Put(plane, SpotOf(Place::RunwayStart), 12);
    Hold(Key::LeftCtrl);
    // A shallow descent of 8 degrees lands without damage, unlike the 40 degrees of the steep
    // touchdown below.
    ASSERT_TRUE(FlyUntil(*this, plane, -8, 0, [&] { return plane.grounded; }));
    ASSERT_TRUE(RunUntil([&] { return plane.currentSpeed < 0.5f; }, 15));
    EXPECT_FALSE(Logged("Crashed!"));
    EXPECT_EQ(plane.health, 100);

    // The trigger is still down when the pilot leaves, so the guns have to stop without a key
    // being released.
    Hold(kFire);
    RunFrames(2);
    Press(Key::F);
    RunFor(3);
    EXPECT_LE(ProjectilesInFlight(), 1) << "the guns stop with the pilot gone";
    EXPECT_TRUE(Hub().PlayerObject().IsActive() && !Hub().InTheCar && !Sees("Throttle"));
    EXPECT_EQ(Player().health, 100);
    EXPECT_EQ(Camera::Main(), &*Player().fpsCam);
    const Ref<Body> body = plane.Get<Body>();
    EXPECT_TRUE(RunUntil([&] { return body->IsSleeping(); }, 15)) << "left on the runway, it comes to rest";
}

TEST_F(FlyingPlay, RocketsLeaveAlternateWingsAndTheirPoolIsReused)
{
    StartInCity();
    AirplaneControls& plane = Board(*this, "Rocket airplane");
    TakeOff(*this, plane, 50);
    Put(plane, {OnStreet(-40, -330)}, 95);
    FlyFor(*this, plane, -10, 0, 1.5f);

    Hold(kFire);
    // Half an interval of offset puts each check midway between two shots, where small differences
    // in frame time cannot tip it to the wrong side.
    RunFor(plane.rateOfFire / 2);
    for (int shot = 0; shot < 10; ++shot) {
        // One wing's rocket is mounted while the other's is away: even shots find the first in
        // place, odd shots the second.
        EXPECT_EQ(plane.missilePos[0]->IsActive(), shot % 2 == 0) << shot;
        EXPECT_EQ(plane.missilePos[1]->IsActive(), shot % 2 == 1) << shot;
        if (shot == 4)
            Picture("rockets");
        RunFor(plane.rateOfFire);
    }
    // Some ten rockets were fired, yet only eight exist with the inactive ones counted, so spent
    // ones have been fired again.
    EXPECT_EQ(scenes::FindAll<ExplodeOnCollision>(Inactive::Include).size(), 8U);
}

TEST_F(FlyingPlay, ControlSurfacesPropellerAndCameraFollowTheKeys)
{
    StartInCity();
    AirplaneControls& plane = Board(*this, "Gun airplane");
    const PlaneFlaps& flaps = *plane.GetInChildren<PlaneFlaps>();
    const PlanePropeller& propeller = *plane.GetInChildren<PlanePropeller>();
    EXPECT_TRUE(propeller.low->IsActive());
    TakeOff(*this, plane, 70);
    EXPECT_TRUE(propeller.high->IsActive() && !propeller.low->IsActive());
    EXPECT_FLOAT_EQ(plane.GetInChildren<PlaneSounds>()->far->volume, 0.38f);
    EXPECT_LT(WorstJudder(*this, plane.Owner()), 0.02f);

    Press(Key::C);
    for (const Key key : {kNoseUp, Key::D, Key::E})
        Hold(key);
    // The surfaces swing over gradually, and are read only after they have had time to do so.
    RunFor(0.7f);
    // Trailing edges point along +Z, and the pilot's right is -X.
    EXPECT_GT((flaps.elevator->LocalRotation() * kForward).y, 0.3f);
    // In a roll to the right the right aileron's trailing edge rises and the left one's drops. A
    // component of 0.3 stands for a deflection of about 17 degrees.
    EXPECT_GT((flaps.aileronR->LocalRotation() * kForward).y, 0.3f);
    EXPECT_LT((flaps.aileronL->LocalRotation() * kForward).y, -0.3f);
    EXPECT_LT((flaps.rudder->LocalRotation() * kForward).x, -0.3f);
    EXPECT_NEAR(Camera::Main()->Right().y, 0, 0.02f) << "the free camera keeps the horizon level";
    Picture("free-camera");
}

TEST_F(FlyingPlay, WallCostsHealthOnceAndAWreckThrowsThePilotOut)
{
    StartInCity();
    AirplaneControls& plane = Board(*this, "Gun airplane");
    TakeOff(*this, plane, 30);
    const auto flyIntoWall = [&] {
        const int before = plane.health;
        // Placed 20 units beyond the nose and turned like the airplane, so it is struck head-on
        // whatever the attitude.
        const Ref<Object> wall = NewObject("Wall", plane.Position() - plane.Forward() * 20.0f, plane.Rotation());
        wall->Add<BoxCollider>(Vec3{40, 40, 1});
        EXPECT_TRUE(RunUntil([&] { return plane.health < before; }, 3));
        // Removed after the first loss of health, so that the airplane is clear to fly on to the
        // next wall.
        Destroy(wall);
    };
    const float speed = plane.currentSpeed;
    flyIntoWall();
    // The hit costs as much health as the airplane had speed: at 30, health would be about 70 and
    // the speed left 30 / 1.2 = 25.
    EXPECT_NEAR(plane.health, 100 - speed, 2);
    EXPECT_NEAR(plane.currentSpeed, speed / 1.2f, 1);
    EXPECT_EQ(UIManager::Instance->planeHealth->Value(), plane.health);

    // Another airplane's arrival and end are no business of this one's camera or gauge.
    const Ref<AirplaneControls> other =
        Clone(*Hub().garageCars[vehicle_id::kAirplane], SpotOf(Place::RunwayStart).position + kUp, {})
            .Get<AirplaneControls>();
    RunFor(2.1f);
    EXPECT_TRUE(other->grounded);
    // Enough to wreck the other airplane outright, while the gauge must go on showing the one
    // being flown.
    other->TakeDamage(100);
    EXPECT_TRUE(other->crashed);
    EXPECT_EQ(UIManager::Instance->planeHealth->Value(), plane.health);
    EXPECT_EQ(Camera::Main()->Owner().name, "Airplane camera");
    Picture("damaged");

    flyIntoWall();
    RunFor(0.5f);
    flyIntoWall();
    EXPECT_TRUE(plane.crashed && Player().IsRagdoll() && !Hub().InTheCar);
    EXPECT_EQ(Player().health, 50);
    RunFor(0.4f);
    Picture("wrecked");
    EXPECT_TRUE(RunUntil([&] { return Hub().PlayerObject().IsActive(); }, 20));
}

TEST_F(FlyingPlay, TowerStopsAnAirplane)
{
    StartInCity();
    AirplaneControls& plane = Board(*this, "Rocket airplane");
    TakeOff(*this, plane, 30);
    // Faces west with the tower ahead. Flying on unhindered would take x below -150, which the
    // last check rules out.
    Put(plane, {OnStreet(-100, 100), 270}, 28);
    RunFor(3);
    EXPECT_LT(plane.health, 100);
    EXPECT_GT(plane.Position().x, -150) << "it has not flown through";
}

TEST_F(FlyingPlay, SteepTouchdownIsForgivenOnlyWithAPilotAboard)
{
    StartInCity();
    AirplaneControls& plane = Board(*this, "Gun airplane");
    TakeOff(*this, plane, 40);
    Put(plane, SpotOf(Place::RunwayStart), 45);
    ASSERT_TRUE(FlyUntil(*this, plane, -40, 0, [&] { return plane.grounded; }));
    EXPECT_TRUE(Logged("Crashed!"));
    EXPECT_FALSE(plane.crashed);
    // With the pilot aboard, the bad landing is logged but the airplane is righted, from about -40
    // degrees to 15, and not wrecked.
    EXPECT_NEAR(Pitch(plane), 15, 2) << "set down nose-high";

    TakeOff(*this, plane, 40);
    Put(plane, SpotOf(Place::RunwayStart), 70);
    // The target is -40, but the wait ends at -38, so that the pilot leaves in a dive that is
    // steep and still in the air.
    ASSERT_TRUE(FlyUntil(*this, plane, -40, 0, [&] { return Pitch(plane) < -38; }));
    Hold(Key::LeftShift);
    Press(Key::E);
    ASSERT_TRUE(Player().IsRagdoll());
    // The pilot keeps moving the way the nose points, carried along by the airplane's flight.
    EXPECT_GT(Dot(Player().PlayerRoot->Velocity(), -plane.Forward()), 0);
    EXPECT_TRUE(RunUntil([&] { return plane.crashed; }));
}

} // namespace
} // namespace vex
