#pragma once

#include "engine/nav/mesh/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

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
    /// Has the mesh's worker thread build a tile that is likely to be wanted soon. It joins the mesh only when
    /// Build asks for it, so the mesh grows just as it would without; the main thread is only spared the work.
    /// Returns false when there was no room for the guess.
    bool Foresee(Tile tile);
    /// Foresees the unbuilt tiles within `reach` of a point, nearest first, as far as there is room, and forgets
    /// the guesses not yet begun that are out of reach. Asked again from within the same tile, after a pass that
    /// found room for all, it returns at once.
    void ForeseeAround(Vec3 point, float reach);

    enum class Unbuilt { Skip, Build };
    std::optional<Spot> Nearest(Vec3 point, const dtQueryFilter& filter, Unbuilt unbuilt);

    const dtNavMesh& Polygons() const { return polygons; }
    dtNavMeshQuery& Query() { return query; }

private:
    /// A tile to be built ahead, or being built.
    struct Foreseen {
        enum class State { Waiting, Building };

        Tile tile;
        State state = State::Waiting;
    };

    void Add(Tile tile, std::vector<unsigned char> bytes);
    void Work(const std::stop_token& stop);

    const Land& land;
    NavKind kind;
    std::map<Tile, std::vector<unsigned char>> tiles; ///< Holds the memory that `polygons` points into.
    dtNavMesh polygons;
    dtNavMeshQuery query;
    std::set<Tile> guessed; ///< Tiles foreseen, being built or built ahead.
    /// Where the last ForeseeAround stood and how far it looked, when it found room for every guess.
    std::optional<std::pair<Tile, float>> foreseenAround;
    std::mutex mutex; ///< Guards `foreseen`, `builtAhead` and `builtAheadOrder`.
    std::condition_variable_any hasWork;
    std::condition_variable_any hasBuilt;
    std::deque<Foreseen> foreseen; ///< Oldest first.
    /// Built by the worker, waiting to be asked for; they join the mesh only then, so that the mesh grows just as it
    /// would without foresight.
    std::map<Tile, std::vector<unsigned char>> builtAhead;
    std::deque<Tile> builtAheadOrder; ///< Oldest first.
    std::jthread worker;              ///< Last, so that it is stopped before anything it uses goes.
};

} // namespace vex::nav
