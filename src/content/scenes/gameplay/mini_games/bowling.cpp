/*
 * Builds the bowling lane under a root that starts inactive, and hands BowlingMGR the parts it
 * works with: pins, ball, camera animator, lights, sounds, meters and texts. AddBowling creates
 * that manager before it calls the helpers, since most of them write into its fields. A throw is
 * tied together by animation: the bowler's clip calls BowlingZorp::SpawnBall at the release pose,
 * while a second animator takes the camera down the lane. A set of motionless pins stands outside
 * the root, so the lane is not bare while the root is inactive.
 */
#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/lots/lots.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/mini_games/mini_game_kit.h"
#include "content/scenes/gameplay/mini_games/mini_games.h"
#include "content/sounds/impact_sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/world/minigames/bowling_mgr.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kPinHeight = 0.9f;
constexpr float kPinRadius = 0.14f;
constexpr float kPinMass = 1.5f;
constexpr float kPinSpacing = 0.48f;
constexpr float kFrontPin = kLaneLength - 3.5f;
constexpr float kBallRadius = 0.26f;
constexpr float kBallMass = 7.0f;
// Both a pose key and the time of the SpawnBall event in BowlClip. It has to stay between the
// neighbouring keys at 0.45 and 1.4.
constexpr float kReleaseTime = 0.8f;
constexpr float kOiledFriction = 0.005f;

/// Ten places in a triangle, the head pin nearest the bowler.
std::vector<Vec3> PinSpots()
{
    std::vector<Vec3> spots;
    // Row r holds r + 1 pins centred on x = 0, so the last row stands at -0.72, -0.24, 0.24 and
    // 0.72. The 0.87 is close to sqrt(3) / 2, which keeps a pin as far from its neighbours in the
    // next row as from those beside it.
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row; ++i)
            spots.emplace_back((static_cast<float>(i) - static_cast<float>(row) / 2) * kPinSpacing, 0,
                               kFrontPin + static_cast<float>(row) * kPinSpacing * 0.87f);
    }
    return spots;
}

MeshPtr PinMesh()
{
    MeshBuilder m;
    lots::Pin(m, {}, kPinHeight);
    return m.Build();
}

MeshPtr BallMesh()
{
    MeshBuilder m;
    m.Paint(kPurple, Finish::Glossy).Sphere({}, kBallRadius, 12);
    m.Paint(kInk);
    // Dark spheres serve as finger holes. Their centres lie 0.24 to 0.25 from the middle, just
    // inside the surface at 0.26, so part of each shows through.
    for (const Vec3 hole : {Vec3{-0.06f, 0.2f, 0.14f}, Vec3{0.06f, 0.2f, 0.14f}, Vec3{0, 0.12f, 0.21f}})
        m.Sphere(hole, 0.035f, 5);
    return m.Build();
}

/// What stands at the end of the lane while nobody bowls: pins that cannot fall.
Object& AddStandingPins(const Spot& lane)
{
    MeshBuilder m;
    for (const Vec3 spot : PinSpots())
        lots::Pin(m, spot, kPinHeight);
    // An object of its own and not a child of the game's root, which would hide it while inactive.
    // The ten pins are a single mesh with no collider or body.
    Object& pins = NewObject("Standing pins", lane.position, lane.Rotation());
    pins.SetLayer(layer::kCullNearest);
    ShowMesh(pins, m.Build());
    return pins;
}

// The pins for play take the same spots as the standing ones, but each is an object with its own
// body. They share one mesh, built on the first call and kept.
void AddPins(BowlingMGR& lane, Object& root)
{
    static const MeshPtr mesh = PinMesh();
    for (const Vec3 spot : PinSpots()) {
        Object& pin = root.AddChild("Pin", spot);
        pin.SetLayer(layer::kLooseObject);
        ShowMesh(pin, mesh);
        // The pin's origin is at its foot, so the capsule is lifted by half its height, 0.45, to
        // stand on the lane.
        pin.Add<CapsuleCollider>(kPinRadius, kPinHeight, kUp * (kPinHeight / 2));
        Body& body = pin.Add<Body>();
        body.SetMass(kPinMass);
        // This is 0.315 above the foot, below the capsule's middle at 0.45. The lower centre lets
        // a pin lean further before it goes over.
        body.SetCenterOfMass(kUp * (kPinHeight * 0.35f));
        lane.pins.emplace_back(pin);
    }
}

