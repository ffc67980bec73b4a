#pragma once

#include "engine/math/math.h"

#include <string>

/// The window system's side of input. Without a window, none of it touches the system.
namespace vex::platform {

struct PointerMode {
    bool isRelative = false;
    bool showsCursor = true;
    bool takesText = false;
};

/// Queues what the window has received.
void PollEvents();
void Apply(PointerMode mode);
void Reset();

} // namespace vex::platform
