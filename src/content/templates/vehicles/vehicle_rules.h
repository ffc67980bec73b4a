#pragma once

namespace vex {

class TimeMaster;

/// Adds what a scene needs before any vehicle can drive in it: the shared settings, the kinds of ground and the stunts.
TimeMaster& AddVehicleRules();

} // namespace vex
