#include "game/core/streaming/my_scene_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"

namespace vex {
namespace {

// Seconds between passes.
constexpr float kPeriodOnFoot = 1.0f;
constexpr float kPeriodInVehicle = 0.1f;

} // namespace

void MySceneManager::OnStart()
{
    ManageScenes();
}

void MySceneManager::ManageScenes()
{
    if (!GameManager::Instance) {
        if (viewer)
            StreamAround(viewer->Position());
        After(viewer && viewer->Parent() ? kPeriodInVehicle : kPeriodOnFoot, &MySceneManager::ManageScenes);
        return;
    }
    const GameManager& hub = *GameManager::Instance;
    if (!hub.IsSwitching && !hub.busted)
        StreamAround(hub.PlayerObject().Position());
    After(hub.InTheCar ? kPeriodInVehicle : kPeriodOnFoot, &MySceneManager::ManageScenes);
}

void MySceneManager::StreamAround(Vec3 viewer)
{
    for (int part = 0; part < std::ssize(sceneNames); ++part) {
        if (Length(Flat(viewer - scenePositions[part]->Position())) >= static_cast<float>(distance[part])) {
            std::erase(loadedScenes, part);
            scenes::UnloadPart(sceneNames[part]);
        } else if (std::ranges::count(loadedScenes, part) == 0) {
            loadedScenes.push_back(part);
            // Asked for even if it reads as loaded: it may be on its way out, and would then leave a hole.
            scenes::LoadPart(sceneNames[part]);
            if (part == kMilitaryBase && GameManager::Instance) {
                LogInfo("scene num: {}", part);
                if (GameManager::Instance->wantedLevel < GameManager::kMaxWantedLevel)
                    GameManager::Instance->WatchMilitaryBase(true);
            }
        }
    }
}

void MySceneManager::LoadClosestScene(Vec3 pos)
{
    for (size_t part = 0; part < sceneNames.size(); ++part) {
        if (Distance(pos, scenePositions[part]->Position()) < static_cast<float>(distance[part]))
            scenes::LoadPart(sceneNames[part]);
    }
}

void MySceneManager::LoadSmallTown(float t)
{
    scenes::LoadPart(sceneNames.at(kSmallTown));
    Cancel(&MySceneManager::ManageScenes);
    After(t, &MySceneManager::ManageScenes);
}

} // namespace vex
