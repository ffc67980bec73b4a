#pragma once

#include "engine/nav/nav_geometry.h"
#include "engine/physics/world/piece.h"

namespace vex::nav {

class TiledMesh;

/// All running NavGeometry as it stood at one moment, and the meshes that have been built on it.
class Land {
public:
    Land();
    ~Land();

    /// A new one after any change to the geometry.
    static const std::shared_ptr<Land>& Current();
    static void Include(const NavGeometry& geometry);
    static void Exclude(const NavGeometry& geometry);
    static void Discard();

    TiledMesh& MeshFor(NavKind kind);
    /// Has the meshes in use build ahead what lies within `reach` of a point (TiledMesh::ForeseeAround).
    void ForeseeAround(Vec3 point, float reach);

    /// Calls `visit(piece, area)`.
    template <class Visit>
    void ForEachPiece(const Bounds& region, Visit&& visit) const
    {
        solidTree.ForEachIn(region, [&](size_t index) {
            const Solid& solid = solids[index];
            physics::ForEachPiece(solid.shape, solid.pose, region,
                                  [&](const physics::Piece& piece) { visit(piece, solid.area); });
        });
    }

    /// In the order in which they were painted.
    std::vector<NavGeometry::Patch> PatchesIn(const Bounds& region) const;

    /// The height of the first surface within `reach` below a point. It is exact, where a mesh's heights are rough.
    std::optional<float> HeightBelow(Vec3 point, float reach) const;

    /// The nearest point in the box of any solid.
    std::optional<Vec3> Approach(Vec3 point) const;

private:
    struct Solid {
        ScaledShape shape;
        btTransform pose;
        Bounds bounds;
        int area;
    };

    std::vector<Solid> solids;
    std::vector<NavGeometry::Patch> patches;
    BoundsTree<size_t> solidTree;
    BoundsTree<size_t> patchTree;
    std::array<std::unique_ptr<TiledMesh>, 2> meshes;
};

} // namespace vex::nav
