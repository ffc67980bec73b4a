#pragma once

#include "engine/animation/state_machine.h"

namespace vex {

/// How a person goes for the player. The armed styles expect a "Bat" and a "Pistol" in the figure's hand.
enum class Fighter {
    Brawler, ///< Slaps and punches.
    Thug,    ///< A bat or a pistol, whichever the person's own code shows.
    Zombie,
    Officer,      ///< Puts the baton away to shoot.
    HeavyOfficer, ///< Fires bursts, and now and then throws a grenade.
};

/// The states of a ManAI who starts peaceful: every walk, pose, dance and greeting, and a fight if it comes to one.
StateMachinePtr PeacefulMachine(Fighter fighter);

/// The states of a ManAI who hunts from the start.
StateMachinePtr HostileMachine(Fighter fighter);

} // namespace vex
