#pragma once

#include "engine/math/math.h"

namespace vex {

/// The local position of the zombie lever's handle between rounds.
constexpr Vec3 kZombieLeverUp{0.286f, -0.09f, -0.184f};
/// And while a round is on.
constexpr Vec3 kZombieLeverDown{0.286f, -0.2f, -0.184f};

} // namespace vex
