/*
 * Turns the first touch or, with no touch, the left mouse button into one pointer state for the
 * frame.
 */
#include "game/world/minigames/pointer.h"

#include "engine/input/input.h"

namespace vex {

Pointer ReadPointer()
{
    const std::span<const Touch> touches = Touches();
    if (!touches.empty()) {
        // In its last frame a touch counts as released and no longer held.
        const Touch& first = touches.front();
        return {first.phase == Touch::Phase::Began, first.phase != Touch::Phase::Ended,
                first.phase == Touch::Phase::Ended, first.position};
    }
    return {KeyPressed(Key::MouseLeft), KeyHeld(Key::MouseLeft), KeyReleased(Key::MouseLeft), MousePosition()};
}

} // namespace vex
