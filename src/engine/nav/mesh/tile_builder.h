#pragma once

#include "engine/nav/nav_geometry.h"

#include <compare>

namespace vex::nav {

class Land;

/// Small enough that building one tile fits in a frame.
constexpr float kTileSize = 32.0f;

/// The tallest ledge that an agent walks up.
constexpr float kClimb = 0.45f;

struct Tile {
    int x = 0;
    int z = 0;

    static Tile At(Vec3 point)
    {
        return {static_cast<int>(std::floor(point.x / kTileSize)), static_cast<int>(std::floor(point.z / kTileSize))};
    }

    // The check mistakes the zero that a defaulted comparison compares with for a null pointer.
    auto operator<=>(const Tile&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The tile's polygons, ready to be added to a mesh. Empty where there is nowhere to stand.
std::vector<unsigned char> BuildTile(const Land& land, NavKind kind, Tile tile);

} // namespace vex::nav
