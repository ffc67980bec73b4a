#pragma once

namespace vex {

struct CityContext;

/// The beam that marks a destination, and the arrow that points the player to it. Both start hidden.
void AddWorldMarker(CityContext& city);

/// A spinning disk at each save point.
void AddSavePoints();

/// The garage's for-sale board, and the shutter that stays down until it is bought.
void AddGarageForSale(CityContext& city);

} // namespace vex
