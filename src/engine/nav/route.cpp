#include "engine/nav/route.h"

#include "engine/nav/mesh/land.h"
#include "engine/nav/mesh/path_search.h"

namespace vex::nav {
namespace {

constexpr int kMostPolygons = 256;

/// The next leg is planned while this much of the present one is left, so that the agent never has to wait.
constexpr float kPlanAhead = 24.0f;

/// Nearer than this to its next corner, an agent looks for the corner again each frame, as it may be turning it.
constexpr float kCornerReach = 1.0f;
/// A move that falls this far short of where it was aimed has met the mesh's edge, and the corner is looked for again.
constexpr float kStoppedShort = 1e-3f;

Vec3 PointAt(const float* xyz)
{
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace

Route::Route()
{
    corridor.init(kMostPolygons);
}

bool Route::IsCurrent(NavKind wantedKind) const
{
    return kind == wantedKind && land == Land::Current();
}

void Route::Place(NavKind newKind, Vec3 point)
{
    kind = newKind;
    land = Land::Current();
    mesh = &land->MeshFor(kind);
    const Spot spot = mesh->Nearest(point, filter, TiledMesh::Unbuilt::Build).value_or(Spot{0, point});
    corridor.reset(spot.polygon, &spot.point.x);
    corner.reset();
    FindGround(spot.point.y);
    awaited.reset();
    SetGoal(std::exchange(goal, std::nullopt));
}

void Route::MoveTo(Vec3 point)
{
    corridor.movePosition(&point.x, &mesh->Query(), &filter);
    if (LengthSquared(Flat(PointAt(corridor.getPos()) - point)) > Square(kStoppedShort))
        corner.reset();
    FindGround(position.y);
}

void Route::FindGround(float from)
{
    constexpr float kProbe = 2.0f * kClimb; // The mesh's heights are no worse than this.
    position = Here().point;
    const Vec3 above{position.x, std::max(from, position.y) + kProbe, position.z};
    position.y = land->HeightBelow(above, above.y - position.y + kProbe).value_or(position.y);
}

void Route::SetGoal(const std::optional<Vec3>& point)
{
    if (std::exchange(goal, point) == point)
        return;
    isGoalNew = true;
    isFinal = false;
    if (!goal)
        Halt();
}

void Route::Halt()
{
    const Spot here = Here();
    corridor.reset(here.polygon, &here.point.x);
    corner.reset();
    awaited.reset();
}

float Route::RemainingDistance() const
{
    if (!goal)
        return 0.0f;
    if (isGoalNew)
        return Distance(position, *goal);
    constexpr int kMostCorners = 32;
    std::array<Vec3, kMostCorners> corners;
    int count = 0;
    mesh->Query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                   &corners[0].x, nullptr, nullptr, &count, kMostCorners);
    float distance = 0.0f;
    Vec3 reached = Here().point;
    for (const Vec3 corner : std::span(corners).first(count))
        distance += Distance(std::exchange(reached, corner), corner);
    return distance + Distance(reached, isFinal ? PointAt(corridor.getTarget()) : *goal);
}

std::array<dtPolyRef, 3> Route::CorridorStart() const
{
    const int count = corridor.getPathCount();
    const dtPolyRef* path = corridor.getPath();
    return {count > 0 ? path[0] : 0, count > 1 ? path[1] : 0, static_cast<dtPolyRef>(count)};
}

bool Route::IsCornerCurrent() const
{
    return corner && cornerFoundIn == CorridorStart() &&
           LengthSquared(Flat(corner->point - position)) > Square(kCornerReach);
}

Route::Waypoint Route::NextWaypoint()
{
    constexpr int kCorners = 3; // The first is where it stands.
    constexpr float kShortcutReach = 24.0f;
    if (IsCornerCurrent())
        return *corner;
    std::array<Vec3, kCorners> corners;
    std::array<unsigned char, kCorners> flags{};
    std::array<dtPolyRef, kCorners> polygons{};
    const int count =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCorners, &mesh->Query(), &filter);
    if (count == 0) {
        corner.reset();
        return {PointAt(corridor.getTarget()), true};
    }
    cornerFoundIn = CorridorStart();
    const Waypoint next{corners[0], (flags[0] & DT_STRAIGHTPATH_END) != 0};
    if (count > 1)
        corridor.optimizePathVisibility(&corners[1].x, kShortcutReach, &mesh->Query(), &filter);
    // A shortcut changes the corridor, and with it the corner that the next frame finds.
    corner = cornerFoundIn == CorridorStart() ? std::optional(next) : std::nullopt;
    return next;
}

bool Route::WantsPlan() const
{
    return goal && (isGoalNew || (!isFinal && Distance(position, PointAt(corridor.getTarget())) < kPlanAhead));
}

bool Route::BuildAwaitedTile()
{
    if (!awaited || mesh->IsBuilt(*awaited))
        return false;
    mesh->Build(*awaited);
    return true;
}

bool Route::Plan()
{
    if (!isGoalNew && awaited && !mesh->IsBuilt(*awaited))
        return false;
    Path path = SearchPath(*mesh, filter, Here(), *goal);
    if (std::ssize(path.polygons) >= kMostPolygons) {
        path.polygons.resize(kMostPolygons - 1);
        path.isFinal = false;
        mesh->Query().closestPointOnPoly(path.polygons.back(), &goal->x, &path.end.x, nullptr);
    }
    corridor.setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    corner.reset();
    awaited = path.next;
    if (awaited)
        mesh->Foresee(*awaited);
    isFinal = path.isFinal;
    isGoalNew = false;
    plannedInFrame = FrameCount();
    return true;
}

Spot Route::Here() const
{
    return {corridor.getFirstPoly(), PointAt(corridor.getPos())};
}

} // namespace vex::nav
