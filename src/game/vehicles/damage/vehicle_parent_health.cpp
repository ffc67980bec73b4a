/*
 * Takes a vehicle from a hit to a wreck by way of smoke, fire, a fuse and a blast. TakeDamage
 * works through the first steps from carHealth and leaves the blast to a delayed ExplodeCar, which
 * ends in MakeCarUseless. fireLevel keeps the smoke from starting twice, and isWrecked shuts out
 * further damage and a second blast. A replacement has to be sent before the wreck is stripped,
 * because stripping destroys the FollowAI that is asked for one.
 */
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/net/net_transform.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/garage/car_studio.h"
#include "game/vehicles/vehicle_ids.h"
#include "game/vehicles/wheels/wheel.h"
#include "game/world/ai_manager.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"
#include "game/world/story/race_manager.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr std::size_t kMostWheelsThatTakeDamage = 6;
constexpr int kSmokesBelow = 100;
constexpr float kSmokeAboveWheel = 0.5f;
constexpr float kShortestFuse = 2.0f;
constexpr float kLongestFuse = 7.0f;
constexpr int kSmallestBlast = 5; ///< Radius.
constexpr int kBlastEnd = 10;
constexpr float kWreckLifetime = 50.0f;

template <class... Kinds>
bool IsAnyOf(const Component& component)
{
    // The cast also matches derived classes, so naming a base such as Collider covers the kinds
    // derived from it.
    return (... || (dynamic_cast<const Kinds*>(&component) != nullptr));
}

/// Whether a wreck keeps it: what is solid or seen stays, and all behaviour goes.
bool IsInert(const Component& component)
{
    return IsAnyOf<VehicleParent, Body, Collider, Joint, MeshRenderer, ModelSource, NetView, NetTransform, NetCar>(
        component);
}

// Works down the tree from the given object. The spared object is skipped together with everything
// below it.
void StripBehaviour(const Object& object, const Ref<Object>& spared)
{
    if (spared == object)
        return;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (!IsInert(*component)) {
            component->SetEnabled(false);
            Destroy(*component);
        }
    }
    for (const Object* child : object.Children())
        StripBehaviour(*child, spared);
}

} // namespace

// Health 120 hit for 20 leaves 100 and no smoke. A further 30 leaves 70 and starts the smoke, and
// a further 70 leaves 0, which lights the fire and the fuse. One hit of 130 would do all of this
// in a single call.
void VehicleParent::TakeDamage(int dmg)
{
    // Hits on a vehicle whose health has already run out stop here, so they can't raise the wanted
    // level again.
    if (wheels.size() > kMostWheelsThatTakeDamage || carHealth <= 0 || isWrecked)
        return;
    carHealth -= dmg;
    if (carHealth >= kSmokesBelow)
        return;
    if (fireLevel == kIntact) {
        StartSmoke();
        if (netCar)
            netCar->StartSmoking();
    }
    if (carHealth > 0 || wheels.empty())
        return;
    StartFire();
    if (netCar)
        netCar->StartFire();
    // A blast that is already pending keeps its time.
    if (!IsPending(&VehicleParent::ExplodeCar))
        After(Random().Range(kShortestFuse, kLongestFuse), &VehicleParent::ExplodeCar);
    if (GameManager::Instance && AIManager::Instance) {
        GameManager::Instance->WantedLevelUp(1);
        std::erase(AIManager::Instance->aiCars, &Owner());
    }
}

void VehicleParent::StartSmoke()
{
    if (fireLevel != kIntact)
        return;
    // Set before the effect is looked up, so a vehicle without one still counts as smoking, and
    // later hits don't try again.
    fireLevel = kSmoking;
    ParticleSystem* smoke = SmokeAndFireEffect();
    if (!smoke)
        return;
    const Vec3 wheel = wheels.empty() ? Vec3{} : Owner().PointToLocal(wheels.front()->Position());
    fire = Clone(smoke->Owner(), Owner());
    // Centred across the vehicle and in line with its first wheel: a wheel at local (-0.8, 0.3,
    // 1.4) puts the smoke at (0, 0.8, 1.4).
    fire->SetLocalPosition({0.0f, wheel.y + kSmokeAboveWheel, wheel.z});
}

