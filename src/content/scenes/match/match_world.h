#pragma once

#include "engine/scene/object.h"

namespace vex {

class MPAudioManager;
class MPGameManager;

/// The match's sound bank, its effects, and what flies and lies about in it: grenades, snowballs, rockets, bullet
/// marks, the ammo box and the power-up.
void AddMatchWorld(MPGameManager& hub, MPAudioManager& audio);

/// A pair of portals in an arena, standing at `a` and `b` and facing each other, each taking whoever walks in to the
/// other.
void AddPortals(Object& arena, Vec3 a, Vec3 b);

} // namespace vex
