#include "game/world/traffic/vehicle_linear_movement.h"

#include "engine/base/log.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {

void VehicleLinearMovement::OnEnable()
{
    constexpr float kPeriod = 0.033f;
    if (ai)
        Every(kPeriod, kPeriod, &VehicleLinearMovement::Move);
}

void VehicleLinearMovement::Move()
{
    if (!ai || !ai->target || !AIManager::Instance)
        return;
    if (asd)
        LogInfo("moving");
    ai->CheckWayPointProgress();

    const AIManager& city = *AIManager::Instance;
    const Vec3 goal = ai->target->Position();
    Vec3 position = MoveTowards(Position(), goal, city.s);
    position.y = goal.y + kHeight;
    Owner().SetPose(position, Slerp(Rotation(), LookRotation(Flat(goal - position)), city.n));
    ai->Owner().SetPosition(position + kUp);
}

} // namespace vex
