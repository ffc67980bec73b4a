/*
 * Lays out a bare world for driving vehicles without the game's scenes. Build comes first, as it
 * supplies the collision rules, the ground and the shared managers; Park then puts vehicles on
 * that ground, and Press works their controls.
 */
#include "support/proving_ground.h"

#include "content/effects/effects.h"
#include "content/templates/vehicles/vehicle_rules.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/vehicles/assists/vehicle_assist.h"

namespace vex::proving_ground {

void Build()
{
    ApplyCollisionMatrix();
    AddVehicleRules();
    // Centred at -5 and 10 thick, so its top face lies at y = 0.
    AddBlock({0, -5, 0}, {6000, 10, 6000});

    // These two only lend their fields: they never start.
    Object& managers = NewObject("Managers");
    auto& progress = managers.Add<ProgressManager>();
    progress.SetEnabled(false);
    progress.qualityLevel = 3;

    Object& originals = NewTemplate("Effects");
    auto& fx = originals.Add<FxManager>();
    // Assigned by hand, so that code going through Instance finds these effects.
    FxManager::Instance = fx;
    fx.sparksPs = effects::AddSparks(managers);
    fx.smokeFirePs = effects::AddSmokeAndFire(originals);
    fx.skidPs = effects::AddTyreSmoke(originals).Owner();
}

Object& AddBlock(Vec3 center, Vec3 size, Quat rotation)
{
    Object& block = NewObject("Block", center, rotation);
    block.Add<BoxCollider>(size);
    return block;
}

VehicleParent& Park(const VehicleRow& row, Vec3 position, Quat rotation)
{
    // Callers give the height of the ground; the ride height is added here, so a position at y = 0
    // does not sink the vehicle into it.
    Object& copy = Clone(BuildVehicle(row).Owner(), position + kUp * kVehicleRideHeight, rotation);
    copy.Get<VehicleAssist>()->SetEnabled(true);
    return *copy.Get<VehicleParent>();
}

VehicleParent& Park(std::string_view name, Vec3 position, Quat rotation)
{
    // The id serves as the index of the vehicle's row in the catalogue.
    return Park(VehicleCatalogue()[IdOf(name)], position, rotation);
}

// Writes all five controls on every call, so a pedal left out of `pedals` is let go: passing just
// accel = 1 also releases the brake and centres the steering.
void Press(VehicleParent& vehicle, Pedals pedals)
{
    vehicle.SetAccel(pedals.accel);
    vehicle.SetBrake(pedals.brake);
    vehicle.SetEbrake(pedals.ebrake);
    vehicle.SetSteer(pedals.steer);
    vehicle.SetBoost(pedals.boost);
}

} // namespace vex::proving_ground
