/*
 * Publishes the manager and creates the escape decoy on creation, fills the city on start, then
 * advances the escape check and the crowd each frame.
 */
#include "game/world/ai_manager.h"

#include "engine/render/camera.h"

namespace vex {

void AIManager::OnCreate()
{
    Instance = this;
    popoTarTr = NewObject("POPO_TARGET_TRANSFORM");
}

void AIManager::OnStart()
{
    if (const Ref<Camera> camera = Camera::Main())
        renderDist = camera->farClip;
    StartCrowd();
    StartPolice();
    for (int gang = 0; gang < gangCount; ++gang)
        SpawnGang();
}

void AIManager::OnFrame()
{
    CalculateEscape();
    MakePeople();
}

} // namespace vex
