#include "content/scenes/gameplay/selfie.h"

#include "content/animations/people_clips.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/people/hand_props.h"
#include "content/models/people/humanoid.h"
#include "content/models/people/wardrobe.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/face/mic_input.h"
#include "game/player/face/zorp_template.h"
#include "game/player/phone/izorp.h"
#include "game/player/selfie/selfie.h"
#include "game/player/weapons/shooter.h"

namespace vex {
namespace {

using wardrobe::MeshOf;

/// In the first-person camera's frame: the phone at arm's length, a little low and to the right.
constexpr Vec3 kPhoneHeld{0.3f, -0.1f, 1.3f};
constexpr float kSelfieFieldOfView = 60.0f;
constexpr float kMicMargin = 24.0f;
/// Where the hand is held, in the frame of the camera that it holds.
constexpr Vec3 kReach{-0.5f, -0.45f, 0.0f};

TexturePtr ItemPicture(const MeshPtr& mesh, const MaterialPtr& suit)
{
    const PictureSetup setup{.width = 96, .height = 96, .rotation = Euler(8, 200, 0), .fill = 0.85f};
    return MakePicture(setup, {Model{.mesh = mesh, .material = suit}});
}

/// A thing to wear on the head, in the wearer's colours, with its picture for the shop. It stays hidden until it is
/// picked. Each list starts with a bare head.
Ref<Object> AddItem(Object& list, const MeshPtr& mesh, const Figure& figure)
{
    Object& item = list.AddChild(fmt::format("{} {}", list.name, list.Children().size()));
    KestleItem& tag = item.Add<KestleItem>();
    if (mesh) {
        ShowMesh(item, mesh, figure.body->material).castsShadow = false;
        tag.uiSprite.texture = ItemPicture(mesh, figure.body->material);
    } else {
        tag.uiSprite.icon = "close";
    }
    item.SetActive(false);
    return item;
}

template <class Item>
std::vector<Ref<Object>> AddItems(Object& list, std::initializer_list<Item> items, const Figure& figure)
{
    std::vector<Ref<Object>> added;
    for (const Item item : items)
        added.push_back(AddItem(list, MeshOf(item), figure));
    return added;
}

/// What the two characters and, one day, everyone's avatars can wear. Each list is the mount where its items are worn.
void AddCatalogue(Selfie& poser, const Figure& figure, const PlayerController& player)
{
    auto& catalogue = poser.Owner().Add<ZorpTemplate>();
    catalogue.HeadWears = figure.hat;
    catalogue.Glasses = figure.glasses;
    catalogue.Moustaches = figure.moustache;
    catalogue.Beards = figure.beard;
    catalogue.skins = {player.jackTex, player.mikeTex};
    catalogue.clothes = outfits::CitizenSuits();

    // Each character's own hair comes first, by character.
    poser.headwear = AddItems(*figure.hat, {outfits::Jack().hair, outfits::Varora().hair}, figure);
    AddItems(*figure.hat,
             {Hat::Cap, Hat::Party, Hat::Beanie, Hat::TopHat, Hat::Cowboy, Hat::Crown, Hat::Viking, Hat::Wizard,
              Hat::Headphones, Hat::BunnyEars},
             figure);
    poser.eyewear = AddItems(
        *figure.glasses, {Eyewear::None, Eyewear::Round, Eyewear::Shades, Eyewear::Aviators, Eyewear::Stars}, figure);
    poser.moustache = AddItems(*figure.moustache,
                               {Moustache::None, Moustache::Chevron, Moustache::Handlebar, Moustache::Pencil,
                                Moustache::Walrus, Moustache::Horseshoe},
                               figure);
    poser.beard =
        AddItems(*figure.beard, {Beard::None, Beard::Goatee, Beard::Full, Beard::Chinstrap, Beard::Wizard}, figure);
    Object& costume = AttachMesh(*figure.body->bones[wardrobe::BoneOf(Gear::Scarf)], "Scarf", MeshOf(Gear::Scarf));
    costume.Get<MeshRenderer>()->material = figure.body->material;
    poser.costumes = {ui::Hidden(costume)};
    for (const auto* variants : {&poser.headwear, &poser.moustache, &poser.beard, &poser.eyewear})
        variants->front()->SetActive(true);
}

/// The talking face: shut mouths to pick from, then three ever wider.
void AddFace(Object& body, const Figure& figure)
{
    Object& head = *figure.head;
    const Vec3 mouthAt = figure.mouth->Owner().LocalPosition();
    figure.mouth->Owner().SetActive(false);

    auto& face = body.Add<MicInput>();
    Object& shut = head.AddChild("Shut mouth", mouthAt);
    for (const Mouth mouth : {Mouth::Smile, Mouth::Smirk, Mouth::Flat, Mouth::Grin})
        ShowMesh(shut.AddChild("Shut"), MeshOf(mouth)).castsShadow = false;
    face.mouthSprites[0] = shut;
    for (const Mouth mouth : {Mouth::Ajar, Mouth::Open, Mouth::Wide}) {
        const int shape = static_cast<int>(mouth) - static_cast<int>(Mouth::Ajar) + 1;
        Object& open = AttachMesh(head, fmt::format("Mouth {}", shape), MeshOf(mouth), mouthAt);
        open.Get<MeshRenderer>()->castsShadow = false;
        face.mouthSprites[shape] = ui::Hidden(open);
    }
    face.Eyes = {figure.eyes[0]->Owner(), figure.eyes[1]->Owner()};
    face.eyebrows = figure.eyebrows;
    face.eyebrowsRest = figure.eyebrows->LocalPosition();
    face.beard = figure.beard;
    face.moustache = figure.moustache;
}

/// Two buttons on one key: the one shown switches the microphone, and hands over to the other.
void AddMicrophoneButtons(MicInput& face, Object& selfieHud)
{
    using namespace ui;
    Widget& place = Add(selfieHud, "Microphone", At(side::kBottomLeft, {kMicMargin, kMicMargin}, {64, 64}));
    Button& start =
        PushButton(place, "Microphone on", Sized(64, 64), {.icon = "microphone", .color = kGreen, .key = Key::N});
    Button& stop =
        PushButton(place, "Microphone off", Sized(64, 64), {.icon = "microphone-off", .color = kRed, .key = Key::N});
    Hidden(stop);
    const Ref<Object> on = start.Owner();
    const Ref<Object> off = stop.Owner();
    const Ref<MicInput> mic = face;
    start.onClick = [mic, on, off] {
        mic->StartMic();
        on->SetActive(false);
        off->SetActive(true);
    };
    stop.onClick = [mic, on, off] {
        mic->StopMicrophone();
        off->SetActive(false);
        on->SetActive(true);
    };
}

Selfie& AddPoser(PlayerController& player, Object& phone)
{
    Object& body = player.Owner().AddChild("Selfie body");
    Outfit bare = outfits::Jack();
    bare.hair = Hair::Bald;
    Figure& figure = BuildFigure(body, bare);
    // Whatever wears the suit follows the character that is being played.
    figure.body->material = player.playerMat;
    // The joystick walks it backwards as well as forwards.
    Animate(figure, StateMachineBuilder()
                        .Blend("Pose", "walk", {{-1, clips::Walk()}, {0, clips::Idle()}, {1, clips::Walk()}})
                        .Build());
    AttachMesh(*figure.rightGrip, "Selfie phone", hand_props::Phone());

    auto& poser = body.Add<Selfie>();
    poser.rightArm = figure.body->bones[skeleton::RightArm];
    poser.head = figure.head;
    // Reaching for the lower corner of the picture keeps the hand out of the way of the face.
    poser.handTarget = phone.AddChild("Hand target", kReach);
    poser.headTargetCam = phone;
    AddCatalogue(poser, figure, player);
    AddFace(body, figure);
    body.SetActive(false);
    return poser;
}

} // namespace

void AddSelfie(CityContext& city, UIManager& hud)
{
    PlayerController& player = *city.hub.player;
    Object& eyes = city.hub.shooter->Owner();
    Object& phone = eyes.AddChild("Selfie camera", kPhoneHeld, Euler(0, 180, 0));
    Camera& camera = AddCityCamera(phone);
    camera.priority = 1;
    camera.fieldOfView = kSelfieFieldOfView;
    phone.Add<DepthOfField>().SetEnabled(false);
    phone.SetActive(false);

    Selfie& poser = AddPoser(player, phone);
    poser.dof = phone.Get<DepthOfField>();
    player.selfieZorp = poser.Owner();
    player.selfieCam = camera;
    IZorp& zorp = *hud.Owner().GetInChildren<IZorp>(Inactive::Include);
    zorp.selfieApp = poser;
    AddMicrophoneButtons(*poser.Get<MicInput>(), *hud.selfieUi);
}

} // namespace vex