void VehicleParent::StartFire()
{
    if (wheels.empty() || !wheels.front() || !wheels.front()->Owner().IsActiveSelf())
        return;
    // The flames are the first child of the smoke effect, so the smoke has to be there first. If
    // it already is, this call does nothing.
    StartSmoke();
    if (fire)
        fire->Child(0)->SetActive(true);
    fireLevel = kBurning;
}

void VehicleParent::ExplodeCar()
{
    if (isWrecked)
        return;
    if (IsNPC) {
        PauseCulling();
        EnableMe();
    }
    if (GameManager::Instance) {
        SendReplacement();
        LeaveStudio();
    }
    LogInfo("Explode");
    const Vec3 center = Position() + Vec3{Random().Range(-1.0f, 1.0f), -1.0f, Random().Range(-1.0f, 1.0f)};
    if (netCar) {
        ExplodeOnline(center);
    } else {
        if (IsDriven())
            GameManager::Instance->EnterOrExitCar();
        const auto radius = static_cast<float>(Random().Int(kSmallestBlast, kBlastEnd));
        if (GameManager::Instance)
            GameManager::Instance->MakeExplosion(center, radius, 1.0f, false);
    }
    MakeCarUseless();
}

void VehicleParent::SendReplacement()
{
    const Ref<Object> rank = AIManager::Instance ? AIManager::Instance->taxiSpawnPoint : nullptr;
    if (crazyTaxi && rank)
        Clone(*GameManager::Instance->garageCars.at(vehicle_id::kTaxi), rank->Position(), rank->Rotation());
    // Independent of the taxi above. A car to deliver is handled here only if it has no FollowAI.
    if (const Ref<FollowAI> ai = Get<FollowAI>())
        ai->SendReplacement();
    else if (carToDeliver)
        SendDeliveryReplacement();
}

void VehicleParent::SendDeliveryReplacement()
{
    const Ref<MissionControl> story = MissionControl::Control;
    const Ref<Mission> giver = story ? story->Giver() : nullptr;
    if (!giver || !story->vezidCarLocation || giver->races.empty() || !giver->races.front())
        return;
    const Object& spot = *story->vezidCarLocation;
    Object& fresh =
        Clone(*GameManager::Instance->garageCars.at(vehicle_id::kDeliverySaloon), spot.Position(), spot.Rotation());
    // The new car carries the flag too, so it can be replaced in its turn, and the race now points
    // at it instead of the lost one.
    fresh.Get<VehicleParent>()->carToDeliver = true;
    giver->races.front()->car = fresh;
}

void VehicleParent::LeaveStudio()
{
    const Ref<CarStudio> studio = GameManager::Instance->carStudio;
    if (!studio || studio->carToModify != this)
        return;
    // From one of its menus, the first call only goes back to the overview.
    studio->ExitGarage();
    studio->ExitGarage();
}

void VehicleParent::MakeCarUseless()
{
    // Sets the flag and tests its old value in one go, so a second call changes nothing.
    if (std::exchange(isWrecked, true))
        return;
    for (const Ref<Wheel>& wheel : wheels)
        wheel->Owner().SetActive(false);
    StripBehaviour(Owner(), fire);
    // Colliders survive the stripping, so this one has to be switched off separately.
    if (const Ref<SphereCollider> door = GetInChildren<SphereCollider>())
        door->SetEnabled(false);
    Destroy(norm);
    if (!ProgressManager::Instance->OnlineMode)
        Destroy(Owner(), kWreckLifetime);
    // The stripping spares VehicleParent as well, so it is disabled here and stays on the wreck.
    SetEnabled(false);
}

} // namespace vex
