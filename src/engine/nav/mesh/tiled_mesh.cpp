#include "engine/nav/mesh/tiled_mesh.h"

#include "engine/base/log.h"
#include "engine/nav/mesh/land.h"

namespace vex::nav {
namespace {

// Together these fill the 22 bits that a polygon's number may use.
constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsPerTile = 1 << 10;

/// Builds under way or waiting to be asked for. More would only crowd the other threads of the machine.
constexpr std::size_t kMostForeseen = 4;

} // namespace

TiledMesh::TiledMesh(const Land& land, NavKind kind) : land(land), kind(kind)
{
    constexpr int kSearchNodes = 64; // Only for short hops: paths are found by SearchPath.
    const dtNavMeshParams layout{{}, kTileSize, kTileSize, kMostTiles, kMostPolygonsPerTile};
    polygons.init(&layout);
    query.init(&polygons, kSearchNodes);
}

void TiledMesh::Build(Tile tile)
{
    if (IsBuilt(tile))
        return;
    const auto early = std::ranges::find(foreseen, tile, &Foreseen::tile);
    std::vector<unsigned char>& bytes = tiles[tile] =
        early == foreseen.end() ? BuildTile(land, kind, tile) : early->bytes.get();
    if (early != foreseen.end())
        foreseen.erase(early);
    if (bytes.empty())
        return;
    const bool fits = reinterpret_cast<const dtMeshHeader*>(bytes.data())->polyCount <= kMostPolygonsPerTile;
    if (!fits || dtStatusFailed(polygons.addTile(bytes.data(), static_cast<int>(bytes.size()), 0, 0, nullptr)))
        LogWarning("The navigation mesh has no room for tile ({}, {}).", tile.x, tile.z);
}

void TiledMesh::Foresee(Tile tile)
{
    if (IsBuilt(tile) || std::ranges::find(foreseen, tile, &Foreseen::tile) != foreseen.end())
        return;
    if (foreseen.size() == kMostForeseen) {
        // The oldest guess has most likely been passed by. A build still running is waited for.
        if (foreseen.front().bytes.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        foreseen.pop_front();
    }
    // The land and its shapes stay as they are while it lives, so another thread may read them.
    foreseen.push_back({tile, std::async(std::launch::async, [this, tile] { return BuildTile(land, kind, tile); })});
}

std::optional<Spot> TiledMesh::Nearest(Vec3 point, const dtQueryFilter& filter, Unbuilt unbuilt)
{
    constexpr float kAnyHeight = 1000.0f;
    constexpr float kHoverHeight = 2.0f; // A point this far above a spot is still on it.
    const std::optional<Vec3> near = land.Approach(point);
    if (!near)
        return std::nullopt;

    Spot spot;
    for (const float reach : {0.5f, 2.0f, 5.0f, 10.0f, 20.0f, 48.0f}) {
        const Vec3 extents{reach, kAnyHeight, reach};
        const Tile first = Tile::At(*near - extents);
        const Tile last = Tile::At(*near + extents);
        for (int z = first.z; z <= last.z && unbuilt == Unbuilt::Build; ++z) {
            for (int x = first.x; x <= last.x; ++x)
                Build({x, z});
        }
        query.findNearestPoly(&near->x, &extents.x, &filter, &spot.polygon, &spot.point.x);
        if (spot.polygon && Distance(spot.point, *near) <= reach + kHoverHeight)
            break;
    }
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

} // namespace vex::nav
