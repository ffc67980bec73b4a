#pragma once

namespace vex {

class AIManager;
struct CityContext;

/// Lays waypoints along the traffic loops and fills them with cars. The quay gets a forklift.
void AddTraffic(CityContext& city, AIManager& population);

} // namespace vex
