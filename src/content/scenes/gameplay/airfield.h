#pragma once

namespace vex {

struct CityContext;

/// The airplanes and helicopters, their cameras and their ammunition. Call it after AddVehicles, whose catalogue
/// it completes.
void AddAircraft(CityContext& city);

} // namespace vex
