/*
 * Tests the city's layout by probing it with rays, spheres and walkers. The fixture builds the
 * scenery and loads every part up front, so no test depends on streaming. The tests then check
 * that named spots are clear, that traffic loops keep off the blocks, that doors, stairs and the
 * shore can be walked, that a pavement route exists, and that parts load early enough.
 */
#include "content/scenes/city/city.h"

#include "content/scenes/city/places.h"
#include "content/scenes/city/routes.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/queries.h"
#include "game/core/layers.h"
#include "game/core/streaming/my_scene_manager.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace vex {
namespace {

std::string Describe(Vec3 point)
{
    return fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

/// The scenery alone, with every part loaded.
class CityStreets : public EngineTest {
protected:
    CityStreets()
    {
        RegisterCityParts();
        BuildCityScenery();
        // Switched off, so that it never looks for a player.
        Object& streamer = NewObject("Streaming");
        // Must come before the manager is added, or it could start running. It still serves as a
        // store of part names, positions and distances.
        streamer.SetActive(false);
        parts = &streamer.Add<MySceneManager>();
        DescribeCityParts(*parts);
        for (const std::string& name : parts->sceneNames)
            scenes::LoadPart(name);
        RunFrames();
    }

    static void ExpectRoomToStand(Vec3 point, float radius = 0.4f)
    {
        SCOPED_TRACE(Describe(point));
        // The ray starts 1 above the point and reaches 1 below it, so a floor that is slightly off
        // is found and then measured against the 0.02 allowed.
        const auto floor = CastRay(point + kUp, -kUp, 2, mask::kScenery, Triggers::Ignore);
        ASSERT_TRUE(floor);
        EXPECT_NEAR(floor->point.y, point.y, 0.02f);
        // Raised by 0.1 to clear the floor itself: a radius of 0.4 probes heights from 0.1 to 0.9.
        EXPECT_TRUE(CollidersInSphere(point + kUp * (radius + 0.1f), radius, mask::kScenery, Triggers::Ignore).empty());
    }

    /// Walks straight from each point to the next, and returns where that ends.
    static Vec3 Walk(const std::vector<Vec3>& path)
    {
        constexpr float kStride = 0.15f;
        Object& walker = NewObject("Walker", path.front());
        auto& mover = walker.Add<CharacterMover>();
        for (const Vec3 point : path) {
            // At most 300 strides of 0.15, so a leg can cover 45 at best. A blocked walker runs
            // out of steps and ends short, which the caller sees in the returned position. The
            // downward part of each move keeps it on the ground and on stairs.
            for (int step = 0; step < 300 && Length(Flat(point - walker.Position())) > kStride; ++step)
                mover.Move((Normalized(Flat(point - walker.Position())) - kUp) * kStride);
        }
        // Switched off so that it does not stand in the way of a later walk.
        walker.SetActive(false);
        return walker.Position();
    }

    Ref<MySceneManager> parts;
};

TEST_F(CityStreets, EveryPlaceAndRoutePointIsClearGround)
{
    // Counts through the enum's values, so StoryGang must stay the last one for a new place to be
    // covered.
    for (int i = 0; i <= static_cast<int>(Place::StoryGang); ++i) {
        const auto place = static_cast<Place>(i);
        // These spots are not meant as open floor, so the standing check leaves them out.
        constexpr Place kFurniture[] = {Place::FirstBed, Place::SecondBed, Place::GunShopCounter, Place::JailNumber,
                                        Place::Lake};
        if (std::ranges::count(kFurniture, place) == 0)
            ExpectRoomToStand(SpotOf(place).position);
    }
    for (const Places group : {Places::SavePoints, Places::ZombieGraves, Places::HidingPlaces}) {
        for (const Spot& spot : SpotsOf(group))
            ExpectRoomToStand(spot.position);
    }
    for (const Spot& spot : SpotsOf(Places::GangCorners))
        ExpectRoomToStand(spot.position, 3);
    for (const Vec3 point : WalkingPoints())
        ExpectRoomToStand(point, 0.3f);
    for (const Spot& spot : RiderSpots())
        ExpectRoomToStand(spot.position);
    for (const Spot& spot : ParkingSpots())
        ExpectRoomToStand(spot.position, 1.2f);
}

TEST_F(CityStreets, TrafficLoopsKeepToTheRoadsAndMeetNothing)
{
    for (const TrafficLoop& loop : TrafficLoops()) {
        ASSERT_GE(loop.size(), 5u);
        for (size_t i = 0; i < loop.size(); ++i) {
            const Spot from = loop[i].spot;
            // The modulo closes the loop: the last point is checked against the first.
            const Vec3 to = loop[(i + 1) % loop.size()].spot.position;
            SCOPED_TRACE(Describe(from.position));
            EXPECT_GE(Distance(from.position, to), 10.0f);
            EXPECT_FALSE(CastLine(from.position + kUp, to + kUp, mask::kScenery));
            // Only the midpoint of each leg is tested. Shrinking the block by the kerb offset lets
            // a leg run along its edge.
            for (const CityBlock& block : CityBlocks())
                EXPECT_FALSE(block.bounds.Inset(kKerbOffset).Contains((from.position + to) / 2.0f));
        }
    }
}

TEST_F(CityStreets, DoorsAndStairsCanBeWalkedThrough)
{
    for (const Place door : {Place::FirstHome, Place::SecondHome, Place::GunShop, Place::Grocery, Place::Diner}) {
        // Starts 6 on one side of the door and ends 4 on the other, so a blocked doorway leaves
        // the walker well short.
        const Vec3 inside = SpotOf(door).Moved({0, 0, -4}).position;
        EXPECT_LT(Distance(Walk({SpotOf(door).Moved({0, 0, 6}).position, inside}), inside), 0.3f) << Describe(inside);
    }

    const Vec3 yard = SpotOf(Place::PoliceYard).position;
    const Vec3 release = SpotOf(Place::JailRelease).position;
    const Vec3 cell = SpotOf(Place::JailDoor).Moved({0, 0, -3}).position;
    // Takes x from the yard and z from the release spot, making a square turn instead of a
    // diagonal through whatever lies between.
    const Vec3 stairFoot{yard.x, yard.y, release.z};
    EXPECT_LT(Distance(Walk({yard, stairFoot, release, cell}), cell), 0.3f);

    const Vec3 top = SpotOf(Place::LookoutTop).position;
    std::vector<Vec3> climb{SpotOf(Place::LookoutFoot).position};
    // Each flight turns the corner offset by another 90 degrees, so eight make two full rounds of
    // the tower. All corners carry the top's height, which Walk ignores while steering; the stairs
    // must do the lifting.
    for (int flight = 0; flight < 8; ++flight)
        climb.push_back(Spot{top, -90.0f * static_cast<float>(flight)}.Moved({5, 0, 5}).position);
    climb.insert(climb.end(), {top + kRight * 5.0f, top});
    // This distance includes height, so a walker that only circled at the bottom fails.
    EXPECT_LT(Distance(Walk(climb), top), 0.3f);
}

TEST_F(CityStreets, WhoeverFallsInTheSeaCanWadeBack)
{
    const Vec3 beach = SpotOf(Place::Beach).position;
    const Vec3 atSea{beach.x + 90, kSeaBedLevel, beach.z};
    // The stops at a third and two thirds are needed: the whole 90 is more than one leg of Walk
    // can cover, while each third is about 30.
    EXPECT_LT(Distance(Walk({atSea, Lerp(atSea, beach, 0.33f), Lerp(atSea, beach, 0.66f), beach}), beach), 0.3f);
}

TEST_F(CityStreets, AWalkerKeptOffTheRoadFindsTheCrossings)
{
    Object& walker = NewObject("Walker", SpotOf(Place::FirstStart).position);
    auto& agent = walker.Add<NavAgent>();
    // With roads left out, the agent can cross them only at crossings.
    agent.areas = AreaBit(area::kPavement) | AreaBit(area::kCrossing);
    agent.speed = 9;
    const Vec3 shop = SpotOf(Place::GunShop).Moved({0, 0, -4}).position;
    // The agent must be on the mesh before it is given a destination.
    ASSERT_TRUE(RunUntil([&] { return agent.IsOnMesh(); }));
    agent.SetDestination(shop);
    EXPECT_TRUE(RunUntil([&] { return Distance(walker.Position(), shop) < 1; }, 30)) << Describe(walker.Position());
}

TEST_F(CityStreets, APartIsLoadedWellBeforeItsBlocksAreReached)
{
    for (const CityBlock& block : CityBlocks()) {
        // The district doubles as an index into the manager's lists, so both must keep the same
        // order.
        const auto part = static_cast<size_t>(block.district);
        // A negative inset grows the block by 60 on each side, so the part must already be in
        // range at the middle of every side that far out.
        for (const Frontage& side : SidesOf(block.bounds.Inset(-60))) {
            EXPECT_LT(Length(Flat(side.middle.position - parts->scenePositions[part]->Position())),
                      parts->distance[part]);
        }
    }
    const Vec3 base = parts->scenePositions[MySceneManager::kMilitaryBase]->Position();
    EXPECT_LT(Distance(base, SpotOf(Place::BaseCentre).position), 20.0f);
}

} // namespace
} // namespace vex
