#pragma once

#include "engine/render/mesh.h"

/// Small things that the people of the city hold. Each is local to a figure's grip, and shared.
namespace vex::hand_props {

constexpr Vec3 kPistolMuzzle{0.0f, 0.13f, 0.38f};

MeshPtr Bat();
MeshPtr Baton();
MeshPtr Pistol();
MeshPtr MuzzleFlash();
MeshPtr Phone();

} // namespace vex::hand_props
