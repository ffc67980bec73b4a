#include "content/scenes/gameplay/selfie.h"

#include "content/animations/people_clips.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/people/hand_props.h"
#include "content/models/people/humanoid.h"
#include "content/models/people/wardrobe.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/templates/accessories.h"
#include "engine/animation/animator.h"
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

/// Everything it can wear is in the catalogue; the selfie shows a few of them at a time.
void AddWardrobe(Selfie& poser, const Figure& figure, const PlayerController& player)
{
    ZorpTemplate& catalogue = AddAccessoryCatalogue(figure);
    catalogue.skins = {player.jackTex, player.mikeTex};
    const auto items = [](const Ref<Object>& mount) {
        std::vector<Ref<Object>> listed;
        for (Object* item : mount->Children())
            listed.emplace_back(*item);
        return listed;
    };
    poser.headwear = items(catalogue.HeadWears);
    poser.eyewear = items(catalogue.Glasses);
    poser.moustache = items(catalogue.Moustaches);
    poser.beard = items(catalogue.Beards);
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
    AddWardrobe(poser, figure, player);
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
