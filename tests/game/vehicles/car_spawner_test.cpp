/*
 * Sets up a car point with a waypoint and checks that it makes one car, whose driver heads for
 * that waypoint. The point hands nothing back, so the test finds the driver by searching the
 * scene.
 */
#include "content/templates/vehicles/vehicle_builder.h"
#include "engine/scene/scenes.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/vehicle_fixture.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

using CarSpawnerTest = VehicleTest;

TEST_F(CarSpawnerTest, APointWithAWaypointSendsItsCarOffTowardsIt)
{
    const VehicleParent& original = BuildVehicle(VehicleCatalogue()[IdOf("Commuter")]);
    Object& waypoint = NewObject("Waypoint", {0, 0, 80});
    auto& point = NewObject("Car point", kUp * kVehicleRideHeight).Add<CarSpawner>();
    point.cars = {original.Owner()};
    point.spawnChances = {50};
    point.spawnChance = 100;
    point.aiTarget = waypoint;

    // A point waits up to a hundred frames, makes its car and goes.
    RunFrames(101);
    const std::vector<Ref<FollowAI>> drivers = scenes::FindAll<FollowAI>();
    ASSERT_EQ(drivers.size(), 1u);
    const FollowAI& driver = *drivers.front();
    EXPECT_EQ(driver.target, waypoint);
    EXPECT_EQ(driver.resetReverseCount, -1);
    EXPECT_TRUE(driver.Get<VehicleParent>()->IsNPC);

    // The waypoint lies 80 ahead along z, so passing 10 shows the car under way towards it.
    RunFor(4);
    EXPECT_GT(driver.Position().z, 10.0f);
}

} // namespace
} // namespace vex
