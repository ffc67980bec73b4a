#include "content/scenes/match/avatar.h"

#include "content/animations/people_clips.h"
#include "content/animations/stance.h"
#include "content/hud/kit.h"
#include "content/models/people/humanoid.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/accessories.h"
#include "content/templates/first_person.h"
#include "content/templates/weapons/match_weapons.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/core/state/progress_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_transform.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/face/zorp_template.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

using namespace ui;

constexpr int kDefaultGun = 1;
constexpr float kArmsReach = 2.5f;
/// What a look at another player finds: them, or a wall in front of them.
constexpr LayerMask kEnemyLook = mask::kScenery | MaskOf(layer::kEnemyBody);

Outfit AvatarOutfit()
{
    Outfit outfit;
    outfit.skin = Color::Hex(0x9BE36D); // A zorp is green.
    outfit.shirt = Color::Hex(0xF2504B);
    outfit.trousers = Color::Hex(0x232946);
    return outfit;
}

/// A remote body walks, runs, steps aside and backs off by the owner's stick, and plays what the owner's calls tell.
StateMachinePtr AvatarMachine()
{
    const Clip aimRifle = UpperBody(Hold("Aim", stances::AimingRifle()));
    StateMachineBuilder machine;
    machine
        .Blend("Move", "strafe", "fwd",
               {{Vec2{0, 0}, clips::Idle()},
                {Vec2{0, 0.5f}, clips::Walk()},
                {Vec2{0, 1}, clips::Run()},
                {Vec2{0, -1}, clips::Walk()},
                {Vec2{1, 0}, clips::Sidestep(true)},
                {Vec2{-1, 0}, clips::Sidestep(false)}})
        .State("Crouch", clips::CrouchWalk())
        .FromAny(When::On("IsCrouching"))
        .To("Move", When::Off("IsCrouching"))
        .State("Prone", clips::Crawl())
        .FromAny(When::On("IsProne"))
        .To("Move", When::Off("IsProne"))
        .OneShot("Jump", clips::Jump())
        .OneShot("Turn", clips::Sidestep(true), kDefaultFade)
        .While("IsAiming", aimRifle)
        .OneShot("ShootR", UpperBody(clips::FireRifle()))
        .OneShot("Slap", UpperBody(clips::Slap()))
        .OneShot("TossG", UpperBody(clips::Throw()))
        .OneShot("Reload", UpperBody(clips::Reload()))
        .OneShot("Hit", clips::Flinch())
        .OneShot("Speak", clips::Speak());
    // Dancing plays over all of it, on a layer of its own.
    machine.Layer().Empty("Not dancing");
    for (int dance = 1; dance <= MPPlayerController::kDances; ++dance)
        machine.State(fmt::format("Dance {}", dance), clips::Dance(dance))
            .FromAny(When::Fired("Dance") & When::Is("DanceId", dance))
            .To("Not dancing", When::Off("Dancing"));
    return machine.Build();
}

/// Items that an avatar can wear, on a hidden bald figure that every avatar's dressing copies from.
ZorpTemplate& AvatarWardrobe()
{
    Object& rack = NewTemplate("Avatar wardrobe");
    Outfit outfit = AvatarOutfit();
    outfit.hair = Hair::Bald;
    ZorpTemplate& wardrobe = AddAccessoryCatalogue(BuildFigure(rack, outfit));
    wardrobe.skins = WardrobeSkins();
    wardrobe.clothes = WardrobeClothes();
    return wardrobe;
}

/// What shots meet on another player's copy: the body up to the neck, and the head, which takes double.
void AddHitBoxes(Object& body, const Figure& figure)
{
    constexpr float kNeck = 1.5f;
    Object& trunk = body.AddChild("Body hit box");
    trunk.tag = std::string(tag::kOnlinePlayer);
    trunk.SetLayer(layer::kEnemyBody);
    trunk.Add<CapsuleCollider>(0.38f, kNeck, Vec3{0, kNeck / 2, 0});
    Object& head = figure.head->AddChild("Head hit box");
    head.tag = std::string(tag::kHead);
    head.SetLayer(layer::kEnemyBody);
    head.Add<SphereCollider>(0.34f, Vec3{0, 0.31f, 0}).SetTrigger(true);
}

