/*
 * Lays out the blocks of the city and derives its roads from them. The table of blocks is written
 * by hand; junctions are the grid points that no lot covers, and roads are the stretches from one
 * to the next that cut through no lot. Changing a block can therefore change the road network with
 * it. Junctions and roads are worked out at the first request and then kept.
 */
#include "content/scenes/city/city_plan.h"

namespace vex {
namespace {

/// A block by its south-west cell of the grid and its size in cells.
constexpr CityBlock Cells(size_t column, size_t row, District district, LandUse use, size_t columns = 1,
                          size_t rows = 1)
{
    // The park, at column 4 and row 6 and 2 by 2 cells in size, runs from avenue 4 to 6 and street
    // 6 to 8: west -40, south -100, east 120, north 60. As the table is constexpr, an index past
    // the grid fails to compile.
    return {{kAvenues[column], kStreets[row], kAvenues[column + columns], kStreets[row + rows]}, district, use};
}

using D = District;
using U = LandUse;

// Helicopters patrol low over the origin, so the park is there and the towers keep to the west.
constexpr CityBlock kBlocks[] = {
    Cells(1, 9, D::Centre, U::Towers),
    Cells(2, 9, D::Centre, U::Towers),
    Cells(3, 9, D::Centre, U::Towers),
    Cells(1, 8, D::Centre, U::Towers),
    Cells(2, 8, D::Centre, U::Towers),
    Cells(3, 8, D::Centre, U::Shops),
    Cells(1, 7, D::Centre, U::Towers),
    Cells(2, 7, D::Centre, U::Plaza),
    Cells(3, 7, D::Centre, U::Shops),
    Cells(1, 6, D::Centre, U::Towers),
    Cells(2, 6, D::Centre, U::Towers),
    Cells(3, 6, D::Centre, U::Shops),
    Cells(1, 5, D::Centre, U::Studio),
    Cells(2, 5, D::Centre, U::Dealer),
    Cells(3, 5, D::Centre, U::Shops),

    Cells(4, 9, D::Park, U::CityHall),
    Cells(4, 8, D::Park, U::Shops),
    Cells(5, 8, D::Park, U::Shops),
    Cells(4, 6, D::Park, U::Park, 2, 2),
    Cells(4, 5, D::Park, U::BowlingAlley),
    Cells(5, 5, D::Park, U::SportsGround),

    Cells(5, 9, D::Suburb, U::Houses),
    Cells(6, 9, D::Suburb, U::Houses),
    Cells(7, 9, D::Suburb, U::Houses),
    Cells(6, 8, D::Suburb, U::Shops),
    Cells(7, 8, D::Suburb, U::Houses),
    Cells(6, 7, D::Suburb, U::Houses),
    Cells(7, 7, D::Suburb, U::Houses),

    Cells(6, 6, D::Beach, U::Shops),
    Cells(7, 6, D::Beach, U::Hotels),
    Cells(6, 5, D::Beach, U::Shops),
    Cells(7, 5, D::Beach, U::Hotels),
    Cells(5, 4, D::Beach, U::GolfCourse, 3),

    Cells(0, 9, D::Harbour, U::Warehouses),
    Cells(0, 8, D::Harbour, U::Warehouses),
    Cells(0, 7, D::Harbour, U::Containers),
    Cells(0, 6, D::Harbour, U::Warehouses),
    Cells(0, 5, D::Harbour, U::ZombieYard),

    Cells(0, 3, D::Country, U::Farm, 2, 2),
    Cells(2, 3, D::Country, U::StuntPark, 2, 2),
    Cells(4, 4, D::Country, U::PetrolStation),
    Cells(4, 2, D::Country, U::Woods, 1, 2),

    Cells(5, 0, D::Airfield, U::Airfield, 3, 4),
    Cells(3, 0, D::Airfield, U::Farm, 2, 2),

    Cells(0, 2, D::SmallTown, U::Houses),
    Cells(1, 2, D::SmallTown, U::PoliceStation),
    Cells(2, 2, D::SmallTown, U::Shops),
    Cells(3, 2, D::SmallTown, U::Houses),
    Cells(0, 1, D::SmallTown, U::Shops),
    Cells(1, 1, D::SmallTown, U::TownGreen),
    Cells(2, 1, D::SmallTown, U::Shops),
    Cells(0, 0, D::SmallTown, U::Houses),
    Cells(1, 0, D::SmallTown, U::Houses),
    Cells(2, 0, D::SmallTown, U::Houses),
};

/// Every centre line is a road except where it would cut through a block.
bool IsOnCentreLine(Vec3 point)
{
    // The point is taken to be on a centre line already. Lots stop 12 short of the roads around
    // them, so a border road lies outside, while (40, -20), the grid point in the middle of the
    // park, lies inside and is dropped.
    constexpr Plot kGrid{kAvenues.front(), kStreets.front(), kAvenues.back(), kStreets.back()};
    return kGrid.Contains(point) &&
           std::ranges::none_of(kBlocks, [point](const CityBlock& block) { return block.Lot().Contains(point); });
}

bool HasRoad(Vec3 junction, Vec3 direction)
{
    // Looks 24 along, which is 12 past the edge of a lot that begins there. East from (-40, -20)
    // that is x -16, inside the park's lot from -28 to 108, so there is no road. Beyond the last
    // avenue or street the grid itself rules it out.
    return IsOnCentreLine(junction + direction * (2 * kLotOffset));
}

} // namespace

std::array<Frontage, 4> SidesOf(const Plot& plot)
{
    const Vec3 center = plot.Center();
    const Vec2 size = plot.Size();
    return {{{{OnStreet(center.x, plot.north), 0}, size.x},
             {{OnStreet(plot.east, center.z), 90}, size.y},
             {{OnStreet(center.x, plot.south), 180}, size.x},
             {{OnStreet(plot.west, center.z), 270}, size.y}}};
}

std::span<const CityBlock> CityBlocks()
{
    return kBlocks;
}

const std::vector<Vec3>& CityJunctions()
{
    static const std::vector<Vec3> junctions = [] {
        std::vector<Vec3> found;
        for (const float z : kStreets) {
            for (const float x : kAvenues) {
                if (IsOnCentreLine(OnStreet(x, z)))
                    found.push_back(OnStreet(x, z));
            }
        }
        return found;
    }();
    return junctions;
}

const std::vector<Road>& CityRoads()
{
    static const std::vector<Road> roads = [] {
        std::vector<Road> found;
        for (const Vec3 from : CityJunctions()) {
            // Trying east and north alone lists each road once. HasRoad has already refused to go
            // past the last line, so upper_bound always finds a next one.
            if (HasRoad(from, kRight))
                found.push_back({from, OnStreet(*std::ranges::upper_bound(kAvenues, from.x), from.z)});
            if (HasRoad(from, kForward))
                found.push_back({from, OnStreet(from.x, *std::ranges::upper_bound(kStreets, from.z))});
        }
        return found;
    }();
    return roads;
}

} // namespace vex
