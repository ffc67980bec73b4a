/*
 * Sets up a football match of two against two under an inactive root, with ball, goals, hoardings,
 * camera and controls. FootBallManager sits on the same object as the goal triggers and gets the
 * ball, the score text and a list of movable objects: the footballers first, the ball last. One
 * footballer is the player's and has a dynamic body; the other three are kinematic and have a
 * NavAgent. They share one state machine, whose clips call back into FootBallerAI at the kick and
 * near the end of getting up.
 */
#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/mini_games/mini_game_kit.h"
#include "content/scenes/gameplay/mini_games/mini_games.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/minigames/foot_ball_manager.h"
#include "game/world/minigames/foot_baller_ai.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kBallRadius = 0.24f;
constexpr float kBallMass = 0.45f;
// Width, height and depth of a goal. The triggers and the room left behind the goal lines are
// worked out from it.
constexpr Vec3 kGoalMouth{7, 2.8f, 2};
constexpr float kGoalLine = kPitchSize.y / 2;
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.9f;
constexpr float kPlayerMass = 60.0f;
constexpr float kPlayerSpeed = 6.5f;
constexpr float kAiSpeed = 4.2f;
constexpr float kRunBlend = 3.0f; ///< "fwd" at a full run.

enum class Team { Red, Blue };

struct Footballer {
    const char* name;
    Team team;
    Vec3 mark;
    bool isPlayer = false;
};

// Marks are in the pitch's own space, red in the negative half of z and blue in the positive. At
// least one entry must have isPlayer set, because AddFootball dereferences the footballer found
// that way to hang the camera on; with several, the last one gets it.
constexpr Footballer kSquad[] = {
    {"Striker", Team::Red, {0, 0, -2.5f}, true},
    {"Red winger", Team::Red, {-7, 0, -9}},
    {"Blue forward", Team::Blue, {5, 0, 7}},
    {"Blue keeper", Team::Blue, {0, 0, 18}},
};

MeshPtr FootballMesh()
{
    MeshBuilder m;
    m.Paint(kSnow).Sphere({}, kBallRadius, 10);
    m.Paint(kInk);
    // Six dark spots, one at each end of the three axes: the first two pitch by -90 and 90 degrees
    // to the poles, the rest yaw by 180, 270, 360 and 450 round the middle. As 0.88 + 0.3 is more
    // than 1, they stand out a little from the surface.
    for (int i = 0; i < 6; ++i) {
        const Vec3 out =
            Euler(i < 2 ? 90.0f * static_cast<float>(i * 2 - 1) : 0, 90.0f * static_cast<float>(i), 0) * kForward;
        m.Sphere(out * (kBallRadius * 0.88f), kBallRadius * 0.3f, 5);
    }
    return m.Build();
}

Body& AddBall(Object& root)
{
    // Raised by its radius, so that it rests on the grass at the centre of the pitch and does not
    // start half sunk.
    Object& ball = root.AddChild("Match ball", kUp * kBallRadius);
    ball.tag = tag::kLooseObject;
    ball.SetLayer(layer::kLooseObject);
    ShowMesh(ball, FootballMesh());
    ball.Add<SphereCollider>(kBallRadius).surface.bounce = 0.6f;
    ball.Add<BlobShadow>().size = Vec2{kBallRadius * 2.5f};
    Body& body = ball.Add<Body>();
    body.SetMass(kBallMass);
    body.drag = 0.35f;
    body.angularDrag = 0.6f;
    return body;
}

// A blend of standing and running, plus three moves that play once and go back to it. Between its
// ends "fwd" mixes the two, so 1.5 is halfway to a full run.
StateMachinePtr FootballerMoves()
{
    // Kept in variables because their lengths place the CanWalkNow events, at 98 percent of each
    // clip, just before Run takes over again.
    const Clip back = clips::GetUpFromBack();
    const Clip front = clips::GetUpFromFront();
    return StateMachineBuilder()
        .Blend("Run", "fwd", {{0, clips::Idle()}, {kRunBlend, clips::Run()}})
        .State(clips::Kick().Event(clips::kImpactTime, &FootBallerAI::ApplyForceToBall))
        .FromAny(When::Fired("Kick"))
        .Then("Run")
        .State("Stand1", Clip(back).Event(back.length * 0.98f, &FootBallerAI::CanWalkNow))
        .FromAny(When::Fired("Stand1"), 0)
        .Uninterrupted()
        .Then("Run")
        .State("Stand2", Clip(front).Event(front.length * 0.98f, &FootBallerAI::CanWalkNow))
        .FromAny(When::Fired("Stand2"), 0)
        .Uninterrupted()
        .Then("Run")
        .Build();
}

