#include "content/templates/vehicles/driven_vehicles.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/traffic/car_ai.h"
#include "game/world/traffic/follow_ai.h"
#include "game/world/traffic/vehicle_waypoint.h"
#include "support/people_steps.h"
#include "support/play_test.h"

namespace vex {
namespace {

/// The road beside kQuietPavement, which runs north.
const Vec3 kRoad = OnStreet(kAvenues[3], kQuietPavement.z);

class TrafficTest : public PlayTest {
protected:
    /// A traffic car on the road, facing north, with nowhere to go yet.
    FollowAI& PutCar(Vec3 position)
    {
        const VehicleRow& row = VehicleCatalogue()[static_cast<std::size_t>(IdOf("Commuter"))];
        FollowAI& ai = *Clone(TrafficCarTemplate(row), position + kUp, {}).Get<FollowAI>();
        RunFrames();
        return ai;
    }

    static VehicleWaypoint& AddWaypoint(Vec3 position, float speed)
    {
        VehicleWaypoint& point = NewObject("Waypoint", position).Add<VehicleWaypoint>();
        point.speed = speed;
        return point;
    }

    static void AddWall(Vec3 center, Vec3 size)
    {
        NewObject("Wall", center + kUp * (size.y / 2)).Add<BoxCollider>(size);
    }
};

TEST_F(TrafficTest, EnteringAStretchAtHalfTheSpeedBrakesForTwoSeconds)
{
    StartOnEmptyStreet(*this);
    FollowAI& ai = PutCar(kRoad);
    VehicleWaypoint& here = AddWaypoint(kRoad, 1);
    here.nextPoint = AddWaypoint(kRoad + kForward * 80.0f, 0.5f);
    ai.target = here.Owner();
    ASSERT_TRUE(RunUntil([&] { return ai.target == here.nextPoint->Owner(); }, 1));

    EXPECT_FLOAT_EQ(ai.speed, 0.5f);
    // Two seconds, less the step that took it there, at a fifth of the time left.
    EXPECT_NEAR(ai.brakeTime, 2.0f - PhysicsStep(), 1e-4f);
    EXPECT_NEAR(ai.Get<VehicleParent>()->brakeInput, ai.brakeTime * 0.2f, 1e-4f);
    RunFor(2.1f);
    EXPECT_EQ(ai.brakeTime, 0.0f);
}

TEST_F(TrafficTest, AimsASecondAheadOfWhatItFollowsAndWhereItLastSawWhatHides)
{
    StartOnEmptyStreet(*this);
    FollowAI& ai = PutCar(kRoad);
    ai.viewBlockMask = mask::kScenery;
    ai.followDistance = 5;
    // What it follows sits in something that moves, as a driver does.
    Object& quarry = NewObject("Quarry", kRoad + kForward * 40.0f + kUp);
    quarry.SetLayer(layer::kVehicle);
    quarry.Add<SphereCollider>(0.5f);
    Body& body = quarry.Add<Body>();
    body.SetUsesGravity(false);
    body.SetVelocity({3, 0, 0});
    Object& seat = quarry.AddChild("Seat");
    ai.target = seat;
    RunFrames(3);
    EXPECT_TRUE(ai.targetVisible);
    EXPECT_LT(Distance(ai.targetPoint, seat.Position() + Vec3{3, 0, 0}), 0.1f);

    // Behind a wall it is followed to where it was last seen.
    AddWall(kRoad + kForward * 20.0f, {30, 6, 1});
    RunFrames(3);
    const Vec3 lastSeen = ai.targetPoint;
    RunFor(1);
    EXPECT_FALSE(ai.targetVisible);
    EXPECT_EQ(ai.targetPoint, lastSeen);

    // A waypoint is seen through walls.
    VehicleWaypoint& point = AddWaypoint(kRoad + kForward * 60.0f, 1);
    ai.target = point.Owner();
    RunFrames(3);
    EXPECT_TRUE(ai.targetVisible);
    EXPECT_EQ(ai.targetPoint, point.Position());
}

TEST_F(TrafficTest, StuckAgainstAWallItBacksOffOnceAndIsThenPutOnItsWaypoint)
{
    StartOnEmptyStreet(*this);
    FollowAI& ai = PutCar(kRoad);
    AddWall(kRoad + kForward * 4.0f, {12, 4, 1});
    VehicleWaypoint& beyond = AddWaypoint(kRoad + kForward * 30.0f, 1);
    beyond.nextPoint = AddWaypoint(kRoad + kForward * 30.0f + kRight * 50.0f, 1);
    ai.target = beyond.Owner();

    ASSERT_TRUE(RunUntil([&] { return ai.reverseAttempts == 1; }, 8));
    EXPECT_TRUE(RunUntil([&] { return ai.Get<VehicleParent>()->accelInput == 0; }, 1));
    EXPECT_TRUE(RunUntil([&] { return Distance(Flat(ai.Position()), Flat(beyond.Position())) < 1; }, 12));
    EXPECT_EQ(ai.reverseAttempts, 0);
    EXPECT_GT(Dot(ai.Owner().Forward(), kRight), 0.99f);
}

TEST_F(TrafficTest, ALoopOfThreeTurnPointsIsDrivenBetweenTheFirstTwo)
{
    StartInCity();
    const Ref<Car_AI> forklift = scenes::FindAll<Car_AI>().at(0);
    AIManager& city = *AIManager::Instance;
    // With no loop it turns no more, and so finishes slowing for the last turn that it took.
    city.carTargets.clear();
    RunFor(4.1f);
    for (int point = 0; point < 3; ++point)
        city.carTargets.emplace_back(NewObject("Turn", forklift->Position() + kRight * (10.0f * point + 10.0f)));
    Object& turn = NewObject("Turn point");
    turn.tag = tag::kCarTurnPoint;
    Collider& trigger = turn.Add<BoxCollider>();
    const float pace = forklift->agent->speed;

    forklift->currTarId = -1;
    std::vector<int> visited;
    for (int pass = 0; pass < 4; ++pass) {
        forklift->OnTriggerEnter(trigger);
        visited.push_back(forklift->currTarId);
    }
    EXPECT_EQ(visited, (std::vector{0, 1, 0, 1}));
    // It slows for each turn, and picks up again four seconds after the last.
    EXPECT_FLOAT_EQ(forklift->agent->speed, pace / 16.0f);
    RunFor(4.1f);
    EXPECT_FLOAT_EQ(forklift->agent->speed, pace);
}

} // namespace
} // namespace vex
