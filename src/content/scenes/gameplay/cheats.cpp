/*
 * Fills the GameManager's two cheat tables: words that have an effect, and words that spawn an
 * object.
 */
#include "content/scenes/gameplay/cheats.h"

#include "content/scenes/city_context.h"
#include "content/templates/loose_props.h"
#include "content/templates/people.h"
#include "game/core/game_manager.h"

namespace vex {

void AddCheats(CityContext& city)
{
    // By effect: see the README.
    city.hub.cheatCodes = {"moonwalk", "shrinkray",  "beanstalk",  "zoomies", "hotpalm",   "bigfolk",
                           "smallfry", "bigwheels",  "mostwanted", "nitrous", "sunnyside", "goldenhour",
                           "owltime",  "cleanslate", "kaboom",     "chibi",   "ironskin"};
    const auto prop = [](LooseProp kind) -> Ref<Object> { return LoosePropTemplate(kind); };
    // The props keep the default offset and facing. Only the pedestrian sets them, to appear 1 up
    // and 4 away, turned to the player.
    city.hub.spawnCheats = {
        {.cheatName = "beachball", .objectToSpawn = prop(LooseProp::BeachBall)},
        {.cheatName = "crate", .objectToSpawn = prop(LooseProp::Crate)},
        {.cheatName = "barrel", .objectToSpawn = prop(LooseProp::Barrel)},
        {.cheatName = "cone", .objectToSpawn = prop(LooseProp::Cone)},
        {.cheatName = "buddy", .objectToSpawn = PedestrianTemplate(), .spawnOffset = {0, 1, 4}, .facePlayer = true},
    };
}

} // namespace vex
