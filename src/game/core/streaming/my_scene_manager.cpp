/*
 * Loads and unloads the city's parts by their distance from a centre, in passes that each schedule
 * the next. The start picks one of two loops, one around the player and one around `viewer`, and
 * both hand their centre to the same streaming step. That step uses `loadedScenes` to tell a part
 * just entered from one the centre was already near.
 */
#include "game/core/streaming/my_scene_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"

namespace vex {
namespace {

// Seconds between passes.
constexpr float kPeriodOnFoot = 1.0f;
constexpr float kPeriodInVehicle = 0.1f;

} // namespace

void MySceneManager::OnStart()
{
    // A match has no city hub: the parts stream around the local avatar.
    const bool isOnline = ProgressManager::Instance && ProgressManager::Instance->OnlineMode;
    if (isOnline || !GameManager::Instance)
        ManageScenesMP();
    else
        ManageScenes();
}

void MySceneManager::ManageScenes()
{
    const GameManager& hub = *GameManager::Instance;
    if (!hub.IsSwitching && !hub.busted)
        StreamAround(hub.PlayerObject().Position(), false);
    // Scheduled even when the pass streamed nothing, or one switch or arrest would end streaming
    // for good. In a vehicle, passes come ten times as often, as the player covers ground faster.
    After(hub.InTheCar ? kPeriodInVehicle : kPeriodOnFoot, &MySceneManager::ManageScenes);
}

void MySceneManager::ManageScenesMP()
{
    // Until a viewer is set, the passes do nothing but keep the loop alive.
    if (viewer)
        StreamAround(viewer->Position(), true);
    const bool isDriving = MPGameManager::Instance && MPGameManager::Instance->InTheCar;
    After(isDriving ? kPeriodInVehicle : kPeriodOnFoot, &MySceneManager::ManageScenesMP);
}

void MySceneManager::StreamAround(Vec3 viewer, bool isOnline)
{
    for (int part = 0; part < std::ssize(sceneNames); ++part) {
        const std::string& name = sceneNames[part];
        // The radius itself counts as outside: with a radius of 300, a part is dropped at exactly
        // 300 and loaded just below it.
        if (Length(Flat(viewer - scenePositions[part]->Position())) >= static_cast<float>(distance[part])) {
            // Forgetting the part makes the next approach count as a new entry, which requests the
            // load again.
            std::erase(loadedScenes, part);
            if (isOnline && scenes::IsPartLoaded(name))
                LogInfo("UNLoading Scene: {}", part);
            // Runs on each pass for every part out of range, whether or not it is loaded.
            scenes::UnloadPart(name);
        } else if (std::ranges::count(loadedScenes, part) == 0) {
            loadedScenes.push_back(part);
            if (isOnline) {
                LogInfo("Near {}", part);
                if (!scenes::IsPartLoaded(name))
                    LogInfo("Loading Scene: {}", part);
            }
            // Asked for even if it reads as loaded: it may be on its way out, and would then leave a hole.
            scenes::LoadPart(name);
            if (part == kMilitaryBase)
                LogInfo("scene num: {}", part);
            // Reached only on entering the radius, not on each pass within it. The online test
            // comes before `GameManager` is touched, as a match may have none.
            if (part == kMilitaryBase && !isOnline && GameManager::Instance->wantedLevel < GameManager::kMaxWantedLevel)
                GameManager::Instance->WatchMilitaryBase(true);
        }
    }
}

void MySceneManager::LoadClosestScene(Vec3 pos)
{
    for (size_t part = 0; part < sceneNames.size(); ++part) {
        // `loadedScenes` is left alone, so the next pass still treats a part in range as newly
        // entered and takes its entry steps, such as the military base's watch.
        if (Distance(pos, scenePositions[part]->Position()) < static_cast<float>(distance[part]))
            scenes::LoadPart(sceneNames[part]);
    }
}

void MySceneManager::LoadSmallTown(float t)
{
    scenes::LoadPart(sceneNames.at(kSmallTown));
    // The pending pass must go first. Left in place, it could unload the town before `t` is up,
    // and since each pass schedules another, two loops would then run side by side.
    Cancel(&MySceneManager::ManageScenes);
    After(t, &MySceneManager::ManageScenes);
}

} // namespace vex
