/*
 * Sends agents over a mesh built from boxes and checks where they end up, how long they take and
 * what they avoid. Each test starts on the flat ground from Lay, adds buildings or painted areas,
 * and creates agents. Send runs the engine until an agent has no path left and returns its trail,
 * one position for each check, so that trail size times kFrame is the travel time. The last test
 * runs a whole crowd twice and expects identical results.
 */
#include "engine/nav/nav_agent.h"

#include "engine/math/random.h"
#include "support/engine_test.h"

namespace vex {
namespace {

// The height of the ground: the box in Lay is 2 high and has its centre 1 below this.
constexpr float kStreet = 0.8f;
constexpr int kRoad = 1;

class NavAgentTest : public EngineTest {
public:
    NavAgentTest() { Lay(); }

    void Lay()
    {
        geometry = NewObject("Geometry").Add<NavGeometry>();
        geometry->Add({{0, kStreet - 1, 0}, {1400, 2, 1400}});
    }

    // Stands from height 0 to 10, so its roof is at 10.
    void Building(float x, float z, float width, float depth) { geometry->Add({{x, 5, z}, {width, 10, depth}}); }

    static NavAgent& Agent(Vec3 position, NavKind kind = NavKind::Person, AreaMask areas = kAllAreas)
    {
        Object& object = NewObject("Agent", position);
        // Inactive while the fields are set, so that the agent starts out with its own kind and
        // areas.
        object.SetActive(false);
        NavAgent& agent = object.Add<NavAgent>();
        agent.kind = kind;
        agent.areas = areas;
        agent.speed = 7;
        object.SetActive(true);
        return agent;
    }

    /// Everywhere that it stood on the way.
    std::vector<Vec3> Send(NavAgent& agent, Vec3 destination, float seconds = 60)
    {
        std::vector<Vec3> trail;
        agent.SetDestination(destination);
        const auto hasArrived = [&] {
            trail.push_back(agent.Position());
            // Having no path left also covers an agent that went as near as it could, so tests
            // check the position themselves.
            return !agent.HasPath();
        };
        EXPECT_TRUE(RunUntil(hasArrived, seconds)) << "stuck at " << trail.back().x << ", " << trail.back().z;
        return trail;
    }

    Ref<NavGeometry> geometry;
};

TEST_F(NavAgentTest, FindsItsWayOutOfADeadEndThatSpansUnbuiltTiles)
{
    // The three walls form a U, open towards -z, with the goal behind its back wall.
    Building(0, 20, 140, 2);
    Building(-70, -10, 2, 60);
    Building(70, -10, 2, 60);
    NavAgent& agent = Agent({5, kStreet, 5});
    const Vec3 goal{5, kStreet, 40};
    agent.SetDestination(goal);
    // At first the way is taken to be straight: 40 - 5.
    EXPECT_NEAR(agent.RemainingDistance(), 35, 0.1f);
    RunFor(1);
    // By now the detour is known. From the start it is about 80 to the open end of a side wall, 62
    // along its outside and 69 to the goal, 211 in all.
    EXPECT_NEAR(agent.RemainingDistance(), 212, 12);

    const std::vector<Vec3> trail = Send(agent, goal);
    EXPECT_LT(Distance(agent.Position(), goal), 0.05f);
    EXPECT_LT(trail.size() * kFrame, 33);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_LT(Angle(agent.Forward(), goal - trail[trail.size() - 60]), 5);
}

TEST_F(NavAgentTest, SnapsFromAfarAndGoesAsNearAsItCan)
{
    Building(0, 0, 12, 12);
    // Four walls close off a yard around (50, 0), with outer faces 5.5 from its centre.
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward})
        Building(50 + side.x * 5, side.z * 5, side.x == 0 ? 11 : 1, side.x == 0 ? 1 : 11);
    // The ground is 1400 wide, so its edge at x = 700 is the nearest place to stand.
    EXPECT_LT(Distance(Agent({3000, 200, 9}).Position(), {700, kStreet, 9}), 1.5f);

