#pragma once

#include "engine/math/math.h"

namespace vex {

/// The local position of the zombie lever's handle between rounds.
constexpr Vec3 kZombieLeverUp{0.286f, -0.09f, -0.184f};

} // namespace vex
