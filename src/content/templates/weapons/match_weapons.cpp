#include "content/templates/weapons/match_weapons.h"

#include "content/effects/particle_kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/models/people/hand_props.h"
#include "content/models/weapons/ammunition_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/weapons/rig_parts.h"
#include "content/templates/weapons/weapon_catalogue.h"
#include "content/templates/weapons/weapon_clips.h"
#include "content/templates/weapons/weapon_rig.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

using enum LoadoutClass;
using Type = WeaponType;

/// The police baton has no model among the city's weapons.
constexpr int kBatonModel = -1;

struct Listed {
    MatchWeaponEntry entry;
    int model; ///< The city's weapon slot that it looks like.
};

// clang-format off
constexpr std::array<Listed, kMatchWeaponCount> kRack{{
    //  name             class      type            gap     damage rays mag  unlock    looks like
    {{"Slap",           melee,     Type::Hand,     0.45f,  25,    1,   1,   10},      slot::kHand},
    {{"Chatterbox",     primary,   Type::Rifle,    0.11f,  18,    1,   30,  60},      slot::kAssaultRifle},
    {{"Grenade",        grenade,   Type::Grenade,  1.0f,   100,   1,   1,   10},      slot::kGrenade},
    {{"Bumblebee",      primary,   Type::Rifle,    0.08f,  12,    1,   32,  60},      slot::kSubmachineGun},
    {{"Woodpecker",     primary,   Type::Rifle,    0.95f,  70,    1,   5,   60},      slot::kHuntingRifle},
    {{"Shotgun",        primary,   Type::ShotGun,  0.8f,   14,    8,   6,   60},      slot::kPumpShotgun},
    {{"Popper",         secondary, Type::Pistol,   0.24f,  20,    1,   12,  10},      slot::kPistol},
    {{"Six Pack",       secondary, Type::Pistol,   0.5f,   45,    1,   6,   30},      slot::kRevolver},
    {{"Double Trouble", primary,   Type::ShotGun,  0.35f,  16,    10,  2,   60},      slot::kDoubleBarrel},
    {{"Lawnmower",      primary,   Type::Rifle,    0.1f,   16,    1,   80,  120},     slot::kMachineGun},
    {{"Party Pooper",   primary,   Type::launcher, 1.5f,   120,   1,   1,   120},     slot::kLauncher},
    {{"Long Goodbye",   primary,   Type::Rifle,    1.2f,   100,   1,   5,   120},     slot::kSniperRifle},
    {{"Hiccup",         secondary, Type::Pistol,   0.065f, 9,     1,   24,  30},      slot::kMachinePistol},
    {{"Stargazer",      primary,   Type::Rifle,    1.0f,   85,    1,   4,   90},      slot::kRayGun},
    {{"Disco Bomb",     grenade,   Type::Grenade,  1.0f,   0,     1,   1,   45},      slot::kBoogieBomb},
    {{"Baton",          melee,     Type::Hand,     0.5f,   30,    1,   1,   30},      kBatonModel},
    {{"Snowball",       grenade,   Type::Grenade,  0.55f,  10,    1,   1,   20},      slot::kSnowball},
    {{"Big Whirl",      primary,   Type::Rifle,    0.045f, 10,    1,   200, 180},     slot::kHeavyGun},
}};
// clang-format on

const Listed& ListedAt(int id)
{
    return kRack.at(static_cast<size_t>(id));
}

TexturePtr BatonPicture()
{
    const PictureSetup setup{
        .width = 256, .height = 128, .rotation = Euler(0, 0, 70), .lens = {.fieldOfView = 20}, .fill = 0.85f};
    return MakePicture(setup, {Model{.mesh = hand_props::Baton()}});
}

constexpr int kMagazinesAtStart = 4;
constexpr float kSniperZoom = 4.0f;

/// Spread, recoil, reach and force come from the city's weapon that it looks like.
void FitCityNumbers(MPWeapon& gun, int model, int id)
{
    const WeaponEntry& city = WeaponEntryOf(model);
    gun.spread = city.spread;
    gun.recoil = city.recoil;
    gun.range = static_cast<float>(city.range > 0 ? city.range : 100);
    gun.damageForce = city.damageForce;
    gun.extraLoadTime = city.extraLoadTime;
    gun.explosionDelay = city.explosionDelay;
    gun.throwPow = city.throwPow;
    gun.minDamage = gun.gunDamage / 2;
    gun.shopAmmo = gun.type == Type::Hand ? 0 : 1;
    gun.ammo_at_start = gun.type == Type::Grenade ? 2 : gun.magSize * kMagazinesAtStart;
    if (id == MPShooter::kSniper || id == MPShooter::kSniperScoped)
        gun.scopeX = kSniperZoom;
    else if (id == MPShooter::kSniper8x)
        gun.scopeX = 2 * kSniperZoom;
}

/// The city's weapon slot whose model and rig a gun takes.
int RigModel(int model)
{
    return model == kBatonModel ? slot::kHand : model;
}

/// A streak that flies from the muzzle toward where each shot went.
ParticleSystem& AddBulletTrail(Object& hold, Vec3 muzzle)
{
    ParticleSystem& trail = effects::NewBurst(hold, "Bullet trail", 1);
    trail.Owner().SetLocalPosition(muzzle);
    effects::MakeStreaks(trail, 0.02f);
    trail.emitter = Emitter::Cone;
    trail.coneAngle = 0;
    trail.speed = 320.0f;
    trail.lifetime = 0.12f;
    trail.size = 0.02f;
    trail.startColor = palette::kYellow.WithAlpha(0.8f);
    return trail;
}