/// The tag over a remote avatar: its name on a backing, its health, and the bubble that shows what it says.
void AddNameTag(MPPlayerController& controller, Object& avatar)
{
    constexpr Vec2 kTagSize{320, 200};
    constexpr float kTagWidth = 1.6f;
    Canvas& canvas = AddSign(avatar, "Name tag canvas", {0, 3.1f, 0}, kTagSize, kTagWidth);
    Object& tag = canvas.Owner().AddChild("Name tag");
    // The name shows while another player looks at it.
    Image& backing = Card(tag, "Name backing", At(side::kBottom, {0, 34}, {240, 44}), kInk);
    backing.Owner().SetActive(false);
    Label& name = Text(backing, "Name", Fill(8, 4, 8, 4), "", 28, kWhite);
    name.outline = 2;
    Image& health = Bar(tag, "Health", At(side::kBottom, {0, 10}, {200, 14}), Color::Hex(0x6BD46B));
    Image& bubble = Card(tag, "Speech bubble", At(side::kBottom, {0, 86}, {300, 100}), kPaper);
    bubble.outline = 3;
    Label& said = Text(bubble, "Speech", Fill(10, 8, 10, 8), "", 26, kInk);
    controller.NameTagText = name;
    controller.avtarhealthbar = health;
    controller.chatBubbleTxt = said;
    controller.myCanvas = canvas.Owner();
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
    Outfit outfit = AvatarOutfit();
    outfit.hair = Hair::Bald;
    Figure& figure = BuildFigure(body, outfit);
    Animate(figure, AvatarMachine());
    body.Add<SoundSource>();
    auto& ik = body.Add<AvatarIk>();
    ik.zorpTemplate = AvatarWardrobe();
    ik.headwear = figure.hat;
    ik.eyewear = figure.glasses;
    ik.moustaches = figure.moustache;
    ik.smr = figure;
    ik.leftHandPos = figure.leftGrip;
    avatar.Add<SoundSource>();
    AddHitBoxes(body, figure);

    auto& controller = avatar.Add<MPPlayerController>();
    MPShooter& shooter = AddMatchRack(eyes);
    shooter.avatar = controller;
    shooter.source = eyes.Add<SoundSource>();
    shooter.layers = mask::kShot;
    shooter.eyes = camera;
    AddMatchRigs(shooter, MakeMaterial({.color = AvatarOutfit().skin}));
    shooter.currentGun = ProgressManager::Instance ? ProgressManager::Instance->primaryWeapon : kDefaultGun;
    shooter.enemyLM = kEnemyLook;
    for (const Ref<MPWeapon>& gun : shooter.Guns) {
        gun->avatar = controller;
        gun->source = shooter.source;
        if (gun->type == WeaponType::Hand)
            gun->range = kArmsReach;
    }
    controller.shooter = shooter;
    AddAvatarGuns(controller, figure);
    controller.lookCamera = eyes;
    controller.look = look;
    // Others' copies are shot through the boxes of the body, not the walker's capsule.
    controller.ownerOnly = {avatar.Get<FirstPersonController>(), avatar.Get<CharacterMover>(), look, camera};
    controller.othersObjects = {body};
    controller.avatar = body;
    controller.AvatarNeck = figure.head;
    controller.avik = ik;
    Object& danceCam = body.AddChild("Dance camera");
    danceCam.Add<Camera>().priority = 2;
    danceCam.Add<DanceCam>();
    danceCam.SetActive(false);
    controller.danceCam = danceCam;
    AddNameTag(controller, avatar);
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
