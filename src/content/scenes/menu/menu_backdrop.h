#pragma once

#include "engine/math/math.h"

namespace vex {

class Object;

/// The city's ground and skyline for a menu's backdrop, with the finer blocks near `eye`, at street level.
void AddBackdropCity(Vec3 eye);

/// The two heroes in the city's plaza, on the right of the picture. Returns the camera.
Object& BuildMenuBackdrop();

} // namespace vex
