/*
 * Builds the intro, the jailbreak and the finale, each as one scene object placed and turned by a
 * spot of the city, so that positions inside it are local to that spot. The figures act out clips
 * of their own, while a single script moves the camera's marks and moves or shows other children
 * by name. The acting clips are as long as their script, which keeps gestures, shots and subtitles
 * on one clock. SetStage, AddTitle and AddFlashes still add to the script, so each builder calls
 * Direct last.
 */
#include "content/scenes/gameplay/story_scenes.h"

#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/hand_props.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/stage_kit.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/core/audio/audio_manager.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

using namespace palette;
using namespace stage;

// The jailbreak and the finale share this length, taken from MissionControl so that it is set in
// one place. The intro has a length of its own.
constexpr float kSceneEnd = MissionControl::kSceneSeconds;

Object& NewScene(std::string name, const Spot& spot)
{
    return NewObject(std::move(name), spot.position, spot.Rotation());
}

/// Who moves across a shot does so in the script, by name, while their own clip acts.
Figure& CastAt(Object& scene, std::string name, Vec3 position, float yaw, const Outfit& outfit, const Clip& acting)
{
    return Cast(scene.AddChild(std::move(name), position, Euler(0, yaw, 0)), outfit, acting);
}

// Holds one stance, walks on the spot and ends in another; the way across the shot has to come
// from the script's keys for the same seconds. Steps last half a second with their widest point in
// the middle. From 16 to 17.5 that gives step keys at 16.25, 16.75 and 17.25, then the final
// stance at 17.5.
Clip Walking(std::string name, float seconds, const Stance& before, float from, float to, const Stance& after)
{
    // Two equal keys keep the stance still until the walk starts. With only the first, the body
    // would drift towards the first step from the beginning of the clip.
    std::vector<TimedStance> keys{{0, before}, {from, before}};
    const Stance left = stances::Standing().Legs({30, 2, 10}, {-20, 2, 30}).Arms({-25, 8, 10}, {25, 8, 10});
    // The time between the two ends should be a whole number of half seconds, otherwise the last
    // step's key can fall after the closing one. Counting the half seconds since the start picks
    // the foot: even steps use the stance as it is, odd ones its mirror image.
    for (float t = from; t < to; t += 0.5f)
        keys.push_back({t + 0.25f, (static_cast<int>((t - from) * 2) % 2 == 0) ? left : left.Mirrored()});
    keys.push_back({to, after});
    return Posed(Clip::Once(std::move(name), seconds), keys);
}

/// A white flash over the whole screen, and a bang, at each time.
void AddFlashes(Canvas& screen, Clip& script, std::initializer_list<float> times)
{
    ui::Shape(screen, "Flash", ui::Fill(), kWhite);
    // One white shape serves all the flashes, so their keys are collected in one list that starts
    // hidden. For a flash at 15 it is shown at 15 and hidden again at 15.1. The times have to rise
    // and lie more than 0.1 apart for the keys to stay in order.
    Keyframes keys{{0, false}};
    for (const float time : times) {
        keys.push_back({time, true});
        keys.push_back({time + 0.1f, false});
        // The audio manager and its sound are looked up when the event fires, not while the scene
        // is being built.
        script.Event(time,
                     [](Object&) { AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->grenadeSound); });
    }
    script.Show("Flash", keys);
}

/// Big coloured letters for a title card.
void AddTitle(Canvas& screen, Clip& script, const std::string& text, float from, float to)
{
    ui::Text(screen, "Title", ui::Centered({0, 60}, {1100, 140}), text, 96, ui::kYellow);
    // The title pops up: it grows from 0.6 past its full size and settles within 0.45 seconds.
    // With a start at 1 the peak is at 1.3 and the rest at 1.45. It should therefore stay up for
    // longer than that.
    script.Show("Title", {{0, false}, {from, true}, {to, false}})
        .Scale("Title", {{from, 0.6f}, {from + 0.3f, 1.05f}, {from + 0.45f, 1.0f}});
}

} // namespace

