#pragma once

namespace vex {

class UIManager;
struct CityContext;

/// The bought garage's parking place, the customisation studio with its door, cameras and menus, and the car dealer
/// with his salesman and offer.
void AddCarServices(CityContext& city, UIManager& hud);

} // namespace vex
