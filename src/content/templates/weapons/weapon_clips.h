#pragma once

#include "engine/animation/state_machine.h"

namespace vex {

/// The states of a slot's rig: it is drawn when shown, idles, and answers "Shoot" and "Reload". Its clips carry the
/// events without which the weapon would jam.
StateMachinePtr WeaponStates(int slot);

} // namespace vex