// The giver in the yard and the Vezid of all three scenes are dressed from here, so he looks the
// same wherever he appears.
Outfit VezidsOutfit()
{
    return {.skin = Color::Hex(0xE8B58E),
            .shirt = kBlue,
            .trousers = kBlue,
            .shoes = kSnow,
            .trim = kSnow,
            .top = Top::Stripes,
            .build = Build::Slim,
            .mouth = Mouth::Grin,
            .hair = Hair::Short,
            .hat = Hat::Cap,
            .moustache = Moustache::Chevron};
}

Stance VezidSquatting()
{
    // The head is tilted back by 18 degrees, which nearly undoes the chest's lean of 20, so he
    // looks ahead and not at the ground. His talking gestures and the intro both start from this
    // stance.
    return Stance().Legs({95, 14, 140}).Chest(20).Head(-18).Arms({40, 18, 50});
}

/// In Vezid's yard, whose spot faces the street. He squats at the origin; the lead stands before him.
Object& BuildIntroScene()
{
    // The last acting keys and the last subtitle fall on this moment. From here to the end only
    // the camera moves, drawing away while the player is asked to carry on, so the intro's full
    // length has to be greater than this.
    constexpr float kHoldFrom = 34.0f;
    constexpr float kEnd = MissionControl::kIntroSeconds;
    Object& scene = NewScene("Intro scene", SpotOf(Place::StoryGiver));
    const Stance squat = VezidSquatting();
    const Stance beckon = squat.RightArm({80, 5, 110}).Mouth(0.8f);
    const Stance proud = stances::Standing().Arms({30, 70, 40}).Chest(-8).Head(-10).Mouth(0.9f);
    // The keys follow the subtitles. He beckons from 6 to 8, bending and stretching the arm once,
    // while he calls out; he names himself at 10 and stands proudly by 11; he is down again at 16,
    // when the talk turns to the lead.
    CastAt(scene, "Vezid", {}, 0, VezidsOutfit(),
           Posed(Clip::Once("Vezid holds court", kEnd), {{0, squat},
                                                         {6.0f, beckon},
                                                         {7.0f, beckon.RightArm({80, 5, 40})},
                                                         {8.0f, beckon},
                                                         {10.0f, squat},
                                                         {11.0f, proud},
                                                         {15.0f, proud.Head(0, 20)},
                                                         {16.0f, squat.Arms({20, 30, 60}).Mouth(0.5f)},
                                                         {22.0f, squat.RightArm({120, 10, 40}).Mouth(0.8f)},
                                                         {27.0f, squat},
                                                         {28.0f, squat.Head(-10, 0, 15).Mouth(1)},
                                                         {kHoldFrom, squat}}));
    const Stance doubtful = stances::Standing().Head(8, 0, 14).Arms({20, 30, 80}).Frown(-0.4f);
    Object& lead = CastLead(scene,
                            Posed(Clip::Once("Meet Vezid", kEnd), {{0, stances::Standing()},
                                                                   {8.0f, stances::Standing().Head(0, -20)},
                                                                   {12.0f, doubtful},
                                                                   {17.0f, doubtful.Head(8, 0, -14)},
                                                                   {20.0f, stances::HandsOnHips()},
                                                                   {26.0f, stances::HandsOnHips().Head(-10)},
                                                                   {30.0f, stances::ArmsFolded()},
                                                                   {kHoldFrom, stances::ArmsFolded().Mouth(0.3f)}}),
                            Eyes::Open);
    // The lead stands 3.2 units before Vezid and is turned round to face him. The script's focus
    // from 16 to 22 is at this same distance, at the height of the head, so moving the lead means
    // moving that mark.
    lead.SetLocalPose({0, 0, 3.2f}, Euler(0, 180, 0));

    // The eye glides between its keys, so a cut needs two of them close together: it drifts until
    // 5.99 and is at the next view at 6. Without the earlier key it would sail across from one
    // shot to the next. The focus steps instead, holding each mark until the next key. The shots
    // change at 6, 16 and 22, each together with a subtitle.
    Clip script = Clip::Once("Intro", kEnd)
                      .Move("Eye",
                            {{0, {-6, 40, 40}},
                             {6.0f - kCut, {2, 3, 8}},
                             {6.0f, {1.6f, 1.7f, 6.2f}},
                             {16.0f - kCut, {1.4f, 1.6f, 5.5f}},
                             {16.0f, {-1.0f, 1.5f, 1.2f}},
                             {22.0f - kCut, {-1.2f, 1.5f, 1.4f}},
                             {22.0f, {3.6f, 1.4f, 1.6f}},
                             {kHoldFrom, {4.2f, 1.8f, 2.4f}},
                             {kEnd, {7, 5, 9}}},
                            Ease::Linear)
                      .Move("Focus",
                            {{0, {0, 1, 0}},
                             {16.0f - kCut, {0, 0.9f, 0}},
                             {16.0f, {0, 1.65f, 3.2f}},
                             {22.0f - kCut, {0, 1.65f, 3.2f}},
                             {22.0f, {0, 1.1f, 1.6f}}},
                            Ease::Step);
    // SetStage makes the "Eye" and "Focus" objects that the script already names, and adds the
    // subtitle events to it. The first and last lines are narration and have no voice.
    Canvas& screen = SetStage(scene, script,
                              {{0, "The east edge of Vexmoor. A Tuesday, probably.", false},
                               {6.0f, "Psst! You. Yes, you, with the face."},
                               {10.0f, "I am Vezid. I know everybody in Vexmoor, and everybody owes me money."},
                               {16.0f, "You look like somebody who needs a job. And a better haircut."},
                               {22.0f, "Do me some little favours, and I make you famous. Or at least not arrested."},
                               {28.0f, "Come and talk to me in my yard. I will be squatting. I am always squatting."},
                               {kHoldFrom, "Press Return to carry on.", false}});
    // The title is gone at 5.5, half a second before the first cut and Vezid's first words.
    AddTitle(screen, script, "VEXMOOR", 1.0f, 5.5f);
    return Direct(scene, script);
}

