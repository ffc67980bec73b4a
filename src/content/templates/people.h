#pragma once

#include "content/animations/person_machines.h"
#include "content/models/people/outfit.h"
#include "game/world/people/man_ai.h"

namespace vex {

/// Makes `root`, which has no children yet and is not active, a citizen who wanders and keeps the outfit's looks.
/// Set the ManAI's fields to make anything else of them.
ManAI& BuildPerson(Object& root, const Outfit& outfit, Fighter fighter = Fighter::Brawler);

/// One who stays where they are put until something happens to them.
ManAI& BuildBystander(Object& root, const Outfit& outfit, Fighter fighter = Fighter::Brawler);

/// One who hunts the player from the moment of being switched on.
ManAI& BuildHunter(Object& root, const Outfit& outfit, Fighter fighter);

/// A peaceful gang member. For the story's gang, make them children of the mission's object.
ManAI& BuildGangster(Object& root, const Outfit& outfit, int gangId, bool isArmed);

// Templates, made anew in the current scene by each call.

/// Every clone picks its own clothes, hair and accessories.
Object& PedestrianTemplate();
Object& OfficerTemplate();
Object& HeavyOfficerTemplate();
Object& ZombieTemplate();

/// Seated figures whose origin goes on the seat.
Object& DriverTemplate();
Object& PassengerTemplate();

} // namespace vex
