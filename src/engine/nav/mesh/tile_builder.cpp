/*
 * Builds the navigation polygons of one tile with Recast and packs them into the bytes that Detour
 * loads. Triangles and boxes near the tile are gathered as faces, rasterized into columns of
 * cells, filtered for headroom and climb, painted with areas and shrunk away from walls. What is
 * left is outlined, cut into polygons and given area flags for path filters. The steps run once
 * and in this order, each reading what the one before left in the builder, and a failed step
 * yields an empty result.
 */
#include "engine/nav/mesh/tile_builder.h"

#include "engine/nav/mesh/land.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace vex::nav {
namespace {

using physics::Piece;
using physics::Rounded;

constexpr float kCellHeight = 0.05f;
constexpr float kHeadroom = 1.8f;
constexpr float kLeastUpness = 0.7f; ///< Of the normal of a walkable face: 45 degrees.

struct Fineness {
    int cellsPerTile;
    int clearanceCells; ///< Kept between an agent's centre and a wall.
};

// Tiles are 32 units wide, so cells measure 0.4 or 0.8 units and the clearance is 0.4 or 1.6.
constexpr Fineness kFineness[] = {{80, 1}, {40, 2}}; // By NavKind.

// Lets unique_ptr release what the libraries allocate through their own functions.
template <auto Free>
struct Freeing {
    void operator()(auto* memory) const { Free(memory); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

int InCells(float height)
{
    // Rounds rather than truncates, so that 0.45 / 0.05 is 9 cells even if the float quotient
    // falls just short.
    return static_cast<int>(std::round(height / kCellHeight));
}

/// The library keeps 0 for ground that cannot be walked on.
unsigned char LibraryArea(int area)
{
    // Pack() adds kBlockedArea back before it looks up an area's flag, so the two must change
    // together.
    return static_cast<unsigned char>(area - kBlockedArea);
}

/// Turns the geometry round a tile into columns of cells, and those that can be stood on into polygons.
class TileBuilder {
public:
    // Members are initialized in the order of their declaration, which must stay clearance,
    // border, cellCount, as each needs the one before. With 80 cells and a clearance of 1, the
    // border is 4 and the grid 88 cells wide.
    TileBuilder(const Land& land, Fineness fineness, Tile tile)
        : land(land), tile(tile), cellSize(kTileSize / static_cast<float>(fineness.cellsPerTile)),
          clearance(fineness.clearanceCells), border(clearance + 3), cellCount(fineness.cellsPerTile + 2 * border)
    {
        constexpr float kSkyHigh = 10000.0f;
        const Vec3 corner = Vec3(tile.x, 0, tile.z) * kTileSize;
        const float margin = static_cast<float>(border) * cellSize;
        // The height is left wide open so that pieces at every level are found; Gather() then
        // narrows it to what is there.
        region = {corner - Vec3(margin, kSkyHigh, margin),
                  corner + Vec3(kTileSize + margin, kSkyHigh, kTileSize + margin)};
    }

    std::vector<unsigned char> Build()
    {
        Gather();
        // Having no faces or no polygons is an ordinary result for a tile with nowhere to stand,
        // and gives the same empty bytes as a failure.
        if (faceAreas.empty() || !FindStandingRoom() || !MakePolygons() || polygons->npolys == 0)
            return {};
        return Pack();
    }

private:
    void Gather()
    {
        Bounds found;
        land.ForEachPiece(region, [&](const Piece& piece, int area) {
            found.Include(piece.Enclosure());
            // A triangle counts as ground whichever way it is wound, hence the absolute value. Box
            // faces pass their outward normal with its sign, so that an underside is not ground.
            if (piece.IsTriangle())
                AddFace({piece.Point(0), piece.Point(1), piece.Point(2)}, std::abs(piece.FaceNormal().y()), area);
            else if (piece.IsBox())
                AddBox(piece, area);
        });
        // A whole number keeps the height cells of neighbouring tiles in step, as 20 of them make
        // one unit.
        region.min.y = std::floor(found.min.y) - 1.0f;
        region.max.y = found.max.y + kHeadroom;
    }

    void AddFace(const std::array<btVector3, 3>& face, double upness, int area)
    {
        for (const btVector3& corner : face)
            corners.push_back(Rounded(corner));
        // Steep faces are kept as blocked rather than dropped, because they still stand in the
        // way. Each face adds one area and three corners, and the rasterizer relies on that ratio.
        faceAreas.push_back(LibraryArea(upness >= kLeastUpness ? area : kBlockedArea));
    }

    void AddBox(const Piece& box, int area)
    {
        const btMatrix3x3& axes = box.pose.getBasis();
        for (int axis = 0; axis < 3; ++axis) {
            // The two other axes span the face. Each of the six faces becomes two triangles that
            // share the diagonal from -u-v to +u+v.
            const btVector3 u = axes.getColumn((axis + 1) % 3) * box.halfSize[(axis + 1) % 3];
            const btVector3 v = axes.getColumn((axis + 2) % 3) * box.halfSize[(axis + 2) % 3];
            for (const double side : {-1.0, 1.0}) {
                const btVector3 normal = axes.getColumn(axis) * side;
                const btVector3 middle = box.pose.getOrigin() + normal * box.halfSize[axis];
                AddFace({middle - u - v, middle + u - v, middle + u + v}, normal.y(), area);
                AddFace({middle - u - v, middle + u + v, middle - u + v}, normal.y(), area);
            }
        }

        // Faces alone would leave the floor inside a building walkable, and agents would be placed there.
        constexpr double kUpright = 0.999;
        const Vec3 size = Rounded(box.halfSize) * 2.0f;
        // Lowering the volume by kClimb keeps the roof walkable and covers the ground at the foot.
        // A box 3 high that stands at 0 is blocked from -0.45 to 2.55. Lower boxes need no volume,
        // since the headroom filter already refuses the space inside.
        if (axes[1].y() > kUpright && size.y > kHeadroom)
            insides.push_back({Rounded(box.pose.getOrigin()) - kUp * kClimb, size, Rounded(box.pose.getRotation())});
    }

    bool FindStandingRoom()
    {
        const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
        if (!rcCreateHeightfield(&context, *solid, cellCount, cellCount, &region.min.x, &region.max.x, cellSize,
                                 kCellHeight) ||
            !rcRasterizeTriangles(&context, &corners[0].x, faceAreas.data(), static_cast<int>(faceAreas.size()),
                                  *solid))
            return false;
        // This can turn a low ledge back into walkable ground, so it runs before the headroom
        // filter, which may still refuse the ledge.
        rcFilterLowHangingWalkableObstacles(&context, InCells(kClimb), *solid);
        rcFilterWalkableLowHeightSpans(&context, InCells(kHeadroom), *solid);
        if (!rcBuildCompactHeightfield(&context, InCells(kHeadroom), InCells(kClimb), *solid, *open))
            return false;
        for (const auto& [patch, area] : land.PatchesIn(region))
            Paint(patch, area);
        // Painted after the patches, so that a patch reaching into a building does not open its
        // inside again.
        for (const OrientedBox& inside : insides)
            Paint(inside, kBlockedArea);
        // Comes last so that the clearance is also kept from the areas just painted as blocked.
        return rcErodeWalkableArea(&context, clearance, *open);
    }

    void Paint(const OrientedBox& box, int area)
    {
        const Vec3 u = box.rotation * kRight * (box.size.x / 2);
        const Vec3 v = box.rotation * kForward * (box.size.z / 2);
        const Vec3 outline[] = {box.center - u - v, box.center + u - v, box.center + u + v, box.center - u + v};
        // Only the outline follows the rotation; the height range is taken straight up and down
        // from the centre.
        rcMarkConvexPolyArea(&context, &outline[0].x, std::size(outline), box.center.y - box.size.y / 2,
                             box.center.y + box.size.y / 2, LibraryArea(area), *open);
    }

    bool MakePolygons()
    {
        // Sizes in cells depend on the fineness: 16 cells cover 2.56 square units when a cell is
        // 0.4 wide, and 10.24 when it is 0.8.
        constexpr int kLeastIsland = 16;       // Cells.
        constexpr int kLeastRegion = 400;      // Cells. A smaller one joins a neighbour if it can.
        constexpr float kOutlineError = 0.9f;  // Cells.
        constexpr float kHeightSpacing = 4.0f; // World units.
        constexpr float kHeightError = 0.3f;
        const Owned<rcContourSet, rcFreeContourSet> outlines(rcAllocContourSet());
        // Each call needs the output of the one before, and the chain stops at the first failure.
        // The 0 passed to rcBuildContours leaves long edges unsplit.
        return rcBuildRegionsMonotone(&context, *open, border, kLeastIsland, kLeastRegion) &&
               rcBuildContours(&context, *open, kOutlineError, 0, *outlines) &&
               rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSpacing, kHeightError, *heights);
    }

    std::vector<unsigned char> Pack()
    {
        // Recast leaves the flags at zero, and the path search refuses polygons whose flags share
        // no bit with its filter.
        for (int i = 0; i < polygons->npolys; ++i)
            polygons->flags[i] = AreaBit(polygons->areas[i] + kBlockedArea);
        // Fields not named here are zero, so the tile has no off-mesh connections and no bounding
        // tree.
        dtNavMeshCreateParams parts{.verts = polygons->verts,
                                    .vertCount = polygons->nverts,
                                    .polys = polygons->polys,
                                    .polyFlags = polygons->flags,
                                    .polyAreas = polygons->areas,
                                    .polyCount = polygons->npolys,
                                    .nvp = polygons->nvp,
                                    .detailMeshes = heights->meshes,
                                    .detailVerts = heights->verts,
                                    .detailVertsCount = heights->nverts,
                                    .detailTris = heights->tris,
                                    .detailTriCount = heights->ntris,
                                    .tileX = tile.x,
                                    .tileY = tile.z,
                                    .walkableHeight = kHeadroom,
                                    .walkableClimb = kClimb,
                                    .cs = cellSize,
                                    .ch = kCellHeight};
        rcVcopy(parts.bmin, polygons->bmin);
        rcVcopy(parts.bmax, polygons->bmax);
        unsigned char* bytes = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&parts, &bytes, &size))
            return {};
        // Detour allocated the bytes, so they are freed with dtFree once the returned vector holds
        // its copy.
        const Owned<unsigned char, dtFree> owned(bytes);
        return {bytes, bytes + size};
    }

    const Land& land;
    Tile tile;
    float cellSize;
    int clearance;
    int border; ///< Cells read beyond the tile, so that its edges agree with its neighbours'.
    int cellCount;
    Bounds region;

    std::vector<Vec3> corners;
    std::vector<unsigned char> faceAreas;
    std::vector<OrientedBox> insides;
    rcContext context{false};
    // Filled by FindStandingRoom() and read again by MakePolygons(), so it outlives the solid
    // heightfield, which is freed as soon as the former returns.
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open{rcAllocCompactHeightfield()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights{rcAllocPolyMeshDetail()};
};

} // namespace

std::vector<unsigned char> BuildTile(const Land& land, NavKind kind, Tile tile)
{
    // A builder serves one tile, since its lists are never cleared. The worker and the caller of
    // TiledMesh::Build may both be in here at once, so working data belongs in the builder and not
    // in globals.
    return TileBuilder(land, kFineness[static_cast<size_t>(kind)], tile).Build();
}

} // namespace vex::nav
