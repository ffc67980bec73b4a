#pragma once

#include "engine/scene/object.h"

#include <span>
#include <vector>

namespace vex {

/// The spawn points of one arena.
struct MapSpawnPoints {
    std::vector<Ref<Object>> randomPoints; ///< Open to all: free-for-all, and the neutral ground of team matches.
    std::vector<Ref<Object>> teamOnePoints;
    std::vector<Ref<Object>> teamTwoPoints;
};

/// Where the local avatar enters: a point that no other player stands near.
class SpawnManager : public Component {
public:
    std::vector<MapSpawnPoints> mapPoints; ///< By map id.
    std::vector<Ref<Object>> waitSpawnPoints;
    std::vector<Ref<Object>> sandBoxSpawnPoints;
    std::vector<Ref<Object>> policePoints;
    std::vector<Ref<Object>> noobTownPoints;
    std::vector<Ref<Object>> jackStreetPoints;
    std::vector<Ref<Object>> ppGroundPoints;

    Ref<Object> GetSpawnpoint() const;
    Ref<Object> GetRandomSpawnPoint() const;
    Ref<Object> GetTeamSpawnPoint() const;
    /// The first free point of the list, in order.
    bool GetPointFromList(std::span<const Ref<Object>> list, Ref<Object>& point) const;
    Ref<Object> GetSandboxSpawnPoint() const;
    Ref<Object> GetPoliceSpawnPoint() const;
    std::vector<Ref<Object>> GetAllPointsInMap(int mapId) const;
    /// Fills the free-for-all lists from the maps' points.
    void UpdateSpawnPoints();

    /// No other player stands within the map's spawn distance.
    static bool IsFree(const Object& point);
    static Ref<Object> AnyOf(std::span<const Ref<Object>> list);
};

} // namespace vex
