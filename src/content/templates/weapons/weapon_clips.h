#pragma once

#include "engine/animation/state_machine.h"

namespace vex {

/// The states of a slot's rig: it is drawn when shown, idles, and answers "Shoot" and "Reload". Its clips carry the
/// events without which the weapon would jam.
StateMachinePtr WeaponStates(int slot);

/// The same for a match's weapon, which is drawn as "Weapon In", hears its pump and shells, and loads only at the end
/// of its reload.
StateMachinePtr MatchWeaponStates(int slot);

} // namespace vex
