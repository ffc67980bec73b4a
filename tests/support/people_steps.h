#pragma once

#include "content/scenes/city/city_plan.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"
#include "game/world/traffic/follow_ai.h"
#include "support/playthrough.h"

namespace vex {

/// A straight stretch of pavement that runs north from here.
constexpr Vec3 kQuietPavement = OnStreet(kAvenues[3] + kWalkOffset, kStreets[7] + 15);

/// Sends home the crowd, loiterers, gangs and traffic, and brings no more.
inline void EmptyTheStreets()
{
    AIManager& city = *AIManager::Instance;
    city.manCountAtStart = 0;
    for (const Ref<ManAI>& person : scenes::FindAll<ManAI>(Inactive::Include))
        Destroy(person->Owner());
    for (const Ref<FollowAI>& driver : scenes::FindAll<FollowAI>(Inactive::Include))
        Destroy(driver->Owner());
}

/// Starts on kQuietPavement, facing north, with no crowd, loiterers, gangs or traffic to get in the way.
inline void StartOnEmptyStreet(Playthrough& play)
{
    play.StartInCity();
    EmptyTheStreets();
    play.Teleport(kQuietPavement);
}

/// A clone of `original`, `distance` up the pavement and facing back along it.
inline ManAI& PutAhead(const Ref<Object>& original, float distance)
{
    return *Clone(*original, kQuietPavement + kForward * distance, Euler(0, 180, 0)).Get<ManAI>();
}

} // namespace vex
