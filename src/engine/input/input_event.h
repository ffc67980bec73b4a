#pragma once

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace vex {

/// Something the player did. The window and the playthroughs both feed the game with these.
/// Positions are pixels from the bottom left.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        MouseMove,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        FocusLost,
        FocusGained
    };

    Type type;
    Key key = Key::None; ///< Mouse buttons count as keys.
    Vec2 position;
    Vec2 delta; ///< Of the mouse; for the wheel, y is notches away from the player.
    int finger = 0;
    std::string text;
};

/// The event takes effect in the next frame.
void QueueInput(InputEvent event);

} // namespace vex
