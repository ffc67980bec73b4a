#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;

/// Makes `root` a body that walks by the joystick, and returns the object for its eyes: the root's grandchild, which
/// the caller makes a camera.
Object& BuildWalker(Object& root);

/// Lets the pause blur the camera on `eye`: its animator's bool "ShowFx", which runs in real time.
Animator& AddPauseBlur(Object& eye);

} // namespace vex
