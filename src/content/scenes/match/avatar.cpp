#include "content/scenes/match/avatar.h"

#include "content/animations/people_clips.h"
#include "content/animations/stance.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/people/hand_props.h"
#include "content/models/people/humanoid.h"
#include "content/models/people/wardrobe.h"
#include "content/scenes/match/avatar_guns.h"
#include "content/scenes/sandbox/sandbox_avatar.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/voice_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/accessories.h"
#include "content/templates/first_person.h"
#include "content/templates/weapons/match_weapons.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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
#include "game/multiplayer/vehicles/vehicle_door_sensor.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/face/zorp_template.h"
#include "game/player/look/grabber.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

using namespace ui;

constexpr int kDefaultGun = 1;
constexpr float kArmsReach = 2.5f;
constexpr Vec3 kHoldPoint{0, -0.2f, 2.5f};
constexpr float kBodyRadius = 0.35f;
constexpr Vec3 kSelfiePhone{0.3f, -0.1f, 1.3f}; ///< The selfie camera, held out before the eyes and facing back.
constexpr float kSelfieFieldOfView = 60.0f;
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
        .FromAny(When::On("Crouch"))
        .To("Move", When::Off("Crouch"))
        .State("Prone", clips::Crawl())
        .FromAny(When::On("Prone"))
        .To("Move", When::Off("Prone"))
        .OneShot("Jump", clips::Jump())
        .OneShot("Turn", clips::Sidestep(true), kDefaultFade)
        .While("HasRifle", UpperBody(Hold("Carry", stances::CarryingRifle())))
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

