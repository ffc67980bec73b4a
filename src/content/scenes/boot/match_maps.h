#pragma once

#include "game/multiplayer/net/map_info.h"

#include <vector>

namespace vex {

/// The settings of the four match maps, by map id.
std::vector<MPMapInfo> MatchMaps();

} // namespace vex
