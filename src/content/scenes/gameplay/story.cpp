/*
 * Builds the world objects of the story and fills the fields of the MissionControl, the giver's
 * Mission and the RaceManager with them. AddStory makes the MissionControl first and the giver
 * next, because the builders of the goals write into one or both. Many of the objects are built up
 * front and left switched off, among them the giver himself, the pickups, the gang and the race.
 * Places come from named spots of the city or from street coordinates, and the staged scenes are
 * built by their own functions and only stored here.
 */
#include "content/scenes/gameplay/story.h"

#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/scenes/gameplay/story_lines.h"
#include "content/scenes/gameplay/story_scenes.h"
#include "content/sounds/music.h"
#include "content/sounds/voice_sounds.h"
#include "content/templates/people.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/ui/label.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"
#include "game/world/story/race_manager.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kTalkReach = 1.6f;      ///< Half the width of the giver's trigger.
constexpr float kPickupReach = 0.9f;    ///< Half the width of a pickup's trigger.
constexpr float kGangTurfReach = 14.0f; ///< Half the width of the gang's corner.
constexpr float kMusicReach = 30.0f;
/// Thinner along x than the step that a staged scene takes along -x, so that its end always leaves it.
constexpr Vec3 kSceneTriggerSize{0.8f, 4.0f, 3.0f};

Object& NewObjectAt(std::string name, const Spot& spot)
{
    return NewObject(std::move(name), spot.position, spot.Rotation());
}

/// A box trigger standing on the object's origin, that only the player's tests look at.
Object& MakeVolume(Object& object, Vec3 size)
{
    object.SetLayer(layer::kVolume);
    // The box is lifted by half its height so that it stands on the origin instead of being
    // centred on it: a trigger 4 high is centred at 2 and reaches from 0 to 4.
    object.Add<BoxCollider>(size, kUp * (size.y / 2)).SetTrigger(true);
    return object;
}

/// A see-through column of light on a ring, for where the player should walk in.
void AddBeam(Object& parent, Color color, float radius)
{
    constexpr float kHeight = 12.0f;
    MeshBuilder m;
    // The ring lies slightly above the origin so that it does not fight the ground for depth. It
    // runs from 0.9 to 1.12 times the radius, on both sides of the beam's foot.
    m.Paint(color, Finish::Unlit).Disc(kUp * 0.05f, radius * 1.12f, Along::Y, 20, radius * 0.9f);
    AttachMesh(parent, "Ring", m.Build()).Get<MeshRenderer>()->castsShadow = false;
    // This relies on Build leaving the builder empty, or the ring would become part of the beam's
    // mesh too. The column narrows to 0.6 of its radius at the top: a beam of 2.5 ends at 1.5.
    m.Paint(color, Finish::Unlit).Lathe({}, {{radius, 0}, {radius * 0.6f, kHeight}}, Along::Y, 20);
    ShowMesh(parent.AddChild("Beam"), m.Build(), MakeMaterial({.blend = Blend::Alpha, .color = kWhite.WithAlpha(0.4f)}))
        .castsShadow = false;
}

// Vezid and his yard.

