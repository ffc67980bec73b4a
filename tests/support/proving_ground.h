#pragma once

#include "content/templates/vehicles/vehicle_catalogue.h"
#include "game/vehicles/vehicle_parent.h"

/// Level ground at y = 0, with all that vehicles need and no city.
namespace vex::proving_ground {

struct Pedals {
    float accel = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    float ebrake = 0.0f;
    bool boost = false;
};

void Build();
Object& AddBlock(Vec3 center, Vec3 size, Quat rotation = {});

/// A vehicle standing at `position`, with a driver's assists on.
VehicleParent& Park(const VehicleRow& row, Vec3 position = {}, Quat rotation = {});
VehicleParent& Park(std::string_view name, Vec3 position = {}, Quat rotation = {});

void Press(VehicleParent& vehicle, Pedals pedals);

} // namespace vex::proving_ground
