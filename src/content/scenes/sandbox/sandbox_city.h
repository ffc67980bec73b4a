#pragma once

#include "engine/scene/object.h"

namespace vex {

class GunShop;
class MPGameManager;
class SpawnManager;

/// Map 3: the city's own scenery and streamed parts, with none of the single player's triggers, and the template of
/// what the sandbox adds to it.
struct SandboxCity {
    Ref<Object> prefab; ///< The sandbox's manager, safe zone, police station, gun counter, cash points and arrow.
    GunShop& shop;      ///< In the template: the HUD's shop button buys through any copy.
};

/// Builds the city into the match scene, with the spawn points and the safe zone, and registers the cash object.
SandboxCity BuildSandboxCity(MPGameManager& hub, SpawnManager& spawner);

} // namespace vex
