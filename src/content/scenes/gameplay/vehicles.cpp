/*
 * Sets up the rules for driving, stores the vehicle catalogue in the hub, and fills the hub's
 * named template fields from that catalogue. AddVehicles must do so in this order, because its
 * closing loop reads the garageCars that the step before it stored.
 */
#include "content/scenes/gameplay/vehicles.h"

#include "content/scenes/city_context.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_rules.h"
#include "game/core/game_manager.h"
#include "game/vehicles/root/kit_globals.h"

namespace vex {
namespace {

// Pairs a hub field, as a pointer to member, with the catalogue place it is filled from, so a
// further named vehicle needs one more row here and no change to AddVehicles.
constexpr std::pair<Ref<Object> GameManager::*, VehicleOrder> kOrderTemplates[] = {
    {&GameManager::O_MicroVan, VehicleOrder::MicroVan},
    {&GameManager::O_BuggyChiron, VehicleOrder::BuggyChiron},
    {&GameManager::O_ClassicVroom, VehicleOrder::ClassicVroom},
    {&GameManager::O_ZorpMustang, VehicleOrder::ZorpMustang},
    {&GameManager::O_SheepbotghiniGT2, VehicleOrder::SheepbotghiniGT2},
    {&GameManager::O_Lambo, VehicleOrder::Lambo},
    {&GameManager::O_Rampy, VehicleOrder::Rampy},
    {&GameManager::O_Buggati, VehicleOrder::Buggati},
    {&GameManager::O_Kart, VehicleOrder::Kart},
    {&GameManager::O_Quad, VehicleOrder::Quad},
    {&GameManager::O_Skate, VehicleOrder::Skate},
    {&GameManager::O_MuscleCar, VehicleOrder::MuscleCar},
    {&GameManager::O_Delorean, VehicleOrder::Delorean},
    {&GameManager::O_Sanchez, VehicleOrder::Sanchez},
    {&GameManager::O_Cycle, VehicleOrder::Cycle},
    {&GameManager::O_Formula, VehicleOrder::Formula},
    {&GameManager::O_Chair, VehicleOrder::Chair},
    {&GameManager::O_Thanos, VehicleOrder::Thanos},
    {&GameManager::O_Santa, VehicleOrder::Santa},
    {&GameManager::O_Daig, VehicleOrder::Daig},
    {&GameManager::O_Segway, VehicleOrder::Segway},
    {&GameManager::O_TuKTuK, VehicleOrder::TukTuk},
};

} // namespace

void AddVehicles(CityContext& city)
{
    city.hub.timeMaster = AddVehicleRules();
    city.hub.garageCars = BuildVehicleCatalogue();
    // IdOf gives an index into garageCars, so the catalogue must reach at least as far as the
    // highest order listed above.
    for (const auto& [field, order] : kOrderTemplates)
        city.hub.*field = city.hub.garageCars[IdOf(order)];
}

} // namespace vex
