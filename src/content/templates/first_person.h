#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Makes `root` a body that walks by the joystick, and returns the object for its eyes: the root's grandchild, which
/// the caller makes a camera.
Object& BuildWalker(Object& root);

} // namespace vex
