/*
 * Builds the short scenes that interrupt play and hands them to the hub. A full scene casts its
 * figures with timed poses, then writes a script that moves the camera's eye and focus and shows
 * or hides props by name. The script goes through SetStage, which gives back the canvas for
 * anything more on the screen, and last to Direct, once its remaining tracks are in. Poses,
 * script, subtitles and sounds run on separate lists of times that have to agree. The arrest in a
 * vehicle has no cast, only an overlay with its own animator.
 */
#include "content/scenes/gameplay/interludes.h"

#include "content/animations/people_clips.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/hand_props.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/stage_kit.h"
#include "engine/animation/animator.h"
#include "engine/render/blob_shadow.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/world/police/staging.h"

namespace vex {
namespace {

using namespace stage;

/// Slams "BUSTED!" onto the screen at `time`.
void AddStamp(Canvas& screen, Clip& script, float time)
{
    // The tracks below find the widget by this name, so the two must match.
    ui::Text(screen, "Stamp", ui::Around(side::kTop, {0, -150}, {700, 140}), "BUSTED!", 120, ui::kRed);
    // Hidden until its time, then it shrinks past its final size and settles. With a time of 0.6
    // it appears at triple size, is down to 0.9 at 0.72 and rests at 1.0 from 0.8.
    script.Show("Stamp", {{0, false}, {time, true}})
        .Scale("Stamp", {{time, 3.0f}, {time + 0.12f, 0.9f}, {time + 0.2f, 1.0f}})
        .Turn("Stamp", {{0, {0, 0, 5}}});
}

Object& BuildArrestScene()
{
    constexpr float kEnd = GameManager::kArrestSceneSeconds;
    Object& root = NewObject("Arrest scene");
    // The drop is applied to this child, so the root itself stays where it was made. The cast and
    // camera work in the child's space, while Direct is given the root.
    Object& scene = root.AddChild("Stage", kUp * GameManager::kArrestSceneDrop);

    // A stance's setters leave a const stance as it is and give back a changed one, so one base
    // pose can serve several keys below.
    const Stance caught = stances::HandsUp().Frown(-1).Mouth(0.7f);
    const Stance cuffed = Stance().Arms({-28, -4, 40}).Chest(12).Head(22).Frown(-1);
    CastLead(scene,
             Posed(Clip::Once("Give up", kEnd), {{0, stances::Standing()},
                                                 {0.5f, caught},
                                                 {1.8f, caught.Head(0, -45)},
                                                 {3.0f, caught.Head(0, 45)},
                                                 {4.6f, caught},
                                                 {5.2f, cuffed},
                                                 {7.5f, cuffed.Head(20, 18)},
                                                 {8.3f, cuffed.Head(20, -18)},
                                                 {9.1f, cuffed}}),
             Eyes::Open);

    const Stance aiming = stances::AimingPistol().Frown(1);
    // Aiming is keyed twice so that the pistol stays up until 5.2, the moment the lead's hands are
    // cuffed. With the first key alone the guard would sink slowly out of his aim from the start.
    const Clip covering =
        Posed(Clip::Once("Cover", kEnd), {{0, aiming}, {5.2f, aiming}, {6.0f, stances::HandsOnHips().Head(-10)}});
    Figure& guard = Cast(scene.AddChild("Guard", {-1.7f, 0, -0.7f}, Euler(0, 62, 0)), outfits::Officer(), covering);
    AttachMesh(*guard.rightGrip, "Pistol", hand_props::Pistol());
    Outfit sergeant = outfits::Officer();
    // Changes this local outfit only; the guard keeps the plain uniform.
    sergeant.build = Build::Stout;
    sergeant.moustache = Moustache::Walrus;
    Cast(scene.AddChild("Sergeant", {1.4f, 0, -0.8f}, Euler(0, -42, 0)), sergeant, clips::Rant());

    // The camera starts close to the lead's face, has pulled back by 1.2 to show both officers,
    // and rises from 6.0 until the end. The cast's last pose is at 9.1, so the scene's length must
    // stay above that.
    Clip script = Clip::Once("Arrest", kEnd)
                      .Move("Eye", {{0, {0.3f, 1.6f, 2.0f}},
                                    {1.2f, {-0.8f, 1.7f, 4.2f}},
                                    {6.0f, {1.4f, 1.5f, 4.2f}},
                                    {kEnd, {2.2f, 4.2f, 5.5f}}})
                      .Move("Focus", {{0, {0, 1.7f, 0}}, {1.2f, {0, 1.4f, 0}}});
    Canvas& screen = SetStage(scene, script,
                              {{0, "", false},
                               {1.6f, "Hands where I can see them!"},
                               {4.6f, "You have the right to remain silly."},
                               {7.8f, "Come along. We have a lovely room for you."}});
    // Needs the canvas from SetStage, and must add its tracks before the script goes to Direct.
    AddStamp(screen, script, 0.6f);
    return Direct(root, script);
}

Object& BuildVehicleArrestOverlay()
{
    Object& root = NewObject("Arrest overlay");
    Canvas& screen = AddLetterbox(root);
    // Both washes are inset by the height of the bars, so they tint the picture and leave the
    // letterbox black.
    ui::Shape(screen, "Red wash", ui::Fill(0, kBarHeight, 0, kBarHeight), ui::kRed.WithAlpha(0.16f));
    ui::Shape(screen, "Blue wash", ui::Fill(0, kBarHeight, 0, kBarHeight), ui::kBlue.WithAlpha(0.16f));
    ui::Text(screen, "Subtitle", ui::At(side::kBottom, {0, 14}, {1100, 44}), "Step out of the vehicle, please.", 30);
    Clip entrance = Clip::Once("Entrance", 1.0f);
    AddStamp(screen, entrance, 0.1f);
    // These run in the slow motion of the arrest.
    const Clip beacons = Clip::Loop("Beacons", 0.5f)
                             .Show("Red wash", {{0, true}, {0.25f, false}})
                             .Show("Blue wash", {{0, false}, {0.25f, true}});
    // Two layers, so that the beacons go on looping while the entrance plays once. The entrance
    // must already hold the stamp's tracks here.
    root.Add<Animator>(StateMachineBuilder().State(entrance).Layer().State(beacons).Build());
    // Stays hidden until something activates it.
    root.SetActive(false);
    return root;
}

MeshPtr HeightChartMesh()
{
    constexpr std::array kHeights{"WEE", "SMALL", "FINE", "TALL", "SHOW-OFF"};
    MeshBuilder m;
    m.Paint(palette::kSnow).Box({0, 1.6f, 0}, {4.4f, 3.2f, 0.06f}).Paint(palette::kNavy);
    for (std::size_t i = 0; i < kHeights.size(); ++i) {
        // The lines come at 0.8, 1.2, 1.6, 2.0 and 2.4 on a board 3.2 high, each with its word
        // just above it on both sides, clear of whoever stands in the middle.
        const float y = 0.8f + 0.4f * static_cast<float>(i);
        m.Panel({0, y, 0.04f}, {4.4f, 0.025f});
        for (const float x : {-1.2f, 1.2f})
            m.Text(kHeights[i], {x, y + 0.11f, 0.04f}, 0.13f);
    }
    return m.Build();
}

MeshPtr PlacardMesh()
{
    MeshBuilder m;
    m.Paint(palette::kInk).Box({}, {0.8f, 0.36f, 0.04f});
    m.Paint(palette::kSnow).Text("VEXMOOR JAIL", {0, 0.09f, 0.03f}, 0.07f, 0.7f);
    // Narrow enough for the hands that hold the board to leave it readable.
    return m.Text("VERY SORRY", {0, -0.06f, 0.03f}, 0.1f, 0.56f).Build();
}

/// Three shots: the photograph, the bunk, and the way out. The origin is the cell's door, and +Z leads outside.
Object& BuildJailScene()
{
    constexpr float kBunkShot = 5.0f;
    constexpr float kDoorShot = 10.0f;
    constexpr float kEnd = GameManager::kJailSceneSeconds;
    constexpr Vec3 kChart{0.5f, 0, -9.4f};
    // All these positions are relative to the door. The mark works out at (0.5, 0, -8.8), a little
    // in front of the chart.
    constexpr Vec3 kMark = kChart + kForward * 0.6f;
    constexpr Vec3 kBunk{8.0f, 0.72f, -8.2f};
    constexpr Vec3 kOutside{0, 0, 2.4f};
    const Spot door = SpotOf(Place::JailDoor);
    Object& scene = NewObject("Jail scene", door.position, door.Rotation());
    AttachMesh(scene, "Height chart", HeightChartMesh(), kChart);

    const Stance posing = Stance().Arms({25, 6, 70}).Frown(-1);
    const Stance moping = stances::Sitting().Chest(18).Head(18).Frown(-1);
    const Stance rejoicing = stances::HandsUp().Head(-12).Mouth(1);
    // Where the shot changes, the old pose is keyed again kCut before the new one. Without that
    // key the figure would spend the whole shot blending into the next: from 2.7 on, the turned
    // head would slide toward the bunk's sitting pose.
    Object& lead = CastLead(scene,
                            Posed(Clip::Once("Do time", kEnd), {{0, posing},
                                                                {2.2f, posing},
                                                                {2.7f, posing.Head(0, 75)},
                                                                {kBunkShot - kCut, posing.Head(0, 75)},
                                                                {kBunkShot, moping},
                                                                {7.0f, moping.Head(-25, 25).Chest(0)},
                                                                {kDoorShot - kCut, moping},
                                                                {kDoorShot, stances::Standing()},
                                                                {11.2f, stances::Standing().Head(0, -40)},
                                                                {12.0f, rejoicing},
                                                                {12.3f, rejoicing.Shift(0, 0.4f)},
                                                                {12.6f, rejoicing}}),
                            Eyes::Open);
    // The script moves the lead by offsets from this mark, which is why its first key is zero and
    // the later ones subtract kMark. The bunk, for example, is an offset of (7.5, 0.72, 0.6).
    lead.SetLocalPosition(kMark);
    // A child of the scene and not of the lead, so it would hang in the air by the chart when the
    // lead moves on. The script hides it at that cut.
    AttachMesh(scene, "Placard", PlacardMesh(), kMark + Vec3{0, 1.2f, 0.45f});
    Cast(scene.AddChild("Warder", {2.0f, 0, 1.2f}, Euler(0, -35, 0)), outfits::Officer(), clips::Talk());

    // The lead and the focus use stepped keys, which hold and then jump, so they need no key
    // before a cut. The eye drifts within each shot, from 2.3 to 2.0 in front of the mark in the
    // first, and so needs the kCut keys to jump between shots.
    Clip script =
        Clip::Once("Jail", kEnd)
            .Move("Lead", {{0, {}}, {kBunkShot, kBunk - kMark}, {kDoorShot, kOutside - kMark}}, Ease::Step)
            .Show("Placard", {{0, true}, {kBunkShot, false}})
            .Move(
                "Focus",
                {{0, kMark + kUp * 1.6f}, {kBunkShot, kBunk + kUp * 0.5f}, {kDoorShot, kOutside + Vec3{0.6f, 1.5f, 0}}},
                Ease::Step)
            .Move("Eye",
                  {{0, kMark + Vec3{0, 1.6f, 2.3f}},
                   {kBunkShot - kCut, kMark + Vec3{0, 1.6f, 2.0f}},
                   {kBunkShot, kBunk + Vec3{-1.0f, 0.7f, 2.6f}},
                   {kDoorShot - kCut, kBunk + Vec3{-2.2f, 1.2f, 4.2f}},
                   {kDoorShot, kOutside + Vec3{0.4f, 1.7f, 3.3f}},
                   {kEnd, kOutside + Vec3{-1.4f, 2.4f, 5.0f}}},
                  Ease::Linear);
    Canvas& screen = SetStage(scene, script,
                              {{0, "Say cheese."},
                               {2.2f, "Now your good side."},
                               {kBunkShot, "Five long seconds later...", false},
                               {kDoorShot, "Off you go. That will be three percent, please."}});
    ui::Shape(screen, "Flash", ui::Fill(), kWhite);
    // Two flashes of 0.08 seconds. The first catches the lead from the front, the second after the
    // head has turned at 2.7. The shutter's times below must match these.
    script.Show("Flash", {{0, false}, {1.6f, true}, {1.68f, false}, {4.0f, true}, {4.08f, false}});
    // The lambda looks up the audio manager when the event fires, so none has to exist while the
    // scene is being built.
    for (const float time : {1.6f, 4.0f})
        script.Event(time, [](Object&) { AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->shutter); });
    return Direct(scene, script);
}

/// Letters that drift up from a sleeper.
void AddSnores(Object& scene, Vec3 mouth)
{
    constexpr float kRise = 2.4f;
    constexpr int kLetters = 3;
    MeshBuilder m;
    m.Paint(palette::kNavy, Finish::Unlit).Text("Z", {}, 0.3f);
    const MeshPtr letter = m.Build();
    // The letters rise from here, as the steps below are measured from the mouth.
    Object& snores = scene.AddChild("Snores", mouth);
    Clip drift = Clip::Loop("Drift", kRise);
    for (int i = 0; i < kLetters; ++i) {
        // Each takes over where the one before it ends.
        const std::string name = "Letter " + std::to_string(i);
        // A letter climbs one step in each loop: the first goes from (0, 0, 0) to (-0.25, 0.35,
        // 0), and the next goes on from there.
        const auto at = [](int step) { return Vec3{-0.25f, 0.35f, 0} * static_cast<float>(step); };
        // The sizes run 0, 0.6, 1.2 and back to 0. As each letter ends at the size and place where
        // the next begins, the jump back at the end of the loop goes unseen, and three letters
        // pass for an endless stream.
        const auto size = [](int step) { return step == kLetters ? 0.0f : 0.6f * static_cast<float>(step); };
        AttachMesh(snores, name, letter);
        drift.Move(name, {{0, at(i)}, {kRise, at(i + 1)}}, Ease::Linear)
            .Scale(name, {{0, size(i)}, {kRise, size(i + 1)}}, Ease::Linear);
    }
    snores.Add<Animator>(Playing(drift));
}

/// The origin is the middle of a bed whose pillow lies toward -Z.
Object& BuildSleepScene()
{
    constexpr float kDark = GameManager::kFallingAsleepSeconds;
    // Waking is timed from the dark, and its last pose falls at kDark + 8.5, so kWakingSeconds
    // must be longer than 8.5. The poses before the dark have fixed times up to 4.0, which kDark
    // must exceed.
    constexpr float kWakes = kDark + 4.5f;
    constexpr float kEnd = kDark + GameManager::kWakingSeconds;
    Object& scene = NewObject("Sleep scene");

    const Stance asleep = stances::Lying();
    const Stance sitting = Stance().HipsAt(0.2f).Legs({88, 8});
    const Stance yawning = sitting.Arms({160, 35, 20}).Head(-20).Mouth(1);
    CastLead(scene,
             Posed(Clip::Once("Sleep", kEnd), {{0, sitting},
                                               {0.9f, yawning},
                                               {1.5f, yawning},
                                               {2.4f, asleep},
                                               {4.0f, asleep.Mouth(0.8f)},
                                               {kDark, asleep},
                                               {kDark + 2, asleep.Head(14, 35).Mouth(0.8f)},
                                               {kWakes, asleep},
                                               {kWakes + 1, sitting},
                                               {kWakes + 2, yawning},
                                               {kWakes + 3, yawning.Chest(0, 0, 14)},
                                               {kWakes + 4, sitting.Head(0, 25)}}),
             Eyes::Sleepy)
        .SetLocalPosition({0, 0.55f, -0.1f});
    AddSnores(scene, {-0.2f, 1.3f, -0.9f});

    // The snores begin shortly after the lead is lying down at 2.4, and stop as the lead starts to
    // sit up.
    Clip script = Clip::Once("Nap", kEnd)
                      .Show("Snores", {{0, false}, {2.6f, true}, {kWakes, false}})
                      .Move("Focus", {{0, {0, 1.2f, -0.4f}}})
                      .Move("Eye", {{0, {1.2f, 1.9f, 3.0f}}, {kDark, {0.6f, 2.6f, 1.6f}}, {kEnd, {-0.9f, 1.8f, 3.0f}}});
    Canvas& screen = SetStage(scene, script, {{0, "Just five minutes...", false}, {kDark, "Six hours later.", false}});
    ui::Shape(screen, "Darkness", ui::Fill(0, kBarHeight, 0, kBarHeight), kBlack);
    // Black from 0.1 before kDark until 0.6 after it, which covers the change of subtitle from
    // dozing off to six hours later.
    script.Drive<&Widget::alpha>(
        "Darkness", {{kDark - 1.2f, 0.0f}, {kDark - 0.1f, 1.0f}, {kDark + 0.6f, 1.0f}, {kDark + 1.8f, 0.0f}});
    return Direct(scene, script);
}

} // namespace

void AddInterludes(CityContext& city)
{
    GameManager& hub = city.hub;
    hub.bustedScene1 = BuildArrestScene();
    hub.InCarBCanvas = BuildVehicleArrestOverlay();
    hub.bustedScene2 = BuildJailScene();
    // An empty object that marks a position; the spot's rotation is not passed on.
    hub.playerBustedPos = NewObject("Release point", SpotOf(Place::JailRelease).position);
    hub.sleepScene = BuildSleepScene();
}

} // namespace vex
