/*
 * Sets up the basketball game: a solid hoop that belongs to the city, and a root that holds the
 * thrower, fan, camera and screen. The BasketBaller on the root runs the game, and the functions
 * here mostly build one part and give it the reference. In the root's space the player stands at
 * the origin and the hoop is kHoopDistance along +Z. Order matters in two places: the ball hangs
 * from the grip that the thrower sets, and the panel is sized from the camera.
 */
#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/mini_games/mini_game_kit.h"
#include "content/scenes/gameplay/mini_games/mini_games.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/minigames/basket_baller.h"

namespace vex {
namespace {

using namespace palette;

// The ring, net, rim colliders, scoring volume and rim effects follow this height. The backboard
// and its markings have heights of their own, in the mesh and in the collider, and must be moved
// by hand.
constexpr float kRimHeight = 3.05f;
constexpr float kRimRadius = 0.45f;
constexpr float kBallRadius = 0.12f;
constexpr float kBallMass = 1.6f;
constexpr float kThrowPower = 600.0f;
constexpr float kSidewaysPower = 60.0f;
constexpr float kWind = 0.3f;
// Enough that the ball cannot slip between them: neighbours on the 0.45 circle are 0.2 apart,
// which leaves a gap of 0.14 between spheres of radius 0.03, and the ball is 0.24 across.
constexpr int kRimPieces = 14;
constexpr Vec3 kBallInHand{0, 0.04f, 0.12f};
constexpr float kThrowerSide = -0.25f; ///< So that the throwing hand is in line with the hoop.
constexpr float kPanelDistance = 1.0f; ///< From the camera.
constexpr std::uint64_t kFanLooks = 7;

// The origin is on the ground below the middle of the ring, with the board and post behind it
// toward +Z.
MeshPtr HoopMesh()
{
    MeshBuilder m;
    m.Paint(kSlate).Block({0, 0, 1.35f}, {0.25f, 4.0f, 0.25f}).Box({0, 3.6f, 1.0f}, {0.12f, 0.12f, 0.7f});
    m.Paint(kSnow).Box({0, 3.45f, 0.65f}, {1.8f, 1.1f, 0.06f});
    m.Paint(kRed);
    for (const float x : {-0.3f, 0.3f})
        m.Box({x, 3.3f, 0.61f}, {0.05f, 0.45f, 0.02f});
    for (const float y : {3.08f, 3.52f})
        m.Box({0, y, 0.61f}, {0.65f, 0.05f, 0.02f});
    m.Paint(kOrange)
        .Torus({0, kRimHeight, 0}, kRimRadius, 0.025f, Along::Y, 16, 4)
        .Box({0, kRimHeight, 0.53f}, {0.1f, 0.04f, 0.18f});
    m.Paint(kSnow);
    for (int i = 0; i < 10; ++i) {
        const float turn = glm::radians(36.0f * static_cast<float>(i));
        const Vec3 out{std::sin(turn), 0, std::cos(turn)};
        // Ten strands, 36 degrees apart, narrow from 0.45 at the ring to 0.27 at the bottom, where
        // the small torus below joins their ends.
        m.Rod(out * kRimRadius + kUp * kRimHeight, out * (kRimRadius * 0.6f) + kUp * (kRimHeight - 0.45f), 0.012f, 3);
    }
    m.Torus({0, kRimHeight - 0.45f, 0}, kRimRadius * 0.6f, 0.012f, Along::Y, 10, 3);
    return m.Build();
}

MeshPtr BasketballMesh()
{
    MeshBuilder m;
    m.Paint(kOrange).Sphere({}, kBallRadius, 10);
    m.Paint(kInk)
        .Torus({}, kBallRadius * 1.01f, 0.006f, Along::Y, 12, 3)
        .Torus({}, kBallRadius * 1.01f, 0.006f, Along::X, 12, 3);
    return m.Build();
}

/// The hoop stands whether or not a game is on: its board and rim are solid, so that a ball can bounce in.
void AddHoop(const Spot& hoop)
{
    Object& stand = NewObject("Basketball hoop", hoop.position, hoop.Rotation());
    stand.SetLayer(layer::kCullNear);
    ShowMesh(stand, HoopMesh());
    // The same size and place as the board in the mesh; change both together, or the ball will
    // bounce off thin air.
    stand.AddChild("Backboard").Add<BoxCollider>(Vec3{1.8f, 1.1f, 0.06f}, Vec3{0, 3.45f, 0.65f});
    stand.AddChild("Post").Add<BoxCollider>(Vec3{0.25f, 4.0f, 0.25f}, Vec3{0, 2.0f, 1.35f});
    for (int i = 0; i < kRimPieces; ++i) {
        const float turn = 360.0f * static_cast<float>(i) / kRimPieces;
        const Vec3 at = Euler(0, turn, 0) * Vec3{0, 0, kRimRadius} + kUp * kRimHeight;
        stand.AddChild("Rim", at).Add<SphereCollider>(0.03f);
    }
}

Animator& AddThrower(BasketBaller& game, Object& root)
{
    Object& body = root.AddChild("Thrower", {kThrowerSide, 0, 0});
    Outfit outfit = outfits::Jack();
    outfit.shirt = kOrange;
    outfit.sleeves = Sleeves::None;
    outfit.legwear = Legwear::Shorts;
    Figure& figure = BuildFigure(body, outfit);
    // AddBall parents the ball to this grip, so the thrower has to be built first.
    game.Arm = figure.rightGrip;

    const Stance ready = Stance().RightArm({110, 10, 70}).LeftArm({80, -10, 60}).Head(-8);
    // The throw's own clip calls ShootBall, so that the ball leaves at the moment the arm's swing
    // reaches its impact and not when the throw begins.
    const Clip throwing = clips::Throw().Event(clips::kImpactTime, &BasketBaller::ShootBall);
    StateMachineBuilder machine = mini_game::Moves(ready, {throwing, Hold("GameEnd", stances::HandsUp().Mouth(1))});
    // A second layer for the upper body alone, so the legs keep following the first.
    machine.Layer().State(UpperBody(Hold("Warming up", stances::HandsOnHips())));
    return Animate(figure, machine.Build());
}

Animator& AddFan(Object& root)
{
    Object& fan = root.AddChild("Basketball fan", {-6.5f, 0, 5}, Euler(0, 70, 0));
    // A fixed seed, so the same fan turns up every time.
    Rng looks(kFanLooks);
    Outfit outfit = outfits::Citizen(looks);
    outfit.hat = Hat::Cap;
    Figure& figure = BuildFigure(fan, outfit);
    return Animate(figure, mini_game::Moves(stances::ArmsFolded(), {clips::Cheer()}).Build());
}

Body& AddBall(BasketBaller& game)
{
    Object& ball = game.Arm->AddChild("Ball", kBallInHand);
    ball.tag = tag::kLooseObject;
    ball.SetLayer(layer::kLooseObject);
    ShowMesh(ball, BasketballMesh());
    ball.Add<SphereCollider>(kBallRadius).surface.bounce = 0.75f;
    Body& body = ball.Add<Body>();
    body.SetMass(kBallMass);
    body.angularDrag = 0.5f;
    // Kinematic, so that gravity does not pull the ball out of the hand it is a child of.
    body.SetKinematic(true);
    return body;
}

void AddEffects(BasketBaller& game, Object& root)
{
    Object& rim = root.AddChild("Rim effects", {0, kRimHeight, kHoopDistance});
    game.dunkPs = effects::AddConfetti(rim);
    // Scaled down, as is the explosion below, to suit the small space around the ring.
    game.dunkPs->Owner().SetLocalScale(Vec3{0.35f});
    game.gameOverPs = effects::AddRainbowExplosion(rim);
    game.gameOverPs->Owner().SetLocalScale(Vec3{0.3f});
    game.cashPs = effects::AddStars(root.AddChild("Pay-out effects", {kThrowerSide, 2.4f, 0.6f}));
}

/// The time, baskets and pay-out, on a panel just in front of the camera that fills its view.
void AddPanel(BasketBaller& game, Camera& camera)
{
    using namespace ui;
    // The height that the camera sees at the panel's distance. At a field of view of 60 degrees it
    // is 1.155, which makes the panel 1.67 wide. It is worked out once, so a later change of the
    // field of view would leave the panel the wrong size.
    const float viewHeight = 2.0f * kPanelDistance * std::tan(glm::radians(camera.fieldOfView / 2));
    // The panel's own units, in which the positions and font sizes below are given.
    constexpr Vec2 kPanel{12, 8.285f};
    Canvas& panel =
        AddSign(camera.Owner(), "Basketball panel", {0, 0, kPanelDistance}, kPanel, kPanel.x * viewHeight / kPanel.y);
    game.myCanvas = panel;
    Widget& clock = Add(panel, "Basketball clock", At(side::kTop, {0, -0.15f}, {2.6f, 1.1f}));
    game.countTxt = Text(clock, "Time left", Fill(), "50s", 0.9f, ui::kYellow);
    Text(panel, "Baskets heading", At(side::kTopRight, {-0.9f, -1.15f}, {2.6f, 0.4f}), "BASKETS", 0.32f, kWhite);
    game.scoreTxt = Text(panel, "Baskets", At(side::kTopRight, {-0.9f, -1.55f}, {2.6f, 0.9f}), "0", 0.85f, ui::kOrange);
    game.rewardTxt = Text(panel, "Pay-out", Centered({0, 1.2f}, {5, 1.4f}), "", 1.2f, ui::kGreen);
}

void AddSwipeTrail(BasketBaller& game, Object& root)
{
    Object& swipe = root.AddChild("Swipe trail");
    auto& trail = swipe.Add<Trail>();
    trail.startWidth = 0.012f;
    trail.endWidth = 0.002f;
    trail.startColor = Color::Hex(0xFFE066);
    trail.endColor = Color::Hex(0xFF9330, 0);
    trail.lifetime = 0.35f;
    trail.spacing = 0.004f;
    game.line = trail;
    // Inactive until a swipe needs it.
    swipe.SetActive(false);
}

void AddStartPanel(BasketBaller& game, Widget& screen, UIManager& hud)
{
    using namespace ui;
    Widget& between = Add(screen, "Between games");
    PushButton(between, "Start basketball", At(side::kBottom, {0, 60}, {260, 60}),
               {"Start", "play", ui::kGreen, Key::Return}, Call(game, &BasketBaller::StartGame));
    mini_game::AddLeaveButton(between, "basketball", mini_game::Leave(hud));
    // The parent of both buttons, so that starting and leaving can be shown or hidden together.
    game.startPanel = between.Owner();
}

} // namespace

void AddBasketball(UIManager& hud)
{
    const Spot mark = SpotOf(Place::BasketballCourt);
    // Moved without a turn, so the hoop keeps the mark's rotation and its board stands behind the
    // ring as the thrower sees it.
    AddHoop(mark.Moved({0, 0, kHoopDistance}));
    Object& root = mini_game::NewRoot(hud, "Basketball", mark);
    root.SetLayer(layer::kVolume);
    // The scoring volume spans 2.79 to 2.91, below the ring at 3.05 and half its width. A ball of
    // radius 0.12 coming down first touches it with its centre at 3.03, already just under the
    // ring, so one that only rolls around the rim does not reach it.
    root.Add<BoxCollider>(Vec3{0.45f, 0.12f, 0.45f}, Vec3{0, kRimHeight - 0.2f, kHoopDistance}).SetTrigger(true);
    auto& game = root.Add<BasketBaller>();
    game.power = kThrowPower;
    game.powX = kSidewaysPower;
    game.wind = kWind;
    game.dir = root;

    game.anim = AddThrower(game, root);
    // Must follow AddThrower, which sets the arm.
    game.ball = AddBall(game);
    game.cheerGuy = AddFan(root);
    AddEffects(game, root);
    Camera& camera = mini_game::AddCamera(root, "Basketball camera", {1.5f, 2.9f, -3.6f}, {0, 2.7f, kHoopDistance});
    game.cam = camera;
    AddPanel(game, camera);
    AddSwipeTrail(game, root);

    Widget& screen = mini_game::AddScreen(
        root, "Basketball",
        "Swipe up with the mouse held down to throw. A swipe a little short of half the screen's height drops "
        "in; longer flies higher. A basket adds 3 seconds and 15$.");
    AddStartPanel(game, screen, hud);
}

} // namespace vex
