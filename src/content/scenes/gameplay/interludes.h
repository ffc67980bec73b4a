#pragma once

namespace vex {

struct CityContext;

/// The staged scenes that the hub plays: the arrest, on foot and in a vehicle, the jail, and sleep.
void AddInterludes(CityContext& city);

} // namespace vex
