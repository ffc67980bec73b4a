#pragma once

#include "engine/animation/state_machine.h"

namespace vex {

/// Seconds from one midnight to the next.
constexpr float kDayLength = 1200.0f;

/// For the object of the FxManager, which must have a child "Snow". Its upper layer is a flash of lightning.
StateMachinePtr DayNightMachine();

} // namespace vex
