#pragma once

#include "engine/nav/mesh/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <map>

namespace vex::nav {

/// A point on a mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// The polygons that one kind of agent can stand on, as far as they have been built.
class TiledMesh {
public:
    TiledMesh(const Land& land, NavKind kind);

    bool IsBuilt(Tile tile) const { return tiles.contains(tile); }
    void Build(Tile tile);

    enum class Unbuilt { Skip, Build };
    std::optional<Spot> Nearest(Vec3 point, const dtQueryFilter& filter, Unbuilt unbuilt);

    const dtNavMesh& Polygons() const { return polygons; }
    dtNavMeshQuery& Query() { return query; }

private:
    const Land& land;
    NavKind kind;
    std::map<Tile, std::vector<unsigned char>> tiles; ///< Holds the memory that `polygons` points into.
    dtNavMesh polygons;
    dtNavMeshQuery query;
};

} // namespace vex::nav
