#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/object.h"

namespace vex {

class Animator;

/// Makes `root` a body that walks by the joystick, and returns the object for its eyes: the root's grandchild, which
/// the caller makes a camera.
Object& BuildWalker(Object& root);

/// Lets the pause blur the camera on `eye`: its animator's bool "ShowFx", which runs in real time. `layers` are any
/// other layers that the animator plays.
Animator& AddPauseBlur(Object& eye, StateMachineBuilder layers = {});

} // namespace vex
