#pragma once

namespace vex {

struct CityContext;

/// Spawn points along the kerbs and at the places that have vehicles of their own. Needs the hub's catalogue.
void AddParkedVehicles(CityContext& city);

} // namespace vex
