/*
 * Gives tests a flat physical ground with the managers and rules that vehicles need, plus helpers
 * to place and drive them. The constructor prepares the scene before a vehicle is parked; Park
 * then makes a vehicle, and Press or Drive works its controls.
 */
#pragma once

#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_rules.h"
#include "game/core/state/progress_manager.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "support/engine_test.h"

namespace vex {

/// Level ground at y = 0, with all that vehicles need and no city.
class ProvingGround : public EngineTest {
public:
    // Everything is released by default, so an empty set of braces means no input.
    struct Pedals {
        float accel = 0.0f;
        float brake = 0.0f;
        float steer = 0.0f;
        float ebrake = 0.0f;
        bool boost = false;
    };

    ProvingGround()
    {
        ApplyCollisionMatrix();
        Object& managers = NewObject("Managers");
        auto& progress = managers.Add<ProgressManager>();
        progress.SetEnabled(false);
        progress.qualityLevel = 3;
        AddVehicleRules();
        // Ten thick and centred at -5, so its top face is at y = 0.
        AddBlock({0, -5, 0}, {6000, 10, 6000});
    }

    static Object& AddBlock(Vec3 center, Vec3 size, Quat rotation = {})
    {
        Object& block = NewObject("Block", center, rotation);
        block.Add<BoxCollider>(size);
        return block;
    }

    /// Standing at `position`, with a driver's assists on.
    static VehicleParent& Park(const VehicleRow& row, Vec3 position = {}, Quat rotation = {})
    {
        // The position is a point on the ground, and the ride height is added here. Callers that
        // add it themselves would drop the vehicle from above.
        Object& copy = Clone(BuildVehicle(row).Owner(), position + kUp * kVehicleRideHeight, rotation);
        copy.Get<VehicleAssist>()->SetEnabled(true);
        return *copy.Get<VehicleParent>();
    }

    static VehicleParent& Park(std::string_view name, Vec3 position = {}, Quat rotation = {})
    {
        return Park(VehicleCatalogue()[IdOf(name)], position, rotation);
    }

    // Sets all five controls, so a pedal left out of the set is released.
    static void Press(VehicleParent& vehicle, Pedals pedals)
    {
        vehicle.SetAccel(pedals.accel);
        vehicle.SetBrake(pedals.brake);
        vehicle.SetEbrake(pedals.ebrake);
        vehicle.SetSteer(pedals.steer);
        vehicle.SetBoost(pedals.boost);
    }

    // The pedals stay pressed after the time is up.
    void Drive(VehicleParent& vehicle, Pedals pedals, float seconds)
    {
        Press(vehicle, pedals);
        RunFor(seconds);
    }
};

} // namespace vex
