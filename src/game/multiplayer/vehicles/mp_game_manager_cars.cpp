#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/player/look/look.h"
#include "game/vehicles/assists/flip_control.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "game/vehicles/assists/vehicle_balance.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr std::string_view kPoliceOnly = "成为保安来驾驶这辆车";
constexpr float kStreetLevelBelow = 2.0f;
constexpr float kStreetExitLift = 1.5f;
constexpr float kExitLead = 9.0f; ///< Added to the car's velocity, along its nose.
constexpr Vec3 kOrderAhead{0, 8, 7};

template <class Behaviour>
void SetEnabledIfFitted(const Component& vehicle, bool enabled)
{
    if (const Ref<Behaviour> behaviour = vehicle.Get<Behaviour>())
        behaviour->SetEnabled(enabled);
}

MPUIManager* Hud()
{
    return MPUIManager::Instance.Ptr();
}

} // namespace

void MPGameManager::OfferVehicle(const Object& door)
{
    if (InTheCar)
        return;
    if (const Ref<MobileInputGet> car = door.Parent() ? door.Parent()->Get<MobileInputGet>() : nullptr) {
        carToDrive = car;
        if (MPUIManager* hud = Hud()) {
            hud->vType = 0;
            hud->ShowDriveButton(true);
        }
    }
}

void MPGameManager::WithdrawVehicle(const Object& door)
{
    if (InTheCar || (carToDrive && !door.IsWithin(carToDrive->Owner())))
        return;
    carToDrive = {};
    if (MPUIManager* hud = Hud())
        hud->ShowDriveButton(false);
}

bool MPGameManager::IsCarOnOffer() const
{
    return carToDrive && carToDrive->Owner().IsActive() && !carToDrive->vp->IsWrecked();
}

void MPGameManager::OnPhysicsStep()
{
    if (InTheCar && carToDrive && playerAvatar)
        playerAvatar->Owner().SetPose(carToDrive->Position(), carToDrive->Rotation());
    // A car that is wrecked or has gone sends no trigger exit: it is no longer on offer.
    if (!InTheCar && carToDrive && !IsCarOnOffer()) {
        carToDrive = {};
        if (MPUIManager* hud = Hud())
            hud->ShowDriveButton(false);
    }
}

void MPGameManager::EnterOrExitCar()
{
    if (InTheCar)
        return ExitCar();
    if (!IsCarOnOffer() || !playerAvatar)
        return;
    const Ref<NetCar> net = carToDrive->Get<NetCar>();
    if (net && net->policeOnlyVehicle && !playerAvatar->IsPolice) {
        if (MPUIManager* hud = Hud())
            hud->ShowMessage(std::string(kPoliceOnly));
        return;
    }
    // A car with both seats taken turns the third player away before anything changes.
    if (net && net->IsFull())
        return;
    EnterCar();
}

void MPGameManager::EnterCar()
{
    MobileInputGet& car = *carToDrive;
    const Ref<NetCar> net = car.Get<NetCar>();
    InTheCar = true;
    if (carCam) {
        carCam->SetTargets(car.Owner(), car.firstPresonViewTarget);
        carCam->Owner().SetActive(true);
    }
    playerAvatar->Owner().SetActive(false);
    MPUIManager* hud = Hud();
    if (hud && hud->FPSControls)
        hud->FPSControls->SetActive(false);
    if (hud)
        hud->ShowDriveButton(false);
    if (net)
        net->EnterCarMP(RoomService::LocalPlayer().nickName);
    if (net && net->playerIsPassenger)
        return;
    car.SetEnabled(true);
    if (const Ref<FollowAI> ai = car.Get<FollowAI>()) {
        ai->SetEnabled(false);
        SetEnabledIfFitted<StuntDetect>(car, true);
    } else {
        EnableCarScripts(true);
    }
    SetEnabledIfFitted<VehicleBalance>(car, true);
    if (hud && hud->CarControls)
        hud->CarControls->SetActive(true);
}

void MPGameManager::ExitCar()
{
    MobileInputGet& car = *carToDrive;
    VehicleParent& vehicle = *car.vp;
    const Ref<NetCar> net = car.Get<NetCar>();
    InTheCar = false;
    car.SetEnabled(false);
    car.useAccelerometer = false;
    car.ResetAccelerometerInput();
    car.ResetDriveInput();
    if (const Ref<FollowAI> ai = car.Get<FollowAI>())
        ai->SetEnabled(true);
    else
        EnableCarScripts(false);
    SetEnabledIfFitted<VehicleBalance>(car, false);
    if (carCam) {
        carCam->target = {};
        carCam->Owner().SetActive(false);
    }
    if (const Ref<StuntDetect> stunts = car.Get<StuntDetect>()) {
        stunts->ResetScore();
        stunts->SetEnabled(false);
    }
    SetEnabledIfFitted<FlipControl>(car, false);
    if (MPUIManager* hud = Hud()) {
        if (hud->CarControls)
            hud->CarControls->SetActive(false);
        if (hud->FPSControls)
            hud->FPSControls->SetActive(true);
        hud->ShowDriveButton(false);
    }
    Vec3 spot = car.Position() - car.Right() * vehicle.exitDist;
    if (spot.y < kStreetLevelBelow)
        spot.y += kStreetExitLift;
    if (playerAvatar) {
        playerAvatar->Owner().SetPose(spot, car.Rotation());
        if (playerAvatar->look)
            playerAvatar->look->SetYaw(EulerAngles(car.Rotation()).y);
        playerAvatar->Owner().SetActive(true);
    }
    carLastVelocity = car.Forward() * kExitLead + (vehicle.rb ? vehicle.rb->Velocity() : Vec3{});
    carExitDist = vehicle.exitDist;
    if (net)
        net->ExitCarMP();
    carToDrive = {};
}

void MPGameManager::JumpFromVehicle()
{
    if (!InTheCar || !carToDrive)
        return;
    ExitCar();
    LogInfo("jump velocity ({:.1f}, {:.1f}, {:.1f})", carLastVelocity.x, carLastVelocity.y, carLastVelocity.z);
}

void MPGameManager::EnableCarScripts(bool active)
{
    if (carToDrive)
        SetEnabledIfFitted<VehicleAssist>(*carToDrive, active);
}

bool MPGameManager::ActivateStunts()
{
    if (!carToDrive)
        return false;
    MobileInputGet& car = *carToDrive;
    car.useAccelerometer = !car.useAccelerometer;
    const bool on = car.useAccelerometer;
    if (const Ref<FlipControl> flips = car.Get<FlipControl>()) {
        flips->SetEnabled(on);
        flips->EnabeRC(!on);
    }
    if (const Ref<StuntDetect> stunts = car.Get<StuntDetect>()) {
        stunts->SetEnabled(on);
        if (!on)
            stunts->drifting = stunts->dejaVu = false;
    }
    if (!on)
        car.ResetAccelerometerInput();
    return on;
}

void MPGameManager::Lookback(bool back)
{
    if (carCamInput)
        carCamInput->SetLookRotation(back);
}

void MPGameManager::SpawnOrderedCar()
{
    if (!CarToSpawn || !playerAvatar)
        return;
    const Object& me = playerAvatar->Owner();
    Clone(*CarToSpawn, me.Position() + me.Forward() * kOrderAhead.z + kUp * kOrderAhead.y, CarToSpawn->Rotation());
}

} // namespace vex
