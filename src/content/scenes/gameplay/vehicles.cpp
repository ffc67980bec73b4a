#include "content/scenes/gameplay/vehicles.h"

#include "content/scenes/city_context.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_rules.h"
#include "game/core/game_manager.h"
#include "game/vehicles/root/kit_globals.h"

namespace vex {

void AddVehicles(CityContext& city)
{
    city.hub.timeMaster = AddVehicleRules();
    city.hub.garageCars = BuildVehicleCatalogue();
}

} // namespace vex
