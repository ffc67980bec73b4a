#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vex {

/// The map id, which rooms carry as "mp".
enum class MapName { NoobTown = 0, JackStreet = 1, ParkourPlayGround = 2, ZorpCity = 3 };

/// Only the type of MPMapInfo::gameMode: the game branches on the game-mode number instead.
enum class GameMode { FreeForAll = 0, Sandbox = 1, TeamDeathMatch = 2 };

// The game-mode number, which rooms carry as "gm".
constexpr int kFreeForAll = 1;
constexpr int kTeamDeathMatch = 2;
constexpr int kSandboxMode = 3;

/// One map's settings for a match.
struct MPMapInfo {
    MapName mapName = MapName::NoobTown;      ///< Descriptive only.
    GameMode gameMode = GameMode::FreeForAll; ///< Descriptive only.
    int MapId = 0;                            ///< Descriptive only.
    std::uint8_t maxPlayers = 8;              ///< The room's player limit.
    int matchTime = 300;                      ///< Seconds.
    int pickUpLifetime = 30;
    float gunDistanceX = 0.0f;
    float spawnPointDistance = 0.0f;
    int ammoMultiplier = 2;
    int scoreLimit = 40; ///< The team score that ends a team deathmatch.
};

/// The map's name as the menus show it; empty for the sandbox city and unknown ids.
std::string_view MapDisplayName(int mapId);

} // namespace vex
