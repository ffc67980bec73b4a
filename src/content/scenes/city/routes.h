#pragma once

#include "content/scenes/city/city_plan.h"

// Points for people and cars, all worked out from the roads.

namespace vex {

/// Areas of the city's navigation meshes. Lawns, yards and floors count as pavement.
namespace area {
constexpr int kPavement = 0;
constexpr int kRoad = 1;
constexpr int kCrossing = 2;
} // namespace area

struct RoutePoint {
    Spot spot;          ///< In the right-hand lane, facing the next point.
    float speed = 1.0f; ///< The share of full throttle that suits the way to this point.
};

/// Its last point leads back to its first. Points lie at least 10 apart.
using TrafficLoop = std::vector<RoutePoint>;

std::vector<TrafficLoop> TrafficLoops();
/// On the pavement, two to each side of each block.
std::vector<Vec3> WalkingPoints();
/// At the kerb, facing with the traffic: two to each road.
std::vector<Spot> ParkingSpots();
/// At the pavement's edge and facing the road: on every side of each block within reach of the taxi rank, so that
/// every fare can be driven against its clock.
std::vector<Spot> RiderSpots();
/// In a lane halfway along each of the `count` roads nearest to a point.
std::vector<Spot> RoadSpotsNear(Vec3 point, int count);

} // namespace vex
