#pragma once

#include "engine/nav/mesh/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <deque>
#include <future>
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
    /// Adds the tile, using its foreseen build if there is one.
    void Build(Tile tile);
    /// Starts building a tile that is likely to be wanted soon, on a thread of its own. It joins the mesh only when
    /// Build asks for it, so the mesh grows just as it would without; the main thread is only spared the work.
    void Foresee(Tile tile);

    enum class Unbuilt { Skip, Build };
    std::optional<Spot> Nearest(Vec3 point, const dtQueryFilter& filter, Unbuilt unbuilt);

    const dtNavMesh& Polygons() const { return polygons; }
    dtNavMeshQuery& Query() { return query; }

private:
    struct Foreseen {
        Tile tile;
        std::future<std::vector<unsigned char>> bytes;
    };

    const Land& land;
    NavKind kind;
    std::map<Tile, std::vector<unsigned char>> tiles; ///< Holds the memory that `polygons` points into.
    dtNavMesh polygons;
    dtNavMeshQuery query;
    std::deque<Foreseen> foreseen; ///< Oldest first. Last, so that their builds end before what they read goes.
};

} // namespace vex::nav
