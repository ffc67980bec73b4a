#pragma once

#include "engine/particles/particle_system.h"

namespace vex {

/// A flat white figure one unit wide, in the x-y plane. Figures stay crisp at any size, and cost fewer and cheaper
/// pixels than textured squares would.
const Mesh& MeshOf(ParticleShape shape);

} // namespace vex