Object& AddFootballer(FootBallManager& pitch, Object& root, const Footballer& who, Object& goal)
{
    // Red faces +Z and blue -Z, so each team looks toward the other's half.
    const float yaw = who.team == Team::Red ? 0.0f : 180.0f;
    Object& body = root.AddChild(who.name, who.mark, Euler(0, yaw, 0));
    body.tag = tag::kPerson;
    body.SetLayer(layer::kPerson);
    // Seeded from the mark, so a footballer looks the same each time. The striker's seed is |0 *
    // 13 - 2.5| cut to 2, the winger's |-91 - 9| = 100. The team's kit is then set over what the
    // seed chose.
    Rng looks(static_cast<std::uint64_t>(std::abs(who.mark.x * 13 + who.mark.z)));
    Outfit outfit = outfits::Citizen(looks);
    outfit.shirt = who.team == Team::Red ? kRed : kBlue;
    outfit.top = who.isPlayer ? Top::Star : Top::Stripes;
    outfit.sleeves = Sleeves::Short;
    outfit.legwear = Legwear::Shorts;
    outfit.trousers = kSnow;
    outfit.hat = Hat::None;
    Figure& figure = BuildFigure(body, outfit);
    AddRagdoll(figure, layer::kRagdoll);
    static const StateMachinePtr moves = FootballerMoves();
    Animate(figure, moves);
    body.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * (kBodyHeight / 2));
    Body& frame = body.Add<Body>();
    frame.SetMass(kPlayerMass);
    // Keeps the capsule upright; knocks from the ball or another footballer would otherwise tip it
    // over.
    frame.SetRotationFrozen(true);

    auto& footballer = body.Add<FootBallerAI>();
    footballer.IsPlayer = who.isPlayer;
    // The goal at the other team's end, which this footballer shoots at, and not the one behind
    // him.
    footballer.myGoal = goal;
    footballer.foot = figure.body->bones[skeleton::RightFoot];
    // The player's body stays dynamic, so collisions can stop it. The others are kinematic:
    // contacts do not push them about while the NavAgent finds their way.
    if (who.isPlayer) {
        footballer.speed = kPlayerSpeed;
        footballer.playerBody = frame;
        // It is walked by its position, on a level pitch: gravity would only sink it into the grass.
        frame.SetUsesGravity(false);
    } else {
        footballer.speed = kAiSpeed;
        frame.SetKinematic(true);
        NavAgent& agent = body.Add<NavAgent>();
        agent.radius = kBodyRadius;
    }
    pitch.stuff.emplace_back(body);
    return body;
}

void AddGoalTriggers(Object& root)
{
    // The near face of each box lies one ball radius behind the goal line, so the ball first
    // touches it when its centre is over the line. The box is 6.7 by 2.6, slightly smaller than
    // the mouth.
    for (const float end : {-1.0f, 1.0f})
        root.Add<BoxCollider>(kGoalMouth - Vec3{0.3f, 0.2f, 0},
                              Vec3{0, kGoalMouth.y / 2, end * (kGoalLine + kGoalMouth.z / 2 + kBallRadius)})
            .SetTrigger(true);
}