StateMachinePtr VezidsManners()
{
    // Every other stance here is this squat with some limbs changed, each call giving a changed
    // copy. The gestures all start and end on the squat as well, so that going to and from Idle
    // shows no jump.
    const Stance squat = VezidSquatting();
    const Stance shrug = squat.Arms({30, 40, 80, 60}).Head(-5, 0, 12).Mouth(0.6f);
    const Stance point = squat.RightArm({95, 10, 5}).Head(0, 10).Mouth(0.8f);
    const Stance wag = squat.RightArm({140, 10, 60}).Frown(0.4f).Mouth(0.5f);
    const Stance wave = squat.Arms({100, 50, 40}, {160, 30, 30}).Mouth(0.9f);
    // The seconds given here have to match the time of the last key, so that the clip ends just as
    // he is back in the squat.
    const auto gesture = [](std::string name, float seconds, const std::vector<TimedStance>& keys) {
        return Posed(Clip::Once(std::move(name), seconds), keys);
    };
    StateMachineBuilder machine;
    // Firing "Idle" works from any state, so a gesture can be broken off before its clip has run
    // out.
    machine.State("Idle", Hold("Idle", squat)).FromAny(When::Fired("Idle"));
    const Clip talks[] = {
        gesture("Talk1", 1.6f, {{0, squat}, {0.4f, wave}, {0.8f, wave.Head(0, -15)}, {1.3f, wave}, {1.6f, squat}}),
        gesture("Talk2", 1.4f, {{0, squat}, {0.35f, shrug}, {1.0f, shrug}, {1.4f, squat}}),
        gesture("Talk3", 1.4f, {{0, squat}, {0.3f, point}, {1.0f, point.Head(0, -10)}, {1.4f, squat}}),
        gesture("Talk4", 1.6f,
                {{0, squat}, {0.3f, wag}, {0.6f, wag.RightArm({140, 30, 70})}, {0.9f, wag}, {1.6f, squat}}),
    };
    // The clip's name serves as both the state and its trigger: firing "Talk3" starts the pointing
    // gesture from any state, and when it has played the machine goes back to Idle by itself.
    for (const Clip& talk : talks)
        machine.State(talk).FromAny(When::Fired(talk.name)).Then("Idle");
    return machine.Build();
}

/// A rug, a boombox and a bag of seeds: where Vezid holds court.
Object& AddYard(const Spot& giver)
{
    MeshBuilder m;
    m.Paint(kRed).Box({0, 0.02f, 1.4f}, {3.2f, 0.04f, 2.2f});
    // The gold field rests on the red one: the red reaches up to 0.04, and this box spans 0.04 to
    // 0.05. At the same height the two colours would flicker.
    m.Paint(kGold).Box({0, 0.045f, 1.4f}, {2.6f, 0.01f, 1.6f});
    m.Paint(kCharcoal).BevelBox({-1.3f, 0.3f, 0.2f}, {0.9f, 0.5f, 0.35f}, 0.05f);
    // The boombox has its front at 0.375, and the speakers span 0.37 to 0.41, so they are sunk in
    // a little and still stand out.
    m.Paint(kSilver).Cylinder({-1.5f, 0.3f, 0.39f}, 0.14f, 0.04f, Along::Z, 12);
    m.Paint(kSilver).Cylinder({-1.1f, 0.3f, 0.39f}, 0.14f, 0.04f, Along::Z, 12);
    m.Paint(kSnow).Box({1.2f, 0.25f, 0.4f}, {0.35f, 0.5f, 0.25f});
    // The bag's front face is at 0.525, so the lettering floats 0.005 before it.
    m.Paint(kBlack).Text("SEEDS", {1.2f, 0.3f, 0.53f}, 0.07f, 0.3f);
    m.Paint(kBlue).Box({1.6f, 0.45f, 2.6f}, {0.6f, 0.9f, 0.6f});
    // The yard is an object of its own and not a child of the giver, so switching him off leaves
    // the rug and boombox as they are.
    Object& yard = NewObject("Vezid's yard", giver.position, giver.Rotation());
    AttachMesh(yard, "Rug and boombox", m.Build());
    return yard;
}

