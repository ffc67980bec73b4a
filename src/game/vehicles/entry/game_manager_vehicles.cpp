/*
 * Keeps track of the vehicle on offer or in use, whatever its kind, and moves the player in step
 * with it. A door fills one of three references and sets the type the HUD shows; while the player
 * is aboard, the physics step carries the hidden player object along. Leaving goes to the exit
 * method for the reference that is set, and each of those ends up in StepOut. A bail-out is an
 * ordinary exit followed by a ragdoll.
 */
#include "game/core/game_manager.h"

#include "engine/input/input.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/vehicles/input/mobile_input_get.h"

namespace vex {
namespace {

constexpr float kStreetLevelBelow = 2.0f;
constexpr float kStreetExitLift = 1.5f;
constexpr float kAircraftBailOutLead = 9.0f;
constexpr float kBailOutSpeedFactor = 5.0f;

} // namespace

void GameManager::OfferVehicle(const Object& door)
{
    UIManager& hud = *UIManager::Instance;
    // Cars and helicopters are known by a component on the door's parent, planes only by the
    // door's name. The door must therefore have a parent.
    if (const Ref<MobileInputGet> car = door.Parent()->Get<MobileInputGet>()) {
        carToDrive = car;
        hud.vType = VehicleType::Car;
    } else if (const Ref<HeliController> helicopter = door.Parent()->Get<HeliController>()) {
        heliToDrive = helicopter;
        hud.vType = VehicleType::Helicopter;
    } else if (door.name == named::kPlaneDoor) {
        planeToDrive = door.Parent();
        hud.vType = VehicleType::Plane;
    }
    hud.ShowDriveButton(true);
}

void GameManager::WithdrawVehicle(const Object& door)
{
    // Between two parked cars, stepping away from one leaves the other on offer.
    if (carToDrive && !door.IsWithin(carToDrive->Owner()) && UIManager::Instance->vType == VehicleType::Car)
        return;
    carToDrive = {};
    UIManager::Instance->ShowDriveButton(false);
    if (door.name == named::kPlaneDoor)
        planeToDrive = {};
}

void GameManager::OnPhysicsStep()
{
    if (InTheCar && !busted)
        CarryPlayerAlong();
    // No trigger exit comes from a vehicle that is wrecked or destroyed.
    if (!InTheCar && UIManager::Instance->vType == VehicleType::Car && !IsCarOnOffer())
        UIManager::Instance->ShowDriveButton(false);
}

void GameManager::CarryPlayerAlong()
{
    if (carToDrive)
        PlayerObject().SetPose(carToDrive->Position(), carToDrive->Rotation());
    else if (heliToDrive)
        PlayerObject().SetPose(heliToDrive->Position(), heliToDrive->Rotation());
    else if (planeToDrive)
        PlayerObject().SetPose(planeToDrive->Position(), Euler(0, YawOf(-planeToDrive->Forward()), 0));
}

void GameManager::StepOut(Vec3 position, Quat rotation)
{
    // Low exit points are lifted to keep the player out of the ground: a height of 0.5 becomes 2,
    // while 3 stays as it is.
    if (position.y < kStreetLevelBelow)
        position.y += kStreetExitLift;
    PlayerObject().SetPose(position, rotation);
    // The look direction is kept apart from the body's pose, so it has to be turned to match.
    player->look->SetYaw(EulerAngles(rotation).y);
    // One who died at the wheel lies outside already.
    PlayerObject().SetActive(!player->IsRagdoll());
}

void GameManager::LeaveVehicle()
{
    if (!InTheCar)
        return;
    // Entering a vehicle clears the other references, so this order finds the one in use.
    if (carToDrive)
        ExitCar();
    else if (heliToDrive)
        ExitHeli();
    else if (planeToDrive)
        ExitPlane();
}

void GameManager::JumpFromVehicle()
{
    if (!InTheCar || !player->IsAlive)
        return;
    // A ground vehicle works these out as it is left.
    if (!carToDrive) {
        // Worked out before LeaveVehicle clears the references. An aircraft's real speed plays no
        // part: the lead is 9 along its nose, which becomes 45 once the speed factor is applied.
        carLastVelocity = (heliToDrive ? heliToDrive->Forward() : -planeToDrive->Forward()) * kAircraftBailOutLead;
        carExitDist = heliToDrive ? 1.0f : 0.0f;
    }
    LeaveVehicle();
    // The ragdoll comes after the exit, which has by then set the player's position and, for a
    // car, the launch velocity.
    player->SpawnRagdoll(carLastVelocity * kBailOutSpeedFactor, true);
}

void GameManager::ReadBailOutKeys()
{
    // The keys obey the on-screen button, so hiding it, as a taxi shift does, also blocks them.
    // They do nothing while time stands still.
    const bool isOffered =
        InTheCar && !busted && TimeScale() > 0.0f && UIManager::Instance->jumpOutCarBtn->IsActiveSelf();
    if (isOffered && KeyHeld(Key::LeftShift) && KeyPressed(Key::E))
        JumpFromVehicle();
}

} // namespace vex