/// Boards round the pitch, with an unseen wall above them, so that no kick leaves the game.
void AddHoardings(Object& root)
{
    constexpr float kBoardHeight = 0.9f;
    constexpr float kWallHeight = 7.0f;
    constexpr float kThickness = 0.2f;
    constexpr float kPanelLength = 6.0f;
    constexpr std::array kSlogans{"VEXMOOR", "GOOD SPORTS", "BOWL OVER", "NO HOLES BARRED", "LEMONADE"};
    const std::array kColours{kRed, kBlue, kPurple, kForest, kOrange};
    // Leaves 1.5 beside the pitch on either hand. Lengthwise it leaves the goal's depth of 2 and
    // another 0.3 at each end.
    const Vec2 inside{kPitchSize.x + 3, kPitchSize.y + kGoalMouth.z * 2 + 0.6f};
    // Counts on across the four sides, so the pattern does not restart at a corner. With five
    // slogans and five colours, a slogan keeps its colour all the way round.
    int panel = 0;
    const auto side = [&](Vec3 middle, float length, float yaw) {
        MeshBuilder m;
        // Whole panels are stretched to fill the side: a length of 20 gives 3 panels of 6.67,
        // centred at -6.67, 0 and 6.67. A side has to be at least kPanelLength long, or the next
        // line divides by zero.
        const int panels = static_cast<int>(length / kPanelLength);
        const float each = length / static_cast<float>(panels);
        for (int i = 0; i < panels; ++i, ++panel) {
            const float along = (static_cast<float>(i) + 0.5f) * each - length / 2;
            m.Paint(kColours[panel % kColours.size()]).Block({along, 0, 0}, {each - 0.1f, kBoardHeight, kThickness});
            m.Paint(kSnow).Text(kSlogans[panel % kSlogans.size()], {along, kBoardHeight / 2, kThickness / 2 + 0.01f},
                                0.45f, each - 1);
        }
        Object& boards = AttachMesh(root, "Hoarding", m.Build(), middle, Euler(0, yaw, 0));
        boards.SetLayer(layer::kDefault);
        boards.Add<BoxCollider>(Vec3{length, kWallHeight, kThickness}, kUp * (kWallHeight / 2));
    };
    // Each reads from the pitch.
    side({0, 0, inside.y / 2}, inside.x, 180);
    // The words are on the local +Z face, so the yaw turns +Z inward: 0 here, 270 at +X and 90 at
    // -X. The length runs along local x, hence inside.y for the last two.
    side({0, 0, -inside.y / 2}, inside.x, 0);
    side({inside.x / 2, 0, 0}, inside.y, 270);
    side({-inside.x / 2, 0, 0}, inside.y, 90);
}

void AddControls(FootBallManager& pitch, Widget& screen)
{
    using namespace ui;
    pitch.scoreTxt =
        Text(screen, "Football score", At(side::kTop, {0, -30}, {520, 70}), "Red 0  :  0 Blue", 46, ui::kYellow);
    Stick(screen, "Footballer stick", At(side::kBottomLeft, {60, 60}, {200, 200}));
    PushButton(screen, "Kick", At(side::kBottomRight, {-70, 70}, {150, 150}),
               {.icon = "soccer", .color = ui::kGreen, .shownKey = Key::Space},
               Call(pitch, &FootBallManager::PlayerKick));
}

} // namespace

void AddFootball(UIManager& hud)
{
    Object& root = mini_game::NewRoot(hud, "Football", SpotOf(Place::FootballPitch));
    // Meant for the goal triggers, which are colliders on the root itself. The ball, footballers
    // and hoardings set layers of their own.
    root.SetLayer(layer::kVolume);
    AddGoalTriggers(root);
    AddHoardings(root);
    auto& pitch = root.Add<FootBallManager>();
    pitch.ball = AddBall(root);
    // Named after the team that defends it, while the variable is named after the team that shoots
    // at it.
    Object& redTarget = root.AddChild("Blue goal", {0, 0, kGoalLine});
    Object& blueTarget = root.AddChild("Red goal", {0, 0, -kGoalLine});
    Ref<Object> striker;
    for (const Footballer& who : kSquad) {
        Object& body = AddFootballer(pitch, root, who, who.team == Team::Red ? redTarget : blueTarget);
        if (who.isPlayer)
            striker = body;
    }
    pitch.stuff.emplace_back(pitch.ball->Owner());
    // As a child of the striker, the camera follows and turns with him.
    mini_game::AddCamera(*striker, "Football camera", {0, 4.2f, -6.5f}, {0, 0.6f, 6});

    Widget& screen = mini_game::AddScreen(
        root, "Football",
        "WASD to run, drag the mouse with its button held to turn, Space or the ball button to kick. You are red: "
        "shoot up the pitch. A ball in the face floors anyone.");
    AddControls(pitch, screen);
    mini_game::AddLeaveButton(screen, "football", mini_game::Leave(hud));
}

} // namespace vex
