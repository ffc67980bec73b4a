/*
 * Puts together what the player sees of the weapons in first person: arms with one rig per slot,
 * the HUD icons, and the animator that moves the view. The slot number ties these together, being
 * the index into Guns and the key to a rig's name, picture and aim shift. Two animators work on a
 * weapon: the view's moves the rig's root to aim, while the rig's own moves the hold beneath it,
 * so a shot's jolt adds to the aimed position. A rig's draw clip sets kHasScope on the view's
 * animator, which picks the zoom.
 */
#include "content/templates/weapons/weapon_rack.h"

#include "content/models/palette.h"
#include "content/models/people/outfit.h"
#include "content/models/weapons/weapon_models.h"
#include "content/templates/weapons/projectiles.h"
#include "content/templates/weapons/rig_parts.h"
#include "content/templates/weapons/weapon_rig.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/player/explosions/rocket.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

// Slots are plain integers here and in the game code, so a reordered rack would still compile and
// hand out the wrong weapon. This stops the build instead.
static_assert(slot::kCount == kWeaponSlotCount && slot::kHand == kHandSlot && slot::kPistol == kJacksWeaponSlot &&
              slot::kRayGun == kVarorasWeaponSlot && slot::kHeavyGun == kHeavyGunSlot);

constexpr float kSightsFieldOfView = 44.0f;
constexpr float kScopeFieldOfView = 16.0f;
constexpr float kAimTime = 0.14f;

/// Two steps, in which the arms draw a lying figure of eight.
Clip Sway(std::string name, float size)
{
    // One loop holds both steps: left at 0, dip at 0.18, right at 0.36 and dip at 0.54 seconds. A
    // size of 0 gives keys at the same times without movement, which lets "Stand" and "Walk" blend
    // by walkSpeed.
    constexpr float kStride = 0.72f;
    const Vec3 left = Vec3{-0.014f, 0.004f, 0} * size;
    const Vec3 right = Vec3{0.014f, 0.004f, 0} * size;
    const Vec3 dip = Vec3{0, -0.012f, 0} * size;
    return Clip::Loop(std::move(name), kStride)
        .Move(rig::kSway, {{0, left}, {kStride * 0.25f, dip}, {kStride * 0.5f, right}, {kStride * 0.75f, dip}})
        .Turn(rig::kSway, {{0, {0, 0, size}}, {kStride * 0.5f, {0, 0, -size}}});
}

/// Steadies the arms, brings whichever weapon is out to the eye, and zooms.
Clip Aiming(float fieldOfView)
{
    Clip clip = Clip::Once("Aim").Move(rig::kSway, {{0, Vec3{}}}).Turn(rig::kSway, {{0, Vec3{}}});
    clip.Drive<&Camera::fieldOfView>(std::string(named::kPlayerCamera), {{0, fieldOfView}});
    // One clip serves the whole rack, so changing weapons while aiming needs no other state. Rigs
    // that are put away are shifted too, unseen.
    for (int slot = 0; slot < slot::kCount; ++slot)
        clip.Move(RigName(slot), {{0, AimShift(slot)}});
    return clip;
}

StateMachinePtr ViewStates()
{
    // A single key holds the blur at 1; the softness of its coming and going is the 0.25 second
    // fade given to While.
    const Clip blur = Clip::Once("Blur").Drive<&Camera::blur>(std::string(named::kPlayerCamera), {{0, 1.0f}});
    return StateMachineBuilder()
        .Blend("Walk", "walkSpeed", {{0, Sway("Stand", 0)}, {1, Sway("Walk", 1)}})
        .Layer()
        .Empty("Hip")
        .To("Aim", When::On("Aim"), kAimTime)
        .Blend("Aim", rig::kHasScope, {{0, Aiming(kSightsFieldOfView)}, {1, Aiming(kScopeFieldOfView)}})
        .To("Hip", When::Off("Aim"), kAimTime)
        .While("ShowFx", blur, 0.25f)
        .Build();
}

Object& AddIcon(Object& frame, int slot)
{
    Object& icon = frame.AddChild(RigName(slot) + " icon");
    auto& picture = icon.Add<Image>();
    picture.anchorMin = {0, 0};
    picture.anchorMax = {1, 1};
    picture.sprite.texture = WeaponPicture(slot);
    picture.keepsAspect = true;
    icon.SetActive(false);
    return icon;
}

Object& AddSlapFire(Object& hand)
{
    Object& fire = hand.AddChild("Slap fire", kUp * 0.04f, Euler(-90, 0, 0));
    fire.SetActive(false);
    auto& flames = fire.Add<ParticleSystem>();
    // The object starts inactive and the flames play on enable, so switching it on lights the fire
    // and switching it off puts it out.
    flames.loops = flames.playsOnEnable = flames.isLocal = true;
    flames.rate = 45;
    flames.radius = 0.07f;
    flames.coneAngle = 10;
    flames.lifetime = {0.3f, 0.5f};
    flames.speed = {0.3f, 0.55f};
    flames.size = {0.08f, 0.14f};
    flames.endSize = 0.3f;
    flames.shape = ParticleShape::Flame;
    flames.isLit = false;
    flames.startColor = palette::kYellow.WithAlpha(0.85f);
    flames.endTint = palette::kRed;
    return fire;
}

} // namespace

void ArmPlayer(PlayerController& player, Shooter& shooter, GameManager& hub, UIManager& hud)
{
    player.jackTex = PaintSuit(outfits::Jack());
    player.mikeTex = PaintSuit(outfits::Varora());
    // The arms of all the rigs are given this one material, which starts with jackTex.
    player.playerMat = MakeMaterial({.texture = player.jackTex});

    Object& arms = shooter.Owner().AddChild(rig::kArms);
    arms.SetLayer(layer::kHeldItems);
    player.armRig = arms;
    Object& sway = arms.AddChild(rig::kSway);
    // Guns has to be filled in slot order, because the bare hand is fetched from it by slot just
    // below.
    for (int slot = 0; slot < slot::kCount; ++slot) {
        Weapon& weapon = AddWeaponRig(sway, slot, player.playerMat);
        weapon.icon = AddIcon(*hud.weaponIcons, slot);
        shooter.Guns.emplace_back(weapon);
    }
    shooter.currGunId = slot::kHand;
    shooter.CurrentGun = shooter.Guns[slot::kHand];
    // The draw clip's first event looks for the view's animator, which is added further down. That
    // works because events run from Animator::Advance, not at the moment the rig is shown.
    shooter.CurrentGun->Owner().SetActive(true);
    shooter.CurrentGun->icon->SetActive(true);
    shooter.slapFire = AddSlapFire(*shooter.CurrentGun->Owner().FindChild(rig::kHold));

    // A little above the muzzle, because a rocket sags before its motor lights.
    shooter.rocket = NewRocket(shooter.Owner().AddChild("Rocket spawn", {0.35f, 0.05f, 1.2f}));
    AddThrownThings(hub);

    // Its clips find the camera and the rigs by name, so it goes on the player rather than on the
    // arms. Real time is set for the view alone: the rigs' animators are left as they come.
    player.Owner().Add<Animator>(ViewStates()).usesRealTime = true;
}

} // namespace vex
