#pragma once

namespace vex {

/// Which kind of vehicle the drive button acts on.
enum class VehicleType { Car, Helicopter, Plane };

} // namespace vex
