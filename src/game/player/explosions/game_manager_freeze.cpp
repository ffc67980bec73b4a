/*
 * Stops the people, ragdoll parts and vehicles around the player, and remembers them so that
 * UnFreezeRBs can set them going again. Bodies, people and AI drivers each have their own list,
 * and RBForces holds the saved velocities index for index with frozenRBs. FreezeBody also marks
 * the power as active and sets its refill time, and it does so only when it adds a body that was
 * not yet frozen.
 */
#include "game/core/game_manager.h"

#include "engine/base/log.h"
#include "engine/physics/queries.h"
#include "engine/ui/image.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/world/people/man_ai.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kFreezeRadius = 300.0f;
constexpr Color kRechargingButton{1, 1, 1, 0.3f};

} // namespace

void GameManager::FreezeStuffAround()
{
    const LayerMask freezable = mask::kPeople | mask::kVehicles;
    for (const Ref<Collider>& collider : CollidersInSphere(PlayerObject().Position(), kFreezeRadius, freezable)) {
        Object& object = collider->Owner();
        if (object.HasTag(tag::kPerson))
            FreezePerson(object);
        else if (object.HasTag(tag::kRagdollPart))
            FreezeBody(object.Get<Body>());
        else if (object.HasTag(tag::kCar) && object.Parent())
            FreezeVehicle(object);
    }
    UIManager::Instance->HighlightPowBtn(UIManager::Instance->freezeBtn, true);
}

void GameManager::FreezePerson(Object& person)
{
    if (const Ref<ManAI> man = person.Get<ManAI>()) {
        man->Freeze();
        frozenPeeps.push_back(man);
        LogInfo("PPL");
    }
}

void GameManager::FreezeVehicle(Object& hull)
{
    // The caller has already checked that the hull has a parent. A parent without a body means a
    // helicopter, whose body is on the hull itself.
    const Ref<Body> body = hull.Parent()->Get<Body>();
    if (!body)
        return FreezeHelicopter(hull);
    // The vehicle being driven keeps its body free, though a FollowAI on it is still switched off
    // below.
    if (!IsDriving(body->Owner()))
        FreezeBody(body);
    if (const Ref<FollowAI> driver = body->Get<FollowAI>()) {
        driver->SetEnabled(false);
        frozenAiCars.push_back(driver);
    }
    LogInfo("Car");
}

void GameManager::FreezeHelicopter(Object& hull)
{
    // On foot, the player freezes any helicopter in range. In a vehicle, the one in heliToDrive is
    // spared.
    if (!InTheCar || (heliToDrive && &heliToDrive->Owner() != &hull))
        FreezeBody(hull.Get<Body>());
    LogInfo("heli");
}

void GameManager::FreezeBody(Ref<Body> body)
{
    // A body met again through another of its colliders has no velocity left to save.
    if (!body || std::ranges::find(frozenRBs, body) != frozenRBs.end())
        return;
    // The velocity is read before the body turns kinematic, and the two lists grow together,
    // because UnFreezeRBs pairs them by index.
    RBForces.push_back(body->Velocity());
    frozenRBs.push_back(body);
    body->SetKinematic(true);

    FxManager& effects = *FxManager::Instance;
    effects.IsUsingFreezePow = true;
    effects.powerActive = true;
    effects.powRefillTime = effects.freezePowDrainTime;
}

void GameManager::UnFreezeRBs()
{
    FxManager::Instance->IsUsingFreezePow = false;
    FxManager::Instance->powerActive = false;
    UIManager::Instance->freezeBtn->color = kRechargingButton;

    for (std::size_t i = 0; i < frozenRBs.size(); ++i) {
        // A body destroyed while frozen leaves an empty entry. It is skipped in place, since
        // removing it first would shift the later bodies against their velocities.
        if (!frozenRBs[i]) {
            LogInfo("Null");
            continue;
        }
        frozenRBs[i]->SetKinematic(false);
        frozenRBs[i]->SetVelocity(RBForces[i]);
    }
    frozenRBs.clear();
    RBForces.clear();

    // The list is moved out before the loop, so the member is already empty while the people are
    // being released.
    for (const Ref<ManAI>& man : std::exchange(frozenPeeps, {})) {
        if (man)
            man->UnFreeze();
    }
    for (const Ref<FollowAI>& driver : std::exchange(frozenAiCars, {})) {
        // A car that the player has taken over since the freeze must not get its AI driver back.
        if (driver && !IsDriving(driver->Owner()))
            driver->SetEnabled(true);
    }
}

} // namespace vex
