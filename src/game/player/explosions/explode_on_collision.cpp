/*
 * A projectile flies with its collider off until an arming delay has passed, sways under a sine
 * impulse on each physics step, and on contact asks the game manager for a blast and switches its
 * object off. Enabling starts the arming timer and disabling cancels it, so that each flight
 * begins unarmed.
 */
#include "game/player/explosions/explode_on_collision.h"

#include "engine/physics/contact.h"
#include "game/core/game_manager.h"

namespace vex {
namespace {

/// Seconds, so that it is clear of the aircraft that fired it.
constexpr float kArmingDelay = 0.15f;
constexpr float kWobblePhasePerStep = 0.1f;
constexpr float kWobbleImpulse = 0.5f;

struct Blast {
    float radius;
    float force;
};

constexpr Blast kMissileBlast{12.0f, 3.0f};
constexpr Blast kShellBlast{6.0f, 0.5f};

} // namespace

void ExplodeOnCollision::OnCreate()
{
    collider = Get<Collider>();
    rb = Get<Body>();
    collider->SetEnabled(false);
}

void ExplodeOnCollision::OnEnable()
{
    After(kArmingDelay, &ExplodeOnCollision::EnableColl);
}

void ExplodeOnCollision::OnDisable()
{
    Cancel(&ExplodeOnCollision::EnableColl);
    collider->SetEnabled(false);
}

void ExplodeOnCollision::EnableColl()
{
    collider->SetEnabled(true);
}

void ExplodeOnCollision::OnPhysicsStep()
{
    // The phase carries over from one flight to the next, so a reused projectile takes up its sway
    // where it stopped.
    t += kWobblePhasePerStep;
    const float sway = std::sin(t) * kWobbleImpulse;
    rb->AddLocalForce({sway, sway, 0}, Push::Impulse);
}

void ExplodeOnCollision::OnContactEnter(const Contact&)
{
    if (!IsRunning())
        return;
    const Blast blast = missile ? kMissileBlast : kShellBlast;
    GameManager::Instance->MakeExplosion(Position(), blast.radius, blast.force, false);
    Owner().SetActive(false);
}

} // namespace vex
