#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace vex {

class Weapon;

/// Builds a slot's first-person rig, hidden, as the last child of `parent`: the weapon in hands drawn with `skin`, its
/// numbers, sounds, effects and clips. The rig itself stays in line with the camera.
Weapon& AddWeaponRig(Object& parent, int slot, const MaterialPtr& skin);

/// The name of a slot's rig.
std::string RigName(int slot);

/// How far a slot's rig moves when the player aims.
Vec3 AimShift(int slot);

} // namespace vex
