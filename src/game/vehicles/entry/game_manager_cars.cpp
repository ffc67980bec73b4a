/*
 * Takes the player into and out of ground vehicles, and runs the extras that depend on the kind:
 * boost, hover height, stunts and taxi work. EnterCar hands control from the traffic AI to the
 * player, moves the view to the car's camera and then prepares the extras. ExitCar reverses this
 * and records the speed that a bail-out needs. Helpers read carToDrive, so it must stay set until
 * the last of them has run.
 */
#include "game/core/game_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/figure.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/assists/flip_control.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "game/vehicles/assists/vehicle_balance.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/drivetrain/gas_motor.h"
#include "game/vehicles/hover/hover_motor.h"
#include "game/vehicles/hover/hover_wheel.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/taxi/crazy_taxi.h"
#include "game/vehicles/taxi/taxi_fx.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kBailOutLead = 9.0f;        ///< Added to the vehicle's velocity, along its nose.
constexpr float kRollsOnAboveSpeed = 10.0f; ///< A slower vehicle stops dead when it is left.

/// Switches a behaviour that not every vehicle has.
template <class Behaviour>
void SetEnabledIfFitted(const Component& vehicle, bool enabled)
{
    if (const Ref<Behaviour> behaviour = vehicle.Get<Behaviour>())
        behaviour->SetEnabled(enabled);
}

/// Moves a traffic car's driver over to the passenger seat, or back.
void MoveDriverOver(VehicleParent& vehicle, bool over)
{
    // Only traffic cars swap seats; in others the driver that was already shown or hidden is left
    // alone.
    if (!vehicle.IsNPC)
        return;
    vehicle.ShowPassenger(over);
    vehicle.ShowDriver(!over);
}

// Switches stunt steering for a car whether or not it has flip or stunt parts. Switching off also
// clears the tilt input, the drift flags and the stunt text, so nothing carries over into normal
// driving; ExitCar relies on that and calls it even if stunts were never on.
void SetStuntMode(MobileInputGet& car, bool on)
{
    car.useAccelerometer = on;
    if (const Ref<FlipControl> flips = car.Get<FlipControl>()) {
        flips->SetEnabled(on);
        flips->EnabeRC(!on);
    }
    const Ref<StuntDetect> stunts = car.Get<StuntDetect>();
    if (stunts)
        stunts->SetEnabled(on);
    UIManager::Instance->stunter = on ? stunts : nullptr;
    if (on)
        return;
    car.ResetAccelerometerInput();
    if (stunts)
        stunts->drifting = stunts->dejaVu = false;
    UIManager::Instance->stuntTxt->text.clear();
}

} // namespace

bool GameManager::IsCarOnOffer() const
{
    // A car can be wrecked or switched off while its button is showing, so the reference alone is
    // not enough.
    return carToDrive && carToDrive->Owner().IsActive() && !carToDrive->vp->IsWrecked();
}

bool GameManager::IsDriving(const Object& vehicle) const
{
    return InTheCar && carToDrive && &carToDrive->Owner() == &vehicle;
}

void GameManager::EnterOrExitCar()
{
    if (InTheCar)
        return ExitCar();
    EnterCar();
    player->ResetFov();
}

void GameManager::EnterCar()
{
    // The offer is tested again at the moment of entry, and a stale button is hidden instead of
    // putting the player into a wreck.
    if (!IsCarOnOffer())
        return UIManager::Instance->ShowDriveButton(false);
    MobileInputGet& car = *carToDrive;
    InTheCar = true;
    heliToDrive = {};
    planeToDrive = {};
    car.SetEnabled(true);
    car.ShowDriver(true);
    if (const Ref<Figure> figure = car.man ? car.man->Get<Figure>() : nullptr)
        figure->Wear(selectedZorp == kVarora ? player->mikeTex : player->jackTex);
    // A traffic car has its AI silenced so that it does not steer against the player, and gets its
    // stunt detection switched on. A car without that AI gets its driving assist instead.
    if (const Ref<FollowAI> ai = car.Get<FollowAI>()) {
        ai->SetEnabled(false);
        SetEnabledIfFitted<StuntDetect>(car, true);
    } else {
        EnableCarScripts(true);
    }
    SetEnabledIfFitted<VehicleBalance>(car, true);

    carCam->SetTargets(car.Owner(), car.firstPresonViewTarget);
    carCam->Owner().SetActive(true);
    // The camera begins at the player's own eyes, so the view travels from there to the car.
    carCam->Owner().SetPose(player->fpsCam->Position(), player->fpsCam->Rotation());
    PlayerObject().SetActive(false);

    UIManager::Instance->ShowCarControls(car);
    car.vp->PauseCulling();
    MoveDriverOver(*car.vp, true);
    PrepareBoost();
    if (const Ref<HoverMotor> thrusters = car.Owner().GetInChildren<HoverMotor>())
        TakeHoverControls(*thrusters);
    else if (car.vp->crazyTaxi)
        StartTaxiShift();
}