// The root holds the mission and the trigger, while the figure is a child standing 0.3 further
// forward. Everything hung below the root is switched on and off with it.
Mission& AddGiver(MissionControl& story, const Spot& spot)
{
    Object& root = NewObjectAt("Vezid", spot);
    auto& giver = root.Add<Mission>();
    MakeVolume(root, {2 * kTalkReach, 3.0f, 2 * kTalkReach});
    Object& body = root.AddChild("Vezid's figure", kForward * 0.3f);
    giver.TalkerAnim = Animate(BuildFigure(body, VezidsOutfit()), VezidsManners());
    body.Add<BlobShadow>();
    // The view stands in front of him and to one side. A yaw of 180 would look straight back; the
    // further 18 degrees shift the line of sight by about 0.9 over the 2.9 units to the figure,
    // which nearly makes up for the 1.1 it stands aside.
    giver.camtarget = root.AddChild("Dialogue view", {1.1f, 1.25f, 3.2f}, Euler(8, 198, 0));
    giver.AllDialogues = StoryDialogues();
    story.vezidPs = AddYard(spot);

    // The source sits at the boombox of the yard. It can use the yard's own offsets because the
    // giver and the yard are built on the same spot, but it hangs below the giver, so the music
    // comes and goes with him.
    auto& music = root.AddChild("Folk music", {-1.3f, 0.4f, 0.2f}).Add<SoundSource>();
    music.clip = sounds::FolkMusic();
    music.loops = true;
    music.playsOnEnable = true;
    music.isSpatial = true;
    music.farDistance = kMusicReach;
    music.group = mixer::kWorld;
    story.slavMusic = music.Owner();
    // Shown when the intro ends, or at once for a story already under way.
    root.SetActive(false);
    return giver;
}

Object& AddIntroTrigger()
{
    // The trigger stands 3.5 units ahead of the first start and stays switched on from the
    // beginning. The house trigger has the same name but starts switched off.
    const Spot at = SpotOf(Place::FirstStart).Moved({0, 0, 3.5f});
    Object& trigger = MakeVolume(NewObjectAt(std::string(named::kCutSceneTrigger), at), kSceneTriggerSize);
    AddBeam(trigger, kOrange, 1.2f);
    return trigger;
}

// The goals' objects.

/// A pickup for the story: a trigger that the player's touch switches off.
Object& AddPickup(Object& set, Vec3 position, MeshPtr look)
{
    Object& pickup =
        MakeVolume(set.AddChild(std::string(named::kStoryPickup)), Vec3{2 * kPickupReach, 2.0f, 2 * kPickupReach});
    pickup.SetPosition(position);
    // One unit up is the middle of the trigger, which is 2 high. The meshes passed in are modelled
    // around their own centre, so they float there.
    AttachMesh(pickup, "Look", std::move(look), kUp * 1.0f);
    AddBeam(pickup, kYellow, 1.0f);
    return pickup;
}

MeshPtr GadgetMesh(Color color)
{
    MeshBuilder m;
    m.Glow(color).BevelBox({}, {0.5f, 0.3f, 0.3f}, 0.06f);
    m.Paint(kSilver).Rod({0.15f, 0.15f, 0}, {0.3f, 0.55f, 0}, 0.02f);
    m.Glow(kRed).Sphere({0.3f, 0.58f, 0}, 0.05f);
    // The front of the case is at 0.15. The panel lies 0.001 before it, since in the same plane
    // the two would flicker.
    m.Paint(kCharcoal).Panel({0, 0, 0.151f}, {0.34f, 0.16f});
    return m.Build();
}

MeshPtr BatteryMesh()
{
    MeshBuilder m;
    m.Paint(kCharcoal).BevelBox({}, {0.9f, 0.55f, 0.5f}, 0.05f);
    // The terminals span 0.27 to 0.37 and the case ends at 0.275, so their feet are sunk in and no
    // gap shows.
    m.Paint(kRed).Cylinder({-0.28f, 0.32f, 0}, 0.07f, 0.1f);
    m.Paint(kNavy).Cylinder({0.28f, 0.32f, 0}, 0.07f, 0.1f);
    m.Paint(kYellow).Text("HUGE", {0, 0.05f, 0.26f}, 0.16f, 0.7f);
    return m.Build();
}

/// Mid-block on three pavements, where a walker or a driver will spot the beams.
constexpr std::array kGadgetSpots{OnStreet(kAvenues[5] + kWalkOffset, 100), OnStreet(kAvenues[3] - kWalkOffset, -60),
                                  OnStreet(kAvenues[7] + kWalkOffset, -60)};
