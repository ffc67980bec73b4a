/*
 * Carries out a repeating distance check and a per-frame spin for two small scene components.
 */
#include "game/multiplayer/match/mp_world_props.h"

#include "engine/base/time.h"
#include "game/multiplayer/match/mp_game_manager.h"

namespace vex {

void EnableOnDistance::CheckDistance()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    Object& shown = objectToDisable ? *objectToDisable : Owner();
    // A missing hub fails the test, so the object is hidden, as it is at exactly distanceToEnable.
    shown.SetActive(hub && hub->DistanceFromPlayer(shown.Position()) < distanceToEnable);
}

void ObjectRotater::RotateSpinners()
{
    for (const Spinner& spinner : objectsToRotate)
        if (spinner.obj)
            spinner.obj->Rotate(spinner.axis * spinner.speed * FrameTime());
}

} // namespace vex
