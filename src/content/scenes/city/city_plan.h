#pragma once

#include "engine/math/math.h"

#include <array>
#include <span>
#include <vector>

// The city stands on an island, on a grid of roads. North is +Z and east is +X.

namespace vex {

/// Roads, pavements, floors and lawns are all exactly this high; kerbs are drawn but stop nothing.
constexpr float kStreetLevel = 0.8f;
constexpr float kSeaLevel = -0.2f;
constexpr float kSeaBedLevel = -1.2f; ///< The whole sea can be waded.

// Distances from a road's centre line. Traffic keeps right.
constexpr float kLaneOffset = 2.7f;
constexpr float kParkingOffset = 6.7f;
constexpr float kKerbOffset = 8.0f;
constexpr float kWalkOffset = 10.3f;
constexpr float kLotOffset = 12.0f;

/// The centre lines of the roads that run north, and of those that run east.
constexpr std::array<float, 9> kAvenues{-360, -280, -200, -120, -40, 40, 120, 200, 280};
constexpr std::array<float, 11> kStreets{-580, -500, -410, -320, -250, -180, -100, -20, 60, 140, 220};

/// A point at street level.
constexpr Vec3 OnStreet(float x, float z)
{
    return {x, kStreetLevel, z};
}

/// Where something stands and which way it faces.
struct Spot {
    Vec3 position{};
    float yaw = 0.0f;

    Quat Rotation() const { return Euler(0, yaw, 0); }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// The spot `offset` away along this one's own axes, turned by `turn`.
    Spot Moved(Vec3 offset, float turn = 0.0f) const { return {position + Rotation() * offset, yaw + turn}; }
};

/// A rectangle of land.
struct Plot {
    float west = 0;
    float south = 0;
    float east = 0;
    float north = 0;

    constexpr Vec3 Center() const { return OnStreet((west + east) / 2, (south + north) / 2); }
    constexpr Vec2 Size() const { return {east - west, north - south}; }
    constexpr Plot Inset(float by) const { return {west + by, south + by, east - by, north - by}; }
    constexpr bool Contains(Vec3 p) const { return p.x >= west && p.x <= east && p.z >= south && p.z <= north; }
};

/// One side of a plot. The spot is at its middle and faces out, so the side runs along the spot's x axis.
struct Frontage {
    Spot middle;
    float length = 0;
};

/// North, east, south, west.
std::array<Frontage, 4> SidesOf(const Plot& plot);

constexpr Plot kFlatLand{-380, -600, 340, 240}; ///< Beyond it lie the shore and the hills.
constexpr Plot kQuay{-430, -180, -372, 180};
constexpr Plot kBaseGrounds{-12, -2600, 168, -2420};
constexpr float kCausewayX = 40.0f; ///< The road to the military base runs south along this avenue.

/// Each is one streamed part, numbered as here.
enum class District { Centre, Suburb, SmallTown, Beach, Airfield, MilitaryBase, Harbour, Park, Country };
constexpr int kDistrictCount = 9;

enum class LandUse {
    Towers,
    Shops,
    Plaza,
    CityHall,
    Houses,
    Hotels,
    Park,
    SportsGround,
    BowlingAlley,
    Studio,
    Dealer,
    PetrolStation,
    Warehouses,
    Containers,
    ZombieYard,
    Farm,
    Woods,
    StuntPark,
    GolfCourse,
    Airfield,
    TownGreen,
    PoliceStation,
};

/// Land with a road on every side.
struct CityBlock {
    Plot bounds; ///< To the centre lines of its roads.
    District district;
    LandUse use;

    /// What lies inside its pavements.
    Plot Lot() const { return bounds.Inset(kLotOffset); }
};

/// A stretch between two neighbouring junctions; `to` is north or east of `from`.
struct Road {
    Vec3 from;
    Vec3 to;
};

std::span<const CityBlock> CityBlocks();
/// The island's roads, without the causeway.
const std::vector<Road>& CityRoads();
const std::vector<Vec3>& CityJunctions();

} // namespace vex
