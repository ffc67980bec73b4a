#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Streams the city's parts, which are scenes loaded by name, in and out around the player.
class MySceneManager : public Component {
public:
    static constexpr int kSmallTown = 2;
    static constexpr int kMilitaryBase = 5;

    // These three go by part.
    std::vector<std::string> sceneNames;
    std::vector<int> distance; ///< The radius within which the part is loaded.
    std::vector<Ref<Object>> scenePositions;

    std::vector<int> loadedScenes; ///< The parts whose radius the player was within at the last pass.
    /// Online, where there is no single player, whom the parts stream around: the local avatar.
    Ref<Object> viewer;

    void OnStart() override;

    /// One pass, which schedules the next.
    void ManageScenes();
    /// The same pass in a match, around `viewer`.
    void ManageScenesMP();
    /// Loads the parts around `pos` now. The next pass adopts or unloads them.
    void LoadClosestScene(Vec3 pos);
    /// Loads the small town, and puts the next pass off for `t` seconds.
    void LoadSmallTown(float t);

private:
    void StreamAround(Vec3 viewer, bool isOnline);
};

} // namespace vex
