#pragma once

namespace vex {

class Object;

/// Crates, cones, barrels, bins and balls along the pavements, and a stack to knock down by the gun shop.
void AddLooseProps();

/// Panes that can be shot out of the walk-in shops' windows.
void AddShopGlass();

/// A transformer behind a live fence, across the north road from the first home.
void AddElectricFence();

/// The doors of the two homes. The second, which it gives, stays locked until the story tags it as a house door.
Object& AddHouseDoors();

} // namespace vex
