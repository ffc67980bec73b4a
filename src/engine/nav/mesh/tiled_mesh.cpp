#include "engine/nav/mesh/tiled_mesh.h"

#include "engine/base/cores.h"
#include "engine/base/log.h"
#include "engine/nav/mesh/land.h"

namespace vex::nav {
namespace {

// Together these fill the 22 bits that a polygon's number may use.
constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsPerTile = 1 << 10;

/// Guesses waiting for the worker or being built. A pass that finds no room is made again on a later frame.
constexpr std::size_t kMostForeseen = 32;
/// Tiles built ahead and not yet asked for. The oldest makes way, and may then be foreseen again.
constexpr std::size_t kMostBuiltAhead = 128;

float DistanceToTile(Vec3 point, Tile tile)
{
    return Distance(Flat((Vec3(tile.x, 0, tile.z) + 0.5f) * kTileSize), Flat(point));
}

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
    std::unique_lock lock(mutex);
    for (;;) {
        if (const auto ready = builtAhead.find(tile); ready != builtAhead.end()) {
            std::vector<unsigned char> bytes = std::move(ready->second);
            builtAhead.erase(ready);
            std::erase(builtAheadOrder, tile);
            lock.unlock();
            return Add(tile, std::move(bytes));
        }
        const auto early = std::ranges::find(foreseen, tile, &Foreseen::tile);
        if (early == foreseen.end() || early->state == Foreseen::State::Waiting) {
            if (early != foreseen.end())
                foreseen.erase(early); // The worker has not reached it: building it here is quicker than waiting.
            lock.unlock();
            return Add(tile, BuildTile(land, kind, tile));
        }
        hasBuilt.wait(lock);
    }
}

void TiledMesh::Add(Tile tile, std::vector<unsigned char> bytes)
{
    std::vector<unsigned char>& kept = tiles[tile] = std::move(bytes);
    if (kept.empty())
        return;
    const bool fits = reinterpret_cast<const dtMeshHeader*>(kept.data())->polyCount <= kMostPolygonsPerTile;
    if (!fits || dtStatusFailed(polygons.addTile(kept.data(), static_cast<int>(kept.size()), 0, 0, nullptr)))
        LogWarning("The navigation mesh has no room for tile ({}, {}).", tile.x, tile.z);
}

bool TiledMesh::Foresee(Tile tile)
{
    // A tile foreseen is not foreseen again while its guess lasts, or the worker would build the same tiles over and
    // over.
    if (IsBuilt(tile) || guessed.contains(tile))
        return true;
    const std::scoped_lock lock(mutex);
    for (; builtAhead.size() > kMostBuiltAhead; builtAheadOrder.pop_front()) {
        builtAhead.erase(builtAheadOrder.front());
        guessed.erase(builtAheadOrder.front());
    }
    if (foreseen.size() == kMostForeseen)
        return false;
    guessed.insert(tile);
    foreseen.push_back({.tile = tile});
    if (!worker.joinable()) {
        const OffGameCore offGameCore;
        worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    hasWork.notify_one();
    return true;
}

void TiledMesh::ForeseeAround(Vec3 point, float reach)
{
    // Tiles only ever leave the unbuilt and unguessed, so a pass from the same tile could add no more than a tile or
    // two at the edge of its reach. It is made again once the point has moved on, or when guesses found no room.
    const std::pair around{Tile::At(point), reach};
    if (std::exchange(foreseenAround, around) == around)
        return;
    {
        // Guesses that the point has left behind make way for those ahead of it.
        const std::scoped_lock lock(mutex);
        std::erase_if(foreseen, [&](const Foreseen& guess) {
            const bool isPassed = guess.state == Foreseen::State::Waiting && DistanceToTile(point, guess.tile) >= reach;
            if (isPassed)
                guessed.erase(guess.tile);
            return isPassed;
        });
    }
    const Tile first = Tile::At(point - Vec3{reach});
    const Tile last = Tile::At(point + Vec3{reach});
    std::vector<std::pair<float, Tile>> unbuilt;
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const float distance = DistanceToTile(point, {x, z});
            if (distance < reach && !IsBuilt({x, z}) && !guessed.contains({x, z}))
                unbuilt.emplace_back(distance, Tile{x, z});
        }
    }
    std::ranges::sort(unbuilt, {}, &std::pair<float, Tile>::first);
    for (const auto& [distance, tile] : unbuilt) {
        if (!Foresee(tile)) {
            foreseenAround.reset();
            return;
        }
    }
}

void TiledMesh::Work(const std::stop_token& stop)
{
    const auto isWaiting = [](const Foreseen& guess) { return guess.state == Foreseen::State::Waiting; };
    for (;;) {
        Tile tile;
        {
            std::unique_lock lock(mutex);
            if (!hasWork.wait(lock, stop, [&] { return std::ranges::any_of(foreseen, isWaiting); }))
                return;
            const auto next = std::ranges::find_if(foreseen, isWaiting);
            next->state = Foreseen::State::Building;
            tile = next->tile;
        }
        // A guess being built stays in the list, and the land and its shapes stay as they are while it lives.
        std::vector<unsigned char> bytes = BuildTile(land, kind, tile);
        {
            const std::scoped_lock lock(mutex);
            std::erase_if(foreseen, [&](const Foreseen& guess) { return guess.tile == tile; });
            builtAhead[tile] = std::move(bytes);
            builtAheadOrder.push_back(tile);
        }
        hasBuilt.notify_all();
    }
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
