#pragma once

namespace vex {

/// A small yard that shows the engine at work, for trying things out away from the city.
void BuildYard();

} // namespace vex
