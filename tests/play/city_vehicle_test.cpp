/*
 * Puts vehicles on the runway near a player on foot and checks what they do to the player and what
 * is done to them. The fixture has the player on the runway before a test body starts, and the
 * bodies then park vehicles by distance ahead, offset aside and yaw. A negative distance puts a
 * vehicle behind the player, which the culling test relies on.
 */
#include "content/scenes/city/places.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/play_test.h"
#include "support/runway_steps.h"

namespace vex {
namespace {

class CityVehiclePlay : public PlayTest {
protected:
    void SetUp() override { StartOnTheRunway(*this); }
};

TEST_F(CityVehiclePlay, ACarKnocksThePlayerDown)
{
    const Ref<VehicleParent> car = ParkOnRunway(*this, vehicle_id::kSaloon, 30, 0, 180);
    const Vec3 stood = Player().Position();
    // The inputs are set directly, so the car drives at the player with nobody in it.
    car->SetAccel(1);
    car->SetEbrake(0);
    ASSERT_TRUE(RunUntil([&] { return Player().health < 100; }, 5));
    // The hit may cost between 14 and 22 of the 100 points.
    EXPECT_NEAR(Player().health, 82, 4);
    car->SetAccel(0);
    RunFor(6);
    // Measures the shift along the car's own forward axis, so being thrown sideways or back
    // towards the car does not pass.
    EXPECT_GT(Dot(Player().Position() - stood, car->Forward()), 1.0f);
}

TEST_F(CityVehiclePlay, ATanksRocketWrecksACarAndSparesTheTank)
{
    const Ref<VehicleParent> tank = ParkOnRunway(*this, vehicle_id::kTank, 8, 0, 0);
    const Ref<VehicleParent> bus = ParkOnRunway(*this, vehicle_id::kBus, 45, 0, 90);
    RunFor(1);
    const Vec3 parked = tank->Position();
    tank->ShootRocket();
    ASSERT_TRUE(RunUntil([&] { return bus->fireLevel == VehicleParent::kBurning; }, 3));
    // The tank must neither be hurled back by its own shot nor by the blast.
    EXPECT_LT(Distance(tank->Position(), parked), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return bus->IsWrecked(); }, 8));
    RunFor(0.3f);
    PictureFrom("wreck", bus->Position() + Vec3{12, 5, 12}, bus->Position());
}

TEST_F(CityVehiclePlay, ParkedCarsAreCulledBehindThePlayerButTrafficIsNot)
{
    const Ref<VehicleParent> near = ParkOnRunway(*this, vehicle_id::kSaloon, -10, 0, 90);
    const Ref<VehicleParent> far = ParkOnRunway(*this, vehicle_id::kSaloon, -20, 0, 90);
    // Farther away than the car that gets culled, so distance alone cannot explain why this one
    // stays active.
    const Ref<VehicleParent> traffic = ParkOnRunway(*this, vehicle_id::kCoupe, -25, 0, 90);
    traffic->IsNPC = true;
    traffic->ShowDriver(true); // As joining the traffic does.
    RunFor(0.2f);
    EXPECT_TRUE(near->Owner().IsActive());
    EXPECT_FALSE(far->Owner().IsActive());
    EXPECT_TRUE(traffic->Owner().IsActive());

    LookAt(far->Position());
    RunFor(0.2f);
    EXPECT_TRUE(far->Owner().IsActive());
}

TEST_F(CityVehiclePlay, ShotsSetACarOnFire)
{
    const Ref<VehicleParent> car = ParkOnRunway(*this, vehicle_id::kSaloon, 7, 0, 130);
    // Almost no health, so that a short burst is enough to set it alight.
    car->carHealth = 1;
    RunFor(0.5f);
    LookAt(car->Position());
    Press(Key::E);
    RunFor(1.5f);
    HoldFor(Key::MouseLeft, 1.2f);
    EXPECT_EQ(car->fireLevel, VehicleParent::kBurning);
    Picture("burning-car");
}

} // namespace
} // namespace vex
