#pragma once

#include "engine/nav/mesh/tiled_mesh.h"

#include <DetourPathCorridor.h>

namespace vex::nav {

/// One agent's place on a mesh and its way to its goal. The way is planned a leg at a time, as the agent goes.
class Route {
public:
    Route();

    /// False once the geometry has changed, until it is placed again.
    bool IsCurrent(NavKind kind) const;
    bool IsOnMesh() const { return corridor.getFirstPoly() != 0; }
    void AllowAreas(AreaMask areas) { filter.setIncludeFlags(areas); }
    /// Puts it on the nearest spot, and keeps its goal.
    void Place(NavKind kind, Vec3 point);

    /// Moves as far towards a nearby point as the mesh allows.
    void MoveTo(Vec3 point);
    /// On the ground itself.
    Vec3 Position() const { return position; }

    void SetGoal(const std::optional<Vec3>& point);
    bool HasGoal() const { return goal.has_value(); }
    float RemainingDistance() const;

    struct Waypoint {
        Vec3 point;
        bool isLast; ///< Of what has been planned.
    };

    /// The next corner of the way, kept until the agent comes near it, is stopped short or its corridor changes.
    Waypoint NextWaypoint();
    bool IsFullyPlanned() const { return isFinal; }

    bool WantsPlan() const;
    /// Returns whether a plan was waiting for a tile, which is now built.
    bool BuildAwaitedTile();
    /// Returns false if there was no point in searching yet.
    bool Plan();
    std::uint64_t LastPlannedInFrame() const { return plannedInFrame; }

private:
    Spot Here() const;
    void Halt();
    void FindGround(float from);
    /// Whether the kept corner is still the next: the agent is not near it, and the corridor starts as it did when
    /// the corner was found, in the same two polygons and with as many in all.
    bool IsCornerCurrent() const;
    std::array<dtPolyRef, 3> CorridorStart() const;

    std::shared_ptr<Land> land;
    TiledMesh* mesh = nullptr;
    NavKind kind = NavKind::Person;
    dtQueryFilter filter;
    dtPathCorridor corridor;
    Vec3 position;

    std::optional<Vec3> goal;
    std::optional<Tile> awaited;
    bool isGoalNew = false;
    bool isFinal = false;
    std::uint64_t plannedInFrame = 0;

    std::optional<Waypoint> corner; ///< The kept next corner, if any.
    std::array<dtPolyRef, 3> cornerFoundIn{};
};

} // namespace vex::nav
