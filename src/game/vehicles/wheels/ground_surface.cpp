/*
 * Works out the friction of the ground, either from the collider or from the published kind of
 * surface. Both components look their values up once, in `OnStart`, so `GroundSurfaceMaster` must
 * have published its list by then.
 */
#include "game/vehicles/wheels/ground_surface.h"

#include "engine/physics/collider.h"

namespace vex {
namespace {

float FrictionOf(int surfaceType, const Object& ground)
{
    // `at` throws for a type outside the published list.
    const GroundSurface& surface = GroundSurfaceMaster::surfaceTypesStatic.at(surfaceType);
    return surface.useColliderFriction ? GripOf(*ground.Get<Collider>()) : surface.friction;
}

} // namespace

float GripOf(const Collider& ground)
{
    return 2.0f * ground.surface.friction;
}

void GroundSurfaceInstance::OnStart()
{
    friction = FrictionOf(surfaceType, Owner());
}

void TerrainSurface::OnStart()
{
    // Layers without a type get 0, and surplus types are dropped.
    surfaceTypes.resize(layers.size());
    frictions.clear();
    for (const int type : surfaceTypes)
        frictions.push_back(FrictionOf(type, Owner()));
}

int TerrainSurface::GetDominantSurfaceTypeAtPoint(Vec3 point) const
{
    // On a tie the earliest layer wins; with no layers the answer is type 0.
    const auto dominant = std::ranges::max_element(layers, {}, [point](const Paint& paint) { return paint(point); });
    return dominant == layers.end() ? 0 : surfaceTypes[dominant - layers.begin()];
}

float TerrainSurface::GetFriction(int surfaceType) const
{
    const auto layer = std::ranges::find(surfaceTypes, surfaceType);
    return layer == surfaceTypes.end() ? 1.0f : frictions[layer - surfaceTypes.begin()];
}

} // namespace vex
