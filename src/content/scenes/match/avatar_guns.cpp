/*
 * Fills the controller's avatarGuns and gunsIniRots with one hidden object per match weapon under
 * the figure's right grip, then gives those with a mesh their model and effects component. Hand
 * weapons and grenades stop there; the rest also get a droppable copy, a muzzle flash and a shot
 * sound. That sound comes from the controller's shooter, so the shooter and its guns have to be in
 * place first.
 */
#include "content/scenes/match/avatar_guns.h"

#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/people/hand_props.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/weapons/match_weapons.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_player_controller.h"

namespace vex {
namespace {

constexpr float kDroppedMass = 2.0f;
constexpr float kFlashTime = 0.05f;

// Used only when the controller has no shooter to take a sound from; every type but the rifle and
// the shotgun sounds as a pistol.
sounds::GunSound SoundOf(WeaponType type)
{
    switch (type) {
    case WeaponType::Rifle: return sounds::GunSound::AssaultRifle;
    case WeaponType::ShotGun: return sounds::GunSound::PumpShotgun;
    default: return sounds::GunSound::Pistol;
    }
}

/// What flies off the hand: the same mesh, loose, on a layer that passes through avatars.
Object& DroppedCopy(const std::string& name, const MeshPtr& mesh)
{
    Object& copy = NewTemplate(name + " dropped");
    ShowMesh(copy, mesh);
    copy.SetLayer(layer::kPlayerRagdoll);
    copy.Add<Body>().SetMass(kDroppedMass);
    // At least 0.05 thick on each axis, so a flat mesh still gets a solid box: a size of 0.02,
    // 0.3, 0.6 becomes 0.05, 0.3, 0.6.
    copy.Add<BoxCollider>(glm::max(mesh->LocalBounds().Size(), Vec3{0.05f}), mesh->LocalBounds().Center());
    return copy;
}

} // namespace

void AddAvatarGuns(MPPlayerController& controller, Figure& figure)
{
    for (int id = 0; id < kMatchWeaponCount; ++id) {
        const MatchWeaponEntry& entry = MatchWeaponOf(id);
        Object& gun = figure.rightGrip->AddChild(std::string(entry.name));
        // Both lists grow before any skip below, so that index and weapon id stay equal even for a
        // weapon without a mesh.
        controller.avatarGuns.emplace_back(gun);
        controller.gunsIniRots.push_back(gun.LocalRotation());
        gun.SetActive(false);
        const std::optional<int> looks = MatchWeaponLooks(id);
        const MeshPtr mesh = looks ? WeaponMesh(*looks) : hand_props::Baton();
        if (!mesh)
            continue; // The slap is the open hand.
        // The first child is where the left hand holds it, when it is held in two.
        const WeaponModel* model = looks ? &WeaponModelOf(*looks) : nullptr;
        if (model && model->foregrip && entry.type != WeaponType::Hand && entry.type != WeaponType::Grenade)
            gun.AddChild("Left hand", *model->foregrip);
        // Comes after the left-hand point, which has to stay the first child.
        AttachMesh(gun, "Model", mesh);
        auto& fx = gun.Add<AvatarWeaponFx>();
        if (entry.type == WeaponType::Hand || entry.type == WeaponType::Grenade)
            continue;
        fx.gunToDrop = DroppedCopy(std::string(entry.name), mesh);
        ParticleSystem& flash = effects::AddSparks(gun.AddChild("Muzzle", model ? model->muzzle : Vec3{}));
        flash.duration = kFlashTime;
        fx.muzzle = flash;
        // The weapon id indexes Guns too, and at() throws if the shooter holds too few.
        auto& shot = gun.Add<SoundSource>();
        // Heard as the owner hears it.
        shot.clip = controller.shooter ? controller.shooter->Guns.at(static_cast<size_t>(id))->bang
                                       : sounds::Shot(SoundOf(entry.type));
        fx.aud = shot;
    }
}

} // namespace vex
