/*
 * Changes how a vehicle looks: its body, its variant, its tire size and its camber. The variant id
 * and tire sizes are stored on the vehicle first, then pushed out to its parts and wheels.
 */
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/looks/mesh_randomizer.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {
namespace {

constexpr float kTireSizeDelay = 0.1f;

/// By wheel count: which of the wheels, in order, are front (F) and rear (R). Other counts cannot be resized.
constexpr std::array<std::string_view, 7> kAxleOrders{"", "", "RF", "RFR", "FRFR", "", "FFRRRR"};

} // namespace

void VehicleParent::PickRandomBody()
{
    // Materials are tried only when there are no meshes.
    if (!meshes.empty())
        myRenderer->mesh = Random().Pick(meshes);
    else if (!materials.empty())
        myRenderer->material = Random().Pick(materials);
}

int VehicleParent::ChangeMesh(int next)
{
    // Adding the count keeps a step back from going negative: from 0, a step of -1 among 4 gives
    // 3. This holds for steps no lower than minus the count.
    myMeshId = numOfMeshes > 0 ? (myMeshId + next + numOfMeshes) % numOfMeshes : 0;
    ApplyMesh();
    return myMeshId;
}

void VehicleParent::ApplyMesh()
{
    // Inactive parts are included, so one shown later already matches the variant.
    for (const Ref<MeshRandomizer>& part : Owner().GetAllInChildren<MeshRandomizer>(Inactive::Include))
        part->ApplyMesh();
}

void VehicleParent::ApplyTireSize(float front, float rear)
{
    frontSize = front;
    rearSize = rear;
    // The delayed call reads the stored fields, so it uses the latest sizes.
    After(kTireSizeDelay, &VehicleParent::ApplyTireSizeNow);
}

void VehicleParent::ApplyTireSizeAtOnce(float front, float rear)
{
    frontSize = front;
    rearSize = rear;
    ApplyTireSizeNow();
}

void VehicleParent::ApplyTireSizeNow()
{
    // A wreck or an unlisted wheel count gets an empty order, so the loop does nothing. With four
    // wheels, 0 and 2 take the front size.
    const std::string_view order = wheels.size() < kAxleOrders.size() && !isWrecked ? kAxleOrders[wheels.size()] : "";
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float size = order[i] == 'F' ? frontSize : rearSize;
        wheels[i]->MultiplySize(size);
        wheels[i]->Owner().SetLocalScale(Vec3{size});
    }
}

void VehicleParent::ApplyTireRotation(float rot)
{
    for (const Ref<Suspension>& suspension : Owner().GetAllInChildren<Suspension>())
        suspension->camberOffset = rot;
}

float VehicleParent::TireRotation() const
{
    // The first wheel can speak for the rest because ApplyTireRotation gives every suspension it
    // finds the same offset.
    const Ref<Suspension> first = wheels.empty() ? nullptr : wheels.front()->Owner().Parent()->Get<Suspension>();
    return first ? first->camberOffset : 0.0f;
}

} // namespace vex