// The arm goes back until 0.45, comes forward at the release and follows through until 1.4. Pose
// key and event share kReleaseTime, so the ball appears just as the hand comes forward.
Clip BowlClip()
{
    const Stance holding = Stance().RightArm({8, 10, 24});
    return Posed(Clip::Once("Bowl", 1.4f),
                 {{0, holding},
                  {0.45f, Stance().RightArm({-65, 12, 5}).Chest(12).Legs({32, 2, 44}, {-12, 2, 12}).Head(-10)},
                  {kReleaseTime, Stance().RightArm({55, 6, 5}).Chest(38).Hips(12).Legs({72, 2, 96}, {-34, 2, 14})},
                  {1.4f, Stance().RightArm({120, 6, 5}).Chest(12).Legs({20, 2, 30}, {-20, 2, 10}).Mouth(0.6f)}})
        .Event(kReleaseTime, &BowlingZorp::SpawnBall);
}

Object& AddBowler(BowlingMGR& lane, Object& root)
{
    Object& body = root.AddChild("Bowler", {-0.35f, 0, -1.4f});
    Outfit outfit = outfits::Varora();
    outfit.shirt = kTeal;
    Figure& figure = BuildFigure(body, outfit);
    // The event in BowlClip is a method of this component, so the bowler carries one. The ball
    // gets another in AddBall.
    body.Add<BowlingZorp>();

    // "React" picks the mood: 0 waiting, 1 cheering, 2 sulking. Neither mood leads to the other,
    // so a change from 1 to 2 has no effect until the value has been back at 0.
    StateMachineBuilder machine;
    machine.State(Hold("Waiting", Stance().RightArm({8, 10, 24}).LeftArm({0, 12, 20})))
        .To("Cheering", When::Is("React", 1))
        .To("Sulking", When::Is("React", 2));
    machine.State("Cheering", clips::Cheer()).To("Waiting", When::Is("React", 0));
    machine.State(Hold("Sulking", stances::Standing().Head(30).Chest(12).Frown(-1)))
        .To("Waiting", When::Is("React", 0));
    // A throw can start from any mood and plays to its end before Waiting looks at "React" again.
    machine.State(BowlClip()).FromAny(When::Fired("Throw")).Uninterrupted().Then("Waiting");
    lane.player = Animate(figure, machine.Build());

    static const MeshPtr ball = BallMesh();
    // This ball is just a mesh in the hand; the one that rolls comes from AddBall. The manager
    // holds both.
    lane.fakeBall = AttachMesh(*figure.rightGrip, "Ball in hand", ball, {0, -0.05f, 0.2f});
    return body;
}

Body& AddBall(Object& root)
{
    static const MeshPtr mesh = BallMesh();
    Object& ball = root.AddChild("Bowling ball");
    ball.SetLayer(layer::kLooseObject);
    ShowMesh(ball, mesh);
    // The lane is oiled: the ball slides most of the way, as real ones do.
    ball.Add<SphereCollider>(kBallRadius).surface.friction = kOiledFriction;
    ball.Add<BowlingZorp>();
    Body& body = ball.Add<Body>();
    body.SetMass(kBallMass);
    body.angularDrag = 0.2f;
    // Off until a throw needs it, so that no second ball lies on the lane while the bowler still
    // holds his.
    ball.SetActive(false);
    return body;
}

Animator& AddLaneCamera(Object& root)
{
    // The animator sits on the rig and moves its child by name, so "Lane camera" has to read the
    // same in AddCamera and in both clips.
    Object& rig = root.AddChild("Lane camera rig");
    mini_game::AddCamera(rig, "Lane camera", {0.8f, 2.9f, -5.2f}, {0, 0.3f, kFrontPin});
    // Over the bowler's head and down toward the pins.
    const Vec3 nearPins{-0.8f, -1.3f, kFrontPin - 5.0f};
    const Clip follow =
        Clip::Once("Follow", 1.6f).Move("Lane camera", {{0, {}}, {0.5f, {-0.3f, 0.4f, 3}}, {1.6f, nearPins}});
    // Starts from nearPins, the last key of the follow move, so the way back begins where a
    // finished ride ended. The ride's trigger is "throw" in lower case, unlike the bowler's
    // "Throw".
    const Clip back = Clip::Once("Back", 0.8f).Move("Lane camera", {{0, nearPins}, {0.8f, {}}});
    return rig.Add<Animator>(StateMachineBuilder()
                                 .Empty("Behind")
                                 .State(follow)
                                 .FromAny(When::Fired("throw"))
                                 .State(back)
                                 .FromAny(When::Fired("Cheer"))
                                 .Build());
}

void AddLights(BowlingMGR& lane, Object& root)
{
    // One lamp hangs near the bowler's end and one over the head pin, lit by day too. At a height
    // of 5 with a range of 9, each reaches sqrt(81 - 25) = 7.5 along the floor.
    for (const float z : {2.0f, kFrontPin}) {
        Object& lamp = root.AddChild("Lane light", {0, 5, z});
        Light& light = lamp.Add<Light>();
        light.color = kLamplight;
        light.range = 9.0f;
        light.isNightOnly = false;
        lane.lights.emplace_back(lamp);
    }
}

