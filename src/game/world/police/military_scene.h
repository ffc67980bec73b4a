#pragma once

#include "game/core/game_manager.h"

namespace vex {

/// In the military base's part of the world: has the hub watch for trespassers while that part is loaded, unless the
/// player is already as wanted as can be.
class MilitaryScene : public Component {
public:
    void OnStart() override
    {
        if (GameManager::Instance && GameManager::Instance->wantedLevel < GameManager::kMaxWantedLevel)
            Watch(true);
    }
    void OnDestroy() override { Watch(false); }

private:
    /// A match streams the same part, and has no hub.
    static void Watch(bool watch)
    {
        if (GameManager::Instance)
            GameManager::Instance->WatchMilitaryBase(watch);
    }
};

} // namespace vex