/// In the fields west of the airfield.
constexpr Vec3 kBatterySpot = OnStreet(62, -548);

// Slots 0 to 2 of the devices hold the gadgets and slot 3 holds the battery. The loop runs over
// the spots, so a fourth spot would read past the three colours and take the battery's slot;
// spots, colours and slots have to change together.
void AddPickups(Mission& giver)
{
    Object& gadgets = NewObject("Lost gadgets");
    const std::array<Color, 3> colors{kGreen, kBlue, kPurple};
    for (std::size_t i = 0; i < kGadgetSpots.size(); ++i)
        giver.devices[i] = AddPickup(gadgets, kGadgetSpots[i], GadgetMesh(colors[i]));
    // Only the set is switched off. Each pickup keeps its own state, so switching the set on shows
    // just those that are still active themselves.
    gadgets.SetActive(false);
    giver.objectCollectMission = gadgets;

    Object& battery = NewObject("Battery");
    giver.devices[3] = AddPickup(battery, kBatterySpot, BatteryMesh());
    battery.SetActive(false);
    giver.batteryCollectMission = battery;
}

void AddDelivery(Mission& giver, MissionControl& story)
{
    const Spot carSpot = SpotOf(Place::StoryCar);
    // The car's place is raised by the ride height above the ground spot, as is the start of the
    // race.
    story.vezidCarLocation = NewObject("Vezid's parking place", carSpot.position + kUp * kVehicleRideHeight);

    Object& delivery = NewObjectAt("Delivery", SpotOf(Place::StoryDropOff));
    Object& dropOff = delivery.AddChild("Drop-off");
    dropOff.tag = tag::kParkingSpot;
    // The box is 5 wide and the beam below has a radius of 2.5, so the foot of the light just
    // touches the sides of the trigger and shows how far it reaches.
    MakeVolume(dropOff, {5, 3, 5});
    AddBeam(dropOff, kGreen, 2.5f);
    delivery.SetActive(false);
    giver.carMission = delivery;
}

void AddGang(Mission& giver)
{
    constexpr int kMembers = 4;
    const Spot corner = SpotOf(Place::StoryGang);
    Object& turf =
        MakeVolume(NewObjectAt(std::string(named::kGangTurf), corner), {2 * kGangTurfReach, 4, 2 * kGangTurfReach});
    for (int i = 0; i < kMembers; ++i) {
        // Turn by a quarter for each member, step 2.5 forward, then turn about. Member 1 turns 90
        // degrees, walks out that way and looks back, so the four form a ring that faces its
        // middle.
        const Spot spot = corner.Moved({}, 90.0f * static_cast<float>(i)).Moved({0, 0, 2.5f}, 180);
        Object& member = turf.AddChild("Sunflower Seed Gang member", spot.position - corner.position);
        member.SetRotation(spot.Rotation());
        Outfit outfit = outfits::Gangster();
        outfit.hat = Hat::Bandana;
        outfit.trim = kYellow;
        BuildGangster(member, outfit, gang::kStory, i % 2 == 1);
    }
    turf.SetActive(false);
    giver.gangMission1 = turf;
}

void AddJailNumber(Mission& giver)
{
    MeshBuilder m;
    m.Paint(kSnow).BevelBox({}, {1.1f, 0.7f, 0.06f}, 0.02f);
    // Vezid's lines speak of cell forty-two, so this number and that conversation have to change
    // together. The digits lie at 0.035, just before the plate's face at 0.03.
    m.Paint(kNavy).Text("42", {0, 0.02f, 0.035f}, 0.45f, 0.9f);
    const Spot at = SpotOf(Place::JailNumber);
    Object& plate = AttachMesh(NewObjectAt("Cell number", at), "Plate", m.Build());
    // The mission is given the renderer of the plate itself, not the object that was placed at the
    // spot.
    giver.jailNumber = plate.Get<MeshRenderer>();
}

