/*
 * Turns collisions and triggers into game effects. A solid contact may count as a crash, with
 * sound and sparks, and is then tested as a hit on an online player, a hit on the player or a
 * throw from a bike, the first match winning. Triggers break fences and trees, or end a trip or a
 * delivery. The crashing flag set here is cleared by the physics step as soon as a wheel is
 * grounded.
 */
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/taxi/taxi_fx.h"
#include "game/vehicles/wheels/wheel.h"
#include "game/world/ai_manager.h"
#include "game/world/story/mission_control.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kGlancingBlow = 0.2f; ///< The cosine between a blow and its normal above which it is a crash.
// This limit and the next are squares, of speeds of about 4.5 and 2.2.
constexpr float kCrashSpeedSquared = 20.0f;
constexpr float kRestingSpeedSquared = 5.0f;
constexpr float kCrashVolumePerSpeed = 0.1f;

constexpr float kKnockDownSpeed = 7.0f;
constexpr float kPoliceKnockDownSpeed = 3.0f;
constexpr float kWorstKnockDown = 25.0f;    ///< Health.
constexpr float kThrowsRiderAbove = 200.0f; ///< Of `speed`.

// Any one of these fells a tree.
constexpr std::size_t kMostWheelsATreeStops = 6;
constexpr float kMostMassATreeStops = 799.0f;
constexpr float kMostSpeedATreeStops = 25.0f;

} // namespace

void VehicleParent::OnContactEnter(const Contact& contact)
{
    if (CountsAsCrash(contact) && LengthSquared(contact.relativeVelocity) > kCrashSpeedSquared) {
        for (const ContactPoint& at : contact.points) {
            // A cosine of 0.2 is about 78 degrees, so just the near-grazing contacts are passed
            // over.
            if (Dot(at.normal, Normalized(contact.relativeVelocity)) <= kGlancingBlow)
                continue;
            crashing = canCrash;
            if (playCrashSounds)
                PlayCrashSound(contact.relativeVelocity);
            if (sparks && playCrashSparks)
                PlayCrashSparks(at, contact.relativeVelocity);
        }
    }
    Object& other = contact.OtherObject();
    // A remote avatar is tagged at its root, whichever of its colliders is struck.
    if (!isWrecked && netCar && (other.Root().HasTag(tag::kOnlinePlayer) || other.HasTag(tag::kPlayer)))
        HitOnlinePlayer(contact);
    else if (!isWrecked && other.HasTag(tag::kPlayer))
        HitPlayer(contact);
    else if (IsDriven() && ThrowsRider(contact))
        GameManager::Instance->JumpFromVehicle();
}

bool VehicleParent::ThrowsRider(const Contact& contact) const
{
    const bool isBike = !wheels.empty() && wheels.size() <= 2;
    // The isBike test comes first because it rules out an empty wheel list. The variable speed is
    // twice the body's, so the limit stands for 100. A blow no higher than the first wheel's
    // centre, such as a low kerb's, does not throw the rider.
    return isBike && speed > kThrowsRiderAbove && contact.points.front().point.y > wheels.front()->Position().y;
}

void VehicleParent::HitPlayer(const Contact& contact)
{
    // As it was before the blow: the character stops a vehicle as a wall does.
    const float blow = std::max(rb->Speed(), velMag);
    const Ref<PlayerController> player = contact.OtherObject().Get<PlayerController>();
    const bool isInvincible = AIManager::Instance && AIManager::Instance->hmm;
    const Ref<FollowAI> ai = Get<FollowAI>();
    // An AI with popoNeck set knocks the player down above 3 instead of 7.
    if (!player || isInvincible || blow <= (ai && ai->popoNeck ? kPoliceKnockDownSpeed : kKnockDownSpeed))
        return;
    // If the body has dropped to 1 but the last step measured 9.8, the blow is 9.8 and costs 9
    // health; 25 is the most.
    player->TakeDamage(static_cast<int>(std::min(blow, kWorstKnockDown)));
    player->SpawnRagdoll(-contact.relativeVelocity, false);
}

