/*
 * Names the video behind a gift and, once the gift is due, pays it out. Grant looks up the
 * receiver through the shared manager instances at the moment of the call, so nothing is kept here
 * between calls. Money, car, gun and life go to the city's managers, while the four workshop gifts
 * pass through GrantInStudio to whichever studio the ad manager holds.
 */
#include "game/core/ads/gifts.h"

#include "game/core/ads/ad_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/saves/inventory.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/garage/car_studio.h"

namespace vex {
namespace {

constexpr int kFreeMoney = 200;
constexpr float kDeliveryDelay = 0.1f;

// Undoes a death step by step: the body is freed from its vehicle and stood up, then health, time
// scale and screen are put back. The health bar is told separately because the health field is
// written directly.
void Revive(GameManager& hub)
{
    hub.LeaveVehicle();
    hub.StandUp();
    hub.player->health = PlayerController::kFullHealth;
    hub.player->IsAlive = true;
    FxManager::Instance->NormalMo();
    UIManager::Instance->GameOver(false);
    UIManager::Instance->UpdateHealthBar(PlayerController::kFullHealth, 0);
}

void GrantInStudio(CarStudio& studio, Gift gift)
{
    switch (gift) {
    case Gift::RepairCar: return studio.RepairCar();
    case Gift::CarColor: return studio.BuyColor();
    case Gift::Tires: return studio.BuyTires();
    case Gift::Nos: return studio.BuyNOS();
    default: break;
    }
}

} // namespace

std::string_view PlacementOf(Gift gift)
{
    // Without a default, a compiler can warn when a new gift has no name here. None falls out to
    // the empty name below.
    switch (gift) {
    case Gift::None: break;
    case Gift::Money: return "RV_Cash";
    case Gift::Car: return "RV_Ryvex";
    case Gift::Gun: return "RV_Trying_Weapons";
    case Gift::Life: return "RV_Revive";
    case Gift::MPGun: return "RV_MPGun";
    case Gift::Kestle: return "RV_Kestle";
    case Gift::RepairCar: return "RV_RepairCar";
    case Gift::CarColor: return "RV_buyCarColor";
    case Gift::Tires: return "RV_buyTires";
    case Gift::Nos: return "RV_buyNos";
    case Gift::Quest: return "RV_Quest";
    }
    return {};
}

void Grant(Gift gift)
{
    const Ref<GameManager> hub = GameManager::Instance;
    switch (gift) {
    case Gift::Money:
        if (Bank::Instance)
            Bank::Instance->CollectMoney(kFreeMoney);
        break;
    case Gift::Car:
        // The order is run first and its car spawns 0.1 seconds later. With no order waiting,
        // nothing is delivered.
        if (hub && hub->currentOrder) {
            hub->currentOrder();
            hub->After(kDeliveryDelay, &GameManager::SpawnOrderedCar);
        }
        break;
    case Gift::Gun:
        if (Inventory::Instance && Inventory::Instance->gunToTry)
            Inventory::Instance->TryGun();
        break;
    case Gift::Life:
        // A player who is already alive is left alone, so health is not refilled by this gift.
        if (hub && !hub->player->IsAlive)
            Revive(*hub);
        break;
    case Gift::RepairCar:
    case Gift::CarColor:
    case Gift::Tires:
    case Gift::Nos:
        if (const Ref<CarStudio> studio = AdManager::Instance->carStudio)
            GrantInStudio(*studio, gift);
        break;
    // None, MPGun, Kestle and Quest end here and hand over nothing.
    default: break;
    }
}

} // namespace vex
