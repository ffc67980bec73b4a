/*
 * Drives catalogue vehicles over flat ground, kerbs and ramps and checks how they settle, steer,
 * shift, boost, sleep and score stunts. A test parks a vehicle, holds a set of pedals for a time
 * or until a condition is met, then reads the vehicle's state. The pedals stay as last pressed
 * while further frames run, and several tests depend on that. Most results come from simulated
 * physics, so they are checked against bounds, with exact values kept for states, gears and text.
 * Tests that loop over vehicles remove each one before the next is parked.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/vehicles/assists/flip_control.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/effects/tire_marks.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/suspension/property_toggles.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/vehicle_fixture.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {
namespace {

using HandlingTest = VehicleTest;
using DrivetrainTest = VehicleTest;
using StuntTest = VehicleTest;

/// One of each chassis.
constexpr std::string_view kChassis[] = {"Commuter", "Doorstop", "Big Stomper", "City Bus", "Long Haul", "Peacekeeper",
                                         "Tiddler",  "Mud Flea", "Tuk-Tuk",     "Plank",    "Cloud Nine"};

TEST_F(HandlingTest, EveryVehicleSurvivesBeingDeliveredAndDrivenFlatOut)
{
    for (const VehicleRow& row : VehicleCatalogue()) {
        if (!row.IsGroundVehicle())
            continue;
        SCOPED_TRACE(row.name);
        // Dropped from 8 units above its ride height, so the five seconds cover the fall, the
        // landing and the settling.
        VehicleParent& vehicle = Park(row, {0, 8, 0});
        RunFor(5);
        // Speed and spin are added, so this one bound limits both.
        EXPECT_LT(vehicle.velMag + Length(vehicle.localAngularVel), 0.2f);
        // A hovering vehicle has no wheels to fix its height, so it gets a wider margin.
        EXPECT_NEAR(vehicle.Position().y, kVehicleRideHeight, vehicle.hover ? 1.0f : 0.1f);
        EXPECT_EQ(vehicle.engine->health, 1.0f);

        Drive(vehicle, {.accel = 1}, 12);
        // A vehicle with a top speed of 40 passes between 34 and 46.
        EXPECT_NEAR(vehicle.localVelocity.z, row.handling.topSpeed, row.handling.topSpeed * 0.15f);
        for (const float side : {1.0f, -1.0f}) {
            // The condition is the failure here: a lean of more than about 37 degrees. False means
            // that two seconds of full steering went by without it.
            EXPECT_FALSE(DriveUntil(
                vehicle, {.accel = 1, .steer = side}, [&] { return vehicle.upDot < 0.8f; }, 2));
            // Multiplying by the side makes both turns positive, so one bound also checks that the
            // vehicle turns the way it is steered.
            EXPECT_GT(vehicle.rb->AngularVelocity().y * side, 0.3f);
        }
        Drive(vehicle, {}, 1);
        // Holding the brake past standstill has to carry on into reverse, hence the negative
        // speed.
        EXPECT_TRUE(DriveUntil(
            vehicle, {.brake = 1}, [&] { return vehicle.localVelocity.z < -4; }, 5));
        Remove(vehicle);
    }
}

TEST_F(HandlingTest, EveryChassisClimbsAKerbAndFliesOffARamp)
{
    // Centred at ground level, so only half its height shows: a kerb of 0.18 from z 12 to z 20.
    AddBlock({0, 0, 16}, {20, 0.36f, 8});
    // Tilted by 15 degrees, the ramp ends near z 78 at a height of about 3. A vehicle still above
    // 3 at z 80 has therefore left it in flight.
    AddBlock({0, 0.5f, 70}, {20, 1, 16}, Euler(-15, 0, 0));
    for (const std::string_view name : kChassis) {
        SCOPED_TRACE(name);
        VehicleParent& vehicle = Park(name);
        EXPECT_TRUE(DriveUntil(vehicle, {.accel = 1}, [&] { return vehicle.Position().z > 80; }));
        EXPECT_GT(vehicle.velMag, 12.0f);
        EXPECT_GT(vehicle.Position().y, 3.0f);
        // The pedal is still down during the landing, so afterwards the vehicle must be upright
        // and still driving forward.
        RunFor(4);
        EXPECT_GT(vehicle.upDot, 0.9f);
        EXPECT_GT(vehicle.localVelocity.z, 10.0f);
        Remove(vehicle);
    }
}

TEST_F(HandlingTest, AnUpturnedVehicleRollsBackOntoItsWheels)
{
    for (const std::string_view name :
         {"Commuter", "Doorstop", "City Bus", "Tiddler", "Mud Flea", "Peacekeeper", "Cloud Nine"}) {
        SCOPED_TRACE(name);
        // Starts five degrees short of fully upside down, and no pedal is pressed. Righting itself
        // within the seven seconds is up to the vehicle.
        VehicleParent& vehicle = Park(name, {0, 3, 0}, Euler(0, 0, 175));
        RunFor(7);
        EXPECT_GT(vehicle.upDot, 0.95f);
        Remove(vehicle);
    }
}

TEST_F(HandlingTest, TheHandBrakeLatchesWhenParkedAndBothPedalsBurnOut)
{
    VehicleParent& car = Park("Rumbler");
    Drive(car, {}, 0.5f);
    // No pedal is pressed, so the full hand brake is the vehicle's own doing.
    EXPECT_EQ(car.ebrakeInput, 1.0f);

    // Accelerating with the brake held has to release the latched hand brake and spin the wheels
    // while the car hardly moves. The brake must not be taken for a wish to reverse.
    Drive(car, {.accel = 1, .brake = 1}, 2);
    EXPECT_EQ(car.ebrakeInput, 0.0f);
    EXPECT_GT(car.burnout, 0.05f);
    EXPECT_LT(car.velMag, 5.0f);
    EXPECT_FALSE(car.reversing);
    // Letting go of the brake alone ends the burnout.
    Drive(car, {.accel = 1}, 1.5f);
    EXPECT_EQ(car.burnout, 0.0f);
}

TEST_F(HandlingTest, AParkedCarSleepsOnItsWheelsUntilAKnockOrThePedalWakesIt)
{
    VehicleParent& car = Park("Commuter");
    ASSERT_TRUE(RunUntil([&] { return car.IsAsleep(); }, 3));
    const Vec3 parked = car.Position();
    RunFor(2);
    EXPECT_TRUE(car.IsAsleep());
    // Compared exactly, without a tolerance, because a sleeping body should not move at all.
    EXPECT_EQ(car.Position(), parked) << "it neither sinks nor creeps";
    // The wheels must go on counting as grounded while the car sleeps.
    EXPECT_EQ(car.groundedWheels, 4);

    // A velocity change ignores mass, so the knock is 2 units per second sideways whatever the car
    // weighs.
    car.rb->AddForce(kRight * 2.0f, Push::VelocityChange);
    RunFrames(2);
    EXPECT_FALSE(car.IsAsleep());
    EXPECT_GT(Distance(car.Position(), parked), 0.02f);
    ASSERT_TRUE(RunUntil([&] { return car.IsAsleep(); }, 5)) << "it settles again";
    // Only the height is compared, as the knock has shifted the car sideways.
    EXPECT_NEAR(car.Position().y, parked.y, 0.02f);

    // Measured afresh, so that the distance driven does not include the knock.
    const Vec3 settled = car.Position();
    Drive(car, {.accel = 1}, 1);
    EXPECT_FALSE(car.IsAsleep());
    EXPECT_GT(Distance(car.Position(), settled), 1.0f);
}

TEST_F(HandlingTest, WheelGroupsTakeTurnsToLookForTheGround)
{
    VehicleParent& car = Park("Commuter");
    const std::vector<Ref<Wheel>>& wheels = car.wheels;
    // Two groups of two wheels, of which one at a time looks for the ground.
    car.wheelGroups = {{{wheels[0], wheels[3]}}, {{wheels[1], wheels[2]}}};
    SpeedUp(car, 15);
    // The wheels whose turn it is not must keep their last contact, or the count would drop to
    // two.
    EXPECT_EQ(car.groundedWheels, 4);
    const bool wasCasting = wheels[0]->getContact;
    EXPECT_NE(wheels[1]->getContact, wasCasting);
    // The turn has to pass to the other group within 0.05 seconds, or a moving car would drive on
    // old contacts.
    EXPECT_TRUE(RunUntil([&] { return wheels[0]->getContact != wasCasting; }, 0.05f));
}

TEST_F(HandlingTest, APresetRewiresTheSuspensions)
{
    VehicleParent& car = Park("Commuter");
    auto& modes = car.Owner().Add<PropertyToggleSetter>();
    for (const int wheelId : {0, 1}) {
        // The toggle goes on the wheel's parent, beside the suspension it changes.
        auto& toggle = car.FindWheelbyID(wheelId)->Owner().Parent()->Add<SuspensionPropertyToggle>();
        toggle.properties = {{Properties::steerInvert}};
        modes.suspensionProperties.push_back(toggle);
    }
    // Each preset lists flags per suspension, in the order they were added above. The first preset
    // leaves the steering alone and the second inverts it. Its last list has one flag more than
    // there are properties, which must do no harm.
    modes.presets = {{.wheels = {{{false}}, {{false}}}}, {.wheels = {{{true}}, {{true, true}}}}};
    // Only indices 0 and 1 exist, so 3 is past the end and has to land on the second preset.
    modes.ChangePreset(3);
    Drive(car, {.accel = 1, .steer = 1}, 2);
    // Steering by +1 normally gives a positive yaw rate, so a negative one shows the inversion.
    EXPECT_LT(car.rb->AngularVelocity().y, -0.3f);
}

TEST_F(DrivetrainTest, TheGearboxWorksUpThroughItsRangesAndSkipsNeutral)
{
    VehicleParent& car = Park("Commuter");
    GearboxTransmission& gearbox = *car.GetInChildren<GearboxTransmission>();
    std::vector<int> gears;
    // Notes the gear whenever it changes. It returns false so that the drive runs its full time,
    // which is why both drives below expect false.
    const auto note = [&] {
        if (gears.empty() || gears.back() != gearbox.currentGear)
            gears.push_back(gearbox.currentGear);
        return false;
    };
    RunFrames(2);
    EXPECT_FALSE(DriveUntil(car, {.brake = 1}, note, 1));
    EXPECT_FALSE(DriveUntil(car, {.accel = 1}, note, 12));
    // Gear 0 is reverse, 1 is neutral and 2 is the first forward gear. The car goes from 2 to
    // reverse and back without 1 ever being noted, then up one gear at a time.
    EXPECT_EQ(gears, (std::vector{2, 0, 2, 3, 4, 5}));

    gearbox.gears = {{-2}, {0}, {3}, {2}, {1}};
    gearbox.CalculateRpmRanges();
    // The motor's limit is divided by the gear ratio: 8000 / -2 gives -4000, so reverse has its
    // bound below zero.
    EXPECT_FLOAT_EQ(gearbox.gears[0].minRPM, 0.55f * -4000);
    EXPECT_EQ(gearbox.gears[2].minRPM, 0.0f);
    // With ratio 3 the range ends at 0.55 * 8000 / 3, about 1467, and it starts from 0 as this is
    // the lowest forward gear.
    EXPECT_FLOAT_EQ(gearbox.gears[2].maxRPM, 0.55f * 8000 / 3);
    EXPECT_FLOAT_EQ(gearbox.gears[3].minRPM, 0.55f * 2000);
}

TEST_F(DrivetrainTest, BoostAddsSpeedAndNeedsAFreshPressAfterRunningDry)
{
    VehicleParent& car = Park("Zippy");
    Drive(car, {.accel = 1}, 12);
    const float topSpeed = car.velMag;
    Drive(car, {.accel = 1, .boost = true}, 3);
    EXPECT_GT(car.velMag, topSpeed * 1.15f);

    // The boost button is still held from the drive above. Emptying the tank and refilling it must
    // not start the boost again.
    car.engine->boost = 0.0f;
    RunFor(0.1f);
    car.engine->boost = 1.0f;
    RunFor(0.1f);
    EXPECT_FALSE(car.engine->boosting);
    // A short drive without the button counts as letting go, so the next press is a fresh one.
    Drive(car, {.accel = 1}, 0.1f);
    Drive(car, {.accel = 1, .boost = true}, 0.1f);
    EXPECT_TRUE(car.engine->boosting);
}

TEST_F(StuntTest, AHandBrakeTurnBecomesALongDriftThatMarksTheRoadAndFillsTheTank)
{
    VehicleParent& car = Park("Zippy");
    StuntDetect& stunts = *car.Get<StuntDetect>();
    stunts.SetEnabled(true);
    SpeedUp(car, 28);
    // Emptied first, so that boost found later must have been earned by the drift.
    car.engine->boost = 0.0f;
    Drive(car, {.accel = 1, .steer = 1, .ebrake = 1}, 0.6f);
    EXPECT_TRUE(stunts.drifting);
    EXPECT_FALSE(stunts.dejaVu);
    // The hand brake is off again, and steering under power has to keep the slide going until it
    // counts as a long one.
    Drive(car, {.accel = 1, .steer = 1}, 2);
    EXPECT_TRUE(stunts.dejaVu);
    EXPECT_TRUE(stunts.stuntString.starts_with("Drift: "));
    EXPECT_GT(car.engine->boost, 0.05f);
    EXPECT_TRUE(scenes::Find("Tire Mark"));

    // Driving straight ends the drift: the text is cleared and hardly any sideways speed is left.
    Drive(car, {.accel = 1}, 2.5f);
    EXPECT_EQ(stunts.stuntString, "");
    EXPECT_LT(std::abs(car.localVelocity.x), 0.5f);
    // The marks remove themselves, and ten seconds must be enough for all of them.
    RunFor(10);
    EXPECT_FALSE(scenes::Find("Tire Mark"));
}

TEST_F(StuntTest, ASkidMarkIsAStripThatCarriesOnAsARimMarkWhenTheTyreBursts)
{
    VehicleParent& car = Park("Zippy");
    SpeedUp(car, 20);
    Drive(car, {.accel = 1, .steer = 1, .ebrake = 1}, 0.5f);
    Wheel& wheel = *car.FindWheelbyID(2);
    const TireMarkCreate& marks = *wheel.Get<TireMarkCreate>();
    // Tyre and rim marks are told apart only by their material, so marks are looked up by it.
    const auto marksOf = [&](const MaterialPtr& material) {
        std::vector<Ref<MeshRenderer>> found;
        for (const Ref<TireMark>& mark : scenes::FindAll<TireMark>()) {
            const Ref<MeshRenderer> renderer = mark->Get<MeshRenderer>();
            if (renderer->material == material)
                found.push_back(renderer);
        }
        return found;
    };
    // Both kinds are checked before the burst, so a rim mark found later must come from it.
    ASSERT_FALSE(marksOf(marks.tireMarkMaterials.front()).empty());
    ASSERT_TRUE(marksOf(marks.rimMarkMaterials.front()).empty());

    // Popped in the middle of a skid, so the strip has to change kind without a gap.
    wheel.popped = true;
    Drive(car, {.accel = 1, .steer = 1, .ebrake = 1}, 0.3f);
    const std::vector<Ref<MeshRenderer>> rimMarks = marksOf(marks.rimMarkMaterials.front());
    ASSERT_EQ(rimMarks.size(), 1U);
    const MeshRenderer& rim = *rimMarks.front();
    const std::size_t length = GlobalControl::tireMarkLengthStatic;
    // A strip has two vertices for each step of its length.
    ASSERT_EQ(rim.mesh->vertices.size(), 2 * length);
    // Its first edge is where the tyre's mark ended, and it fades in.
    const Vec3 start = rim.Owner().PointToWorld(rim.mesh->vertices[0].position);
    // Points are compared in world space because each mark stores its vertices relative to its own
    // object.
    const bool isJoined = std::ranges::any_of(marksOf(marks.tireMarkMaterials.front()), [&](const auto& tyre) {
        return tyre->template Get<TireMark>()->fadeTime > 0.0f &&
               Distance(tyre->Owner().PointToWorld(tyre->mesh->vertices[length].position), start) < 0.01f;
    });
    EXPECT_TRUE(isJoined);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rim.mesh->vertices[i].color.a, 0) << "vertex " << i;
}

TEST_F(StuntTest, AJumpCountsFromWhereStuntsWereSwitchedOnAndNamesItsFlips)
{
    // High enough to stay in the air for the whole test. The start at x 500 would show up as a
    // long jump if distance were counted from the origin.
    VehicleParent& car = Park("Commuter", {500, 200, 0});
    RunFor(0.1f);
    StuntDetect& stunts = *car.Get<StuntDetect>();
    stunts.SetEnabled(true);
    car.Get<FlipControl>()->SetEnabled(true);
    car.Get<FlipControl>()->EnabeRC(false);
    RunFor(0.1f);
    // The car was already falling before stunts were switched on, and that part must not count.
    EXPECT_EQ(stunts.stuntString, "跳跃: 0 m");

    // The pitch input stays held, so a second turn follows the first and is added to the same name
    // as a count.
    car.SetPitch(-1);
    EXPECT_TRUE(RunUntil([&] { return stunts.stuntString.ends_with(" m + Back Flip"); }, 2));
    EXPECT_TRUE(RunUntil([&] { return stunts.stuntString.ends_with(" m + Back Flip x2"); }, 2));
}

} // namespace
} // namespace vex
