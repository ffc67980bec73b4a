#pragma once

#include "engine/scene/object.h"

namespace vex {

/// One point of a chain that traffic drives along. It stands on the road.
class VehicleWaypoint : public Component {
public:
    Ref<VehicleWaypoint> nextPoint; ///< Cars stay at a waypoint that has none.
    float radius = 10.0f;           ///< It is reached within this distance.
    float speed = 1.0f;             ///< The share of its throttle that a car uses on the way here.

    /// An authoring aid: drops it onto whatever lies below.
    void Move2Ground();
};

} // namespace vex
