/*
 * Finds a way across the built part of a mesh by A*, with the straight distance to the goal as the
 * estimate of what is left. From() takes the most promising candidate, notes how near it comes to
 * the goal and expands it, which queues its neighbours. The parents recorded on the way then give
 * the polygons from the start to the nearest point. The search ends at the goal, at an unbuilt
 * tile that looks best, after one leg of a long way, or when candidates or nodes run out; it
 * builds no tiles itself.
 */
#include "engine/nav/mesh/path_search.h"

#include <queue>
#include <unordered_map>

namespace vex::nav {
namespace {

constexpr float kLegLength = 96.0f;
/// The search never goes farther than this back from the goal, or an unreachable one would build the whole world.
constexpr float kLongestDetour = 128.0f;
// A search that reaches this many polygons stops and returns the nearest point found as final.
constexpr size_t kMostNodes = 3000;

struct Edge {
    Vec3 from;
    Vec3 to;

    /// Roughly where the shortest way between two points crosses it.
    Vec3 Crossing(Vec3 origin, Vec3 goal) const
    {
        const Vec3 along = Flat(to - from);
        const auto share = [&](Vec3 point) { return Dot(point - from, along) / LengthSquared(along); };
        const auto offset = [&](Vec3 point) { return std::abs(Cross(along, point - from).y); };
        const float offsets = offset(origin) + offset(goal);
        // The ratio of the offsets tells how far along the way the edge is met. With shares 0.2
        // and 0.6 and offsets 1 and 3, the crossing lies at 0.2 + 0.4 * 0.25 = 0.3. An edge
        // without length has offsets of zero, and returning `from` avoids dividing by them.
        return offsets > 0.0f ? Lerp(from, to, Lerp(share(origin), share(goal), offset(origin) / offsets)) : from;
    }
};

/// A best-first search over polygons, in which the edge of an unbuilt tile counts as a way that may be the best.
class Search {
public:
    Search(TiledMesh& mesh, const dtQueryFilter& filter, Vec3 wanted) : mesh(mesh), filter(filter), goal{0, wanted}
    {
        // Skip keeps this lookup from building tiles. If it finds nothing, the goal stays a bare
        // point with polygon 0, which no polygon can match.
        if (mesh.IsBuilt(Tile::At(wanted)))
            goal = mesh.Nearest(wanted, filter, TiledMesh::Unbuilt::Skip).value_or(goal);
    }

    Path From(const Spot& start)
    {
        const float fullDistance = Distance(start.point, goal.point);
        Reach(start.polygon, 0, start.point, 0.0f);
        while (!open.empty() && nodes.size() < kMostNodes) {
            const Candidate candidate = open.top();
            open.pop();
            // When the nearest point so far is 20 from the goal, a candidate more than 148 away is
            // dropped.
            if (candidate.distanceLeft > nearestDistance + kLongestDetour)
                continue;
            if (!candidate.polygon)
                return PathToNearest(false, candidate.unbuilt);
            // Reach() queues a polygon again when it finds a better way and leaves the old entry
            // in place. The best is popped first, and the others are skipped here.
            if (std::exchange(nodes[candidate.polygon].isClosed, true))
                continue;
            if (candidate.polygon == goal.polygon) {
                nearest = goal;
                break;
            }
            NoteIfNearest(candidate.polygon);
            // For a goal 200 away, the leg ends at the first polygon less than 104 from it. A goal
            // 128 away or less is never cut short, as both conditions cannot hold.
            if (nearestDistance < fullDistance - kLegLength && nearestDistance > kTileSize)
                return PathToNearest(false);
            Expand(candidate.polygon);
        }
        return PathToNearest(true);
    }

private:
    struct Node {
        dtPolyRef parent = 0;
        Vec3 entry;
        float cost = 0.0f;
        bool isClosed = false;
    };

    struct Candidate {
        float estimate;
        float distanceLeft;
        dtPolyRef polygon; ///< 0 for an unbuilt tile.
        Tile unbuilt;

        // Reversed, because priority_queue puts the greatest on top and the lowest estimate has to
        // come first.
        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };

