#pragma once

#include "game/core/game_manager.h"

namespace vex {

/// In the military base's part of the world: has the hub watch for trespassers while that part is loaded.
class MilitaryScene : public Component {
public:
    void OnStart() override { Watch(true); }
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