/// What shots meet on another player's copy: the body's capsule, and the head, which takes double.
void AddHitBoxes(Object& body, const Figure& figure)
{
    body.tag = std::string(tag::kOnlinePlayer);
    body.SetLayer(layer::kEnemyBody);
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

/// The face that pops up over a dancer and wobbles there: a holder that turns to the viewer, and in it the emoji
/// that grows and rocks.
void AddEmoji(MPPlayerController& controller, Object& body)
{
    Object& holder = body.AddChild("Emoji holder", {0, 3.6f, 0});
    Object& emoji = holder.AddChild("Emoji");
    Canvas& sign = AddSign(emoji, "Emoji sign", {}, {128, 128}, 1.4f);
    Icon(sign, "Emoji face", Fill(), "emoticon-happy", Color::Hex(0xFFD23F));
    emoji.SetActive(false);
    controller.emoji = emoji;
}

/// The police cap on a head, hidden until the player is police.
Ref<Object> AddPoliceGear(const Figure& figure)
{
    Object& gear = AttachMesh(*figure.head, "Police gear", wardrobe::MeshOf(Hat::Police));
    gear.SetActive(false);
    return gear;
}

/// The double that the selfie camera shows in the owner's place, holding the phone up.
void AddSelfieDouble(MPPlayerController& controller, Object& avatar, Object& eyes, AvatarIk& ik)
{
    Object& double_ = avatar.AddChild("Selfie body");
    Outfit outfit = AvatarOutfit();
    outfit.hair = Hair::Bald;
    Figure& figure = BuildFigure(double_, outfit);
    Strike(figure, stances::Selfie());
    AttachMesh(*figure.rightGrip, "Selfie phone", hand_props::Phone());
    ik.sHead = figure.hat;
    ik.sEyeWear = figure.glasses;
    ik.sMoustache = figure.moustache;
    double_.SetActive(false);
    controller.selfieZorp = double_;

    Object& phone = eyes.AddChild("Selfie camera", kSelfiePhone, Euler(0, 180, 0));
    Camera& camera = phone.Add<Camera>();
    camera.priority = 2;
    camera.fieldOfView = kSelfieFieldOfView;
    phone.SetActive(false);
    controller.selfieCam = camera;
    ik.selfieTarget = phone;
}

/// The body as it falls, dressed as the avatar is: off, and out of the avatar once it is made.
void AddFallingBody(MPPlayerController& controller, Object& avatar, const Figure& standing, AvatarIk& ik)
{
    Object& root = avatar.AddChild("Ragdoll");
    Outfit outfit = AvatarOutfit();
    outfit.hair = Hair::Bald;
    Figure& figure = BuildFigure(root, outfit);
    AddRagdoll(figure, layer::kPlayerRagdoll);
    root.Child(Figure::kBodyChild)->Add<SoundSource>();
    controller.myRagdoll = root;
    controller.bodies = standing.body->bones;
    controller.ragBodies = figure.body->bones;
    controller.ragRBs = figure.bodies;
    controller.PlayerRagdoll = root;
    controller.PlayerRoot = figure.bodies.front();
    ik.ragdollRend = figure;
    ik.rHead = figure.hat;
    ik.rEyeWear = figure.glasses;
    ik.rMoustache = figure.moustache;
    ik.rPopoStuff = AddPoliceGear(figure);
    root.SetActive(false);
}

Object& AddAvatarTemplate()
{
    Object& avatar = NewTemplate(NetPlayerManager::kAvatarTemplate);
    avatar.Add<NetView>();
    Object& eyes = BuildWalker(avatar);
    auto& camera = eyes.Add<Camera>();
    camera.priority = 1;
    auto& look = eyes.Add<Look>();
    auto& grabber = eyes.Add<Grabber>();
    grabber.grabDistance = 4;
    grabber.grabLayer = mask::kLooseThings;
    grabber.offersButtons = false;
    avatar.Add<NetTransform>();

    Object& body = avatar.AddChild("Body");
    Outfit outfit = AvatarOutfit();
    outfit.hair = Hair::Bald;
    Figure& figure = BuildFigure(body, outfit);
    Animate(figure, AvatarMachine());
    body.Add<SoundSource>();
    auto& capsule = body.Add<CapsuleCollider>(kBodyRadius, 1.88f, Vec3{0, 0.95f, 0});
    auto& ik = body.Add<AvatarIk>();
    ik.zorpTemplate = AvatarWardrobe();
    ik.headwear = figure.hat;
    ik.eyewear = figure.glasses;
    ik.moustaches = figure.moustache;
    ik.smr = figure;
    ik.leftHandPos = figure.leftGrip;
    ik.faceAnim = figure.Get<Animator>();
    ik.popoStuff = AddPoliceGear(figure);
    avatar.Add<SoundSource>();
    AddHitBoxes(body, figure);

    auto& controller = avatar.Add<MPPlayerController>();
    // The arms rig carries the rack as its first child, which sways as the player walks sideways.
    Object& arms = eyes.AddChild("Arms");
    MPShooter& shooter = AddMatchRack(arms);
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
    controller.lookCamera = eyes;
    controller.look = look;
    // Others' copies are shot through the body's capsule and its head, not the walker's capsule.
    controller.ownerOnly = {avatar.Get<FirstPersonController>(), avatar.Get<CharacterMover>(), look, camera, grabber};
    controller.othersObjects = {body};
    controller.avatar = body;
    controller.AvatarNeck = figure.head;
    controller.avik = ik;
    controller.bodyCapsule = capsule;
    AddAvatarGuns(controller, figure);
    AddFallingBody(controller, avatar, figure, ik);
    AddSelfieDouble(controller, avatar, eyes, ik);
    controller.fpsCam = camera;
    // The arms move in code; of the parameters set on their animator, only the pause's blur has a clip.
    controller.armsAnim = AddPauseBlur(eyes);
    controller.armRig = arms;
    controller.gb = grabber;
    controller.grabBody = eyes.AddChild("Hold point", kHoldPoint).Add<Body>();
    controller.grabBody->SetKinematic(true);
    controller.screams = sounds::Screams();
    controller.bonk = sounds::Bonk();
    controller.slap = sounds::Slap();
    controller.woosh = sounds::Woosh();
    Object& danceCam = body.AddChild("Dance camera");
    danceCam.Add<Camera>().priority = 2;
    danceCam.Add<DanceCam>();
    danceCam.SetActive(false);
    controller.danceCam = danceCam;
    AddNameTag(controller, avatar);
    AddEmoji(controller, body);
    AddSandboxGear(controller, figure);
    avatar.Add<VehicleDoorSensor>();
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
