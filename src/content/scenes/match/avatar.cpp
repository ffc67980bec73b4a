#include "content/scenes/match/avatar.h"

#include "content/animations/people_clips.h"
#include "content/models/people/humanoid.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/first_person.h"
#include "content/templates/weapons/match_weapons.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_transform.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

constexpr int kDefaultGun = 1;
constexpr float kArmsReach = 2.5f;

sounds::GunSound ShotSoundOf(WeaponType type)
{
    switch (type) {
    case WeaponType::Rifle: return sounds::GunSound::AssaultRifle;
    case WeaponType::ShotGun: return sounds::GunSound::PumpShotgun;
    case WeaponType::Pistol: return sounds::GunSound::Pistol;
    default: return sounds::GunSound::Pistol;
    }
}

Outfit AvatarOutfit()
{
    Outfit outfit;
    outfit.skin = Color::Hex(0x9BE36D); // A zorp is green.
    outfit.shirt = Color::Hex(0xF2504B);
    outfit.trousers = Color::Hex(0x232946);
    return outfit;
}

Object& AddAvatarTemplate()
{
    Object& avatar = NewTemplate(NetPlayerManager::kAvatarTemplate);
    avatar.Add<NetView>();
    Object& eyes = BuildWalker(avatar);
    auto& camera = eyes.Add<Camera>();
    camera.priority = 1;
    auto& look = eyes.Add<Look>();
    avatar.Add<NetTransform>();

    Object& body = avatar.AddChild("Body");
    Animate(BuildFigure(body, AvatarOutfit()), Playing(clips::Idle()));

    auto& controller = avatar.Add<MPPlayerController>();
    MPShooter& shooter = AddMatchRack(eyes);
    shooter.avatar = controller;
    shooter.source = eyes.Add<SoundSource>();
    shooter.layers = mask::kShot;
    shooter.eyes = camera;
    AddMatchRigs(shooter, MakeMaterial({.color = AvatarOutfit().skin}));
    shooter.currentGun = ProgressManager::Instance ? ProgressManager::Instance->primaryWeapon : kDefaultGun;
    for (const Ref<MPWeapon>& gun : shooter.Guns) {
        gun->shotSound = gun->type == WeaponType::Hand ? sounds::Slap() : sounds::Shot(ShotSoundOf(gun->type));
        gun->avatar = controller;
        gun->source = shooter.source;
        gun->reload = sounds::Reload(ShotSoundOf(gun->type));
        if (gun->type == WeaponType::Hand)
            gun->range = kArmsReach;
        // The clips time the loadout screen; in a match there are no first-person models for them yet.
        gun->anim->SetEnabled(false);
    }
    controller.shooter = shooter;
    controller.lookCamera = eyes;
    controller.look = look;
    controller.ownerOnly = {avatar.Get<FirstPersonController>(), look, camera};
    controller.othersObjects = {body};
    return avatar;
}

} // namespace

void RegisterMatchTemplates()
{
    NetPlayerManager::BindCalls();
    MPPlayerController::BindCalls();
    Object& manager = NewTemplate(NetManager::kPlayerManagerTemplate);
    manager.Add<NetView>();
    manager.Add<NetPlayerManager>();
    RoomService::RegisterTemplate(NetManager::kPlayerManagerTemplate, manager);

    RoomService::RegisterTemplate(NetPlayerManager::kAvatarTemplate, AddAvatarTemplate());
}

} // namespace vex
