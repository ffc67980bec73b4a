/*
 * Runs the studio's repair, paint, tyre and nitro menus on `carToModify`. Opening a menu plays a
 * sound and aims the camera; the paint and tyre menus also remember what the car wears at that
 * moment as the owned look. Trying something on changes the car itself, and buttons are shown by
 * comparing it with the remembered look. Buying goes through `Purchase`, which calls back the
 * method that completes the deal. The two Verify methods restore the remembered look, so they must
 * run while `carToModify` still refers to the same car. That reference may be empty, and the
 * methods here that touch the car test it first.
 */
#include "engine/physics/body.h"
#include "engine/ui/buttons.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"
#include "game/vehicles/damage/vehicle_damage.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/garage/car_studio.h"
#include "game/vehicles/looks/mesh_randomizer.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr float kRepairDelay = 0.1f;
constexpr float kWorthRepairing = 50.0f; ///< Of `VehicleDamage::totalDamage`.
constexpr float kMaxCamber = 30.0f;      ///< Degrees, at either end of the camber slider.
// Differences up to and including these tolerances count as unchanged, so a slider nudged slightly
// does not bring up the buy button.
constexpr float kSizeTolerance = 0.1f;
constexpr float kCamberTolerance = 3.0f; ///< Degrees.

/// A button's own picture, and whether it can be pressed; its children are left as they are.
void ShowFace(Object& button, bool shown)
{
    if (const Ref<Image> face = button.Get<Image>())
        face->SetEnabled(shown);
    if (const Ref<Button> press = button.Get<Button>())
        press->SetEnabled(shown);
}

/// Shows the button that buys what is on trial, or else the mark that says it is owned, at `markChild` of its parent.
void OfferToBuy(Object& buyButton, int markChild, bool isForSale)
{
    // The mark is a sibling of the button and not its child, so switching the button off does not
    // take the mark with it.
    buyButton.SetActive(isForSale);
    buyButton.Parent()->Child(markChild)->SetActive(!isForSale);
}

bool HasPaints(const VehicleParent& car)
{
    // Inactive children are searched too, so a car whose randomizer is switched off still counts
    // as having paints.
    return car.Owner().GetInChildren<MeshRandomizer>(Inactive::Include) != nullptr;
}

} // namespace

// Repair.

void CarStudio::ShowRepairButton(bool isNeeded)
{
    // The owned mark is a child of this button, so the button object has to stay active. Only its
    // picture and its press are switched, and the three children are then set one by one.
    ShowFace(*repairBtn, isNeeded);
    repairBtn->Child(kOwnedMark)->SetActive(!isNeeded);
    repairBtn->Child(kPriceChild)->SetActive(isNeeded);
    repairBtn->Child(kAdChild)->SetActive(isNeeded);
}

void CarStudio::ShowRepairOptions()
{
    PlayOpen();
    camId = kBody;
    if (!carToModify)
        return;
    const Ref<VehicleDamage> damage = carToModify->Get<VehicleDamage>();
    if (!damage)
        ShowRepairButton(false);
    else if (damage->totalDamage > kWorthRepairing)
        ShowRepairButton(true);
}

void CarStudio::TryRepairCar(bool buy_with_ad)
{
    Purchase(buy_with_ad, Gift::RepairCar, priceRepair, &CarStudio::RepairCar);
}

void CarStudio::RepairCar()
{
    // The swap waits a moment, so `RepairCarNow` has to check again that there is a car.
    After(kRepairDelay, &CarStudio::RepairCarNow);
    PlayConfirm();
}

// Clones the catalogue's car for the same id at the damaged car's pose, copies over nitro, paint,
// tyres, camber and the delivery mark, and then puts the clone in the old car's place. Whatever
// else should survive a repair has to be copied here as well.
void CarStudio::RepairCarNow()
{
    if (!carToModify)
        return;
    const VehicleParent& damaged = *carToModify;
    const Ref<Object> original = GameManager::Instance->garageCars.at(damaged.id);
    VehicleParent& fresh = *Clone(*original, damaged.Position(), damaged.Rotation()).Get<VehicleParent>();
    // Either car may lack an engine, and then there is no nitro to carry over.
    if (fresh.engine && damaged.engine)
        fresh.engine->canBoost = damaged.engine->canBoost;
    fresh.myMeshId = damaged.myMeshId;
    fresh.ApplyMesh();
    fresh.ApplyTireSize(damaged.frontSize, damaged.rearSize);
    fresh.ApplyTireRotation(damaged.TireRotation());
    // The story's delivery stays a delivery.
    fresh.carToDeliver = damaged.carToDeliver;
    // This has to follow the last read through `damaged`, which refers to the very car being
    // destroyed.
    Destroy(damaged.Owner());
    carToModify = fresh;
    // A kinematic body is not moved by forces or gravity, so the new car stays where the old one
    // stood.
    fresh.rb->SetKinematic(true);
    ShowRepairButton(false);
}

// Body colour.

void CarStudio::ShowColorOptions()
{
    PlayOpen();
    camId = kBody;
    if (!carToModify)
        return;
    // The colour worn on opening is the owned one. `ChangeColor` compares with it and
    // `VerifyColorPurchase` returns to it.
    boughtColor = carToModify->myMeshId;
    OfferToBuy(*colorBtn, kColorOwnedMark, false);
    oneColor->SetActive(!HasPaints(*carToModify));
}

