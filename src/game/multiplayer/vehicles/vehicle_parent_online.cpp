/*
 * Gives a vehicle its networked side and carries its collisions, wreck and broken scenery into the
 * match. AddMultiplayer attaches the network components and keeps the NetCar in netCar, which
 * ExplodeOnline later notifies. The other methods look up the match singletons at each call and
 * test them for null, so a vehicle can run where a manager does not exist.
 */
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/ui/label.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_transform.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr float kRunsOverAbove = 5.0f; ///< Speed.
constexpr float kRunOverDamagePerSpeed = 5.0f;
constexpr int kWreckDamageToDriver = 200;

} // namespace

void VehicleParent::AddMultiplayer()
{
    Object& root = Owner();
    root.Add<NetView>();
    root.Add<NetTransform>();
    auto& car = root.Add<NetCar>();
    netCar = car;
    // Without an input component, or without its man, the car keeps no driver or passenger figure;
    // the components around this block are added all the same.
    if (const Ref<MobileInputGet> input = Get<MobileInputGet>(); input && input->man) {
        Object& figure = *input->man;
        car.driver = figure;
        // The passenger's seat mirrors the driver's, or is behind it on a vehicle ridden astride.
        Object& seat = passengerPos ? *passengerPos : *figure.Parent();
        // The passenger is a copy of the driver's figure at the same local pose under its own
        // seat, and starts hidden.
        Object& passengerFigure = Clone(figure, seat);
        passengerFigure.name = "Passenger";
        passengerFigure.SetLocalPose(figure.LocalPosition(), figure.LocalRotation());
        passengerFigure.SetActive(false);
        car.passenger = passengerFigure;
    }
    root.Add<TransferOwnership>();
    if (!mpSetup)
        return;
    Object& tags = Clone(*mpSetup, root);
    tags.SetLocalPose({}, {});
    car.nameTags = tags;
    if (const Ref<Object> panel = tags.Child(0)) {
        if (const Ref<Object> first = panel->Child(0))
            car.txt_driverName = first->Get<Label>();
        if (const Ref<Object> second = panel->Child(1))
            car.txt_passengerName = second->Get<Label>();
    }
}

// Compares the addresses of the two owners, so it holds only for this very vehicle, not for
// another car the local player sits in.
bool VehicleParent::HoldsLocalAvatar() const
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hub && hub->InTheCar && hub->carToDrive && &hub->carToDrive->Owner() == &Owner();
}

// Only the client whose view owns the car reports the hit, so one collision is not counted once
// per player. A speed of exactly 5 does no harm.
void VehicleParent::HitOnlinePlayer(const Contact& contact)
{
    // As it was before the blow: the avatar stops a car as a wall does.
    const float blow = std::max(rb->Speed(), velMag);
    LogInfo("{}", blow);
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    const Ref<NetView> view = Get<NetView>();
    const Ref<NetView> victim = contact.OtherObject().Root().Get<NetView>();
    if (blow <= kRunsOverAbove || !view || !view->IsMine() || !victim || !hub || !hub->playerAvatar)
        return;
    // At speed 10 with carDamageX 1 this gives 10 * 5 * 1 = 50; the fraction is cut off.
    const int damage = static_cast<int>(blow * kRunOverDamagePerSpeed * carDamageX);
    hub->playerAvatar->SendDamageToEnemy(*victim, damage, contact.points.front().point, 0, false);
}

void VehicleParent::ExplodeOnline(Vec3 center)
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (hub && HoldsLocalAvatar()) {
        // The local player is taken out of the car first and then takes the wreck's damage as an
        // avatar on foot.
        hub->EnterOrExitCar();
        if (hub->playerAvatar)
            hub->playerAvatar->TakeDamageFromExplosion(kWreckDamageToDriver, 0);
    }
    if (hub)
        hub->NetworkExplosion(center, nullptr);
    if (netCar)
        netCar->OnCarExploded();
}

void VehicleParent::BreakSceneryOnline(Object& touched)
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub)
        return;
    if (touched.HasTag(tag::kFence)) {
        PlayBreakingSound();
        // A fence carries its tag on the touched object itself, while a tree carries it on the
        // parent, so it is the parent that is handed to BreakTree.
        hub->BreakFence(touched);
    } else if (const Ref<Object> tree = touched.Parent(); tree && tree->HasTag(tag::kTree)) {
        if (BreaksTrees()) {
            PlayBreakingSound();
            hub->BreakTree(*tree);
        }
    }
}

void VehicleParent::PlaySpawnEffectOnline()
{
    if (MPFxManager* fx = MPFxManager::Instance.Ptr(); fx && fx->carSpawnPs)
        fx->PlayGloabalPs(*fx->carSpawnPs, Position());
}

ParticleSystem* VehicleParent::SmokeAndFireEffect()
{
    // FxManager wins whenever it exists: if its effect is unset the result is null, and the
    // multiplayer manager is not asked. Callers must expect null.
    if (FxManager::Instance)
        return FxManager::Instance->smokeFirePs.Ptr();
    return MPFxManager::Instance ? MPFxManager::Instance->smokeFirePs.Ptr() : nullptr;
}

ParticleSystem* VehicleParent::SparksEffect()
{
    if (FxManager::Instance)
        return FxManager::Instance->sparksPs.Ptr();
    return MPFxManager::Instance ? MPFxManager::Instance->sparksPs.Ptr() : nullptr;
}

} // namespace vex
