/*
 * Moves the local player between walking and driving a car, helicopter or plane, and delivers
 * ordered cars. A door offers a vehicle by filling carToDrive, heliToDrive or planeToDrive;
 * entering clears the other two and sets InTheCar, which then decides whether a toggle enters or
 * exits. Each exit undoes its enter, puts the avatar back through StepOut and empties its
 * reference last, because the steps before it still read that reference. JumpFromVehicle picks the
 * exit by the reference that is set, then throws the avatar as a ragdoll.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/player/look/look.h"
#include "game/vehicles/airplane/airplane_controls.h"
#include "game/vehicles/airplane/camera_controller_planes.h"
#include "game/vehicles/assists/flip_control.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "game/vehicles/assists/vehicle_balance.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/drivetrain/gas_motor.h"
#include "game/vehicles/helicopter/camera_smooth_follow.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/vehicles/hover/hover_motor.h"
#include "game/vehicles/hover/hover_wheel.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/vehicles/vehicle_type.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr std::string_view kPoliceOnly = "成为保安来驾驶这辆车";
constexpr float kStreetLevelBelow = 2.0f;
constexpr float kStreetExitLift = 1.5f;
constexpr float kExitLead = 9.0f; ///< Added to the car's velocity, along its nose.
constexpr Vec3 kOrderAhead{0, 8, 7};
constexpr float kAircraftExit = 2.0f; ///< To an aircraft's left.
constexpr float kBailOutThrow = 5.0f; ///< The ragdoll's push, against the speed it leaves with.
constexpr std::size_t kFewestWheelsThatDrift = 4;
constexpr float kCarResetDelay = 3.0f;

// Does nothing when the vehicle lacks the behaviour, so callers can switch optional parts without
// asking first.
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

void ShowIf(const Ref<Object>& control, bool show)
{
    if (control)
        control->SetActive(show);
}

/// The driver's controls, with only the extras that this car has.
void ShowCarControls(MPUIManager& hud, const MobileInputGet& car)
{
    ShowIf(hud.CarControls, true);
    const Ref<GasMotor> motor = car.GetInChildren<GasMotor>();
    const bool boosts = motor && motor->canBoost;
    ShowIf(hud.nosButton, boosts);
    if (hud.nosSlider) {
        // The slider's parent is switched, not the slider alone, so whatever shares that parent
        // appears and hides with it.
        ShowIf(hud.nosSlider->Owner().Parent(), boosts);
        hud.nosSlider->SetValue(boosts ? motor->boost : 0.0f);
    }
    ShowIf(hud.driftBtn, car.vp->wheels.size() >= kFewestWheelsThatDrift);
    ShowIf(hud.carJumpBtn, static_cast<bool>(car.backWheel));
    ShowIf(hud.carShootBtn, static_cast<bool>(car.vp->rocket));
    if (hud.stuntImg)
        hud.stuntImg->sprite = hud.stuntOff;
    // The reset button comes three seconds after the driver sits down. ExitCar has to cancel this
    // call, or it would still fire for a player who left sooner.
    hud.After(kCarResetDelay, &MPUIManager::ShowCarReset);
}

/// A hover car's height, within the engine's own range.
void ShowHoverHeight(MPUIManager& hud, const HoverMotor& engine)
{
    ShowIf(hud.heightSlider, true);
    if (hud.hoverSlider)
        hud.hoverSlider->SetRange(static_cast<float>(engine.minHeight), static_cast<float>(engine.maxHeight));
}

/// A vehicle's controls take the place of those on foot, or give it back; the drive button goes either way.
void ShowVehicleControls(MPUIManager& hud, const Ref<Object>& controls, bool show)
{
    // An empty `controls` is allowed: EnterCar passes one to hide the on-foot controls before it
    // knows whether the player drives.
    ShowIf(controls, show);
    ShowIf(hud.FPSControls, !show);
    hud.ShowDriveButton(false);
}

} // namespace

// The vehicle is the door's parent. Cars and helicopters are told by their component, a plane by
// the name of its door, and anything else leaves the offer as it was. An earlier offer of another
// kind is kept, so two references can be set at once until one vehicle is entered or the offer is
// withdrawn.
void MPGameManager::OfferVehicle(const Object& door)
{
    if (InTheCar || !door.Parent())
        return;
    MPUIManager* hud = Hud();
    if (const Ref<MobileInputGet> car = door.Parent()->Get<MobileInputGet>()) {
        carToDrive = car;
        if (hud)
            hud->vType = static_cast<int>(VehicleType::Car);
    } else if (const Ref<HeliController> helicopter = door.Parent()->Get<HeliController>()) {
        heliToDrive = helicopter;
        if (hud)
            hud->vType = static_cast<int>(VehicleType::Helicopter);
    } else if (door.name == named::kPlaneDoor) {
        planeToDrive = door.Parent();
        if (hud)
            hud->vType = static_cast<int>(VehicleType::Plane);
    } else {
        return;
    }
    if (hud)
        hud->ShowDriveButton(true);
}

void MPGameManager::WithdrawVehicle(const Object& door)
{
    // While driving, these references name the vehicle in use; clearing them here would leave the
    // exit methods nothing to work on.
    if (InTheCar)
        return;
    // Between two vehicles, stepping away from one leaves the other on offer.
    const Ref<Object> offered = carToDrive    ? Ref<Object>(carToDrive->Owner())
                                : heliToDrive ? Ref<Object>(heliToDrive->Owner())
                                              : planeToDrive;
    // With a car and a helicopter both on offer, the car is the one compared: leaving the
    // helicopter's door changes nothing, while leaving the car's door clears all three and hides
    // the button.
    if (offered && !door.IsWithin(*offered))
        return;
    carToDrive = {};
    heliToDrive = {};
    planeToDrive = {};
    if (MPUIManager* hud = Hud())
        hud->ShowDriveButton(false);
}

bool MPGameManager::IsCarOnOffer() const
{
    return carToDrive && carToDrive->Owner().IsActive() && !carToDrive->vp->IsWrecked();
}

// Entering one vehicle clears the other two references, so at most one of the ride-along branches
// applies. The plane passes on its yaw alone, which keeps the avatar upright while the plane
// pitches or banks.
void MPGameManager::OnPhysicsStep()
{
    // The avatar rides along, hidden, so that its stream follows the vehicle.
    if (InTheCar && carToDrive && playerAvatar)
        playerAvatar->Owner().SetPose(carToDrive->Position(), carToDrive->Rotation());
    else if (InTheCar && heliToDrive && playerAvatar)
        playerAvatar->Owner().SetPose(heliToDrive->Position(), heliToDrive->Rotation());
    else if (InTheCar && planeToDrive && playerAvatar)
        playerAvatar->Owner().SetPose(planeToDrive->Position(), Euler(0, YawOf(-planeToDrive->Forward()), 0));
    // A car that is wrecked or has gone sends no trigger exit: it is no longer on offer.
    if (!InTheCar && carToDrive && !IsCarOnOffer()) {
        carToDrive = {};
        if (MPUIManager* hud = Hud())
            hud->ShowDriveButton(false);
    }
}

// Brings the hidden avatar back at `spot`. A spot below height 2 is lifted by 1.5, so 0.4 becomes
// 1.9, while 2.0 stays as it is. The pose and the look's yaw are set before the avatar is switched
// on, so it appears already facing the right way.
void MPGameManager::StepOut(Vec3 spot, Quat facing)
{
    if (spot.y < kStreetLevelBelow)
        spot.y += kStreetExitLift;
    if (!playerAvatar)
        return;
    playerAvatar->Owner().SetPose(spot, facing);
    if (playerAvatar->look)
        playerAvatar->look->SetYaw(EulerAngles(facing).y);
    playerAvatar->Owner().SetActive(true);
}

// One call serves both directions, with InTheCar choosing. On the way in, each refusal returns
// before EnterCar, so a player turned away keeps the avatar, the controls and the offer.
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
    playerAvatar->ResetFov();
}

// Expects carToDrive and playerAvatar to be set, which EnterOrExitCar has checked, and a free
// seat. The camera and the hidden avatar are common to both seats; what follows the passenger
// check belongs to the driver.
void MPGameManager::EnterCar()
{
    MobileInputGet& car = *carToDrive;
    const Ref<NetCar> net = car.Get<NetCar>();
    InTheCar = true;
    // Whatever else stood on offer beside the car, the jump-out and the avatar's ride follow this one.
    heliToDrive = {};
    planeToDrive = {};
    if (carCam) {
        carCam->SetTargets(car.Owner(), car.firstPresonViewTarget);
        carCam->Owner().SetActive(true);
    }
    playerAvatar->Owner().SetActive(false);
    // A passenger sees no controls: the driver's come once the seat is known.
    MPUIManager* hud = Hud();
    if (hud)
        ShowVehicleControls(*hud, nullptr, true);
    // EnterCarMP picks the seat and sets playerIsPassenger, so it has to run before the test
    // below.
    if (net)
        net->EnterCarMP(RoomService::LocalPlayer().nickName);
    // A passenger leaves here with the car's input, AI and assists untouched, since someone else
    // is driving.
    if (net && net->playerIsPassenger)
        return;
    car.SetEnabled(true);
    // A car with a FollowAI has that switched off for the driver; a car without one gets its
    // VehicleAssist instead. ExitCar makes the same choice in reverse, so the two must change
    // together.
    if (const Ref<FollowAI> ai = car.Get<FollowAI>()) {
        ai->SetEnabled(false);
        SetEnabledIfFitted<StuntDetect>(car, true);
    } else {
        EnableCarScripts(true);
    }
    SetEnabledIfFitted<VehicleBalance>(car, true);
    if (hud)
        ShowCarControls(*hud, car);
    if (const Ref<HoverMotor> thrusters = car.Owner().GetInChildren<HoverMotor>()) {
        // Kept so that SetHoverHeight can reach the wheels without searching the car again.
        hoverWheels = thrusters->wheels;
        if (hud)
            ShowHoverHeight(*hud, *thrusters);
    }
    if (const Ref<GasMotor> motor = car.GetInChildren<GasMotor>(); motor && UnlimitedNos)
        motor->boost = 1.0f;
}

// Runs for driver and passenger alike and does not ask which seat was held. Input is disabled and
// then reset, so no steering or throttle stays held on the empty car.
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
    // EnableCarScripts works on carToDrive, one reason that reference is not emptied until the
    // last line.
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
        ShowVehicleControls(*hud, hud->CarControls, false);
        // Cancelled before the button is hidden; otherwise a driver who leaves within three
        // seconds would see it appear on foot.
        hud->Cancel(&MPUIManager::ShowCarReset);
        ShowIf(hud->carResetBtn, false);
        ShowIf(hud->heightSlider, false);
    }
    // Steps out to the car's left by its own exitDist: with exitDist 2, two units against its
    // right vector.
    StepOut(car.Position() - car.Right() * vehicle.exitDist, car.Rotation());
    if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr(); audio && audio->driftMusic)
        audio->driftMusic->Stop();
    // A car doing 20 along its nose gives 29 here, and a parked one gives 9. JumpFromVehicle reads
    // this after ExitCar returns, when the car can no longer be reached through carToDrive.
    carLastVelocity = car.Forward() * kExitLead + (vehicle.rb ? vehicle.rb->Velocity() : Vec3{});
    carExitDist = vehicle.exitDist;
    if (net)
        net->ExitCarMP();
    carToDrive = {};
}

// InTheCar is tested first, so this must be called for the helicopter when that is the vehicle in
// use: ExitHeli reads heliToDrive without a check.
void MPGameManager::EnterExitHeli()
{
    if (InTheCar)
        return ExitHeli();
    if (!heliToDrive)
        return;
    EnterHeli();
    if (playerAvatar)
        playerAvatar->ResetFov();
}

void MPGameManager::EnterHeli()
{
    InTheCar = true;
    carToDrive = {};
    planeToDrive = {};
    heliToDrive->EnableControls = true;
    if (heliCam) {
        heliCam->target = heliToDrive->camTarget;
        // Puts the camera on its target before switching it on, so the view starts at the
        // helicopter and not where the camera was last left.
        heliCam->Owner().SetPose(heliCam->target->Position(), heliCam->target->Rotation());
        heliCam->Owner().SetActive(true);
    }
    playerAvatar->Owner().SetActive(false);
    if (MPUIManager* hud = Hud())
        ShowVehicleControls(*hud, hud->HeliControls, true);
}

void MPGameManager::ExitHeli()
{
    InTheCar = false;
    heliToDrive->EnableControls = false;
    // Stopped explicitly, apart from switching the controls off, so that leaving with the trigger
    // held does not depend on a release.
    heliToDrive->StopShooting();
    if (heliCam)
        heliCam->Owner().SetActive(false);
    if (MPUIManager* hud = Hud())
        ShowVehicleControls(*hud, hud->HeliControls, false);
    if (AIManager::Instance)
        AIManager::Instance->ResetDist();
    // This refers into the helicopter on offer, so it is used up by StepOut before heliToDrive is
    // emptied.
    const Object& helicopter = heliToDrive->Owner();
    StepOut(helicopter.Position() - helicopter.Right() * kAircraftExit, helicopter.Rotation());
    heliToDrive = {};
}

// The same toggle as for the helicopter; with neither a vehicle in use nor a plane on offer it
// does nothing.
void MPGameManager::EnterExitPlane()
{
    if (InTheCar)
        return ExitPlane();
    if (!planeToDrive)
        return;
    EnterPlane();
    if (playerAvatar)
        playerAvatar->ResetFov();
}

void MPGameManager::EnterPlane()
{
    InTheCar = true;
    carToDrive = {};
    heliToDrive = {};
    // planeToDrive holds the plain object, not a component as the other two do, so its controls
    // are looked up on each entry and exit.
    planeToDrive->Get<AirplaneControls>()->ActivatePlane(true);
    if (planeCam)
        planeCam->Owner().SetActive(true);
    playerAvatar->Owner().SetActive(false);
    if (MPUIManager* hud = Hud())
        ShowVehicleControls(*hud, hud->planeControls, true);
}

void MPGameManager::ExitPlane()
{
    InTheCar = false;
    planeToDrive->Get<AirplaneControls>()->ActivatePlane(false);
    if (planeCam)
        planeCam->Owner().SetActive(false);
    if (MPUIManager* hud = Hud())
        ShowVehicleControls(*hud, hud->planeControls, false);
    // The model faces backwards: the avatar steps out facing the way the airplane flies.
    const Object& plane = *planeToDrive;
    // Turns the yaw half a circle: a model yaw of 90 becomes -90.
    StepOut(plane.Position() - plane.Right() * kAircraftExit, Euler(plane.EulerAngles() - kUp * 180.0f));
    planeToDrive = {};
}

// The exit comes before the ragdoll because StepOut places the avatar and switches it on again.
// The aircraft branches set the velocity themselves, since their exits leave it alone; ExitCar
// works out its own, with the car's real speed included.
void MPGameManager::JumpFromVehicle()
{
    if (!InTheCar)
        return;
    if (planeToDrive) {
        // Read before ExitPlane, which empties planeToDrive. An aircraft contributes a fixed 9
        // along its flight direction whatever its speed, so the ragdoll is pushed with 9 * 5 = 45.
        carLastVelocity = -planeToDrive->Forward() * kExitLead;
        carExitDist = 0.0f;
        ExitPlane();
    } else if (heliToDrive) {
        carLastVelocity = heliToDrive->Forward() * kExitLead;
        carExitDist = 1.0f;
        ExitHeli();
    } else if (carToDrive) {
        ExitCar();
    }
    LogInfo("jump velocity ({:.1f}, {:.1f}, {:.1f})", carLastVelocity.x, carLastVelocity.y, carLastVelocity.z);
    // Thrown clear, the avatar falls as a ragdoll and stands up again where it lands.
    if (playerAvatar)
        playerAvatar->SpawnRagdoll(carLastVelocity * kBailOutThrow, true);
}

void MPGameManager::EnableCarScripts(bool active)
{
    if (carToDrive)
        SetEnabledIfFitted<VehicleAssist>(*carToDrive, active);
}

// Flips stunt mode and returns the new state, or false without a car. The accelerometer flag is
// the state itself: the flip control and stunt detector follow it, and the RC setting takes its
// opposite.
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
        // Both marks are cleared by hand when stunts go off, so a drift under way does not stay
        // marked on a disabled detector.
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

// Takes effect on the wheels that EnterCar stored; empty references among them are skipped.
void MPGameManager::SetHoverHeight(float h)
{
    for (const Ref<HoverWheel>& wheel : hoverWheels)
        if (wheel)
            wheel->hoverDistance = h;
}

// On foot the avatar blurs its own camera. In a vehicle the effect goes to the main camera's
// animator, and a camera without one is left as it is.
void MPGameManager::BlurCams(bool blur)
{
    if (!InTheCar) {
        if (playerAvatar)
            playerAvatar->BlurCam(blur);
        return;
    }
    if (const Camera* eye = Camera::Main())
        if (const Ref<Animator> fx = eye->Get<Animator>())
            fx->SetBool("ShowFx", blur);
}

void MPGameManager::SpawnOrderedCar()
{
    Deliver(CarToSpawn);
}

// Any id outside the list gives an empty reference, which Deliver ignores: with three cars, 0 to 2
// are valid and -1 or 3 yield nothing. std::ssize keeps the comparison signed.
Ref<Object> MPGameManager::GarageCar(int id) const
{
    return id >= 0 && id < std::ssize(garageCars) ? garageCars[static_cast<std::size_t>(id)] : Ref<Object>();
}

// The copy appears 7 units ahead of the avatar and 8 above it, so from (0, 0, 0) facing +z it
// starts at (0, 8, 7). It keeps the original's rotation, whichever way the avatar faces.
void MPGameManager::Deliver(const Ref<Object>& original)
{
    if (!original || !playerAvatar)
        return;
    const Object& me = playerAvatar->Owner();
    const Vec3 spot = me.Position() + me.Forward() * kOrderAhead.z + kUp * kOrderAhead.y;
    Clone(*original, spot, original->Rotation());
    if (MPFxManager* fx = MPFxManager::Instance.Ptr(); fx && fx->carSpawnPs)
        fx->PlayGloabalPs(*fx->carSpawnPs, spot);
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->orderSound);
}

} // namespace vex
