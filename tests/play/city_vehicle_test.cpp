#include "content/scenes/city/places.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/play_test.h"

namespace vex {
namespace {

/// On the runway, `distance` ahead of its start.
Ref<VehicleParent> ParkOnRunway(GameManager& hub, int id, float distance, float yaw)
{
    const Spot spot = SpotOf(Place::RunwayStart).Moved({0, kVehicleRideHeight, distance}, yaw);
    return Clone(*hub.garageCars[id], spot.position, spot.Rotation()).Get<VehicleParent>();
}

class CityVehiclePlay : public PlayTest {
protected:
    void SetUp() override
    {
        StartInCity();
        const Spot start = SpotOf(Place::RunwayStart);
        Teleport(start.position, start.yaw);
    }
};

TEST_F(CityVehiclePlay, ACarKnocksThePlayerDown)
{
    const Ref<VehicleParent> car = ParkOnRunway(Hub(), vehicle_id::kSaloon, 30, 180);
    const Vec3 stood = Player().Position();
    car->SetAccel(1);
    car->SetEbrake(0);
    ASSERT_TRUE(RunUntil([&] { return Player().health < 100; }, 5));
    EXPECT_NEAR(Player().health, 82, 4);
    car->SetAccel(0);
    RunFor(6);
    EXPECT_GT(Dot(Player().Position() - stood, car->Forward()), 1.0f);
}

TEST_F(CityVehiclePlay, ATanksRocketWrecksACarAndSparesTheTank)
{
    const Ref<VehicleParent> tank = ParkOnRunway(Hub(), vehicle_id::kTank, 8, 0);
    const Ref<VehicleParent> bus = ParkOnRunway(Hub(), vehicle_id::kBus, 45, 90);
    RunFor(1);
    const Vec3 parked = tank->Position();
    tank->ShootRocket();
    ASSERT_TRUE(RunUntil([&] { return bus->fireLevel == VehicleParent::kBurning; }, 3));
    EXPECT_LT(Distance(tank->Position(), parked), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return bus->IsWrecked(); }, 8));
    RunFor(0.3f);
    PictureFrom("wreck", bus->Position() + Vec3{12, 5, 12}, bus->Position());
}

TEST_F(CityVehiclePlay, ParkedCarsAreCulledBehindThePlayerButTrafficIsNot)
{
    const Ref<VehicleParent> near = ParkOnRunway(Hub(), vehicle_id::kSaloon, -10, 90);
    const Ref<VehicleParent> far = ParkOnRunway(Hub(), vehicle_id::kSaloon, -20, 90);
    const Ref<VehicleParent> traffic = ParkOnRunway(Hub(), vehicle_id::kCoupe, -25, 90);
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
    const Ref<VehicleParent> car = ParkOnRunway(Hub(), vehicle_id::kSaloon, 7, 130);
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
