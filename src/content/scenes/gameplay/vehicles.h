#pragma once

namespace vex {

struct CityContext;

/// Lets vehicles drive in the city, and gives the hub its catalogue.
void AddVehicles(CityContext& city);

} // namespace vex
