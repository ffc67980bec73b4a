#pragma once

namespace vex {

/// The single-player city.
void BuildCityScene();

} // namespace vex
