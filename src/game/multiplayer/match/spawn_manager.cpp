/*
 * Chooses where players appear, by game mode, map and team. Random and team spawns look for a
 * point with no other player near it and fall back to a random, possibly occupied one; the
 * sandbox, police and waiting lists are drawn from without that test. UpdateSpawnPoints flattens
 * the per-map lists into the ones GetRandomSpawnPoint reads, so it must run again after mapPoints
 * changes.
 */
#include "game/multiplayer/match/spawn_manager.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/net/net_manager.h"

namespace vex {
namespace {

// These ids double as indexes into mapPoints, so they must follow its order.
constexpr int kNoobTown = 0;
constexpr int kJackStreet = 1;
constexpr int kParkourGround = 2;

} // namespace

bool SpawnManager::IsFree(const Object& point)
{
    const float reach = NetManager::Instance->GetMapSpawnDistance();
    // Empty entries are skipped. A player at exactly the reach does not block the point.
    for (const Ref<Object>& other : MPGameManager::Instance->otherPlayers)
        if (other && Distance(other->Position(), point.Position()) < reach)
            return false;
    return true;
}

// An empty list gives an empty reference, which callers must expect; the pick itself ignores
// nearby players.
Ref<Object> SpawnManager::AnyOf(std::span<const Ref<Object>> list)
{
    if (list.empty())
        return {};
    return Random().Pick(list);
}

Ref<Object> SpawnManager::GetSpawnpoint() const
{
    switch (NetManager::Instance->selected_game_mode) {
    case kTeamDeathMatch: return GetTeamSpawnPoint();
    case kFreeForAll: return GetRandomSpawnPoint();
    // Other modes get no point here; the sandbox has its own getter.
    default: return {};
    }
}

Ref<Object> SpawnManager::GetRandomSpawnPoint() const
{
    const int map = NetManager::Instance->selectedMapId;
    const std::vector<Ref<Object>>& list = map == kNoobTown     ? noobTownPoints
                                           : map == kJackStreet ? jackStreetPoints
                                                                : ppGroundPoints;
    const int count = static_cast<int>(list.size());
    if (count == 0)
        return {};
    // A random start with wrap-around tries each point once. With 5 points and a start of 3 the
    // order is 3, 4, 0, 1, 2.
    const int start = Random().Int(0, count);
    LogInfo("Spawning among {} other players", MPGameManager::Instance->otherPlayers.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Object>& point = list[(start + i) % count];
        if (point && IsFree(*point))
            return point;
    }
    // Every point is taken or unset, so crowding is accepted over not spawning.
    return AnyOf(list);
}

Ref<Object> SpawnManager::GetTeamSpawnPoint() const
{
    const MPGameManager& hub = *MPGameManager::Instance;
    const int map = NetManager::Instance->selectedMapId;
    // Without a team yet, or with a map outside mapPoints, the player goes to the waiting area.
    if (hub.localTeam_Id == 0 || map < 0 || map >= static_cast<int>(mapPoints.size()))
        return AnyOf(waitSpawnPoints);
    const MapSpawnPoints& points = mapPoints[map];
    const std::vector<Ref<Object>>& base = hub.localTeam_Id == 1 ? points.teamOnePoints : points.teamTwoPoints;
    // Copied, not referenced, because the neutral points are appended to it.
    std::vector<Ref<Object>> others = hub.localTeam_Id == 1 ? points.teamTwoPoints : points.teamOnePoints;
    others.insert(others.end(), points.randomPoints.begin(), points.randomPoints.end());
    LogInfo("my base {}, other points {}", base.size(), others.size());
    Ref<Object> point;
    // The own base comes first; the enemy base and neutral points serve only when it has no free
    // point.
    if (GetPointFromList(base, point) || GetPointFromList(others, point))
        return point;
    point = AnyOf(base);
    if (point)
        LogInfo("random {}", point->name);
    return point;
}

// Takes the first free point in list order, and leaves the output untouched when it returns false.
bool SpawnManager::GetPointFromList(std::span<const Ref<Object>> list, Ref<Object>& point) const
{
    for (const Ref<Object>& candidate : list) {
        if (candidate && IsFree(*candidate)) {
            point = candidate;
            return true;
        }
    }
    return false;
}

Ref<Object> SpawnManager::GetSandboxSpawnPoint() const
{
    return AnyOf(sandBoxSpawnPoints);
}

Ref<Object> SpawnManager::GetPoliceSpawnPoint() const
{
    return AnyOf(policePoints);
}

// An unknown map gives an empty list.
std::vector<Ref<Object>> SpawnManager::GetAllPointsInMap(int mapId) const
{
    std::vector<Ref<Object>> all;
    if (mapId < 0 || mapId >= static_cast<int>(mapPoints.size()))
        return all;
    const MapSpawnPoints& points = mapPoints[mapId];
    for (const auto* list : {&points.randomPoints, &points.teamOnePoints, &points.teamTwoPoints})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

void SpawnManager::UpdateSpawnPoints()
{
    noobTownPoints = GetAllPointsInMap(kNoobTown);
    jackStreetPoints = GetAllPointsInMap(kJackStreet);
    ppGroundPoints = GetAllPointsInMap(kParkourGround);
}

} // namespace vex
