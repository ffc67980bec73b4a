/*
 * Puts a tagged car door's object on offer to the match hub while the avatar's trigger touches it,
 * and withdraws it on leaving. Both handlers pass the same ownership test first, so the avatars of
 * other players offer nothing on this machine.
 */
#include "game/multiplayer/vehicles/vehicle_door_sensor.h"

#include "engine/physics/collider.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"

namespace vex {
namespace {

MPGameManager* HubOfOwner(const Component& sensor)
{
    const Ref<MPPlayerController> avatar = sensor.Get<MPPlayerController>();
    return avatar && avatar->IsMine() ? MPGameManager::Instance.Ptr() : nullptr;
}

} // namespace

void VehicleDoorSensor::OnTriggerEnter(Collider& other)
{
    if (MPGameManager* hub = HubOfOwner(*this); hub && other.Owner().HasTag(tag::kCarDoor))
        hub->OfferVehicle(other.Owner());
}

void VehicleDoorSensor::OnTriggerExit(Collider& other)
{
    if (MPGameManager* hub = HubOfOwner(*this); hub && other.Owner().HasTag(tag::kCarDoor))
        hub->WithdrawVehicle(other.Owner());
}

} // namespace vex
