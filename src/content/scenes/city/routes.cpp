#include "content/scenes/city/routes.h"

#include "content/scenes/city/places.h"

namespace vex {
namespace {

struct Circuit {
    Plot roads;
    bool isClockwise = true;
};

// Mostly clockwise, so that traffic turns right and never across an oncoming lane.
constexpr Circuit kCircuits[] = {
    {{-360, -580, 280, 220}, false}, {{-280, -100, -120, 140}},  {{-200, -180, -40, 60}},   {{-40, -100, 120, 60}},
    {{120, -20, 280, 140}},          {{-120, 60, 200, 220}},     {{40, -180, 280, -100}},   {{-360, -180, -280, 140}},
    {{-280, -500, -120, -320}},      {{-360, -580, -200, -410}}, {{-200, -320, -40, -180}}, {{40, -580, 280, -250}},
};

constexpr float kCornerSpeed = 0.5f;
constexpr float kBrakingDistance = 26.0f;
constexpr float kCornerExit = 14.0f;
constexpr float kLongestLeg = 60.0f;

void AddSide(TrafficLoop& loop, Vec3 from, Vec3 to)
{
    const Spot corner{from, YawOf(to - from)};
    const float straight = Distance(from, to) - kCornerExit - kBrakingDistance;
    const auto add = [&](float along, float speed) { loop.push_back({corner.Moved({kLaneOffset, 0, along}), speed}); };

    add(kCornerExit, kCornerSpeed);
    const int legs = static_cast<int>(std::ceil(straight / kLongestLeg));
    for (int leg = 1; leg <= legs; ++leg)
        add(kCornerExit + straight * static_cast<float>(leg) / static_cast<float>(legs), 1.0f);
    add(Distance(from, to) - kLaneOffset, kCornerSpeed);
}

Spot MiddleOf(const Road& road)
{
    return {(road.from + road.to) / 2.0f, YawOf(road.to - road.from)};
}

} // namespace

std::vector<TrafficLoop> TrafficLoops()
{
    std::vector<TrafficLoop> loops;
    for (const auto& [plot, isClockwise] : kCircuits) {
        std::array corners{OnStreet(plot.west, plot.south), OnStreet(plot.west, plot.north),
                           OnStreet(plot.east, plot.north), OnStreet(plot.east, plot.south)};
        if (!isClockwise)
            std::ranges::reverse(corners);
        TrafficLoop& loop = loops.emplace_back();
        for (size_t i = 0; i < corners.size(); ++i)
            AddSide(loop, corners[i], corners[(i + 1) % corners.size()]);
        for (size_t i = 0; i < loop.size(); ++i)
            loop[i].spot.yaw = YawOf(loop[(i + 1) % loop.size()].spot.position - loop[i].spot.position);
    }
    return loops;
}

std::vector<Vec3> WalkingPoints()
{
    std::vector<Vec3> points;
    for (const CityBlock& block : CityBlocks()) {
        for (const auto& [middle, length] : SidesOf(block.bounds.Inset(kWalkOffset))) {
            points.push_back(middle.Moved({-length / 4, 0, 0}).position);
            points.push_back(middle.Moved({length / 4, 0, 0}).position);
        }
    }
    return points;
}

std::vector<Spot> ParkingSpots()
{
    // Past the middle, which is where gates and driveways open.
    constexpr Vec3 kBay{kParkingOffset, 0, 12};
    std::vector<Spot> spots;
    for (const Road& road : CityRoads()) {
        spots.push_back(MiddleOf(road).Moved(kBay));
        spots.push_back(MiddleOf(road).Moved(-kBay, 180));
    }
    return spots;
}

std::vector<Spot> RiderSpots()
{
    // Fares are timed by the distance as the crow flies, at 18 s at least, and the roads go round the blocks. Farther
    // out, most fares would need the nitro from start to finish; within this reach the taxi makes them on its engine.
    constexpr float kReach = 120.0f;
    // None waits where the taxi is parked, to be taken aboard the moment the driver gets in.
    constexpr float kRankClearance = 15.0f;
    const Vec3 rank = SpotOf(Place::TaxiRank).position;
    std::vector<Spot> spots;
    for (const CityBlock& block : CityBlocks()) {
        for (const Frontage& side : SidesOf(block.bounds.Inset(kKerbOffset + 1.0f))) {
            const Spot spot = side.middle.Moved({3, 0, 0});
            if (const float distance = Distance(spot.position, rank); distance > kRankClearance && distance < kReach)
                spots.push_back(spot);
        }
    }
    return spots;
}

std::vector<Spot> RoadSpotsNear(Vec3 point, int count)
{
    std::vector<Spot> spots;
    for (const Road& road : CityRoads())
        spots.push_back(MiddleOf(road).Moved({kLaneOffset, 0, 0}));
    std::ranges::stable_sort(spots, {}, [point](const Spot& spot) { return Distance(spot.position, point); });
    spots.resize(std::min(spots.size(), static_cast<size_t>(count)));
    return spots;
}

} // namespace vex
