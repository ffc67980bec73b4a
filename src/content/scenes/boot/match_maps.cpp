/*
 * Returns a freshly built table of match settings, which the boot scene gives to the net manager.
 * Each MapId equals its entry's place in the list, from 0 to 3, so a new map belongs at the end
 * with the next number.
 */
#include "content/scenes/boot/match_maps.h"

namespace vex {

std::vector<MPMapInfo> MatchMaps()
{
    // A field left out keeps its default from MPMapInfo, as ammoMultiplier and scoreLimit do in
    // three entries each. Named fields must follow the order in which the struct declares them.
    return {
        {.mapName = MapName::NoobTown,
         .gameMode = GameMode::FreeForAll,
         .MapId = 0,
         .maxPlayers = 8,
         .matchTime = 300,
         .pickUpLifetime = 30,
         .gunDistanceX = 2.0f,
         .spawnPointDistance = 12.0f},
        {.mapName = MapName::JackStreet,
         .gameMode = GameMode::TeamDeathMatch,
         .MapId = 1,
         .maxPlayers = 10,
         .matchTime = 420,
         .pickUpLifetime = 30,
         .gunDistanceX = 2.5f,
         .spawnPointDistance = 15.0f},
        {.mapName = MapName::ParkourPlayGround,
         .gameMode = GameMode::FreeForAll,
         .MapId = 2,
         .maxPlayers = 6,
         .matchTime = 240,
         .pickUpLifetime = 25,
         .gunDistanceX = 1.5f,
         .spawnPointDistance = 10.0f,
         .ammoMultiplier = 3},
        {.mapName = MapName::ZorpCity,
         .gameMode = GameMode::Sandbox,
         .MapId = 3,
         .maxPlayers = 12,
         .matchTime = 900,
         .pickUpLifetime = 60,
         .gunDistanceX = 3.0f,
         .spawnPointDistance = 25.0f,
         .scoreLimit = 60},
    };
}

} // namespace vex