/// At the cell door, whose spot faces out of the cell. The cast stand outside; Varora waits within.
Object& BuildJailbreakScene()
{
    // The door, the smoke, the flash, the bang and the reactions are all tied to this moment.
    // Varora's walk is not: it starts at a fixed 16, so a later blast would have her walk into a
    // closed door.
    constexpr float kBlast = 15.0f;
    // The alarm's time belongs to MissionControl. It has to stay between 21 and 28, because the
    // lead's keys and the subtitles on either side of it are fixed numbers and need to stay in
    // order.
    constexpr float kAlarm = MissionControl::kAlarmAfter;
    Object& scene = NewScene("Jailbreak scene", SpotOf(Place::JailDoor));

    MeshBuilder bars;
    // Six bars 0.36 apart, from -0.9 to 0.9. The scene has a door of its own at the same spot and
    // offset as the real one, so blowing it away changes nothing in the city.
    for (int i = 0; i < 6; ++i)
        bars.Paint(kCharcoal).Rod({-0.9f + 0.36f * static_cast<float>(i), 0, 0},
                                  {-0.9f + 0.36f * static_cast<float>(i), 3, 0}, 0.04f);
    bars.Paint(kSteel).Box({0, 1.5f, 0}, {2.2f, 0.1f, 0.08f});
    AttachMesh(scene, "Door", bars.Build(), {0, 0, -0.2f});
    Object& smoke = scene.AddChild("Smoke", {0, 1, 0.4f});
    effects::AddDust(smoke);
    // The dust starts switched off, and the script turns it on at the blast for four seconds.
    smoke.SetActive(false);

    const Stance crouch = stances::Crouching().Arms({70, 10, 60});
    const Stance gleeful = stances::HandsUp().Mouth(1);
    // He stands outside and is turned to face the door. He shows off the gadget at 3, kneels from
    // 11 while he wires up the battery, ducks at the blast and cheers a second and a half later.
    Figure& vezid =
        CastAt(scene, "Vezid", {0.9f, 0, 1.6f}, 200, VezidsOutfit(),
               Posed(Clip::Once("Wire it up", kSceneEnd), {{0, stances::Standing()},
                                                           {3.0f, stances::Standing().RightArm({90, 5, 20})},
                                                           {6.0f, stances::Standing()},
                                                           {11.0f, crouch},
                                                           {14.0f, crouch.Head(-20)},
                                                           {kBlast, crouch.Head(10).Frown(-1)},
                                                           {16.5f, gleeful},
                                                           {20.0f, stances::Standing()},
                                                           {26.0f, stances::Standing().Arms({120, 30, 20})},
                                                           {30.0f, gleeful}}));
    // The gadget is the phone prop hung from the grip of the hand, so it follows the arm through
    // every stance without keys of its own.
    AttachMesh(*vezid.rightGrip, "Gadget", hand_props::Phone());
    // The lead looks from one side to the other until the blast, then shields the face. The pose
    // is set on the lead's root, which moves the figures of both characters.
    CastLead(scene,
             Posed(Clip::Once("Keep watch", kSceneEnd), {{0, stances::Standing().Head(0, -40)},
                                                         {5.0f, stances::Standing().Head(0, 40)},
                                                         {kBlast, stances::Standing().Arms({60, 30, 90}).Frown(-1)},
                                                         {17.0f, stances::HandsOnHips()},
                                                         {21.0f, stances::Standing().RightArm({60, 10, 20})},
                                                         {kAlarm, stances::Standing().Head(-10, 60).Mouth(1)},
                                                         {28.0f, stances::HandsUp().Frown(-1)}}),
             Eyes::Open)
        .SetLocalPose({-1.4f, 0, 2.4f}, Euler(0, 160, 0));
    Outfit varora = outfits::Varora();
    // These are the same stripes, shirt and trim that the prisoner in the cell wears, so she is
    // recognised when this scene takes over.
    varora.top = Top::Stripes;
    varora.shirt = kCharcoal;
    varora.trim = kSnow;
    // The legs walk from 16 to 17.5, the same seconds in which the script carries her from -2.2 to
    // 1.0, through the doorway at -0.2. If only one of the two were changed, she would slide or
    // march on the spot.
    CastAt(
        scene, "Varora", {0, 0, -2.2f}, 0, varora,
        Walking("Break out", kSceneEnd, stances::ArmsFolded().Frown(0.6f), 16.0f, 17.5f, stances::HandsUp().Mouth(1)));
    Outfit guard = outfits::Officer();
    guard.eyes = Eyes::Sleepy;
    // The nap has a second, equal key at the alarm, so he sleeps on until then and is on his feet
    // 0.3 seconds later. With only the first key he would rise slowly through the whole scene. The
    // second shot, from 6 to 11, is aimed at him.
    CastAt(scene, "Guard", {4.5f, 0.45f, 3.5f}, 230, guard,
           Posed(Clip::Once("Nap", kSceneEnd),
                 {{0, stances::Sitting().Head(30, 0, 20).Mouth(0.6f)},
                  {kAlarm, stances::Sitting().Head(30, 0, 20).Mouth(0.6f)},
                  {kAlarm + 0.3f, stances::Standing().Arms({120, 40, 30}).Frown(-1).Mouth(1)}}));

    // Varora has pairs of equal keys where she waits, in the cell until 16 and outside from 17.5
    // to 30, since her moves are linear too. The eye cuts at 6, 11 and 21, and the focus changes
    // with it. At 30 the focus changes alone: the camera turns to follow her as she starts to run,
    // without a cut.
    Clip script = Clip::Once("Jailbreak", kSceneEnd)
                      .Show("Door", {{0, true}, {kBlast, false}})
                      .Show("Smoke", {{0, false}, {kBlast, true}, {kBlast + 4, false}})
                      .Move("Varora",
                            {{0, {0, 0, -2.2f}},
                             {16.0f, {0, 0, -2.2f}},
                             {17.5f, {0, 0, 1.0f}},
                             {30.0f, {0, 0, 1.0f}},
                             {kSceneEnd, {-3, 0, 9}}},
                            Ease::Linear)
                      .Move("Eye",
                            {{0, {6, 4, 9}},
                             {6.0f - kCut, {3.5f, 2.8f, 7}},
                             {6.0f, {2.6f, 1.4f, 2.2f}},
                             {11.0f - kCut, {2.4f, 1.4f, 2.0f}},
                             {11.0f, {-0.6f, 2.0f, 4.6f}},
                             {21.0f - kCut, {-0.4f, 2.1f, 5.0f}},
                             {21.0f, {-3.5f, 2.2f, 5.0f}},
                             {kSceneEnd, {-6, 4, 14}}},
                            Ease::Linear)
                      .Move("Focus",
                            {{0, {0, 1.4f, 0}},
                             {6.0f, {4.5f, 1.0f, 3.5f}},
                             {11.0f, {0.5f, 0.9f, 0.5f}},
                             {21.0f, {-0.5f, 1.3f, 1.5f}},
                             {30.0f, {-1.5f, 1.2f, 4.0f}}},
                            Ease::Step);
    // Varora's own line stands in quotation marks and is marked as not spoken, so it is read and
    // not heard. The lines tied to the blast and the alarm move with them, while the others stay
    // at fixed times.
    Canvas& screen = SetStage(scene, script,
                              {{0, "Broad daylight at the Vexmoor jail. Nobody said the plan was clever.", false},
                               {3.0f, "The gadgets will confuse the guards. Watch."},
                               {6.0f, "Zzz... five more minutes, mum..."},
                               {11.0f, "Now the battery. Red to red, blue to... also red."},
                               {kBlast + 1.5f, "\"Finally! The soup in there was mostly spoon.\"", false},
                               {21.0f, "Nice to meet you. Shall we run?"},
                               {kAlarm + 0.2f, "Every siren in Vexmoor wakes up.", false},
                               {28.0f, "Varora, run! Jack, you are the distraction. Good luck!"}});
    // The flash goes on the canvas that SetStage made, so it comes after it. Its white covers the
    // instant in which the door vanishes and the smoke appears.
    AddFlashes(screen, script, {kBlast});
    return Direct(scene, script);
}

