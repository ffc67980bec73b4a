/*
 * Sells vehicles either for a video or for money. OrderByVideo leaves the delivery with the hub
 * for the reward to run, while BuyForMoney checks the balance, delivers and charges in one call.
 * Both reach the vehicles through gm, so they need a hub.
 */
#include "game/player/phone/izorp.h"

#include "game/core/ads/ad_manager.h"
#include "game/core/saves/bank.h"

namespace vex {
namespace {

// What the phone's shops charge, and the balance that each needs.
constexpr int kBikePrice = 400;
constexpr int kBusPrice = 800;
constexpr int kSaloonPrice = 1200;
// At exactly 400 dollars the chair is sold and 1 dollar is left.
constexpr int kChairFloor = 400;
constexpr int kChairPrice = 399; ///< A dollar off, which the player keeps.
constexpr int kFormulaPrice = 1000;

} // namespace

void IZorp::OrderByVideo(void (GameManager::*order)())
{
    // Stored before the video is requested, so the order is already waiting when the reward comes.
    gm->currentOrder = [hub = gm, order] { (*hub.*order)(); };
    PlayButtonSound();
    AdManager::Instance->ShowRewardedVideo(Gift::Car);
}

void IZorp::BuyForMoney(int least, bool orEqual, int price, const std::function<void()>& deliver)
{
    const Ref<Bank> bank = Bank::Instance;
    // With a `least` of 400 and no `orEqual`, a balance of 400 is refused and 401 leaves 1 after
    // the charge.
    if (!bank || (orEqual ? bank->MyMoney < least : bank->MyMoney <= least))
        return;
    PlayButtonSound();
    deliver();
    bank->DeductMoney(price);
}

void IZorp::Click_OrderSanchez()
{
    BuyForMoney(kBikePrice, false, kBikePrice, [this] { gm->SpawnCar(vehicle_id::kDirtBike); });
    OrderByVideo(&GameManager::OrderSanchez);
}

void IZorp::Click_OrderBus()
{
    BuyForMoney(kBusPrice, false, kBusPrice, [this] { gm->SpawnCar(vehicle_id::kBus); });
}

void IZorp::SpawnBMW()
{
    BuyForMoney(kSaloonPrice, false, kSaloonPrice, [this] { gm->SpawnCar(vehicle_id::kDeliverySaloon); });
}

void IZorp::SpawnChair()
{
    BuyForMoney(kChairFloor, true, kChairPrice, [this] { gm->SpawnChair(); });
}

void IZorp::SpawnFormula()
{
    BuyForMoney(kFormulaPrice, false, kFormulaPrice, [this] { gm->SpawnFormula(); });
}

} // namespace vex
