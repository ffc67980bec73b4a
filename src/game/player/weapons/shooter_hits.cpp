/*
 * Casts the ray of a shot and applies its effect to whatever it strikes. CastShot sorts the hit by
 * tag into people, ragdolls, interactive things and the rest, and HitThing sorts the rest further
 * by tag and name. Bare hands differ from guns: on people and ragdolls the hit is only noted on
 * the weapon, whose PlayShot delivers it later. Damage, force and mark size all come from
 * CurrentGun, so it must still be the weapon that fired.
 */
#include "game/player/weapons/shooter.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/effects/particle_end_sound.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/grabbing/loose_object.h"
#include "game/player/weapons/weapon.h"
#include "game/vehicles/damage/loose_parts.h"
#include "game/vehicles/wheels/wheel.h"
#include "game/world/people/man_ai.h"
#include "game/world/police/police_helicopter.h"
#include "game/world/props/interactable.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr Color kHurtBlink{1, 0, 0};
constexpr Color kPokeBlink{0, 1, 0};
constexpr Color kVehicleBlink{1, 0.686f, 0};

/// World height. Streets are level, so anything above this on a person is the head.
constexpr float kHeadHeight = 2.3f;

constexpr int kLongestFadingShotgunRange = 49;
constexpr float kShotgunFullDamageReach = 5.0f;
constexpr float kShotgunLossPerUnit = 4.0f;
constexpr float kForcePerLooseObjectSpeed = 5.0f;
constexpr float kHitParticleAlpha = 0.75f;

// Close up a shotgun does full damage; beyond 5 units it loses 4 for each unit of the whole
// distance, not just of the part past 5. A gun of damage 100 and range 40 does 100 at 5 units, 76
// at 6 and nothing from 25 on. Shotguns with a range of 50 or more do not fade.
int DamageAt(const Weapon& gun, float distance)
{
    const bool fades = gun.type == WeaponType::ShotGun && gun.range <= kLongestFadingShotgunRange;
    if (!fades || distance <= kShotgunFullDamageReach)
        return gun.gunDamage;
    return std::max(gun.gunDamage - static_cast<int>(kShotgunLossPerUnit * distance), 0);
}

/// How much bigger a gun's holes and dust are for its damage.
float ExtraSizeOf(const Weapon& gun)
{
    // A damage of 50 adds 1, which gives a mark of scale 2 and dust of scale 3.
    return static_cast<float>(gun.gunDamage) / 50.0f;
}

/// A police driver sits inside the trigger that takes his car's shots, so a shot at the car may go on to hit him.
RayHit ThroughToDriver(const RayHit& hit, Vec3 direction)
{
    constexpr float kDeepestSeat = 6.0f;
    const Object& struck = hit.collider->Owner();
    if (!struck.HasTag(tag::kCarDoor))
        return hit;
    // Starts at the point of the first hit and looks only at the wheel layer. Finding nothing, or
    // something other than the driver, leaves the car as the target.
    const auto inside = CastRay(hit.point, direction, kDeepestSeat, MaskOf(layer::kWheel));
    return inside && inside->collider->Owner().name == named::kPoliceDriver ? *inside : hit;
}

} // namespace

void Shooter::CastShot()
{
    const Weapon& gun = *CurrentGun;
    // A player scaled above normal size punches twice as far.
    const bool hasGiantReach =
        gun.type == WeaponType::Hand && GameManager::Instance->PlayerObject().LocalScale().x > 1.0f;
    Vec3 direction = Forward();
    if (gun.spread > 0.0f) {
        // The offset is added to a forward vector of length 1, so it widens with distance: a
        // spread of 0.1 strays by up to 1 unit each way at 10 units.
        direction += Right() * Random().Range(-gun.spread, gun.spread);
        direction += Up() * Random().Range(-gun.spread, gun.spread);
    }
    const auto hit = CastRay(Position(), direction, static_cast<float>(gun.range * (hasGiantReach ? 2 : 1)), layers);
    if (!hit)
        return;

    const Object& struck = hit->collider->Owner();
    if (struck.HasTag(tag::kPerson)) {
        HitPerson(*hit);
    } else if (struck.HasTag(tag::kRagdollPart)) {
        HitRagdoll(*hit);
    } else if (struck.HasTag(tag::kInteractive)) {
        struck.Get<Interactable>()->Interact(hit->point);
        UIManager::Instance->BlinkCrossHair(kPokeBlink);
    } else {
        // Damage may pass on to the driver, but the particles below use the first hit, so the dust
        // stays on the car's surface.
        HitThing(ThroughToDriver(*hit, direction));
        PlayHitParticles(*hit);
    }
}

Vec3 Shooter::ShotForce() const
{
    return Forward() * static_cast<float>(CurrentGun->damageForce);
}