/// The city's rig of the weapon that it looks like, without its workings: the match's weapon works it, drawn as it
/// is taken up, kicking at each shot and reloading by its clips.
void AddMatchRig(MPWeapon& gun, int model, const MaterialPtr& skin)
{
    const int look = RigModel(model);
    const WeaponEntry& entry = WeaponEntryOf(look);
    Weapon& city = AddWeaponRig(gun.Owner(), look, skin);
    Object& rig = city.Owner();
    rig.SetLayer(layer::kHeldItems);
    gun.rig = rig;
    gun.aimShift = AimShift(look);
    gun.muzzle = city.muzzle;
    gun.shell = city.shell;
    gun.smoke = city.smoke;
    gun.rotator = city.rotator;
    gun.fakeRocket = city.fakeRocket;
    gun.fakeGrenade = city.fakeGrenade;
    Object& hold = *rig.FindChild(rig::kHold);
    if (model == kBatonModel)
        AttachMesh(hold, "Baton", hand_props::Baton(), {0, 0.02f, 0.05f}, Euler(80, 0, 0));
    // A swing strikes from the fist.
    if (gun.type == Type::Hand)
        gun.fakeGrenade = hold.AddChild("Fist", {0, 0, 0.1f});
    const WeaponModel& shape = WeaponModelOf(look);
    const bool firesRounds = gun.type != Type::Hand && gun.type != Type::Grenade && gun.type != Type::launcher;
    if (firesRounds)
        gun.bulletTrail = AddBulletTrail(hold, shape.muzzle);
    if (entry.HasScope() && firesRounds)
        gun.scopePoint = hold.AddChild("Scope point", {0, shape.sightHeight, 0});

    // The clips' events find the match's weapon above the rig; the city's own stays switched off, and so does the
    // animator that times the clips in the menu, which would otherwise pose the same hand from a rest of its own.
    gun.anim = rig.Get<Animator>();
    gun.anim->SetMachine(MatchWeaponStates(look));
    city.SetEnabled(false);
    if (const Ref<Animator> timing = gun.Get<Animator>())
        timing->SetEnabled(false);
    for (const char* part : {rig::kHold, rig::kAction, rig::kMagazine, rig::kLeftArm})
        if (const Ref<Object> found = rig.FindChild(part))
            gun.objectsToReset.push_back(found);
    for (const Ref<MeshRenderer>& renderer : rig.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->Owner().SetLayer(layer::kHeldItems);
        if (renderer->Owner().name.find("arm") != std::string::npos)
            gun.GunArms.push_back(renderer);
    }

    gun.bang = city.bang ? city.bang : sounds::Slap();
    gun.reload = city.reload;
    gun.drawSound = gun.type == Type::Grenade ? sounds::PinPull() : sounds::Draw();
    if (entry.handling == Handling::Pump || entry.handling == Handling::Bolt)
        gun.bulletPump = sounds::Pump();
    if (gun.shell)
        gun.shellSound = sounds::ShellsFalling();
    // On the day of pranks every gun that fires rounds goes pew.
    if (firesRounds)
        gun.eventSound = sounds::Zap();
}

} // namespace

void AddMatchRigs(MPShooter& shooter, const MaterialPtr& skin)
{
    for (int id = 0; id < kMatchWeaponCount; ++id)
        AddMatchRig(*shooter.Guns.at(static_cast<size_t>(id)), ListedAt(id).model, skin);
    shooter.rocketLayers = mask::kRocketLock;
}

const MatchWeaponEntry& MatchWeaponOf(int id)
{
    return ListedAt(id).entry;
}

std::optional<int> MatchWeaponLooks(int id)
{
    const int model = ListedAt(id).model;
    return model == kBatonModel ? std::nullopt : std::optional<int>(model);
}

TexturePtr MatchWeaponPicture(int id)
{
    const int model = ListedAt(id).model;
    return model == kBatonModel ? BatonPicture() : WeaponPicture(model);
}

Object& NewAvatarTemplate()
{
    Object& avatar = NewTemplate("Avatar");
    AddMatchRack(avatar.AddChild("Look"));
    return avatar;
}

MPShooter& AddMatchRack(Object& look)
{
    Object& rack = look.AddChild("Weapons");
    auto& shooter = rack.Add<MPShooter>();
    for (int id = 0; id < kMatchWeaponCount; ++id) {
        const auto& [entry, model] = ListedAt(id);
        Object& object = rack.AddChild(std::string(entry.name));
        auto& gun = object.Add<MPWeapon>();
        gun.type = entry.type;
        gun.loadoutClass = entry.loadoutClass;
        gun.timeGap = entry.timeGap;
        gun.gunDamage = entry.gunDamage;
        gun.raysPerBullet = entry.raysPerBullet;
        gun.magSize = entry.magSize;
        gun.unlockTime = entry.unlockTime;
        const int rig = RigModel(model); // The baton is carried in the hand's rig.
        FitCityNumbers(gun, rig, id);
        // The menu times the reload by these clips; in a match the rig's own animator plays them.
        gun.anim = object.Add<Animator>(MatchWeaponStates(rig));
        shooter.Guns.emplace_back(gun);
    }
    return shooter;
}

} // namespace vex
