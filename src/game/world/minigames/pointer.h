#pragma once

#include "engine/math/math.h"

namespace vex {

/// The one pointer that a mini-game follows: the first finger on the screen or, with none, the mouse's left button.
/// A click that a button has used is not seen here.
struct Pointer {
    bool pressed = false;  ///< Went down in this frame.
    bool held = false;     ///< Is down.
    bool released = false; ///< Came up in this frame.
    Vec2 position;         ///< Pixels from the bottom left.
};

Pointer ReadPointer();

} // namespace vex
