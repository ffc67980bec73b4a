/*
 * Keeps a list of running geometry and builds from it, on demand, a snapshot with bounding trees
 * for lookups. Include and Exclude only change the list and drop the current snapshot, so several
 * changes in a row cost one rebuild, at the next Current(). Whoever still holds the old shared
 * pointer keeps the old solids and meshes until letting go.
 */
#include "engine/nav/mesh/land.h"

#include "engine/nav/mesh/tiled_mesh.h"

namespace vex::nav {
namespace {

// Borrowed: a source must be excluded before it is destroyed, as the next Land reads through it.
std::vector<const NavGeometry*> sources;
std::shared_ptr<Land> current;

} // namespace

Land::Land()
{
    for (const NavGeometry* source : sources) {
        for (const auto& [shape, area, pose] : source->Solids()) {
            if (shape->bounds.IsEmpty())
                continue;
            const btTransform placement(physics::Precise(pose.rotation), physics::Precise(pose.position));
            solids.push_back({{.prebuilt = shape}, placement, physics::Carried(shape->bounds, placement), area});
            solidTree.Insert(solids.back().bounds, solids.size() - 1);
        }
        for (const NavGeometry::Patch& patch : source->Patches()) {
            patchTree.Insert(patch.region.Enclosure(), patches.size());
            patches.push_back(patch);
        }
    }
}

// Defaulted here because deleting the meshes needs the full TiledMesh type, which the header only
// declares.
Land::~Land() = default;

const std::shared_ptr<Land>& Land::Current()
{
    if (!current)
        current = std::make_shared<Land>();
    return current;
}

void Land::Include(const NavGeometry& geometry)
{
    sources.push_back(&geometry);
    Discard();
}

void Land::Exclude(const NavGeometry& geometry)
{
    std::erase(sources, &geometry);
    Discard();
}

void Land::Discard()
{
    current.reset();
}

TiledMesh& Land::MeshFor(NavKind kind)
{
    std::unique_ptr<TiledMesh>& mesh = meshes[static_cast<size_t>(kind)];
    if (!mesh)
        mesh = std::make_unique<TiledMesh>(*this, kind);
    return *mesh;
}

void Land::ForeseeAround(Vec3 point, float reach)
{
    for (const std::unique_ptr<TiledMesh>& mesh : meshes) {
        if (mesh)
            mesh->ForeseeAround(point, reach);
    }
}

std::vector<NavGeometry::Patch> Land::PatchesIn(const Bounds& region) const
{
    std::vector<size_t> indices;
    patchTree.ForEachIn(region, [&](size_t index) { indices.push_back(index); });
    // Indices follow the order of painting, which the tree's visits need not.
    std::ranges::sort(indices);
    std::vector<NavGeometry::Patch> found;
    found.reserve(indices.size());
    for (const size_t index : indices)
        found.push_back(patches[index]);
    return found;
}

std::optional<float> Land::HeightBelow(Vec3 point, float reach) const
{
    const Ray down{point, -kUp};
    std::optional<float> height;
    solidTree.ForEachAlong(down, reach, [&](size_t index) {
        if (const auto impact = physics::Trace(down, reach, solids[index].shape, solids[index].pose)) {
            // From here on only a nearer surface counts, so the last hit kept is the highest.
            reach = static_cast<float>(impact->distance);
            height = static_cast<float>(impact->point.y());
        }
    });
    return height;
}

std::optional<Vec3> Land::Approach(Vec3 point) const
{
    bool isWithin = false;
    solidTree.ForEachIn(physics::Grown({point, point}, 1.0f), [&](size_t) { isWithin = true; });
    if (isWithin)
        return point;
    // min_element would return the end of an empty list, which must not be dereferenced.
    if (solids.empty())
        return std::nullopt;
    const auto distance = [&](const Solid& solid) { return Distance(solid.bounds.ClosestPoint(point), point); };
    return std::ranges::min_element(solids, {}, distance)->bounds.ClosestPoint(point);
}

} // namespace vex::nav