    NavAgent& agent = Agent({4, kStreet, 0});
    // The wall is at x = 6, and the agent keeps its own width clear of it.
    EXPECT_LT(Distance(agent.Position(), {6.6f, kStreet, 0}), 0.4f) << "out of the building";
    Send(agent, {50, 2, 3});
    EXPECT_LT(Distance(agent.Position(), {50, kStreet, 6.2f}), 0.5f) << "outside the walled yard";

    agent.Owner().SetPosition({-300, 5, 0});
    RunFrames();
    EXPECT_LT(Distance(agent.Position(), {-300, kStreet, 0}), 0.01f);
}

TEST_F(NavAgentTest, KeepsToItsAreasAndItsFeetOnTheGround)
{
    // A slab whose top is 0.15 above the street, from x = -25 to -5.
    geometry->Add({{-15, kStreet, 0}, {20, 0.3f, 200}});
    geometry->Paint({{0, kStreet, 0}, {10, 2, 1400}}, kRoad);
    // Painted over the road, this leaves a crossing from z = 28 to 32, the one way over for a
    // walker kept to area 0.
    geometry->Paint({{0, kStreet, 30}, {12, 2, 4}}, 0);
    NavAgent& walker = Agent({10, kStreet, 0}, NavKind::Person, AreaBit(0));
    for (const Vec3 at : Send(walker, {-10, 2, 0})) {
        if (std::abs(at.x) < 4) {
            ASSERT_NEAR(at.z, 30, 2.5f);
            ASSERT_NEAR(at.y, kStreet, 1e-4f);
        }
    }
    EXPECT_NEAR(walker.Position().y, kStreet + 0.15f, 1e-4f);

    walker.areas = kAllAreas;
    // Straight across is 20, about 3 s at speed 7. By the crossing it would be over 9 s.
    EXPECT_LT(Send(walker, {10, 2, 0}).size() * kFrame, 4.5f);
}

TEST_F(NavAgentTest, PeopleTakeADoorwayAndARampWhereCarsGoRound)
{
    // The walls leave a gap 2 wide. A person walks the 20 straight through in about 3 s; a car has
    // to round an end at x = 21, over 46 in all.
    Building(-11, 10, 20, 1);
    Building(11, 10, 20, 1);
    NavAgent& walker = Agent({0, kStreet, 0});
    EXPECT_LT(Send(walker, {0, kStreet, 20}).size() * kFrame, 4.5f);
    EXPECT_GT(Send(Agent({0, kStreet, 0}, NavKind::Car), {0, kStreet, 20}).size() * kFrame, 6.5f);

    const Vec3 foot{0, kStreet, 30};
    const Vec3 top{0, 10, 45};
    const Vec3 half = kRight * 2.0f;
    // Two triangles make a ramp 4 wide, which meets the roof of the building below at z = 45.
    geometry->Add(
        CollisionShape::Scenery({}, {{foot - half, top - half, top + half}, {foot - half, top + half, foot + half}}));
    Building(0, 50, 10, 10);
    Send(walker, {3, 10, 52});
    EXPECT_LT(Distance(walker.Position(), {3, 10, 52}), 0.05f);
}

