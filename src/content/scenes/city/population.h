#pragma once

namespace vex {

class AIManager;

/// Adds the population manager with its templates and points, and everyone who has a place of their own in the city.
AIManager& PopulateCity();

} // namespace vex
