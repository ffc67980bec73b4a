/*
 * Sends out a real throwable from the pose of the fake one, with a lob and a spin added to the
 * throw. Grenades are kept in activeGrenades in the order thrown, and each starts one timer. A
 * timer sets off the front of that list instead of a particular grenade.
 */
#include "game/core/game_manager.h"

#include "engine/physics/body.h"
#include "game/core/saves/bank.h"
#include "game/player/grabbing/loose_object.h"
#include "game/player/weapons/weapon_slots.h"

namespace vex {
namespace {

constexpr Vec3 kLob{0, 3, 0};
constexpr float kSpinPerSpeed = 50.0f;

} // namespace

void GameManager::SpawnGrenade(Object& fakeNade, Vec3 force, float explodeDelay, int tPow)
{
    Object& thrown = TakeThrowable(explodeDelay, tPow);
    thrown.SetPose(fakeNade.Position(), fakeNade.Rotation());
    thrown.SetLocalScale(fakeNade.WorldScale());
    Body& body = Loosen(thrown);
    body.SetVelocity(force + kLob);
    body.AddTorque(force * kSpinPerSpeed);
}

Object& GameManager::TakeThrowable(float explodeDelay, int tPow)
{
    if (ThrowableOf(tPow) == Throwable::Snowball)
        return GetSnowBall();
    if (ThrowableOf(tPow) == Throwable::Money) {
        Bank::Instance->DeductMoney(1);
        return GetMoney();
    }
    After(explodeDelay, &GameManager::ExplodeOldestGrenade);
    // The fuse length also chooses the model, so changing a delay can turn one kind of grenade
    // into the other.
    return *activeGrenades.emplace_back(Clone(IsBoogieFuse(explodeDelay) ? *boogieBomb : *grenade));
}

void GameManager::ExplodeOldestGrenade()
{
    // One destroyed meanwhile is passed over, so that this call still sets off the oldest that is left.
    RemoveEmpty(activeGrenades);
    if (activeGrenades.empty())
        return;
    const Ref<Object> oldest = activeGrenades.front();
    activeGrenades.erase(activeGrenades.begin());
    // The first letter of the object's name decides between a dance and a real blast, so renaming
    // a model can change what it does.
    MakeExplosion(oldest->Position(), static_cast<float>(grenadeRadius), 1.0f, oldest->name.starts_with('B'));
    Destroy(oldest);
}

} // namespace vex