/// Before the door of Varora's home, whose spot faces the street.
Object& BuildFinaleScene()
{
    // The cheer, the lead's fright, the camera's cut, the first confetti and the subtitle all fall
    // on this moment, so the surprise can be moved as one, as long as it stays before 8.
    constexpr float kSurprise = 5.0f;
    constexpr float kDance = 24.0f;
    Object& scene = NewScene("Finale scene", SpotOf(Place::SecondHome));
    const Stance cheer = stances::HandsUp().Mouth(1);
    const Stance bop = Stance().Legs({28, 6, 54}).Chest(6).Arms({20, 80, 95, 80}).Mouth(0.6f);
    // Takes a figure's own keys and adds the dance after them: a new stance every 0.6 seconds
    // until the scene ends, a bop at 24, a cheer at 24.6 and so on. The keys handed in have to end
    // before the dance starts. All four roles go through here, so they dance to the same beat.
    const auto dancing = [&](std::vector<TimedStance> keys) {
        for (float t = kDance; t < kSceneEnd; t += 0.6f)
            keys.push_back({t, (static_cast<int>((t - kDance) / 0.6f) % 2 == 0) ? bop : cheer});
        return keys;
    };
    CastAt(scene, "Vezid", {0.9f, 0, 1.2f}, 10, VezidsOutfit(),
           Posed(Clip::Once("Surprise", kSceneEnd), dancing({{0, stances::Standing()},
                                                             {kSurprise, cheer},
                                                             {8.0f, stances::Standing().RightArm({90, 5, 60})},
                                                             {19.0f, stances::Standing().Head(0, 25).Mouth(0.8f)}})));
    Outfit jack = outfits::Jack();
    jack.hat = Hat::Party;
    // The figure is kept because the cake has to be hung from his hand once the mesh is built. His
    // arms change only a little before the dance, so the cake stays in front of him.
    Figure& host =
        CastAt(scene, "Jack", {-2.4f, 0, 1.6f}, 120, jack,
               Posed(Clip::Once("Cake", kSceneEnd), dancing({{0, stances::Standing().Arms({70, 10, 80})},
                                                             {9.0f, stances::Standing().Arms({80, 10, 70}).Mouth(0.8f)},
                                                             {14.0f, stances::Standing().Arms({70, 10, 80})}})));
    MeshBuilder cake;
    // The cake is modelled 0.25 in front of the grip and stacked upwards: the base reaches from 0
    // to 0.2, the icing from 0.2 to 0.24, and the candle stands on that up to 0.36.
    cake.Paint(kSnow)
        .Cylinder({0, 0.1f, 0.25f}, 0.22f, 0.2f, Along::Y, 16)
        .Paint(kPink)
        .Cylinder({0, 0.22f, 0.25f}, 0.23f, 0.04f, Along::Y, 16);
    cake.Glow(kYellow).Rod({0, 0.24f, 0.25f}, {0, 0.36f, 0.25f}, 0.015f);
    AttachMesh(*host.rightGrip, "Cake", cake.Build());
    Outfit guest = outfits::Shopkeeper();
    guest.hat = Hat::Party;
    CastAt(scene, "Guest", {2.6f, 0, 2.6f}, 230, guest, Posed(Clip::Once("Party", kSceneEnd), dancing({{0, cheer}})));
    // The lead stands furthest from the door and is turned towards it and the hosts, so the
    // surprise comes from in front. As in the other scenes, the pose moves both characters'
    // figures at once.
    CastLead(scene,
             Posed(Clip::Once("Come home", kSceneEnd),
                   dancing({{0, stances::Standing()},
                            {kSurprise, stances::Standing().Arms({60, 40, 90}).Frown(-1)},
                            {10.0f, stances::HandsOnHips().Head(0, 30)},
                            {14.0f, stances::HandsOnHips().Mouth(0.8f)},
                            {19.0f, stances::ArmsFolded().Head(10)}})),
             Eyes::Open)
        .SetLocalPose({-0.9f, 0, 3.0f}, Euler(0, 160, 0));
    Object& confetti = scene.AddChild("Confetti", {0, 2.5f, 1});
    effects::AddStars(confetti);
    confetti.SetActive(false);

    // The confetti falls twice: for three seconds after the surprise, and again from the dance on,
    // where no closing key follows and it lasts to the end. The eye cuts at 5, 14 and 19. At 24 it
    // has a single key and so changes direction without a cut, drifting away over the dancers.
    Clip script = Clip::Once("Finale", kSceneEnd)
                      .Show("Confetti", {{0, false}, {kSurprise, true}, {kSurprise + 3, false}, {kDance, true}})
                      .Move("Eye",
                            {{0, {5, 3, 14}},
                             {kSurprise - kCut, {1.5f, 1.8f, 6.5f}},
                             {kSurprise, {0.4f, 3.0f, 6.5f}},
                             {14.0f - kCut, {0.2f, 2.8f, 6.2f}},
                             {14.0f, {-1.6f, 1.6f, 0.8f}},
                             {19.0f - kCut, {-1.4f, 1.6f, 0.9f}},
                             {19.0f, {1.2f, 1.5f, 5.0f}},
                             {kDance, {2, 2, 7}},
                             {kSceneEnd, {-4, 4, 10}}},
                            Ease::Linear)
                      .Move("Focus",
                            {{0, {0, 1.2f, 1}},
                             {kSurprise, {0.4f, 1.1f, 1.2f}},
                             {14.0f, {0, 1.6f, 3.0f}},
                             {19.0f, {0, 1.2f, 0.8f}}},
                            Ease::Step);
    // The subtitle that lets the player switch to Varora comes as the dance begins, and with no
    // line after it, it stays up to the end.
    Canvas& screen = SetStage(scene, script,
                              {{0, "Home, sweet home. Suspiciously quiet.", false},
                               {kSurprise, "Surprise! Welcome home, jailbird!"},
                               {9.0f, "We baked a cake. Well, we bought a cake. Well, we found a cake."},
                               {14.0f, "\"You broke me out of jail to throw me a party?\"", false},
                               {19.0f, "Also the police are still looking for you. So: party inside!"},
                               {kDance, "VARORA JOINS THE GANG! Switch to her any time.", false}});
    // The title ends with the scene, so it is still up when the script runs out. It needs the
    // scene to last well beyond 31 seconds.
    AddTitle(screen, script, "THE END?", 31.0f, kSceneEnd);
    return Direct(scene, script);
}

} // namespace vex
