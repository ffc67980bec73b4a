#pragma once

#include "content/animations/stance.h"
#include "content/models/people/outfit.h"

namespace vex {

class Object;

/// The giver's own look: a tracksuit, a flat cap and a moustache to be proud of.
Outfit VezidsOutfit();

/// How Vezid waits: on his heels, as he likes to.
Stance VezidSquatting();

// The story's staged scenes. Each is switched off, and plays from the start whenever it is switched on; each has its
// own camera, which outranks the player's.

/// Vezid introduces himself in his yard. It holds its last shot until it is skipped or its time is up.
Object& BuildIntroScene();

/// Vezid's gadgets and battery spring Varora from her cell, and the station's alarms go off.
Object& BuildJailbreakScene();

/// Varora gets home to a surprise party.
Object& BuildFinaleScene();

} // namespace vex
