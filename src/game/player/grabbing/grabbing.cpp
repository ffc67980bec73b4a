/*
 * Picks up what the grabber sees, holds it at grabBody by a joint, lets it go and later clears it
 * away. A part with a ragdoll joint is held by a fixed joint, and other things by a stiff spring.
 * Drop queues the body in grabRbs and starts a timer for DestroyLastRigidBody, which removes the
 * oldest one once the player is far enough away. Ragdoll parts are not queued.
 */
#include "engine/base/log.h"
#include "engine/physics/joints.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/player/grabbing/loose_object.h"
#include "game/player/look/grabber.h"

namespace vex {
namespace {

constexpr float kHoldSpring = 5000.0f;
constexpr float kHoldDamper = 1.0f;
constexpr float kHoldSlack = 0.01f;
constexpr float kSlowestThrow = 10.0f;

constexpr float kFirstCleanUp = 8.0f;
constexpr float kCleanUpRetry = 3.0f;
constexpr float kCleanUpDistance = 40.0f;

template <class Tie>
Tie& ReuseOrAdd(Object& object)
{
    const Ref<Tie> tie = object.Get<Tie>();
    return tie ? *tie : object.Add<Tie>();
}

} // namespace

void GameManager::GrabIt(bool grab)
{
    if (grab)
        player->Grab();
    else
        player->Drop();
}

void PlayerController::Grab()
{
    const Ref<Object> object = gb->GetObjectInView();
    // The button lags the view by up to a probe's period, and by then a wall may be in its place.
    if (!object || !(object->HasTag(tag::kLooseObject) || object->HasTag(tag::kRagdollPart)))
        return;
    grabbedRB = Loosen(*object);
    GameManager& hub = *GameManager::Instance;
    // A body still queued from an earlier drop leaves the queue, so that the clean-up cannot
    // destroy it in the player's hand.
    if (std::erase(hub.grabRbs, grabbedRB) > 0)
        hub.Cancel(&GameManager::DestroyLastRigidBody);

    // The body is stopped and brought to the hand before it is tied, so the joint starts without
    // old speed or a long stretch to pull in.
    grabbedRB->SetVelocity({});
    object->SetPosition(grabBody->Position());
    if (object->Get<RagdollJoint>()) {
        grabbedfixedJoint = ReuseOrAdd<FixedJoint>(*object);
        grabbedfixedJoint->Connect(*grabBody);
        LogInfo("{} ragdoll", object->name);
    } else {
        grabbedSpring = ReuseOrAdd<SpringJoint>(*object);
        grabbedSpring->spring = kHoldSpring;
        grabbedSpring->damper = kHoldDamper;
        grabbedSpring->maxDistance = kHoldSlack;
        grabbedSpring->connectedAnchor = Vec3{};
        grabbedSpring->Connect(*grabBody);
    }
    gb->IsGrabbing = true;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->woosh);
}

void PlayerController::Drop()
{
    gb->IsGrabbing = false;
    Destroy(std::exchange(grabbedSpring, {}));
    Destroy(std::exchange(grabbedfixedJoint, {}));
    // The member is emptied at once, so a second Drop finds no body and queues nothing twice.
    const Ref<Body> body = std::exchange(grabbedRB, {});
    if (!body)
        return;
    if (!body->Owner().HasTag(tag::kRagdollPart)) {
        GameManager::Instance->grabRbs.push_back(body);
        GameManager::Instance->After(kFirstCleanUp, &GameManager::DestroyLastRigidBody);
    }
    if (body->Speed() > kSlowestThrow)
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->throwSound);
}

void GameManager::DestroyLastRigidBody()
{
    // Bodies destroyed elsewhere go first, so that the front of the queue is one that still
    // exists.
    RemoveEmpty(grabRbs);
    if (grabRbs.empty())
        return;
    // Only the front is examined. At a distance of 40 or less it stays and is tried again after 3
    // s; farther away it is destroyed, one body per call.
    if (DistanceFromPlayer(grabRbs.front()->Position()) <= kCleanUpDistance) {
        After(kCleanUpRetry, &GameManager::DestroyLastRigidBody);
        return;
    }
    Destroy(grabRbs.front());
    grabRbs.erase(grabRbs.begin());
}

} // namespace vex
