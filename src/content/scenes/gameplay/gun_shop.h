#pragma once

namespace vex {

struct CityContext;

/// Hangs every weapon in the gun shop with its price, sets ammunition and grenades on the counter, and gives the
/// inventory its lists. The player must have been armed first.
void AddGunShop(CityContext& city);

} // namespace vex
