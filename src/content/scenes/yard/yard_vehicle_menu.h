#pragma once

namespace vex {

class Look;

/// A bench for trying vehicles: F2 opens its panel, which puts one of four on the spawn point in the yard's corner
/// for the walker to drive, switches its gearbox, assists and stunt mode, and sends chase cars after it. While a
/// vehicle is driven, its readings show at the foot of the screen, and the walker waits for "On foot".
void AddVehicleMenu(Look& walkerLook);

} // namespace vex
