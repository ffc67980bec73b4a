#pragma once

#include "content/models/aircraft/airplane_models.h"
#include "content/models/aircraft/helicopter_models.h"
#include "engine/scene/object.h"

namespace vex {

class GameManager;

struct AirplaneDesign {
    Airframe airframe; ///< A biplane has guns, and a monoplane rockets.
    Color body;
    Color wings;
    float topSpeed; ///< Units a second.
};

/// Makes `root`, which has no children yet, an airplane. It stands kGearHeight above the ground.
void BuildAirplane(Object& root, const AirplaneDesign& design);
/// Only its looks, with the propeller a blur: for one that an animation flies.
void BuildAirplaneProp(Object& root, const AirplaneDesign& design);

/// What a helicopter's two mounts fire. With either it also has a chin gun and rocket pods.
enum class Armament { None, Cannon, Missiles };

/// A helicopter standing on `pad`, which must have no body: that is how the freeze power tells it from a car.
void AddHelicopter(Object& pad, const HelicopterLook& look, Armament armament);

/// Flown by script: it chases the police target, or patrols the sky once a copy is made idle.
Object& PoliceHelicopterTemplate();

/// Gives the hub the templates of its pools of aircraft ammunition.
void AddAircraftProjectiles(GameManager& hub);

} // namespace vex
