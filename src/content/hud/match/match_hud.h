#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace vex {

class MPUIManager;

/// The whole HUD of a match on an object of its own.
MPUIManager& AddMatchHud();
/// Gives each arena's minimap and full map a picture of that arena from above, by map id.
void PaintArenaMaps(MPUIManager& hud, const std::vector<Ref<Object>>& arenas);
/// The spectator camera of the dead, off until the match hub has a killer for it to follow.
Object& AddDeathCamera();

} // namespace vex
