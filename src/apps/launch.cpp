/*
 * Prepares the configuration and scenes, asks for the boot scene and, when a later scene is
 * wanted, leaves behind an object that waits for the menu and then loads it.
 */
#include "apps/launch.h"

#include "content/scenes/scenes.h"
#include "engine/base/fatal_error.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "services/config/configuration.h"

#include <fmt/format.h>

namespace vex {
namespace {

/// Lets the menu start, so that the player's settings are applied, and then moves on.
class SceneShortcut : public Component {
public:
    explicit SceneShortcut(int scene) : scene(scene) {}

    void OnLateFrame() override
    {
        // Checked every frame until the menu is active; the object then destroys itself, so the
        // jump happens once.
        if (scenes::ActiveIndex() != kMenuScene)
            return;
        Loader::Instance->StartLoading(scene, 0);
        Destroy(Owner());
    }

private:
    int scene;
};

} // namespace

void LaunchGame(std::optional<int> scene)
{
    Config() = ReadConfiguration(PersistentFolder() / kConfigurationFile);
    RegisterScenes();
    if (scene && !scenes::Exists(*scene))
        throw FatalError(fmt::format("There is no scene {}.", *scene));
    scenes::Load(kBootScene);
    // An empty optional compares less than any number, so no shortcut is made without a scene.
    if (scene > kMenuScene)
        scenes::KeepAcrossLoads(NewObject("Scene shortcut").Add<SceneShortcut>(*scene).Owner());
}

} // namespace vex
