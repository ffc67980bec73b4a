/*
 * Gives a body part the mesh and paint of its vehicle's variant, and lets CarRandomizer choose a
 * matching body and doors by one shared index. Parts dress themselves at the start only outside
 * online mode; otherwise they wait for a call to ApplyMesh.
 */
#include "game/vehicles/looks/mesh_randomizer.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/state/progress_manager.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {

void MeshRandomizer::OnStart()
{
    if (!ProgressManager::Instance->OnlineMode)
        ApplyMesh();
}

void MeshRandomizer::ApplyMesh()
{
    const Ref<VehicleParent> vehicle = Owner().Root().Get<VehicleParent>();
    if (!vehicle)
        return;
    // A variant stored by a garage may be one that this vehicle does not have.
    const auto variant = static_cast<std::size_t>(vehicle->myMeshId);
    MeshRenderer& renderer = *Get<MeshRenderer>();
    // A negative id becomes a huge unsigned number, so it fails both tests and the part keeps its
    // present look.
    if (variant < meshes.size())
        renderer.mesh = meshes[variant];
    if (variant < paints.size())
        renderer.tints[kPaintTint] = paints[variant];
}

void MeshRandomizer::Validate()
{
    // The longer list counts, since a part may vary by mesh alone or by paint alone.
    Owner().Root().Get<VehicleParent>()->numOfMeshes = static_cast<int>(std::max(meshes.size(), paints.size()));
}

void CarRandomizer::OnStart()
{
    if (meshes.bodies.empty())
        return;
    const int index = Random().Int(0, static_cast<int>(meshes.bodies.size()));
    LogInfo("{}", index);
    carBody = meshes.bodies[index];
    // Unlike the index into bodies, at() throws if a door list is shorter.
    rightdoor = meshes.rightDoors.at(index);
    leftDoor = meshes.leftDoors.at(index);
}

} // namespace vex
