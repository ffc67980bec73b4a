#pragma once

#include "engine/math/math.h"

namespace vex {

/// The quality level, 1 to 4, that a device with so much memory starts at.
int DefaultQuality(int memoryMb);
bool HasShadowsByDefault(int memoryMb);

/// The size in pixels of the 3-D view at a step of the resolution slider, on a screen of the given native size.
Vec2 ResolutionFor(int option, Vec2 native);

} // namespace vex
