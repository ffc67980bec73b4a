#pragma once

namespace vex {

/// The yard's lawn, fence, shed, kerb, ramp, stairs and wall, with their colliders and navigation geometry.
/// The ground is at height 0.
void AddYardGrounds();

} // namespace vex
