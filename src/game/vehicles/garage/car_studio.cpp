/*
 * Runs the garage where the player's car is changed. Each frame it watches for a driven car near
 * the stage, slides the door and flies the camera toward the chosen view. EnterGarage takes the
 * player out of the car and fixes the car on the stage; ExitGarage steps back to the overview
 * first and leaves on the next call. carToModify links these steps, and it has to outlast the
 * player's exit from the car.
 */
#include "game/vehicles/garage/car_studio.h"

#include "engine/physics/body.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kNoticeDistance = 30.0f; ///< Nearer than this the studio watches the player.
constexpr float kOfferDistance = 15.0f;  ///< A driver this near the stage is offered the studio.
constexpr float kDoorReach = 30.0f;
constexpr Vec3 kDoorOpen{0, 5, 0};
constexpr float kCameraSpeed = 5.0f; ///< The share of the way to its pose that the camera covers in a second.
constexpr float kDoorSpeed = 2.0f;

AudioManager& Sounds()
{
    return *AudioManager::Instance;
}

} // namespace

void CarStudio::OnStart()
{
    // The camera moves on this child, while ShowStudio switches its parent on and off.
    cam = garageCam->Child(0);
    if (AdManager::Instance)
        AdManager::Instance->carStudio = this;
    GameManager::Instance->carStudio = this;
}

void CarStudio::OnFrame()
{
    FlyCamera();
    TrackCar();
    SlideDoor();
}

void CarStudio::FlyCamera()
{
    // The empty list is turned away here because the clamp below would get an upper bound of -1.
    // Otherwise a camId outside the list picks the nearest valid view.
    if (!carToModify || camTargets.empty())
        return;
    const Object& target = *camTargets.at(std::clamp(camId, 0, static_cast<int>(camTargets.size()) - 1));
    // A frame of 0.02 seconds covers a tenth of the remaining way. Frames longer than 0.2 seconds
    // are capped, so the camera lands on its target and does not shoot past it.
    const float t = Clamp01(FrameTime() * kCameraSpeed);
    cam->SetPose(Lerp(cam->Position(), target.Position(), t), Slerp(cam->Rotation(), target.Rotation(), t));
}

void CarStudio::TrackCar()
{
    const GameManager& hub = *GameManager::Instance;
    // Beyond 30 units nothing is touched. Between 15 and 30 a driver loses the offer again, so at
    // 20 the button and panel are hidden and carToModify is cleared.
    if (hub.DistanceFromPlayer(carStage->Position()) > kNoticeDistance)
        return;
    // On foot, carToModify is left as it is: a visit takes the player out of the car, and clearing
    // it here would lose the car being worked on.
    if (!hub.InTheCar) {
        garageBtn->SetActive(false);
        return;
    }
    if (!hub.carToDrive)
        return;
    const bool isNear = hub.DistanceFromPlayer(carStage->Position()) <= kOfferDistance;
    carToModify = isNear ? hub.carToDrive->vp : nullptr;
    garageBtn->SetActive(isNear);
    GarageUI->SetActive(isNear);
}

void CarStudio::SlideDoor()
{
    const GameManager& hub = *GameManager::Instance;
    if (!hub.InTheCar || !hub.carToDrive || !garageDoor)
        return;
    const Ref<Object> frame = garageDoor->Parent();
    // Measured from the door's frame, because the door itself moves as it opens.
    const bool isNear = frame && Distance(hub.carToDrive->Position(), frame->Position()) < kDoorReach;
    const Vec3 target = isNear ? kDoorOpen : Vec3{};
    garageDoor->SetLocalPosition(Lerp(garageDoor->LocalPosition(), target, Clamp01(kDoorSpeed * FrameTime())));
}

void CarStudio::EnterGarage()
{
    GameManager& hub = *GameManager::Instance;
    if (!carToModify || !hub.InTheCar || !hub.carToDrive)
        return;
    // Has to come before the steps below, since it wakes the car's AI and shows the player again.
    // It clears carToDrive as well, but carToModify still holds the car.
    hub.ExitCar();
    PlayOpen();
    VehicleParent& car = *carToModify;
    car.Owner().SetPose(carStage->Position(), carStage->Rotation());
    car.rb->SetKinematic(true);
    if (const Ref<FollowAI> ai = car.Get<FollowAI>())
        ai->SetEnabled(false);
    UIManager::Instance->ShowFpsUI(false);
    hub.PlayerObject().SetActive(false);
    garageBtn->SetActive(false);
    garageOptions->SetActive(true);
    camId = kOverview;
    ShowStudio(true);
    if (FxManager::Instance->IsSlowMo)
        FxManager::Instance->NormalMo();
}

void CarStudio::ExitGarage()
{
    // A car that blows up on the road, long after its visit, must not bring the character out of the car it is in.
    if (!IsVisiting())
        return;
    PlayBack();
    // From a close-up, the first call only returns to the overview; a second one ends the visit.
    if (camId != kOverview) {
        camId = kOverview;
        return;
    }
    // A wreck is not handed back to physics, and the car may be gone altogether, yet the player is
    // brought back in either case.
    if (carToModify && !carToModify->IsWrecked())
        carToModify->rb->SetKinematic(false);
    UIManager::Instance->ShowFpsUI(true);
    GameManager::Instance->PlayerObject().SetActive(true);
    ShowStudio(false);
}

void CarStudio::ShowStudio(bool show)
{
    GarageUI->SetActive(show);
    garageOptions->SetActive(show);
    garageCam->SetActive(show);
}

// Pays for a change with money or with a video. With money, the price is taken first and
// `complete` runs at once, so it can count on being paid for. With a video, neither `price` nor
// `complete` is used here, and `gift` tells what was asked for. If the money falls short, nothing
// changes but the error sound.
void CarStudio::Purchase(bool withAd, Gift gift, int price, void (CarStudio::*complete)())
{
    if (withAd) {
        // The video's reward completes the purchase.
        AdManager::Instance->ShowRewardedVideo(gift);
    } else if (Bank::Instance->MyMoney > price) {
        // Exactly the price is not enough: the bank wants something left over.
        Bank::Instance->DeductMoney(price);
        (this->*complete)();
    } else {
        PlayError();
    }
}

void CarStudio::PlayOpen()
{
    Sounds().PlayGlobalAudio(Sounds().DigiButton);
}

void CarStudio::PlayScroll()
{
    Sounds().PlayGlobalAudio(Sounds().woosh);
}

void CarStudio::PlayConfirm()
{
    Sounds().PlayGlobalAudio(Sounds().cash);
}

void CarStudio::PlayError()
{
    Sounds().PlayGlobalAudio(Sounds().error);
}

void CarStudio::PlayBack()
{
    Sounds().PlayGlobalAudio(Sounds().tick);
}

} // namespace vex