void Shooter::HitPerson(const RayHit& hit)
{
    const Ref<ManAI> person = hit.collider->Get<ManAI>();
    if (!person)
        return;
    UIManager::Instance->BlinkCrossHair(kHurtBlink);
    if (CurrentGun->type == WeaponType::Hand) {
        // Only remembers the person. The damage and the slap's sound wait for Weapon::PlayShot,
        // and hands never score a head hit.
        CurrentGun->BulletHitTheMan(true, person);
        return;
    }
    const bool isHeadHit = hit.point.y > kHeadHeight;
    // Measured to the person's own position and not to the point struck, so shots at head and foot
    // fade alike.
    const int damage = DamageAt(*CurrentGun, Distance(Position(), person->Position()));
    person->TakeDamage(isHeadHit ? 2 * damage : damage, ShotForce(), isHeadHit);
    FxManager::Instance->PlayBloodPs(hit.point);
}

void Shooter::HitRagdoll(const RayHit& hit)
{
    if (CurrentGun->type == WeaponType::Hand) {
        // The body may be null here; PlayShot then plays its sound without pushing anything.
        CurrentGun->BulletHitTheMan(true, hit.body);
        return;
    }
    if (hit.body)
        hit.body->AddForce(ShotForce(), Push::Impulse);
    FxManager::Instance->PlayBloodPs(hit.point);
    UIManager::Instance->BlinkCrossHair(kHurtBlink);
}

void Shooter::HitThing(const RayHit& hit)
{
    Object& struck = hit.collider->Owner();
    // Tags and names are tried in order and the first match wins, so a tagged wheel is deflated
    // whatever its name.
    if (struck.HasTag(tag::kWheel)) {
        struck.Get<Wheel>()->Deflate();
        UIManager::Instance->BlinkCrossHair(kHurtBlink);
    } else if (struck.HasTag(tag::kCarDoor)) {
        // The vehicle sits on the parent of the door. Without one no damage is done, yet the
        // crosshair still blinks.
        if (const Ref<VehicleParent> vehicle = struck.Parent()->Get<VehicleParent>())
            vehicle->TakeDamage(CurrentGun->gunDamage);
        if (CurrentGun->type == WeaponType::Hand)
            AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->slap);
        UIManager::Instance->BlinkCrossHair(kVehicleBlink);
    } else if (struck.name == named::kHelicopterBody) {
        if (const Ref<PoliceHelicopter> heli = struck.Parent()->Get<PoliceHelicopter>())
            heli->TakeDamage(CurrentGun->gunDamage);
        UIManager::Instance->BlinkCrossHair(kVehicleBlink);
    } else if (struck.name == named::kPilot) {
        // The pilot hangs two levels below the helicopter, the hull only one.
        if (const Ref<PoliceHelicopter> heli = struck.Parent()->Parent()->Get<PoliceHelicopter>())
            heli->TakeDamageToPilot(CurrentGun->gunDamage);
        UIManager::Instance->BlinkCrossHair(kHurtBlink);
    } else if (struck.name == named::kPoliceDriver) {
        struck.GetInParents<FollowAI>()->TakeDamagePolice(CurrentGun->gunDamage);
        UIManager::Instance->BlinkCrossHair(kHurtBlink);
    } else if (struck.HasTag(tag::kLooseObject)) {
        // Replaces the velocity instead of adding to it: a force of 50 sends the object off at 10,
        // whatever its mass.
        Loosen(struck).SetVelocity(ShotForce() / kForcePerLooseObjectSpeed);
        LogInfo("{}", struck.name);
    } else if (struck.name.find("Fireworks") != std::string::npos) {
        struck.Child(0)->Get<ParticleEndSound>()->Activate();
    } else if (struck.name == named::kGlass) {
        LogInfo("Shatter");
        struck.Get<ShatterPart>()->Shatter();
    } else if (CurrentGun->type != WeaponType::Hand) {
        // Reached when nothing above matched; bare hands leave no mark.
        MakeBulletMark(hit);
    }
}

void Shooter::MakeBulletMark(const RayHit& hit)
{
    Object& mark = GameManager::Instance->GetBulletDecal();
    mark.SetPose(hit.point, LookRotation(hit.normal));
    mark.SetLocalScale(Vec3(1.0f + ExtraSizeOf(*CurrentGun)));
    // Attached to what was struck, so that the mark moves along with a moving object.
    mark.SetParent(hit.collider->Owner());
}

void Shooter::PlayHitParticles(const RayHit& hit)
{
    FxManager& effects = *FxManager::Instance;
    ParticleSystem& dust = *effects.hitPs;
    // Only a mesh collider lets the dust take the surface's own colour. If it has no renderer,
    // neither branch runs and the dust keeps its previous colour.
    if (!dynamic_cast<const MeshCollider*>(hit.collider.Ptr()))
        dust.startColor = effects.defaultHitColor;
    else if (const Ref<MeshRenderer> surface = hit.collider->Get<MeshRenderer>())
        dust.startColor = surface->ColorAt(hit.point).WithAlpha(kHitParticleAlpha);
    dust.Owner().SetLocalScale(Vec3(2.0f + ExtraSizeOf(*CurrentGun)));
    // Played last, because colour and size are set on the one particle system that the hits share.
    effects.PlayHit(hit.point);
}

} // namespace vex
