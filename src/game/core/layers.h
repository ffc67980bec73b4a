#pragma once

#include "engine/scene/object.h"

/// An object's layer decides what it collides with, which queries find it, and from how far it is drawn.
namespace vex::layer {

constexpr int kDefault = 0;   ///< Solid scenery that is drawn to the horizon; also a team-mate's body.
constexpr int kUnqueried = 2; ///< Collides as scenery does, but no mask below finds it: the walls round the world.
constexpr int kGround = 3;    ///< Terrain, roads and the runway.
constexpr int kWater = 4;
constexpr int kPlayer = 6; ///< The local character's body.
constexpr int kPlayerRagdoll = 7;
constexpr int kHeldItems = 8; ///< The first-person arms and weapons.
constexpr int kPerson = 9;
constexpr int kRagdoll = 10;
constexpr int kLooseObject = 11;
constexpr int kProjectile = 12; ///< Rockets, grenades, and whatever else is fired or thrown.
constexpr int kPickup = 13;     ///< Triggers that the player looks at to use: shop goods, cash, signs.

// Solid scenery by how far off it is drawn. Wheels ride on these, so their triggers go on another layer.
constexpr int kCullNearest = 14;  ///< Litter, flowers, furniture.
constexpr int kCullNear = 15;     ///< Benches, signs, fences.
constexpr int kCullFar = 16;      ///< Trees and street lamps.
constexpr int kCullFarthest = 17; ///< Houses.

constexpr int kVehicle = 18;
constexpr int kVehicleDoor = 19;     ///< The trigger round a vehicle.
constexpr int kWheel = 20;           ///< The trigger through which a tyre is shot.
constexpr int kIgnoreWheelCast = 21; ///< The hard colliders of rims and suspensions.
constexpr int kDetachablePart = 22;
constexpr int kBreakable = 23; ///< The triggers through which vehicles flatten fences and trees.
constexpr int kVolume = 24;    ///< Triggers that only mark a space: interiors, save points, goals, destinations.
constexpr int kPreview = 25;   ///< The avatar being dressed in the multiplayer menu.
constexpr int kEnemyBody = 28;

} // namespace vex::layer

/// Sets of layers, for queries. Queries hit triggers too, so each set leaves out the triggers it must pass through.
namespace vex::mask {

constexpr LayerMask kGround = MaskOf(layer::kGround);
/// What stands still and is solid: it carries wheels and feet, and blocks cameras and sight.
constexpr LayerMask kScenery =
    kGround | MaskOf(layer::kDefault, layer::kCullNearest, layer::kCullNear, layer::kCullFar, layer::kCullFarthest);
constexpr LayerMask kPeople = MaskOf(layer::kPerson, layer::kRagdoll, layer::kEnemyBody);
constexpr LayerMask kVehicles = MaskOf(layer::kVehicle, layer::kVehicleDoor);
constexpr LayerMask kLooseThings = MaskOf(layer::kLooseObject, layer::kDetachablePart);
constexpr LayerMask kLocalPlayer = MaskOf(layer::kPlayer, layer::kPlayerRagdoll);

constexpr LayerMask kWheelCast = kScenery;
constexpr LayerMask kCameraBlockers = kScenery;
constexpr LayerMask kVehicleDamage = kScenery | MaskOf(layer::kVehicle);
constexpr LayerMask kPlaneGround = kGround;
/// What the player's bullets and rockets can hit.
constexpr LayerMask kShot = kScenery | kPeople | kVehicles | kLooseThings | MaskOf(layer::kWheel);
constexpr LayerMask kRocketLock = kScenery | kVehicles;
/// What the player can look at and use, and what may stand in the way of it.
constexpr LayerMask kProbe =
    kScenery | kPeople | kLooseThings | MaskOf(layer::kPickup, layer::kVehicle, layer::kProjectile);
constexpr LayerMask kExplosion = kShot | kLocalPlayer | MaskOf(layer::kBreakable);
/// Searched for people to scare. An airplane's guns aim along it too.
constexpr LayerMask kScare = kScenery | MaskOf(layer::kPerson);

} // namespace vex::mask

namespace vex {

/// Tells the physics world which layers pass through each other. Once, at launch.
void ApplyCollisionMatrix();

} // namespace vex
