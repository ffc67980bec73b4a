/*
 * Keeps a number within a range, shows it through the anchors of a bar and a handle, and lets the
 * pointer or two keys change it. Changes go through SetValue, which limits and reports them, while
 * Become reports the start and end of a hold.
 */
#include "engine/ui/slider.h"

#include <utility>

namespace vex {

void Slider::SetValue(float newValue)
{
    const float before = std::exchange(value, Clamp(isWhole ? std::round(newValue) : newValue, low, high));
    // Placed anew even if the value stays: 1 lies at the end of 0 to 1 but halfway along 0 to 2.
    const float fraction = InverseLerp(low, high, value);
    const int axis = isUpright ? 1 : 0;
    if (bar)
        bar->anchorMax[axis] = fraction;
    if (handle)
        handle->anchorMin[axis] = handle->anchorMax[axis] = fraction;
    if (value != before && onChange)
        onChange(value);
}

void Slider::SetRange(float min, float max)
{
    low = min;
    high = max;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer)
{
    Become({true, state->isKeyDown});
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer)
{
    const Rect track = Surface().Area();
    const int axis = isUpright ? 1 : 0;
    SetValue(Lerp(low, high,
                  InverseLerp(track.min[axis], track.max[axis], Surface().ScreenToLocal(pointer.position)[axis])));
}

void Slider::OnUsable()
{
    const auto direction = [this](bool (*reads)(Key)) { return static_cast<float>(reads(raiseKey) - reads(lowerKey)); };
    Become({state->isPointedAt, IsKeyDown(lowerKey) || IsKeyDown(raiseKey)});
    // A whole slider moves one step a press. Otherwise a speed of 0.6 over a range of 10 gives 6 a
    // second.
    if (state->isKeyDown)
        SetValue(value + (isWhole ? direction(TakeKeyPress)
                                  : direction(IsKeyDown) * keySpeed * (high - low) * RealFrameTime()));
}

void Slider::Become(State next)
{
    const bool wasHeld = IsHeld();
    state = next;
    if (IsHeld() != wasHeld && onHold)
        onHold(IsHeld());
}

} // namespace vex