// The jail and the police station.

void AddJail(MissionControl& story)
{
    const Spot door = SpotOf(Place::JailDoor);
    MeshBuilder m;
    const int bars = 6;
    for (int i = 0; i < bars; ++i) {
        // The doorway is cut into six equal slices with a bar in the middle of each, which leaves
        // half a gap at both ends. For a doorway 3 wide the first bar would be at -1.25 and the
        // others 0.5 apart, up to 1.25.
        const float x = -kDoorwaySize.x / 2 + (static_cast<float>(i) + 0.5f) * kDoorwaySize.x / bars;
        m.Paint(kCharcoal).Rod({x, 0, 0}, {x, 3, 0}, 0.04f);
    }
    m.Paint(kSteel).Box({0, 1.5f, 0}, {kDoorwaySize.x, 0.1f, 0.08f}).Box({0, 2.95f, 0}, {kDoorwaySize.x, 0.1f, 0.08f});
    m.Glow(kRed).Box({0.8f, 1.2f, 0.06f}, {0.2f, 0.3f, 0.08f});
    Object& bars3d = AttachMesh(NewObjectAt("Cell door", door), "Bars", m.Build(), {0, 0, -0.2f});
    // The collider sits on the bars, so it shares their offset of -0.2. It is lifted by half its
    // height to reach from the floor to 3.
    bars3d.Add<BoxCollider>(Vec3{kDoorwaySize.x, 3, 0.15f}, kUp * 1.5f);
    // AttachMesh gave back the child with the mesh, while the story keeps its parent. Switching
    // that off takes the bars and their collider away together.
    story.jailDoor = bars3d.Parent();

    Object& prisoner = NewObjectAt("Prisoner", SpotOf(Place::JailCell));
    Outfit varora = outfits::Varora();
    // The jailbreak scene dresses her in the same striped top with the same shirt and trim, so a
    // change here needs the same change there.
    varora.top = Top::Stripes;
    varora.trim = kSnow;
    varora.shirt = kCharcoal;
    varora.trousers = kCharcoal;
    // The first and last keys are the same stance, so the loop starts again without a jerk. In
    // between she turns her head away and back.
    Animate(
        BuildFigure(prisoner.AddChild("Varora"), varora),
        Playing(clips::Looping(Posed(Clip::Once("Sulk", 4.0f), {{0, stances::ArmsFolded().Frown(0.7f)},
                                                                {2.0f, stances::ArmsFolded().Head(10, 25).Frown(0.7f)},
                                                                {4.0f, stances::ArmsFolded().Frown(0.7f)}}))));
    prisoner.Add<BlobShadow>();
    story.prisonMike = prisoner;

    // Lamps on the station's roof that wail once the break-out is noticed.
    const Spot station = SpotOf(Place::PoliceStation);
    Object& lights = NewObjectAt("Alarm lights", station);
    MeshBuilder lamp;
    lamp.Glow(kRed).Sphere({}, 0.5f, 10);
    const MeshPtr red = lamp.Build();
    // The builder is used again for the second lamp. As in AddBeam this needs Build to have
    // emptied it, or the blue lamp would contain the red sphere.
    lamp.Glow(kBlue).Sphere({}, 0.5f, 10);
    const MeshPtr blue = lamp.Build();
    AttachMesh(lights, "Red lamp", red, {-3, 7.5f, -1});
    AttachMesh(lights, "Blue lamp", blue, {3, 7.5f, -1});
    // The lamps take turns within a loop of 0.6 seconds: red for the first 0.3, blue for the rest.
    // The script finds them by name, so the names have to match those of the two meshes above.
    lights.Add<Animator>(Playing(Clip::Loop("Wail", 0.6f)
                                     .Show("Red lamp", {{0, true}, {0.3f, false}})
                                     .Show("Blue lamp", {{0, false}, {0.3f, true}})));
    // The lamps are part of this object, so one switch stops both the light and the animator.
    lights.SetActive(false);
    story.policeDepLights = lights;
}

