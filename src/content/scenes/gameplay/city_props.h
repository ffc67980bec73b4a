#pragma once

namespace vex {

struct CityContext;

/// The city's everyday moving parts: sliding doors, the pier's barrier, the Ferris wheel, radios and lamps.
void AddCityProps(CityContext& city);

} // namespace vex
