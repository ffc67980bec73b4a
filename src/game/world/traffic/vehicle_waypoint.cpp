#include "game/world/traffic/vehicle_waypoint.h"

#include "engine/base/log.h"
#include "engine/physics/queries.h"
#include "game/core/layers.h"

namespace vex {

void VehicleWaypoint::Move2Ground()
{
    if (const std::optional<RayHit> ground = CastRay(Position(), -kUp, kEndless, mask::kScenery)) {
        Owner().SetPosition(ground->point);
        LogInfo("{}", ground->collider->Owner().name);
    }
}

} // namespace vex
