/*
 * Pairs each scene constant with the function that builds it, handing the functions over uncalled.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/boot/boot_scene.h"
#include "content/scenes/city/city.h"
#include "content/scenes/city_scene.h"
#include "content/scenes/match/match_scene.h"
#include "content/scenes/menu/menu_scene.h"
#include "content/scenes/mp_menu/mp_menu_scene.h"
#include "content/scenes/yard/yard.h"
#include "engine/scene/scenes.h"
#include "game/core/state/scene_index.h"

namespace vex {

void RegisterScenes()
{
    scenes::Register(kBootScene, BuildBootScene);
    scenes::Register(kMenuScene, BuildMenuScene);
    scenes::Register(kCityScene, BuildCityScene);
    scenes::Register(kYardScene, BuildYard);
    scenes::Register(kMultiplayerMenuScene, BuildMultiplayerMenuScene);
    scenes::Register(kMatchScene, BuildMatchScene);
    // The sandbox map describes the city's parts to its own streaming too, so this does not serve
    // kCityScene alone.
    RegisterCityParts();
}

} // namespace vex
