#pragma once

#include "engine/scene/object.h"
#include "game/core/ads/gifts.h"

namespace vex {

class Slider;
class VehicleParent;

/// The customisation studio: drive in, get out, and pay for a repair, a new body colour, other tyres and camber, or
/// nitro, with money or by watching an advert. Its menus are HUD panels whose buttons call the operations below. A
/// colour or a tyre setting that is tried on and not bought is taken back when its menu is left.
class CarStudio : public Component {
public:
    /// The camera poses in `camTargets`.
    enum CamId { kOverview, kBody, kTireSize, kCamber };

    // Children of the menus' buttons, as the layout builds them.
    static constexpr int kOwnedMark = 0; ///< Of the repair and nitro buttons: nothing to buy.
    static constexpr int kPriceChild = 1;
    static constexpr int kAdChild = 2;
    static constexpr int kColorOwnedMark = 4; ///< Of the colour button's parent.
    static constexpr int kTireOwnedMark = 6;  ///< Of the tyre button's parent.

    int priceRepair = 300;
    int pricePaint = 150;
    int priceTire = 200;
    int priceNos = 500;

    Ref<Object> garageCam; ///< The rig; its first child is the camera that flies between `camTargets`.
    Ref<Object> cam;
    Ref<Object> garageDoor; ///< Slides up, in its parent, while a driven car is near.
    Ref<Object> carStage;
    Ref<VehicleParent> carToModify;
    Ref<Object> garageBtn; ///< Offers the studio to a driver who has pulled up.
    Ref<Object> GarageUI;
    Ref<Object> garageOptions;
    Ref<Object> buyNosButton;
    Ref<Object> repairBtn;
    Ref<Object> colorBtn;
    Ref<Object> oneColor; ///< Says that this car comes in one colour only.
    Ref<Object> buyTireBtn;
    std::vector<Ref<Object>> camTargets; ///< By CamId.
    int camId = kOverview;
    int boughtColor = 0;
    Ref<Slider> frontWheelSlider;
    Ref<Slider> rearWheelSlider;
    Ref<Slider> wheelRotSlider; ///< -1 to 1, for a camber of -30 to 30 degrees.
    float currentTireFront = 1.0f;
    float currentTireRear = 1.0f;
    float currentTireRotation = 0.0f;
    bool tirePurchased = false;

    void OnStart() override;
    void OnFrame() override;

    /// From the moment the driver gets out on the stage until they leave the overview.
    bool IsVisiting() const { return garageOptions->IsActiveSelf(); }
    void EnterGarage();
    /// Back to the overview from a menu, or out of the studio from the overview.
    void ExitGarage();

    void ShowRepairOptions();
    void TryRepairCar(bool buy_with_ad);
    void RepairCar();
    /// Swaps the damaged car for a new one of the same kind and looks.
    void RepairCarNow();

    void ShowColorOptions();
    void ChangeColor(bool next);
    void TryBuyColor(bool buy_with_ad);
    void BuyColor();
    void VerifyColorPurchase();

    void ShowTireOptions();
    void ChangeTireSize();
    void UpdateTireSize(float frontSize, float rearSize);
    void RotateTires(float n);
    void ChecKTireSizeChange();
    void TryBuyTires(bool buy_with_ad);
    void BuyTires();
    void VerifyTirePurchase();

    void ShowAddOnOptions();
    void TryBuyNos(bool buy_with_ad);
    void BuyNOS();
    /// A horn is part of every car already.
    void AddHorn() {}

    static void PlayOpen();
    static void PlayScroll();
    static void PlayConfirm();
    static void PlayError();
    static void PlayBack();

private:
    void FlyCamera();
    void TrackCar();
    void SlideDoor();
    void ShowStudio(bool show);
    /// Shows the video of `gift`, or pays `price` if there is more than that in the bank, and then `complete`s.
    void Purchase(bool withAd, Gift gift, int price, void (CarStudio::*complete)());
    void ShowRepairButton(bool isNeeded);
    void ShowNosButton(bool isOwned);
};

} // namespace vex
