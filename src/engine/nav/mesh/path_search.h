#pragma once

#include "engine/nav/mesh/tiled_mesh.h"

namespace vex::nav {

struct Path {
    std::vector<dtPolyRef> polygons;
    Vec3 end;                 ///< The goal, or the nearest point to it that has been found.
    bool isFinal = false;     ///< No further search would end any nearer.
    std::optional<Tile> next; ///< The unbuilt tile through which the best way may lead.
};

/// Searches what has been built. A far goal gets only its first leg, so no search takes long.
Path SearchPath(TiledMesh& mesh, const dtQueryFilter& filter, const Spot& start, Vec3 goal);

} // namespace vex::nav
