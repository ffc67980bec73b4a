/*
 * Turns clicks, key presses and holds into callbacks, with a key press taking the same path as a
 * click.
 */
#include "engine/ui/buttons.h"

#include "engine/input/input.h"

#include <utility>

namespace vex {

void Button::OnClick()
{
    if (onClick)
        onClick();
}

void Button::OnUsable()
{
    if (TakeKeyPress(key))
        OnClick();
}

void HoldButton::Become(State next)
{
    const bool wasHeld = IsHeld();
    state = next;
    // Pointer and key may overlap: releasing one while the other still holds is no change.
    if (IsHeld() == wasHeld)
        return;
    if (IsHeld() && !virtualButton.empty())
        PressVirtualButton(virtualButton);
    if (onChange)
        onChange(IsHeld());
}

void Toggle::SetOn(bool on)
{
    if (mark)
        mark->SetActive(on);
    // The state is stored before the callback runs, so IsOn already gives the new value there.
    if (std::exchange(isOn, on) != on && onChange)
        onChange(on);
}

void Toggle::OnUsable()
{
    if (TakeKeyPress(key))
        OnClick();
}

} // namespace vex