// The race.

struct Gate {
    Vec3 position;
    // Heading in degrees of a car that drives through: 0 is north, 90 east, 180 south and 270
    // west.
    float yaw;
};

/// Round a block and a half in the east of town: north up the last avenue, west, south and back east to Vezid.
constexpr Gate kRaceGates[] = {
    {OnStreet(282.7f, 170), 0},   {OnStreet(245, 222.7f), 270}, {OnStreet(197.3f, 185), 180},
    {OnStreet(197.3f, 110), 180}, {OnStreet(240, 57.3f), 90},   {OnStreet(282.7f, 95), 0},
};
// The start is on the same avenue as the first gate, 60 units short of it. The last gate stands 15
// units behind the start, so the lap nearly closes.
constexpr Gate kRaceStart{OnStreet(282.7f, 110), 0};

Object& AddCheckPointGate(MissionControl& story)
{
    constexpr float kHalfWidth = 7.5f;
    constexpr float kHeight = 6.0f;
    MeshBuilder m;
    for (const float side : {-kHalfWidth, kHalfWidth})
        m.Paint(kCharcoal).Cylinder({side, kHeight / 2, 0}, 0.3f, kHeight);
    m.Paint(kSnow).Box({0, kHeight, 0}, {2 * kHalfWidth + 0.8f, 1.2f, 0.3f});
    // Eight dark squares, each one unit wide with a gap of one. The first is centred at -6.6 and
    // the last at 7.4, so its outer edge at 7.9 meets the end of the banner.
    for (int i = 0; i < 8; ++i)
        m.Paint(kBlack).Box({-kHalfWidth + 0.9f + 2.0f * static_cast<float>(i), kHeight, 0.16f}, {1.0f, 1.2f, 0.02f});
    // The lettering is on the -z side, the one seen by a driver who comes along the gate's
    // heading. The chequers are on the far side.
    m.Glow(kYellow).Text("VEZID GRAND PRIX", {0, kHeight, -0.16f}, 0.7f);
    // One arch is built for the whole race, while the checkpoints in AddRace are bare objects with
    // a place and a heading. It is not below the race's root, so it has a switch of its own.
    Object& gate = NewObject("Checkpoint gate", {0, 100, 0});
    AttachMesh(gate, "Arch", m.Build());
    MeshBuilder star;
    star.Glow(kOrange)
        .Torus({}, 1.2f, 0.15f, Along::Z, 16)
        .Glow(kYellow)
        .Box({}, {2.2f, 0.3f, 0.1f})
        .Box({}, {0.3f, 2.2f, 0.1f});
    story.spinner = AttachMesh(gate, "Spinner", star.Build(), {0, kHeight + 2.4f, 0});
    gate.SetActive(false);
    return gate;
}

/// "3", "2", "1", "GO!" over the six seconds before the start, over a view up the road from the start line.
Object& AddCountDown(Object& race, const Gate& start)
{
    Object& root = race.AddChild("Count-down");
    // The offset is turned by the start's heading, so the view keeps its place behind the line
    // whichever way the start faces: 9 back, 3 to the left and 2.5 up. The extra 12 degrees turn
    // it back towards the road.
    Object& view = root.AddChild("Start line view", start.position + Euler(0, start.yaw, 0) * Vec3{-3, 2.5f, -9},
                                 Euler(8, start.yaw + 12, 0));
    AddCityCamera(view).priority = 1;
    view.Add<SoundListener>();
    Canvas& screen = ui::AddScreen(root, 1);
    const std::array<std::string, 4> calls{"3", "2", "1", "GO!"};
    constexpr float kFirstCall = 2.0f; ///< Seconds into the count-down; then one a second.
    Clip script = Clip::Once("Count down", RaceManager::kCountDownSeconds);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string name = "Call " + calls[i];
        // The calls come at 2, 3, 4 and 5 seconds. Each is shown for 0.9 seconds, which leaves a
        // short gap before the next, and "GO!" is gone at 5.9, just within the count-down.
        const float at = kFirstCall + static_cast<float>(i);
        ui::Text(screen, name, ui::Centered({0, 120}, {500, 200}), calls[i], 160, i == 3 ? ui::kGreen : ui::kYellow);
        // The label's name ties it to its keys, so each call needs a name of its own. It appears
        // at 1.8 times its size and shrinks to normal within a quarter of a second.
        script.Show(name, {{0, false}, {at, true}, {at + 0.9f, false}}).Scale(name, {{at, 1.8f}, {at + 0.25f, 1.0f}});
    }
    ui::Text(screen, "Get ready", ui::Centered({0, 120}, {900, 90}), "GET READY...", 70, ui::kOrange);
    // This label shares its place on the screen with the calls, so it has to vanish at the moment
    // the "3" appears.
    script.Show("Get ready", {{0, true}, {kFirstCall, false}});
    root.Add<Animator>(Playing(script));
    root.SetActive(false);
    return root;
}

