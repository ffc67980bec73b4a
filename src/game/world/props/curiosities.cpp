/*
 * Small props driven by triggers, particles and a key. The cloning machine keeps a list between
 * calls: its trigger callbacks trace each collider to the object that owns it and add or remove
 * that object, and a key press copies whatever is listed. The jump scare moves between two parents
 * instead, the player while it scares and a shared holder while it waits.
 */
#include "game/world/props/curiosities.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

constexpr float kStreamForce = 5.0f;
constexpr Vec3 kScareStart{0, 1, 12};

/// The loose object, person or vehicle that a collider belongs to. Scenery and the player are none of these.
Ref<Object> CloneableOf(const Collider& collider)
{
    if (collider.Owner().HasTag(tag::kLooseObject))
        return collider.Owner();
    // A person is sought before a vehicle, so a collider of someone parented under a vehicle
    // yields the person.
    if (const Ref<ManAI> person = collider.GetInParents<ManAI>())
        return person->Owner();
    const Ref<VehicleParent> vehicle = collider.GetInParents<VehicleParent>();
    return vehicle ? &vehicle->Owner() : nullptr;
}

bool CarriesPlayer(const Object& object)
{
    const Ref<VehicleParent> vehicle = object.Get<VehicleParent>();
    return vehicle && vehicle->IsDriven();
}

} // namespace

void Secret::OnTriggerEnter(Collider& other)
{
    // A cassette without a child is ignored, because the child is what gets shown.
    if (!other.Owner().HasTag(tag::kCassette) || !other.Owner().Child(0))
        return;
    other.Owner().Child(0)->SetActive(true);
    GameManager::Instance->player->Drop();
    ProgressManager::Instance->ReportFoundCassette();
}

void ssss::OnParticleCollision(Object& other)
{
    if (const Ref<Body> body = other.Get<Body>()) {
        // The push points from this object to the struck body, normalized so that distance doesn't
        // change its strength.
        body->AddForce(Normalized(other.Position() - Position()) * kStreamForce);
        LogInfo("{}", other.tag);
    }
}

void JumpScare::Scare()
{
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->jumpScare);
    anim->SetTrigger("Scare");
    Owner().SetParent(GameManager::Instance->PlayerObject());
    // Must follow the change of parent, because the pose is local: 1 up and 12 along z in the
    // player's frame.
    Owner().SetLocalPose(kScareStart, {});
}

void JumpScare::Reset()
{
    Owner().SetParent(FxManager::Instance->spookyStuff);
    Owner().SetPosition({Random().Range(boundXZ[0], boundXZ[1]), yPos, Random().Range(boundXZ[2], boundXZ[3])});
}

void CloneMachine::OnFrame()
{
    if (KeyPressed(Key::K))
        MakeClone();
}

void CloneMachine::OnTriggerEnter(Collider& other)
{
    const Ref<Object> object = CloneableOf(other);
    // One entry per object, however many of its colliders enter; a duplicate would be copied
    // twice.
    if (!object || std::ranges::find(objectsToClone, object) != objectsToClone.end())
        return;
    objectsToClone.push_back(object);
    LogInfo("{}", object->name);
}

void CloneMachine::OnTriggerExit(Collider& other)
{
    if (const Ref<Object> object = CloneableOf(other); object && std::erase(objectsToClone, object) > 0)
        LogInfo("{}", object->name);
}

void CloneMachine::MakeClone()
{
    // Being switched off sends no trigger exit, and whatever was has left all the same.
    std::erase_if(objectsToClone, [](const Ref<Object>& object) { return !object || !object->IsActive(); });
    for (const Ref<Object>& original : objectsToClone) {
        // A driven vehicle stays listed and is merely passed over, so a later press can copy it.
        if (CarriesPlayer(*original))
            continue;
        Object& copy = Clone(*original, clonePos->Position(), {});
        // The copy of something held is not.
        Destroy(copy.Get<SpringJoint>());
        if (copy.HasTag(tag::kPerson)) {
            // Switched on whatever state the original's capsule was in.
            copy.Get<CapsuleCollider>()->SetEnabled(true);
            copy.Get<ManAI>()->Randomise = false;
        }
    }
}

} // namespace vex
