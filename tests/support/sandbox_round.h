#pragma once

#include "engine/math/math.h"

namespace vex {

/// The streamed city, played as the sandbox.
constexpr int kSandboxMap = 3;
/// The plaza, which is the sandbox's safe zone.
constexpr Vec3 kPlaza{-150, 0.8f, 8};
/// Out on the plaza's open paving, beyond the safe zone's edge.
constexpr Vec3 kOutsideSafeZone{-150, 0.9f, 40};
/// Seconds: longer than any playthrough of the sandbox.
constexpr int kLongRound = 600;

} // namespace vex
