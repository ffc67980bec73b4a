#pragma once

namespace vex {

struct CityContext;

/// The lever in the zombie yard that starts a round, and the graves that the zombies climb out of.
void AddZombieYard(CityContext& city);

} // namespace vex
