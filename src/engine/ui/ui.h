#pragma once

#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace vex {

/// Whether a player can see some of the widget: it is active, not faded out, and inside the screen and its masks.
bool IsOnScreen(const Widget& widget);

/// The object that a click at a screen point would go to, or that would block it.
Ref<Object> WidgetAt(Vec2 screenPoint);

/// Clicks whatever control a click at the screen point would go to now, as if the pointer had gone down and up there.
void ClickAt(Vec2 screenPoint);

/// Draws white text over everything, in this frame only. `topLeft` is in layout units from the screen's top left.
void DrawLabel(Vec2 topLeft, std::string text, float fontSize = 18.0f);

} // namespace vex
