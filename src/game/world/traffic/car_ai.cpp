#include "game/world/traffic/car_ai.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/tags.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr float kWheelDegreesPerUnit = 600.0f;
constexpr float kCorneringPace = 0.5f;
constexpr float kCorneringSeconds = 4.0f;

} // namespace

void Car_AI::OnFrame()
{
    const float turn = FrameTime() * kWheelDegreesPerUnit * Length(agent->Velocity());
    for (const Ref<Object>& wheel : wheels)
        wheel->Rotate({turn, 0, 0});
}

void Car_AI::OnTriggerEnter(Collider& other)
{
    if (other.Owner().HasTag(tag::kCarTurnPoint))
        HeadForNextTarget();
}

void Car_AI::HeadForNextTarget()
{
    const AIManager& city = *AIManager::Instance;
    if (city.carTargets.empty())
        return;
    // The last point is never a destination.
    if (++currTarId >= std::ssize(city.carTargets) - 1)
        currTarId = 0;
    agent->SetDestination(city.GetNextCarTarget(currTarId).Position());
    agent->speed *= kCorneringPace;
    After(kCorneringSeconds, &Car_AI::ResetSpeed);
}

void Car_AI::ResetSpeed()
{
    agent->speed /= kCorneringPace;
}

} // namespace vex
