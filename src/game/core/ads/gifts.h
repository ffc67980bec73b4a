#pragma once

#include <string_view>

namespace vex {

/// What a rewarded video can pay for.
enum class Gift { None, Money, Car, Gun, Life, MPGun, Kestle, RepairCar, CarColor, Tires, Nos, Quest };

/// The name under which the ad network knows the gift's video; empty for none.
std::string_view PlacementOf(Gift gift);

/// Hands over a gift of the city's own managers: money, an ordered car, a gun on trial or another life. If its
/// receiver has gone, with its scene, the gift is dropped. The other gifts go to the screens that entered themselves
/// with the ad manager.
void Grant(Gift gift);

} // namespace vex
