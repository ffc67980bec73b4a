/*
 * Reads keys for controls; TakeKeyPress first asks IsKeyDown, so a press that does not count for
 * the control is not consumed.
 */
#include "engine/ui/control.h"

#include "engine/input/input_system.h"

namespace vex {

bool Control::IsKeyDown(Key key)
{
    return key != Key::None && (IsMouseButton(key) ? CapturedMouseHeld(key) : KeyHeld(key));
}

bool Control::TakeKeyPress(Key key)
{
    if (!IsKeyDown(key) || !KeyPressed(key))
        return false;
    input::ConsumePress(key);
    return true;
}

} // namespace vex