RaceManager& AddRace(Mission& giver, MissionControl& story, UIManager& hud)
{
    Object& root = NewObject("Race");
    auto& race = root.Add<RaceManager>();
    // The checkpoints are added in the order of the table, so the order of its rows is the order
    // of the lap.
    for (const Gate& gate : kRaceGates)
        race.checkPoints.emplace_back(root.AddChild("Checkpoint", gate.position, Euler(0, gate.yaw, 0)));
    race.startCarPos =
        root.AddChild("Start", kRaceStart.position + kUp * kVehicleRideHeight, Euler(0, kRaceStart.yaw, 0));
    // The race knows its mission, and AddStory puts the race into that mission's list, so the two
    // refer to each other.
    race.myMission = giver;
    race.CDAnim = AddCountDown(root, kRaceStart);
    race.gogogo = sounds::RaceStart();
    race.JumpOutBtn = hud.jumpOutCarBtn;
    auto& music = root.Add<SoundSource>();
    music.clip = sounds::RaceMusic();
    music.group = mixer::kWorld;
    story.checkPointGate = AddCheckPointGate(story);
    // This switches off the checkpoints, the start and the count-down with the root. The
    // count-down is switched off by itself too, so it stays hidden when the race alone is switched
    // on.
    root.SetActive(false);
    return race;
}

// Varora's house.

Object& AddHouseTrigger()
{
    const Spot door = SpotOf(Place::SecondHome);
    // The trigger stands 2.5 units out from the door, on the side its spot faces, and waits
    // switched off until the story needs it.
    Object& trigger =
        MakeVolume(NewObjectAt(std::string(named::kCutSceneTrigger), door.Moved({0, 0, 2.5f})), kSceneTriggerSize);
    AddBeam(trigger, kPurple, 1.2f);
    trigger.SetActive(false);
    return trigger;
}

} // namespace

void AddStory(UIManager& hud, Object& varoraDoor)
{
    auto& story = NewObject("Story").Add<MissionControl>();
    story.missionGoals = StoryGoals();
    story.VaroraDoor = varoraDoor;
    story.cutSceneTrigger = AddIntroTrigger();
    story.CutScene1 = BuildIntroScene();
    story.CutScene2 = BuildJailbreakScene();
    story.CutScene3 = BuildFinaleScene();
    story.varoraHouseTrigger = AddHouseTrigger();

    Mission& giver = AddGiver(story, SpotOf(Place::StoryGiver));
    // The one giver is the only mission in the list, and the builders below hang every goal's
    // objects on him or on the story.
    story.missions = {giver};
    AddPickups(giver);
    AddDelivery(giver, story);
    AddGang(giver);
    AddJailNumber(giver);
    AddJail(story);
    // AddRace needs both the giver and the story, and its result goes back into the giver, so this
    // comes after both are set up.
    giver.races = {AddRace(giver, story, hud)};
}

} // namespace vex
