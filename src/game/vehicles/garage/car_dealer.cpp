/*
 * Runs the sale of a car from the moment it is driven onto the lot. The trigger checks the car and
 * remembers it, ShowDeal stages it and rolls an offer, and a delayed call opens the panel for the
 * answer. CompleteDeal then pays out or hands the car back, and restores the player and the HUD.
 * carToSell marks an open deal throughout.
 */
#include "game/vehicles/garage/car_dealer.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/tags.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kPitchLength = 8.0f; ///< Seconds of patter before the offer can be answered.
constexpr float kPatterDelay = 2.4f;

VehicleParent& VehicleOf(const Object& car)
{
    return *car.Get<VehicleParent>();
}

} // namespace

void CarDealer::OnTriggerEnter(Collider& other)
{
    if (!other.Owner().HasTag(tag::kCar))
        return;
    LogInfo("{}", other.Owner().name);
    // The tagged collider belongs to a child of the vehicle, so the parent is compared with the
    // car being driven.
    const Ref<Object> car = other.Owner().Parent();
    // The visible salesman means a deal is already under way, and cars that the player is not
    // driving are ignored.
    if (salesman->IsActiveSelf() || !car || !GameManager::Instance->IsDriving(*car))
        return;
    // He would sell it on, and the story would be left without its delivery.
    if (VehicleOf(*car).carToDeliver) {
        UIManager::Instance->ShowNotice("That one's spoken for. Deliver it first!");
        return;
    }
    carToSell = car;
    ShowDeal();
}

void CarDealer::ShowDeal()
{
    // Comes first because leaving the car wakes its AI and shows the player, both of which are
    // switched off again below. It also clears carToDrive, so from here on the car is reached
    // through carToSell.
    GameManager::Instance->ExitCar();
    VehicleParent& car = VehicleOf(*carToSell);
    carToSell->SetPose(carStage->Position(), carStage->Rotation());
    // Holds the car still on the stage, where physics would otherwise move it.
    car.rb->SetKinematic(true);
    if (const Ref<FollowAI> ai = car.Get<FollowAI>())
        ai->SetEnabled(false);
    // Rolled once per deal, so the sum shown is the sum paid.
    currentOffer = Random().Int(car.minValue, car.maxValue);
    UIManager& hud = *UIManager::Instance;
    hud.carOfferTxt->text = "SELL FOR: " + std::to_string(currentOffer) + " $";
    hud.ShowFpsUI(false);
    GameManager::Instance->PlayerObject().SetActive(false);
    After(kPitchLength, &CarDealer::ShowUI);
    salesman->SetActive(true);
    FxManager::Instance->NormalMo();
    AudioManager::Instance->After(kPatterDelay, &AudioManager::PlayCarSalesman);
}

void CarDealer::ShowUI()
{
    sellUi->SetActive(true);
    salesmanVoice->Play();
}

void CarDealer::CompleteDeal(bool acceptOffer)
{
    // A second answer finds no car and does nothing, so a sale cannot be paid twice.
    if (!carToSell)
        return;
    if (acceptOffer) {
        const Ref<Object> rank = AIManager::Instance ? AIManager::Instance->taxiSpawnPoint : nullptr;
        // Selling the taxi puts a fresh one at the rank, so taxi work stays available. The car is
        // asked what it is before it is destroyed.
        if (VehicleOf(*carToSell).crazyTaxi && rank)
            Clone(*GameManager::Instance->garageCars.at(vehicle_id::kDealersTaxi), rank->Position(), rank->Rotation());
        Destroy(carToSell);
        Bank::Instance->CollectMoney(currentOffer);
    } else {
        // A refused car stays on the stage and is handed back to physics, ready to be driven off.
        VehicleOf(*carToSell).rb->SetKinematic(false);
    }
    carToSell = {};
    salesman->SetActive(false);
    sellUi->SetActive(false);
    UIManager::Instance->ShowFpsUI(true);
    GameManager::Instance->PlayerObject().SetActive(true);
    salesmanVoice->Stop();
}

} // namespace vex
