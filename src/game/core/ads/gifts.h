#pragma once

#include <string_view>

namespace vex {

/// What a rewarded video can pay for.
enum class Gift { None, Money, Car, Gun, Life, MPGun, Kestle, RepairCar, CarColor, Tires, Nos, Quest };

/// The name under which the ad network knows the gift's video; empty for none.
std::string_view PlacementOf(Gift gift);

/// Hands the gift over. If its receiver has gone, with its scene, the gift is dropped.
void Grant(Gift gift);

} // namespace vex