/// The aim marker swings along one meter and the power bar rises in the other; the panel shows one at a time.
void AddMeters(BowlingMGR& lane, Widget& screen)
{
    using namespace ui;
    Widget& meters = Add(screen, "Meters", At(side::kBottom, {0, 20}, {420, 230}));
    Image& aim = Shape(Add(meters, "Aim meter"), "Aim track", Centered({0, -60}, {230, 26}), ui::kGlass, 13);
    Shape(aim, "Aim middle", Centered({}, {4, 26}), ui::kYellow);
    lane.angleSelector = Shape(aim, "Aim marker", Centered({}, {14, 44}), ui::kRed, 7);
    Text(aim, "Aim words", Centered({0, 36}, {230, 30}), "AIM", 24, kWhite);

    Widget& powerHolder = Add(meters, "Power meter");
    Image& power = Shape(powerHolder, "Power track", At(side::kBottom, {0, 10}, {40, 210}), ui::kGlass, 10);
    // A height of 0 makes the bar start empty. The scale on the next line widens it from 10 to 26,
    // on a track 40 wide.
    lane.powSelector = Shape(power, "Power bar", At(side::kBottom, {0, 5}, {10, 0}), ui::kOrange, 4);
    lane.powSelector->Owner().SetLocalScale({2.6f, 1, 1});
    Text(powerHolder, "Power words", At(side::kBottom, {80, 10}, {110, 30}), "POWER", 24, kWhite);

    const auto showing = [](std::string name, bool aiming, bool powering) {
        return Clip::Once(std::move(name)).Show("Aim meter", {{0, aiming}}).Show("Power meter", {{0, powering}});
    };
    StateMachineBuilder machine;
    // The place in this array is the value of "state" that selects the clip: 0 off, 1 aiming, 2
    // powering. Each clip sets both meters, so entering a state also hides what the last one
    // showed.
    const std::array states{showing("Off", false, false), showing("Aiming", true, false),
                            showing("Powering", false, true)};
    for (int state = 0; state < std::ssize(states); ++state) {
        machine.State(states[state]);
        // Each state leads straight to the two others, six transitions in all, so the meters can
        // be switched in any order.
        for (int other = 0; other < std::ssize(states); ++other) {
            if (other != state)
                machine.To(states[other].name, When::Is("state", other), 0);
        }
    }
    lane.uiAnim = meters.Owner().Add<Animator>(machine.Build());
}

void AddSpinHints(BowlingMGR& lane, Widget& screen)
{
    using namespace ui;
    Widget& hints = Add(screen, "Spin hints");
    Text(hints, "Spin left", At(side::kLeft, {40, 0}, {300, 60}), "<icon=rotate-left> Click here to curl left", 26,
         ui::kYellow, side::kLeft);
    Text(hints, "Spin right", At(side::kRight, {-40, 0}, {300, 60}), "Click here to curl right <icon=rotate-right>", 26,
         ui::kYellow, side::kRight);
    // Both hints hang under one widget, so showing or hiding it deals with the two together.
    lane.spinTxts = Hidden(hints);
}

} // namespace

void AddBowling(UIManager& hud)
{
    const Spot line = SpotOf(Place::BowlingLane);
    Object& root = mini_game::NewRoot(hud, "Bowling", line);
    auto& lane = root.Add<BowlingMGR>();
    lane.showStuff = AddStandingPins(line);
    AddPins(lane, root);
    AddBowler(lane, root);
    lane.ball = AddBall(root);
    lane.cam = AddLaneCamera(root);
    AddLights(lane, root);
    lane.bowlThrow = sounds::BowlingRoll();
    lane.strikeSound = sounds::BowlingStrike();

    Widget& screen = mini_game::AddScreen(
        root, "Bowling",
        "Click to stop the swinging marker where you want to aim, then click to pick the power. While the ball "
        "rolls, click either side of the screen to curl it. 5$ a pin.");
    lane.scoreTxt = ui::Text(screen, "Bowling words", ui::At(side::kTop, {0, -40}, {700, 110}), "", 44, ui::kYellow);
    AddMeters(lane, screen);
    AddSpinHints(lane, screen);
    // Leaving goes through the manager's own QuitMiniGame, where football, golf and lemonade use
    // mini_game::Leave.
    lane.quitBtn = mini_game::AddLeaveButton(screen, "bowling", ui::Call(lane, &BowlingMGR::QuitMiniGame)).Owner();
}

} // namespace vex
