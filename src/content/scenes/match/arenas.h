#pragma once

#include "engine/scene/object.h"
#include "game/multiplayer/match/spawn_manager.h"

#include <vector>

namespace vex {

/// One arena of the match: its template, which the hub makes a copy of, and its spawn points.
struct Arena {
    Ref<Object> prefab;
    MapSpawnPoints points;
};

/// The three arenas, by map id: the town square, the street and the playground of platforms.
std::vector<Arena> BuildArenas();

/// The waiting area in the sky, as authored, before the hub moves it over the chosen arena.
struct WaitingArea {
    Ref<Object> interior;
    std::vector<Ref<Object>> spawnPoints;
};
WaitingArea BuildWaitingArea();

} // namespace vex