void GameManager::PrepareBoost()
{
    const Ref<GasMotor> motor = carToDrive->GetInChildren<GasMotor>();
    // A vehicle without a gas motor leaves the boost button and gauge as they are.
    if (!motor)
        return;
    UIManager::Instance->ShowNosButton(motor->canBoost);
    if (UnlimitedNos)
        motor->boost = 1.0f;
    // A motor that cannot boost shows an empty gauge, even if unlimited boost has just filled it.
    UIManager::Instance->UpdateNos(motor->canBoost ? motor->boost : 0.0f);
}

void GameManager::TakeHoverControls(const HoverMotor& motor)
{
    UIManager& hud = *UIManager::Instance;
    hoverWheels = motor.wheels;
    // The first wheel's distance stands for all of them, so the motor must have at least one
    // wheel. Key input later starts from this height.
    hud.height = hoverWheels.front()->hoverDistance;
    hud.heightSlider->SetActive(true);
    hud.SetSLiderHeight(motor.minHeight, motor.maxHeight);
}

void GameManager::StartTaxiShift()
{
    // Taxi drivers cannot bail out with the button; HideCarControls brings it back for the next
    // vehicle.
    UIManager::Instance->jumpOutCarBtn->SetActive(false);
    AudioManager::Instance->crazyTaxiMusic->Play();
    if (!crazyTaxi || !carToDrive->Get<TaxiFx>())
        return;
    crazyTaxi->SetEnabled(true);
    crazyTaxi->taxiRB = carToDrive->vp->rb;
    SpawnTaxiRiders();
}

void GameManager::SpawnTaxiRiders()
{
    crazyTaxi->SetEnabled(true);
    crazyTaxi->SpawnRiders();
}

void GameManager::EndTaxiShift()
{
    // Tests for a taxi itself, so ExitCar can call it for any car. It needs carToDrive, and does
    // nothing once that has been cleared.
    const Ref<TaxiFx> taxi = carToDrive && carToDrive->vp->crazyTaxi ? carToDrive->Get<TaxiFx>() : nullptr;
    if (!taxi)
        return;
    taxi->EndShift();
    if (!crazyTaxi)
        return;
    crazyTaxi->RemoveRiders();
    crazyTaxi->streak = 0;
    crazyTaxi->SetEnabled(false);
}

// Hands the car back and puts the player beside it. The local references keep car and vehicle at
// hand, but EnableCarScripts and EndTaxiShift go through carToDrive, which is why that is cleared
// at the very end.
void GameManager::ExitCar()
{
    MobileInputGet& car = *carToDrive;
    VehicleParent& vehicle = *car.vp;
    InTheCar = false;
    car.SetEnabled(false);
    car.ShowDriver(false);
    car.ResetDriveInput();
    if (const Ref<FollowAI> ai = car.Get<FollowAI>())
        ai->SetEnabled(true);
    else
        EnableCarScripts(false);
    SetEnabledIfFitted<VehicleBalance>(car, false);
    carCam->target = {};
    carCam->Owner().SetActive(false);
    if (const Ref<StuntDetect> stunts = car.Get<StuntDetect>())
        stunts->ResetScore();
    SetStuntMode(car, false);

    UIManager::Instance->HideCarControls();
    // A scene may have no AI manager, so leaving a car must work without one.
    if (AIManager::Instance)
        AIManager::Instance->ResetDist();
    StepOut(car.Position() - car.Right() * vehicle.exitDist, car.Rotation());
    AudioManager::Instance->driftMusic->Stop();
    AudioManager::Instance->crazyTaxiMusic->Stop();
    EndTaxiShift();

    // Must be read before the velocity is zeroed below. A car doing 12 along its nose gives 21
    // here, and JumpFromVehicle uses the result after this method returns.
    carLastVelocity = car.Forward() * kBailOutLead + vehicle.rb->Velocity();
    carExitDist = vehicle.exitDist;
    vehicle.ResumeCulling();
    MoveDriverOver(vehicle, false);
    // At a speed of 10 or less the car stops where it is left, while at 11 it keeps its velocity
    // and rolls on without a driver.
    if (vehicle.rb->Speed() <= kRollsOnAboveSpeed)
        vehicle.rb->SetVelocity({});
    carToDrive = {};
}

void GameManager::EnableCarScripts(bool active)
{
    SetEnabledIfFitted<VehicleAssist>(*carToDrive, active);
}

bool GameManager::ActivateStunts()
{
    // The car's useAccelerometer flag doubles as the record of stunt mode. SetStuntMode changes
    // it, so the return value is the new state.
    SetStuntMode(*carToDrive, !carToDrive->useAccelerometer);
    return carToDrive->useAccelerometer;
}

void GameManager::Lookback(bool back)
{
    carCamInput->SetLookRotation(back);
}

void GameManager::SetHoverHeight(float h)
{
    for (const Ref<HoverWheel>& wheel : hoverWheels) {
        // A hover wheel may have gone since the list was taken on entry; the remaining ones still
        // follow the slider.
        if (wheel)
            wheel->hoverDistance = h;
    }
}

} // namespace vex
