#pragma once

namespace vex {

/// The yard's screen: the walking stick, the hints, and a card with one of each widget that Tab shows and hides.
void AddYardPanel();

} // namespace vex
