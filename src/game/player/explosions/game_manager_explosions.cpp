/*
 * Gathers the colliders inside the blast sphere and passes the object of each to one handler,
 * chosen by its tag: person, police helicopter, car, player or fence, and failing those a tree
 * found through its parent or a loose body. The handlers run once per collider found, with the
 * same center, radius and multiplier. A boogie grenade takes another path that hurts nobody: it
 * makes the people it caught dance, and the sound depends on whether there were any.
 */
#include "game/core/game_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/people/man_ai.h"
#include "game/world/police/police_helicopter.h"

namespace vex {
namespace {

constexpr int kDamageToPeople = 100;
constexpr float kWeakestPushOnPeople = 100.0f;
constexpr float kVehicleSpeedPerMass = 0.45f;
constexpr int kDamageToVehicle = 1000;
constexpr float kVehicleTorque = -250.0f;
constexpr float kDamageToPlayerAtCenter = 40.0f;
constexpr float kPlayerLift = 50.0f;
constexpr float kLooseObjectSpeed = 20.0f;

struct Blast {
    Vec3 center;
    float radius;
    float forceMultiplier;

    Vec3 DirectionTo(const Object& object) const { return Normalized(object.Position() - center); }
    float DistanceTo(const Object& object) const { return Distance(object.Position(), center); }
};

void BlastPerson(const Blast& blast, Object& person, const GameManager& hub)
{
    const auto radius = static_cast<float>(hub.grenadeRadius);
    const auto force = static_cast<float>(hub.grenadeForce);
    // The push falls off in a straight line. With grenadeRadius 10 and grenadeForce 500, a person
    // 4 away gets (10 - 4) * 500 / 10 = 300, and one 9.5 away would get 25, which is raised to
    // 100. The grenade's settings are used for every blast, so a person caught beyond
    // grenadeRadius by a wider one gets the minimum.
    const float push = Clamp((radius - blast.DistanceTo(person)) * force / radius, kWeakestPushOnPeople, force);
    if (const Ref<ManAI> man = person.Get<ManAI>())
        man->TakeDamage(kDamageToPeople, blast.DirectionTo(person) * push * blast.forceMultiplier, false);
}

void BlastVehicle(const Blast& blast, Object& hull)
{
    // The body and the vehicle component are looked up on the hull's parent. Without a body there,
    // the vehicle is passed over, damage included.
    const Ref<Object> root = hull.Parent();
    const Ref<Body> body = root ? root->Get<Body>() : nullptr;
    if (!body)
        return;
    // This replaces the old velocity instead of adding to it. A mass of 40 gives a speed of 40 *
    // 0.45 = 18, and the clamp keeps the speed from 0.45 to 45.
    body->SetVelocity(blast.DirectionTo(hull) * Clamp(body->Mass(), 1.0f, 100.0f) * kVehicleSpeedPerMass);
    // The random part is added after the scaling, so a stronger blast does not enlarge it.
    const Vec3 tumble = kRight * static_cast<float>(Random().Int(-100, 100));
    body->AddLocalTorque((hull.Position() - blast.center) * (kVehicleTorque * blast.forceMultiplier) + tumble,
                         Push::Impulse);
    if (const Ref<VehicleParent> vehicle = root->Get<VehicleParent>())
        vehicle->TakeDamage(kDamageToVehicle);
}

void BlastPlayer(const Blast& blast, PlayerController& player)
{
    const float distance = blast.DistanceTo(player.Owner());
    // In a blast of radius 12, a player 4 away is thrown with (12 - 4) * 10 + 10 = 90, and one at
    // the edge with 10.
    const Vec3 away = blast.DirectionTo(player.Owner()) * ((blast.radius - distance) * 10.0f + 10.0f);
    // One point is lost per unit of distance, whatever the blast's radius: 4 away costs 40 - 4 =
    // 36.
    player.TakeDamage(static_cast<int>(kDamageToPlayerAtCenter - distance));
    player.SpawnRagdoll(away + kUp * kPlayerLift, false);
}

void BlastObject(const Blast& blast, Object& object, GameManager& hub)
{
    if (object.HasTag(tag::kPerson)) {
        BlastPerson(blast, object, hub);
    } else if (object.HasTag(tag::kPoliceHelicopter)) {
        if (const Ref<Object> parent = object.Parent(); parent && parent->Get<PoliceHelicopter>())
            parent->Get<PoliceHelicopter>()->Destruct(false);
    } else if (object.HasTag(tag::kCar)) {
        BlastVehicle(blast, object);
    } else if (object.HasTag(tag::kPlayer)) {
        BlastPlayer(blast, *hub.player);
    } else if (object.HasTag(tag::kFence)) {
        hub.BreakFence(object);
    } else if (const Ref<Object> parent = object.Parent()) {
        // An object that has a parent ends here even if the parent is no tree, so the last branch
        // throws only bodies without a parent.
        if (parent->HasTag(tag::kTree))
            hub.BreakTree(*parent);
    } else if (const Ref<Body> body = object.Get<Body>()) {
        body->SetVelocity(blast.DirectionTo(object) * kLooseObjectSpeed * blast.forceMultiplier);
    }
}

void StartDanceParty(Vec3 center, const std::vector<Ref<Collider>>& caught)
{
    int dancers = 0;
    for (const Ref<Collider>& collider : caught) {
        if (const Ref<ManAI> man = collider->Get<ManAI>(); man && man->Owner().HasTag(tag::kPerson)) {
            man->StartDancing();
            ++dancers;
        }
    }
    FxManager::Instance->PlayGloabalPs(*FxManager::Instance->rainbowXplosion, center);
    AudioManager& sounds = *AudioManager::Instance;
    if (dancers == 0)
        sounds.PlayGlobalAudio(sounds.crickets);
    else
        sounds.danceMusic->Play();
}

} // namespace

void GameManager::MakeExplosion(Vec3 pos, float radius, float forceMultiplier, bool boogieNade)
{
    const std::vector<Ref<Collider>> caught = CollidersInSphere(pos, radius, mask::kExplosion);
    if (boogieNade) {
        StartDanceParty(pos, caught);
        return;
    }
    for (const Ref<Collider>& collider : caught)
        BlastObject({pos, radius, forceMultiplier}, collider->Owner(), *this);
    AudioManager::Instance->PlayGrenadeSound();
    FxManager::Instance->PlayExplposionPs(pos);
}

} // namespace vex