void CarStudio::ChangeColor(bool next)
{
    PlayScroll();
    if (!carToModify || !HasPaints(*carToModify))
        return;
    // Coming back round to the owned colour is not a purchase. With colour 2 owned, a step that
    // returns 3 offers the button, and a step that returns 2 brings back the mark.
    const bool isOwned = carToModify->ChangeMesh(next ? 1 : -1) == boughtColor;
    OfferToBuy(*colorBtn, kColorOwnedMark, !isOwned);
    oneColor->SetActive(false);
}

void CarStudio::TryBuyColor(bool buy_with_ad)
{
    Purchase(buy_with_ad, Gift::CarColor, pricePaint, &CarStudio::BuyColor);
}

void CarStudio::BuyColor()
{
    PlayConfirm();
    if (carToModify)
        boughtColor = carToModify->myMeshId;
    OfferToBuy(*colorBtn, kColorOwnedMark, false);
}

// Takes back a colour that was only tried on. After `BuyColor` the two ids are equal, so a paid
// colour stays.
void CarStudio::VerifyColorPurchase()
{
    if (!carToModify || carToModify->myMeshId == boughtColor)
        return;
    carToModify->myMeshId = boughtColor;
    carToModify->ApplyMesh();
}

// Tyres.

void CarStudio::ShowTireOptions()
{
    PlayOpen();
    camId = kTireSize;
    tirePurchased = false;
    OfferToBuy(*buyTireBtn, kTireOwnedMark, false);
    if (!carToModify)
        return;
    // All three settings are read from the car before a slider is moved, so nothing that a
    // slider's change sets off can disturb what is remembered.
    currentTireFront = carToModify->frontSize;
    currentTireRear = carToModify->rearSize;
    currentTireRotation = carToModify->TireRotation();
    frontWheelSlider->SetValue(currentTireFront);
    rearWheelSlider->SetValue(currentTireRear);
    // The inverse of the scaling in `RotateTires`: a camber of 15 degrees puts the slider at 0.5.
    wheelRotSlider->SetValue(currentTireRotation / kMaxCamber);
}

void CarStudio::ChangeTireSize()
{
    PlayBack();
    // Both sliders are read whichever one moved, because the car takes the two sizes together.
    UpdateTireSize(frontWheelSlider->Value(), rearWheelSlider->Value());
    camId = kTireSize;
}

void CarStudio::UpdateTireSize(float frontSize, float rearSize)
{
    if (carToModify)
        carToModify->ApplyTireSize(frontSize, rearSize);
}

// The argument is ignored and the slider itself is read: -0.5 gives a camber of -15 degrees.
void CarStudio::RotateTires(float /*n*/)
{
    PlayBack();
    if (carToModify)
        carToModify->ApplyTireRotation(wheelRotSlider->Value() * kMaxCamber);
    camId = kCamber;
}

// Offers the tyres for sale once any one setting is far enough from the owned one. With an owned
// front size of 1.0, 1.05 still counts as owned while 1.2 is for sale.
void CarStudio::ChecKTireSizeChange()
{
    if (!carToModify)
        return;
    // The sizes asked for, which the wheels take on a moment later.
    const bool isChanged = std::abs(carToModify->rearSize - currentTireRear) > kSizeTolerance ||
                           std::abs(carToModify->frontSize - currentTireFront) > kSizeTolerance ||
                           std::abs(carToModify->TireRotation() - currentTireRotation) > kCamberTolerance;
    OfferToBuy(*buyTireBtn, kTireOwnedMark, isChanged);
}

void CarStudio::TryBuyTires(bool buy_with_ad)
{
    Purchase(buy_with_ad, Gift::Tires, priceTire, &CarStudio::BuyTires);
}

void CarStudio::BuyTires()
{
    PlayConfirm();
    if (carToModify) {
        // What was on trial becomes the owned setting, so `ChecKTireSizeChange` measures from here
        // on.
        currentTireFront = carToModify->frontSize;
        currentTireRear = carToModify->rearSize;
        currentTireRotation = carToModify->TireRotation();
    }
    OfferToBuy(*buyTireBtn, kTireOwnedMark, false);
    tirePurchased = true;
}

void CarStudio::VerifyTirePurchase()
{
    if (tirePurchased || !carToModify)
        return;
    // Restores the sizes at once, where `ApplyTireSize` would let the wheels follow a moment
    // later.
    carToModify->ApplyTireSizeAtOnce(currentTireFront, currentTireRear);
    carToModify->ApplyTireRotation(currentTireRotation);
}

// Nitro.

void CarStudio::ShowNosButton(bool isOwned)
{
    // The same layout as the repair button with the flag turned round: here true means that there
    // is nothing left to buy.
    buyNosButton->Child(kOwnedMark)->SetActive(isOwned);
    ShowFace(*buyNosButton, !isOwned);
    buyNosButton->Child(kPriceChild)->SetActive(!isOwned);
    buyNosButton->Child(kAdChild)->SetActive(!isOwned);
}

void CarStudio::ShowAddOnOptions()
{
    PlayOpen();
    camId = kBody;
    if (carToModify && carToModify->engine)
        ShowNosButton(carToModify->engine->canBoost);
}

void CarStudio::TryBuyNos(bool buy_with_ad)
{
    Purchase(buy_with_ad, Gift::Nos, priceNos, &CarStudio::BuyNOS);
}

void CarStudio::BuyNOS()
{
    if (carToModify && carToModify->engine) {
        carToModify->engine->canBoost = true;
        carToModify->engine->boost = 1.0f;
    }
    ShowNosButton(true);
    PlayOpen();
}

} // namespace vex
