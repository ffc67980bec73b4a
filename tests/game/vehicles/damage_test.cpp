/*
 * Puts vehicles through crashes, blows, fire, punctures, refits and traffic swaps, and checks the
 * state and the looks that result. Park supplies a vehicle by catalogue name or row; a test drives
 * it or calls its methods directly, then lets time run. Crashes and blows dent or tear off parts
 * through VehicleDamage, while TakeDamage leads through smoke and fire to a wreck. Objects that
 * may be destroyed on the way are held by Ref, which reads as empty once they are gone.
 */
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/damage/loose_parts.h"
#include "game/vehicles/damage/vehicle_damage.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/hover/hover_wheel.h"
#include "game/vehicles/vehicle_fixture.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {
namespace {

using VehicleDamageTest = VehicleTest;
using VehicleLooksTest = VehicleTest;

TEST_F(VehicleDamageTest, ACrashDentsOnlyThatCarAndRepairUndoesIt)
{
    AddBlock({0, 2, 120}, {40, 4, 2});
    VehicleParent& car = Park("Commuter");
    const VehicleParent& bystander = Park("Commuter", {10, 0, 0});
    // Both cars begin with this one mesh. The dented car has to get a mesh of its own, or the
    // bystander would show the same dents.
    const MeshPtr shared = bystander.myRenderer->mesh;
    const float nose = shared->LocalBounds().max.z;
    const Ref<Object> bumper = car.Owner().FindChild("Front Bumper");
    const float mass = car.rb->Mass();
    VehicleDamage& damage = *car.Get<VehicleDamage>();

    ASSERT_TRUE(DriveUntil(car, {.accel = 1}, [&] { return damage.totalDamage > 0; }));
    // DriveUntil stops at the first damage; a second without throttle lets the crash play out.
    Drive(car, {}, 1);
    EXPECT_LT(car.Position().z, 118.0f);
    EXPECT_NE(car.myRenderer->mesh, shared);
    EXPECT_EQ(shared->LocalBounds().max.z, nose);
    EXPECT_FALSE(bumper->Parent());
    EXPECT_TRUE(car.Owner().FindChild("Shatter")->Get<ShatterPart>()->shattered);
    EXPECT_LT(car.engine->health, 1.0f);
    EXPECT_GT(car.engine->health, 0.5f);
    // The crash wears the engine down but leaves this separate count alone.
    EXPECT_EQ(car.carHealth, 1000);

    damage.Repair();
    RunFor(1);
    EXPECT_EQ(car.myRenderer->mesh->LocalBounds().max.z, nose);
    EXPECT_EQ(bumper->Parent(), car.Owner());
    EXPECT_FLOAT_EQ(car.rb->Mass(), mass);
    EXPECT_EQ(car.engine->health, 1.0f);
}

TEST_F(VehicleDamageTest, ABlowOnAWheelInTheAirTearsItOffAndItGoesWithTheCar)
{
    VehicleParent& car = Park("Commuter", {0, 3, 0});
    RunFrames(3);
    const Ref<Wheel> wheel = car.FindWheelbyID(0);
    // The wheel that falls is an object of its own, not the one fixed to the car.
    const Ref<Object> loose = wheel->detachedWheel;
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->IsActive()) << "made at the start, and kept out of sight";
    EXPECT_EQ(loose->name, car.Owner().name + "'s Detached Wheel");
    const float mass = car.rb->Mass();
    car.Get<VehicleDamage>()->ApplyDamage(wheel->Position(), {-30, 0, -30});
    EXPECT_FALSE(wheel->connected);
    EXPECT_TRUE(loose->IsActive());
    // The loose wheel shows its tyre while the rim on the car is hidden, so the wheel is not seen
    // twice.
    EXPECT_TRUE(wheel->detachedTire->IsActive());
    EXPECT_FALSE(wheel->rim->IsActive());
    EXPECT_LT(car.rb->Mass(), mass);
    RunFor(3);
    // Still above the ground after three seconds, so it has not fallen through.
    EXPECT_GT(loose->Position().y, 0.0f);
    // The loose wheel is no longer part of the car, yet it has to go when the car is removed.
    Remove(car);
    RunFrames();
    EXPECT_FALSE(loose);
}