void VehicleParent::OnContactStay(const Contact& contact)
{
    // A vehicle lying still on its body brings hardly any speed to the contact, so the limit in
    // OnContactEnter would miss it.
    if (CountsAsCrash(contact) && LengthSquared(contact.relativeVelocity) < kRestingSpeedSquared)
        crashing = canCrash;
}

bool VehicleParent::CountsAsCrash(const Contact& contact) const
{
    const Object& own = contact.own->Owner();
    // With a wheel on the ground nothing counts, nor does a touch of the towed trailer, which the
    // hitch keeps close.
    return groundedWheels == 0 && !own.HasTag(tag::kUnderside) && own.Layer() != GlobalControl::ignoreWheelCastLayer &&
           !(newTow && contact.other->Owner().IsWithin(*newTow));
}

void VehicleParent::PlayCrashSound(Vec3 relativeVelocity)
{
    // A relative speed of 5 plays at half volume, 10 and more at full.
    if (crashSnd && !crashClips.empty())
        crashSnd->PlayOneShot(Random().Pick(crashClips), Clamp01(Length(relativeVelocity) * kCrashVolumePerSpeed));
}

void VehicleParent::PlayCrashSparks(const ContactPoint& at, Vec3 relativeVelocity)
{
    ParticleSystem* sparks = SparksEffect();
    if (!sparks)
        return;
    ParticleSystem& shared = *sparks;
    shared.Owner().SetPose(at.point, LookRotation(relativeVelocity, at.normal));
    shared.Play();
}

void VehicleParent::OnTriggerEnter(Collider& other)
{
    Object& touched = other.Owner();
    // Each of the vehicle's colliders reports the same trigger, and the first report switches it off.
    if (!touched.IsActive())
        return;
    if (!GameManager::Instance) {
        BreakSceneryOnline(touched);
        return;
    }
    GameManager& game = *GameManager::Instance;
    if (touched.HasTag(tag::kFence)) {
        PlayBreakingSound();
        game.BreakFence(touched);
    } else if (touched.HasTag(tag::kDestination) && IsDriven()) {
        game.ActivateMarker(false);
        if (const Ref<TaxiFx> taxi = Get<TaxiFx>(); taxi && crazyTaxi && taxi->HasPassenger())
            taxi->PlayGettingOutAnimation(true);
    } else if (touched.HasTag(tag::kParkingSpot) && carToDeliver) {
        if (MissionControl::Control)
            MissionControl::Control->CarMissionComplete();
        LogInfo("parked");
        // Cleared so that a second entry into the spot does not complete the mission again.
        carToDeliver = false;
    } else if (const Ref<Object> tree = touched.Parent(); tree && tree->HasTag(tag::kTree)) {
        // The tag sits on the tree and the trigger on its child, so the parent is what breaks.
        if (BreaksTrees()) {
            PlayBreakingSound();
            game.BreakTree(*tree);
        }
    }
}

void VehicleParent::OnTriggerExit(Collider& other)
{
    if (other.Owner().HasTag(tag::kInterior) && AIManager::Instance) {
        AIManager::Instance->ResetDist();
        LogInfo("exit car");
    }
}

bool VehicleParent::IsDriven() const
{
    // Without a GameManager the answer is false, so a caller may use the instance after a true
    // result with no test of its own.
    return GameManager::Instance && GameManager::Instance->IsDriving(Owner());
}

void VehicleParent::PlayBreakingSound()
{
    if (!crashSnd)
        return;
    if (AudioManager::Instance)
        crashSnd->PlayOneShot(AudioManager::Instance->GetRandomCollision());
    else if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        crashSnd->PlayOneShot(audio->GetRandomCollision());
}

bool VehicleParent::BreaksTrees() const
{
    // Seven wheels, a mass of 800 or a speed above 25 is enough by itself. This is the body's
    // plain speed, not the doubled one.
    return wheels.size() > kMostWheelsATreeStops || rb->Mass() > kMostMassATreeStops ||
           rb->Speed() > kMostSpeedATreeStops;
}

} // namespace vex