    void Reach(dtPolyRef polygon, dtPolyRef parent, Vec3 entry, float cost)
    {
        const auto [at, isNew] = nodes.try_emplace(polygon);
        Node& node = at->second;
        const float left = Distance(entry, goal.point);
        // Two ways may enter at different points, so their costs alone do not compare; the
        // distance left from each entry is added.
        if (!isNew && (node.isClosed || node.cost + Distance(node.entry, goal.point) <= cost + left))
            return;
        node = {parent, entry, cost};
        open.push({cost + left, left, polygon});
    }

    void NoteIfNearest(dtPolyRef polygon)
    {
        Vec3 point;
        mesh.Query().closestPointOnPoly(polygon, &goal.point.x, &point.x, nullptr);
        if (const float distance = Distance(point, goal.point); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = {polygon, point};
        }
    }

    void Expand(dtPolyRef polygon)
    {
        const Node node = nodes[polygon];
        const dtMeshTile* tile = nullptr;
        const dtPoly* shape = nullptr;
        mesh.Polygons().getTileAndPolyByRefUnsafe(polygon, &tile, &shape);
        const auto corner = [&](int index) {
            const float* xyz = &tile->verts[shape->verts[index % shape->vertCount] * 3];
            return Vec3(xyz[0], xyz[1], xyz[2]);
        };

        for (unsigned i = shape->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
            const dtLink& link = tile->links[i];
            unsigned short areas = 0;
            mesh.Polygons().getPolyFlags(link.ref, &areas);
            if ((areas & filter.getIncludeFlags()) == 0)
                continue;
            const Vec3 entry =
                Narrowed({corner(link.edge), corner(link.edge + 1)}, link).Crossing(node.entry, goal.point);
            Reach(link.ref, polygon, entry, node.cost + Distance(node.entry, entry));
        }

        for (int side = 0; side < shape->vertCount; ++side) {
            if ((shape->neis[side] & DT_EXT_LINK) == 0)
                continue;
            if (const Tile beyond = Beyond(*tile->header, shape->neis[side]); !mesh.IsBuilt(beyond)) {
                const Vec3 exit = Edge{corner(side), corner(side + 1)}.Crossing(node.entry, goal.point);
                const float left = Distance(exit, goal.point);
                // The way into an unbuilt tile competes on its estimate, so From() asks for the
                // tile only when no known way looks shorter.
                open.push({node.cost + Distance(node.entry, exit) + left, left, 0, beyond});
            }
        }
    }

    /// Between tiles, two polygons may share only part of an edge.
    static Edge Narrowed(const Edge& edge, const dtLink& link)
    {
        constexpr unsigned char kWithinTile = 0xFF;
        constexpr float kWhole = 255.0f;
        if (link.side == kWithinTile || link.bmin == link.bmax)
            return edge;
        // The library stores the ends of the shared part in 255ths of the edge: 51 and 204 keep it
        // from 0.2 to 0.8.
        return {Lerp(edge.from, edge.to, link.bmin / kWhole), Lerp(edge.from, edge.to, link.bmax / kWhole)};
    }

    /// The library numbers the sides of a tile in eighths of a turn from +X towards +Z.
    static Tile Beyond(const dtMeshHeader& tile, unsigned short neighbour)
    {
        constexpr Tile kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        // Drops the flag and halves the eighths: side 4 gives index 2, a step towards -X.
        const Tile step = kSteps[(neighbour & ~DT_EXT_LINK) / 2];
        return {tile.x + step.x, tile.y + step.z};
    }

    Path PathToNearest(bool isFinal, std::optional<Tile> next = {})
    {
        Path path{.end = nearest.point, .isFinal = isFinal, .next = next};
        // The start has parent 0, which ends the walk.
        for (dtPolyRef polygon = nearest.polygon; polygon; polygon = nodes[polygon].parent)
            path.polygons.push_back(polygon);
        std::ranges::reverse(path.polygons);
        return path;
    }

    TiledMesh& mesh;
    const dtQueryFilter& filter;
    Spot goal; ///< Without a polygon until its tile is built.
    Spot nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    std::unordered_map<dtPolyRef, Node> nodes;
    std::priority_queue<Candidate> open;
};

} // namespace

Path SearchPath(TiledMesh& mesh, const dtQueryFilter& filter, const Spot& start, Vec3 goal)
{
    return Search(mesh, filter, goal).From(start);
}

} // namespace vex::nav
