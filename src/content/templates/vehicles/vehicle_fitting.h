#pragma once

#include "content/templates/vehicles/vehicle_builder.h"
#include "engine/audio/sound_source.h"
#include "game/vehicles/damage/vehicle_damage.h"

// The stages of BuildVehicle, for its own files only.

namespace vex {

/// A vehicle on the assembly line.
struct VehicleFitting {
    Object& root;
    VehicleParent& vehicle;
    VehicleDamage& damage;
    const VehicleRow& row;
    const VehicleModel& model;

    bool HasEngine() const { return row.handling.pull > 0.0f; }
};

/// The panels, glass, lamps and loose parts. The body is the root's first child.
void FitBodywork(const VehicleFitting& fitting);
void FitLampSwitches(const VehicleFitting& fitting);

/// An engine, gearbox, steering, and a suspension for each wheel.
void FitRunningGear(const VehicleFitting& fitting);
void FitHoverDrive(const VehicleFitting& fitting);

/// The player's figure in the driving seat, and the input that lets them drive. After the seats and the wheels.
void FitDriver(const VehicleFitting& fitting);

/// Gives either kind of engine its boost and smoke.
void EquipMotor(const VehicleFitting& fitting, Motor& motor);

/// Heard from its object, with the other sounds of vehicles.
SoundSource& AddVehicleSound(Object& object, SoundClip loop = {});

} // namespace vex
