#pragma once

namespace vex {

struct CityContext;

/// The words that the phone's cheat app knows, and what it can drop in front of the player.
void AddCheats(CityContext& city);

} // namespace vex
