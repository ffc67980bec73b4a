#pragma once

#include "content/models/vehicles/coachwork.h"
#include "engine/math/bounds.h"
#include "engine/physics/collision_shape.h"

namespace vex {

/// Every vehicle's origin is this far above the ground when it stands at rest.
constexpr float kVehicleRideHeight = 0.7f;

/// From the axes that a vehicle is drawn in to those of its root.
constexpr Vec3 FromGround(Vec3 point)
{
    return {point.x, point.y - kVehicleRideHeight, point.z};
}

/// A mesh about its own middle, and where that is on the vehicle's root. The mesh is null for a part it lacks.
struct ModelPart {
    MeshPtr mesh;
    Vec3 position;
};

/// Coachwork made ready to be put on objects. Every vehicle of one kind shares its meshes.
struct VehicleModel {
    explicit VehicleModel(Coachwork work);

    ModelPart body;
    ModelPart glass;
    ModelPart headLamps;
    ModelPart tailLamps;
    ModelPart reverseLamps;
    ModelPart frontBumper;
    ModelPart rearBumper;
    ModelPart rightDoor;
    ModelPart leftDoor;
    ModelPart wing;
    ModelPart redBeacon;
    ModelPart blueBeacon;

    // As they were drawn.
    std::vector<Axle> axles;
    bool showsAxles;
    Seat seat;
    Vec3 exhaust;
    std::optional<Vec3> muzzle;
    std::optional<Vec3> hitch;

    CollisionShapePtr hull; ///< In the root's axes.

    const Bounds& Extent() const { return hull->bounds; }
    bool Hovers() const { return axles.front().style == WheelStyle::Thruster; }
    bool IsBike() const { return axles.back().halfTrack == 0.0f; }
};

} // namespace vex