TEST_F(VehicleDamageTest, AHoverCarsThrusterComesOffInTheAirButNotOnTheGround)
{
    VehicleParent& car = Park("Cloud Nine");
    RunFor(1);
    HoverWheel& thruster = *car.hoverWheels.front();
    // The same blow is struck twice in this test, so being on the ground or not is what decides.
    ASSERT_TRUE(thruster.grounded);
    VehicleDamage& damage = *car.Get<VehicleDamage>();
    damage.ApplyDamage(thruster.Position(), {-30, 0, -30});
    EXPECT_TRUE(thruster.connected);

    car.Owner().SetPosition(car.Position() + kUp * 20.0f);
    RunFrames(3);
    ASSERT_FALSE(thruster.grounded);
    damage.ApplyDamage(thruster.Position(), {-30, 0, -30});
    EXPECT_FALSE(thruster.connected);
    EXPECT_TRUE(thruster.detachedWheel->IsActive());
    EXPECT_FALSE(thruster.visualWheel->IsActive());
}

TEST_F(VehicleLooksTest, BiggerTyresRefitTheirCollidersAndLiftTheCar)
{
    VehicleParent& car = Park("Commuter");
    RunFor(1);
    const Wheel& wheel = *car.FindWheelbyID(0);
    const float height = car.Position().y;
    const float radius = wheel.tireRadius;
    // Looked up anew on each call, so the height is that of the collider in place at the time.
    const auto capsule = [&] { return wheel.Owner().Parent()->FindChild("Compress Collider")->Get<CapsuleCollider>(); };
    const float capsuleHeight = capsule()->Height();

    car.ApplyTireSizeAtOnce(1.5f, 1.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(wheel.tireRadius, 1.5f * radius);
    EXPECT_NEAR(capsule()->Height(), 1.5f * capsuleHeight, 0.01f);
    // The tyre's radius grows from r to 1.5r, which lifts the car by 0.5r.
    EXPECT_NEAR(car.Position().y, height + 0.5f * radius, 0.1f);
}

TEST_F(VehicleDamageTest, ItSmokesThenBurnsThenBecomesAWreck)
{
    const Ref<VehicleParent> car = Park("Commuter");
    RunFor(0.5f);
    // Starting from 1000, this leaves 100, which still counts as intact. One point more leaves 99
    // and starts the smoke, and the last 99 bring it to zero and light the flames, which are child
    // 0 of the fire.
    car->TakeDamage(900);
    EXPECT_EQ(car->fireLevel, VehicleParent::kIntact);
    car->TakeDamage(1);
    EXPECT_EQ(car->fireLevel, VehicleParent::kSmoking);
    EXPECT_FALSE(car->fire->Child(0)->IsActive());
    car->TakeDamage(99);
    EXPECT_TRUE(car->fire->Child(0)->IsActive());

    // The fire burns for a while first: no wreck after 1.9 seconds, but one by 7.1.
    RunFor(1.9f);
    EXPECT_FALSE(car->IsWrecked());
    RunFor(5.2f);
    EXPECT_TRUE(car->IsWrecked());
    EXPECT_FALSE(car->engine);
    EXPECT_FALSE(car->GetInChildren<SphereCollider>()->IsEnabled());
    EXPECT_TRUE(car->fire->Child(0)->IsActive());
    // The wreck is cleared away in the end, so `car` has to be a Ref.
    RunFor(50);
    EXPECT_FALSE(car);
}

TEST_F(VehicleDamageTest, TanksAreUnharmedAndHoverCarsOnlySmoke)
{
    VehicleParent& tank = Park("Peacekeeper");
    VehicleParent& hoverCar = Park("Cloud Nine", {10, 0, 0});
    // Twice a full 1000, so surviving is not a matter of health left over.
    tank.TakeDamage(2000);
    hoverCar.TakeDamage(2000);
    RunFor(8);
    EXPECT_EQ(tank.carHealth, 1000);
    EXPECT_EQ(hoverCar.fireLevel, VehicleParent::kSmoking);
    EXPECT_FALSE(hoverCar.IsWrecked());
}

TEST_F(VehicleDamageTest, APuncturedTyreBurstsOnlyAfterRolling)
{
    VehicleParent& car = Park("Commuter");
    RunFor(0.5f);
    Wheel& wheel = *car.FindWheelbyID(2);
    wheel.Deflate();
    // Standing still, the tyre loses its pressure but does not burst; rolling is what destroys it
    // and leaves the wheel on its rim.
    RunFor(5);
    EXPECT_EQ(wheel.tirePressure, 0.0f);
    EXPECT_FALSE(wheel.popped);
    EXPECT_TRUE(DriveUntil(
        car, {.accel = 1}, [&] { return !wheel.tire->IsActive(); }, 15));
    EXPECT_EQ(wheel.actualRadius, wheel.rimRadius);
}

TEST_F(VehicleLooksTest, PaintWrapsAndTyreSizesFindTheirAxles)
{
    for (const std::string_view name : {"Mud Flea", "Tuk-Tuk", "Commuter", "Sandbox"}) {
        SCOPED_TRACE(name);
        const VehicleRow& row = VehicleCatalogue()[IdOf(name)];
        VehicleParent& vehicle = Park(row);
        vehicle.myMeshId = 0;
        // One step back from paint 0 wraps to the last: with 5 paints the answer is 4.
        EXPECT_EQ(vehicle.ChangeMesh(-1), std::ssize(row.paints) - 1);
        EXPECT_EQ(vehicle.myRenderer->tints[kPaint], row.paints.back());

        // Twice, to show that sizes do not compound.
        vehicle.ApplyTireSize(1.2f, 0.8f);
        vehicle.ApplyTireSize(1.2f, 0.8f);
        RunFor(0.2f);
        for (const Ref<Wheel>& wheel : vehicle.wheels) {
            // Wheels 0 and 1 are at the front and higher numbers at the back. Sizes are taken from
            // the model's axle, so two calls with 1.2 give 1.2 times its radius and not 1.44.
            const bool isFront = wheel->GetWheelID() < 2;
            const Axle& axle = isFront ? ModelOf(row).axles.front() : ModelOf(row).axles.back();
            EXPECT_FLOAT_EQ(wheel->tireRadius, axle.radius * (isFront ? 1.2f : 0.8f));
        }
        Remove(vehicle);
    }
}

TEST_F(VehicleLooksTest, TrafficHandsOverToItsStandInAndTakesItAlongWhenDestroyed)
{
    const VehicleRow& row = VehicleCatalogue()[vehicle_id::kSaloon];
    VehicleParent& original = BuildVehicle(row);
    MakeTraffic(original, row);
    VehicleParent& car = *Clone(original.Owner(), kUp * kVehicleRideHeight, {}).Get<VehicleParent>();
    const Ref<Object> standIn = car.carLod;
    RunFor(0.5f);
    const int renderDistance = car.renderDistance;

    // A second round shows that the car can be handed over repeatedly.
    for (const float x : {50.0f, 100.0f}) {
        car.DisableMe();
        EXPECT_TRUE(standIn->IsActive());
        standIn->SetPose({x, 0.3f, 0}, Euler(0, 90, 0));
        car.EnableMe();
        EXPECT_FALSE(standIn->IsActive());
        RunFor(0.5f);
        EXPECT_NEAR(car.Position().x, x + 9.5f, 1.0f);
        EXPECT_GT(car.upDot, 0.99f);
    }
    RunFor(3);
    EXPECT_EQ(car.renderDistance, renderDistance);

    car.DisableMe();
    Remove(car);
    RunFrames();
    EXPECT_FALSE(standIn);
}

} // namespace
} // namespace vex
