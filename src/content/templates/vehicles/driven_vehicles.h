#pragma once

#include "content/templates/vehicles/vehicle_builder.h"

// Templates of vehicles that drive themselves, made anew in the current scene by each call.

namespace vex {

/// Give each copy's FollowAI a waypoint as its target.
Object& TrafficCarTemplate(const VehicleRow& row);

/// Its driver shouts at the player, and can be shot.
Object& PoliceCarTemplate();
Object& PoliceVanTemplate();

/// An officer who falls limp as soon as he appears: one shot at the wheel or at the controls.
Object& DeadDriverTemplate();

} // namespace vex
