#pragma once

namespace vex {

class AIManager;
class UIManager;
struct CityContext;

/// The taxi at its rank, the riders who wait for it about the city, and the little films of their rides. Call it
/// after AddVehicles, whose taxis it fits out.
void AddTaxiRides(CityContext& city, UIManager& hud, AIManager& population);

} // namespace vex
