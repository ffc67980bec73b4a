#pragma once

#include "content/scenes/city/places.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "game/core/game_manager.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/playthrough.h"

namespace vex {

/// In the city, on foot at the start of the airfield's runway and facing along it: open ground, clear of traffic.
inline void StartOnTheRunway(Playthrough& play)
{
    play.StartInCity();
    const Spot start = SpotOf(Place::RunwayStart);
    play.Teleport(start.position, start.yaw);
}

/// A copy of garage vehicle `id` on the runway, `ahead` along it from its start and `aside` to its right, facing
/// `yaw` from its heading.
inline Ref<VehicleParent> ParkOnRunway(Playthrough& play, int id, float ahead, float aside = 0, float yaw = 0)
{
    const Spot spot = SpotOf(Place::RunwayStart).Moved({aside, kVehicleRideHeight, ahead}, yaw);
    return Clone(*play.Hub().garageCars[id], spot.position, spot.Rotation()).Get<VehicleParent>();
}

} // namespace vex
