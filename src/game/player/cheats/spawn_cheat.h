#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Something that the cheat app drops in front of the player.
struct SpawnCheat {
    std::string cheatName; ///< The word to type, in any case.
    Ref<Object> objectToSpawn;
    Vec3 spawnOffset{0, 7, 7}; ///< y above and z ahead of the player.
    bool facePlayer = false;   ///< It takes the player's rotation.
};

} // namespace vex
