/*
 * Sets up a golf tee under an inactive root, with a ball, a golfer, an aim line, a target hole and
 * a camera. The ball hangs on the root, while golfer and aim line hang on the tee object, so
 * turning the tee swings both round and leaves the ball alone. The Swing button calls
 * Golfer::PlayStroke, and the swing clip calls Golfer::HitBall at the moment of contact.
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
#include "engine/particles/particle_system.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/world/minigames/golf_manager.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kBallRadius = 0.1f;
constexpr float kBallMass = 0.05f;
// Taken as an impulse on kBallMass, this gives 1.7 / 0.05 = 34 metres a second. The dots of the
// aim line move at 9, so they show the direction of a stroke and not its length.
constexpr float kStrokeImpulse = 1.7f;
constexpr float kLoft = 22.0f; ///< Degrees above level.
constexpr float kContactTime = 0.75f;
// About 55 away and atan(5 / 55) = 5 degrees toward +X, so the tee has to be turned a little to
// face it.
constexpr Vec3 kFirstGreen{5, 0, 55};

/// Bent over the ball with the club's head beside it.
Stance Address()
{
    return Stance().Chest(28).Head(22).Arms({38, -20, 10}).Legs({10, 8, 12});
}

Clip SwingClip()
{
    // The first and last key, and also the waiting pose in AddGolfer, so the swing begins and ends
    // without a jump. The contact key uses the same arms, which brings the club back to the ball.
    const Stance address = Address();
    return Posed(Clip::Once("Chip", 1.6f),
                 {{0, address},
                  {0.45f, address.Chest(24, -55).Arms({150, -30, 30}, {120, -10, 60}).Head(22, 30)},
                  {kContactTime, address.Chest(28, 10)},
                  {1.1f, address.Chest(10, 75).Arms({140, -20, 30}).Head(0, -50).Mouth(0.7f)},
                  {1.6f, address}})
        .Event(kContactTime, &Golfer::HitBall);
}

// Modelled along +Y, with the grip round the origin, where the fist holds it, and the head at
// 1.08.
MeshPtr ClubMesh()
{
    MeshBuilder m;
    m.Paint(kSilver)
        .Rod({0, 0.1f, 0}, {0, 1.05f, 0}, 0.018f, 4)
        .Paint(kInk)
        .Rod({0, -0.05f, 0}, {0, 0.12f, 0}, 0.03f, 5);
    m.Paint(kSteel).Box({0.05f, 1.08f, 0}, {0.14f, 0.06f, 0.05f});
    return m.Build();
}

Body& AddBall(Object& root)
{
    MeshBuilder m;
    m.Paint(kSnow).Sphere({}, kBallRadius, 8);
    // The centre starts at 0.15, so the ball drops the last 0.05 and does not begin sunk in the
    // ground.
    Object& ball = root.AddChild("Golf ball", {0, kBallRadius + 0.05f, 0});
    ball.SetLayer(layer::kLooseObject);
    ShowMesh(ball, m.Build());
    ball.Add<SphereCollider>(kBallRadius).surface.bounce = 0.35f;
    Body& body = ball.Add<Body>();
    body.SetMass(kBallMass);
    body.drag = 0.08f;
    body.angularDrag = 3.0f;
    // A streak behind it, so that it can be followed against the sky.
    auto& streak = ball.Add<Trail>();
    streak.startWidth = kBallRadius * 1.6f;
    streak.endWidth = 0.0f;
    streak.endColor = Color::Hex(0xFFFFFF, 0);
    streak.lifetime = 0.5f;
    streak.spacing = 0.3f;
    return body;
}

// Dots sent out at kLoft without spread follow one another along the same arc. In 0.7 seconds a
// dot gets 5.8 forward, while its height changes by 2.36 - 2.40, so it ends about level with its
// start. Some 14 * 0.7 = 10 are in the air at once.
ParticleSystem& AddAimLine(Object& tee)
{
    Object& aim = tee.AddChild("Aim", {0, 0.15f, 0}, Euler(-kLoft, 0, 0));
    auto& dots = aim.Add<ParticleSystem>();
    dots.loops = dots.playsOnEnable = true;
    dots.rate = 14.0f;
    dots.coneAngle = 0.0f;
    dots.speed = 9.0f;
    dots.lifetime = 0.7f;
    dots.size = 0.12f;
    dots.endSize = 0.5f;
    dots.acceleration = {0, -9.81f, 0};
    dots.shape = ParticleShape::Glow;
    dots.startColor = Color::Hex(0xFFE066);
    dots.isLit = false;
    return dots;
}

Golfer& AddGolfer(GolfManager& golf, Object& tee, Body& ball)
{
    // Stands 0.7 beside the tee's origin, where the ball first lies, and faces it along +X. The
    // stroke goes off to his left, along the tee's +Z.
    Object& body = tee.AddChild("Golfer", {-0.7f, 0, 0}, Euler(0, 90, 0));
    Outfit outfit = outfits::Jack();
    outfit.shirt = kPink;
    outfit.top = Top::Stripes;
    outfit.hat = Hat::Cap;
    Figure& figure = BuildFigure(body, outfit);
    // The shaft runs along the fist's +Z, which points down the arm.
    AttachMesh(*figure.rightGrip, "Golf club", ClubMesh(), {}, Euler(90, 0, 0));
    Animate(figure, mini_game::Moves(Address(), {SwingClip()}).Build());
    auto& golfer = body.Add<Golfer>();
    golfer.ballrb = ball;
    golfer.force = kStrokeImpulse;
    golfer.aimPs = AddAimLine(tee);
    // The tee and not the figure, because golfer and aim line have to turn together.
    golf.golfer = tee;
    return golfer;
}

} // namespace

void AddGolf(UIManager& hud)
{
    Object& root = mini_game::NewRoot(hud, "Golf", SpotOf(Place::GolfTee));
    auto& golf = root.Add<GolfManager>();
    Body& ball = AddBall(root);
    golf.golfBall = ball.Owner();
    Golfer& golfer = AddGolfer(golf, root.AddChild("Golf tee"), ball);
    golf.targetHole = root.AddChild("Target hole", kFirstGreen);
    // The resting place and the camera are made from this same eye and the same point to look at,
    // so the camera starts at its rest. Change them together.
    const Vec3 eye{0.6f, 2.3f, -4.8f};
    golf.camTargetPos = root.AddChild("Golf camera rest", eye, LookRotation(Vec3{0, 0.6f, 14} - eye));
    golf.golfCam = mini_game::AddCamera(root, "Golf camera", eye, {0, 0.6f, 14}).Owner();

    Widget& screen = mini_game::AddScreen(
        root, "Golf",
        "A and D, or the arrow keys, turn the golfer. Click Swing or press Space to hit the ball, and ride along "
        "with it. It is hit again from wherever it lands.");
    ui::PushButton(screen, "Swing", ui::At(side::kBottomRight, {-40, 40}, {240, 64}),
                   {"Swing", "flag", ui::kGreen, Key::Space}, ui::Call(golfer, &Golfer::PlayStroke));
    mini_game::AddLeaveButton(screen, "golf", mini_game::Leave(hud));
}

} // namespace vex