TEST_F(NavAgentTest, StopsResumesAndIgnoresCallsWhileDisabledOrOffTheMesh)
{
    NavAgent& agent = Agent({1, kStreet, 1});
    agent.SetDestination({25, kStreet, 1});
    RunFor(1);
    EXPECT_NEAR(agent.Velocity().x, 7, 0.01f);
    agent.SetStopped(true);
    RunFor(1);
    EXPECT_EQ(agent.Velocity(), Vec3{});
    // Stopping keeps the path, so the distance left can still be read.
    EXPECT_NEAR(agent.RemainingDistance(), 25 - agent.Position().x, 0.05f);
    agent.SetStopped(false);
    agent.stoppingDistance = 5;
    RunFor(4);
    // It halts 5 short of the destination at 25.
    EXPECT_NEAR(agent.Position().x, 20, 0.1f);

    agent.SetEnabled(false);
    // A destination set while the agent is disabled, or while there is no mesh, is dropped and not
    // kept for later.
    agent.SetDestination({});
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.HasPath());
    geometry->SetEnabled(false);
    agent.SetDestination({});
    EXPECT_FALSE(agent.IsOnMesh());
    geometry->SetEnabled(true);
    EXPECT_TRUE(agent.IsOnMesh());
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavAgentTest, TwoWhoMeetHeadOnPassEachOther)
{
    NavAgent& east = Agent({2, kStreet, 9});
    NavAgent& west = Agent({22, kStreet, 9});
    east.speed = west.speed = 2;
    // Each heads for the place where the other starts, so they meet on one line.
    west.SetDestination(east.Position());
    east.SetDestination(west.Position());
    float closest = 99;
    EXPECT_TRUE(RunUntil(
        [&] {
            closest = std::min(closest, Distance(east.Position(), west.Position()));
            return !east.HasPath() && !west.HasPath();
        },
        12));
    EXPECT_GT(closest, 0.75f);
}

TEST_F(NavAgentTest, OneWhoMeetsSomeoneStandingAgainstAWallGoesRoundTheOtherSide)
{
    // The wall is on the walker's right, where it would pass anyone met head on. Both stand at its foot.
    Building(20, 8, 60, 2);
    NavAgent& standing = Agent({20, kStreet, 9});
    // Unable to move, it cannot make way, so the walker has to do all the avoiding.
    standing.speed = 0;
    NavAgent& walker = Agent({4, kStreet, 9});
    walker.speed = 2;
    RunFrames();
    // Makes sure that the two really are in line; otherwise the walker might pass without having
    // to turn aside.
    ASSERT_EQ(walker.Position().z, standing.Position().z);
    Send(walker, {36, kStreet, 9}, 25);
    EXPECT_GT(walker.Position().x, 35);
}

TEST_F(NavAgentTest, ACrowdCrossesTheCityAndDoesSoTheSameWayTwice)
{
    std::vector<Vec3> ends[2];
    for (std::vector<Vec3>& end : ends) {
        // Both rounds must begin from the same state, random numbers included. The ground has to
        // be laid again afterwards.
        RestartEngine();
        Lay();
        for (int row = -5; row <= 5; ++row) {
            // Blocks 45 wide at every 60 leave streets of 15, and junctions lie halfway between
            // block centres, hence the 30 below.
            for (int column = -5; column <= 5; ++column)
                Building(column * 60.0f, row * 60.0f, 45, 45);
        }
        const auto junction = [] {
            return Vec3(Random().Int(-3, 3) * 60 + 30, kStreet, Random().Int(-3, 3) * 60 + 30);
        };
        std::vector<std::pair<Ref<NavAgent>, Vec3>> trips;
        for (int i = 0; i < 100; ++i) {
            // Gives each of the 100 its own place in a 10 by 10 grid, so that no two share a start
            // or a goal even at the same junction.
            const Vec3 ownSpot(i % 10 - 5, 0, i / 10 - 5);
            trips.emplace_back(Agent(junction() + ownSpot), junction() + ownSpot);
            trips.back().first->SetDestination(trips.back().second);
        }
        RunFor(95);
        for (const auto& [agent, goal] : trips) {
            EXPECT_LT(Distance(agent->Position(), goal), 1) << agent->Position().x << ", " << agent->Position().z;
            end.push_back(agent->Position());
        }
    }
    // Compares exactly, with no tolerance: any difference in the order of work or in random
    // numbers would show.
    EXPECT_EQ(ends[0], ends[1]);
}

} // namespace
} // namespace vex
