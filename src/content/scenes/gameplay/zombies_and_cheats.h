#pragma once

namespace vex {

struct CityContext;

/// The lever in the zombie yard that starts a round, and the graves that the zombies climb out of.
void AddZombieYard(CityContext& city);
/// The words that the phone's cheat app knows, and what it can drop in front of the player.
void AddCheats(CityContext& city);

} // namespace vex
