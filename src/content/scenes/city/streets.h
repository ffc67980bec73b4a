#pragma once

#include "content/scenes/city/kit/site.h"

// All of these are called in the world's frame.

namespace vex {

constexpr float kCrossingWidth = 3.4f;

/// The asphalt and markings of every road, and the pavement and verge outside the ring road.
void LayRoads(Site& site);
/// A block's pavements and kerbs, and what stands on them.
void LayPavements(Site& site, const CityBlock& block);

/// The road to the military base, which is drawn in stretches.
constexpr Plot kCauseway{kCausewayX - kLotOffset, kBaseGrounds.north, kCausewayX + kLotOffset, kFlatLand.south};
constexpr int kCausewayStretches = 7;
void LayCauseway(Site& site, int stretch);

} // namespace vex
