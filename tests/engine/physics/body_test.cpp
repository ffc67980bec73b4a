/*
 * Drops, pushes, teleports and destroys bodies in small worlds, then compares where they end up,
 * what an Ear heard or what a ray struck with values worked out by hand. Scenes come from the
 * fixture's Block, Ground, TiledFloor and Loose, and nothing moves until RunFor or RunFrames
 * advances time. Many expectations rest on a physics step of 0.02 seconds. Tests that loop over
 * floors restart the engine first, so that no earlier floor or body remains.
 */
#include "engine/physics/physics_fixture.h"
#include "engine/physics/queries.h"

namespace vex {
namespace {

using BodyTest = PhysicsTest;

CollisionShapePtr Wedge()
{
    // A pyramid with a 2 by 2 base at y = -0.5 and its tip at 0.5. Its sides slope at 45 degrees,
    // which the ray test relies on.
    const Vec3 corners[] = {{-1, -0.5f, -1}, {1, -0.5f, -1}, {-1, -0.5f, 1}, {1, -0.5f, 1}, {0, 0.5f, 0}};
    return CollisionShape::Convex(corners);
}

TEST_F(BodyTest, EveryShapeSettlesOnEveryFloorAndSleeps)
{
    for (int floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE(floor);
        RestartEngine();
        floor == 0 ? static_cast<Collider&>(Ground()) : TiledFloor(floor == 1, kFarAway);
        Body* bodies[] = {&Loose(kFarAway + Vec3(0.3f, 2, 0)), &Loose<SphereCollider>(kFarAway + Vec3(4.3f, 2, 0.1f)),
                          &Loose<CapsuleCollider>(kFarAway + Vec3(8, 2, 0), 0.5f, 2.0f, Vec3{}, Axis::X),
                          &Loose<MeshCollider>(kFarAway + Vec3(12, 2, 0), Wedge())};
        bodies[0]->Owner().SetEulerAngles({10, 20, 15});
        RunFor(4);
        for (const Body* body : bodies) {
            // Every shape is sized to rest with its center 0.5 above the floor: half the box, the
            // radius of the sphere and of the lying capsule, and the base of the wedge.
            EXPECT_NEAR(body->Position().y, 0.5f, 0.02f) << body->Position().x;
            EXPECT_TRUE(body->IsSleeping()) << body->Position().x;
        }
    }
}

TEST_F(BodyTest, AStackStandsAndFallsWhenItsSupportGoes)
{
    Ground();
    Collider& table = Block({0, 1, 0}, {3, 2, 3});
    Body* top = nullptr;
    for (int level = 0; level < 5; ++level)
        top = &Loose({0.03f * level, 2.5f + level, 0});
    RunFor(4);
    EXPECT_VEC_NEAR(top->Position(), Vec3(0.12f, 6.5f, 0), 0.06f);
    // The stack has to be asleep before the table goes, or the fall would not show that losing a
    // support wakes sleeping bodies.
    ASSERT_TRUE(top->IsSleeping());

    Destroy(table.Owner());
    RunFor(2);
    // The table was 2 high, so the top crate comes down from 6.5 to about 4.5.
    EXPECT_LT(top->Position().y, 4.6f);
}

TEST_F(BodyTest, SlidingBodiesDoNotTripOnSeams)
{
    for (const bool ofTriangles : {false, true}) {
        RestartEngine();
        TiledFloor(ofTriangles).surface.friction = 0;
        Body& crate = Loose({-20, 0.5f, 0.3f});
        RunFor(0.3f);
        // At 20 units a second for 2 seconds the crate crosses about 40 seams, and without
        // friction any loss of speed comes from them.
        crate.SetVelocity({20, 0, 0});
        RunFor(2);
        EXPECT_VEC_NEAR(crate.Velocity(), Vec3(20, 0, 0), 0.2f);
        EXPECT_LT(Angle(crate.Up(), kUp), 1);
    }
}

TEST_F(BodyTest, PushesFollowTheirModes)
{
    // One push of 1 at an arm of 1 on a 4 kg unit cube, whose inertia is 4 / 6. An impulse gives 1
    // / 4 = 0.25 and 1 / 0.667 = 1.5; a force acts for one 0.02 second step, giving 0.005 and
    // 0.03. The other two modes ignore mass and inertia.
    const struct {
        Push push;
        float speed;
        float spin;
    } cases[] = {{Push::Force, 0.005f, 0.03f},
                 {Push::Acceleration, 0.02f, 0.02f},
                 {Push::Impulse, 0.25f, 1.5f},
                 {Push::VelocityChange, 1, 1}};
    SetGravity({});
    for (const auto& [push, speed, spin] : cases) {
        // Bodies from earlier cases stay in the world, so each mode gets its own height, 10 apart.
        Body& body = Loose({0, 10.0f * static_cast<int>(push), 0});
        body.SetMass(4);
        body.angularDrag = 0;
        body.AddForceAt(kForward, body.Position() - kRight, push);
        RunFrames(6);
        EXPECT_VEC_NEAR(body.Velocity(), kForward * speed, 1e-4f);
        EXPECT_VEC_NEAR(body.AngularVelocity(), kUp * spin, 1e-4f);
    }
}

TEST_F(BodyTest, DragFreezesAndSpinIsCapped)
{
    Body& body = Loose({});
    body.drag = 300;
    body.SetVelocity({50, 0, 0});
    body.AddTorque({0, 5000, 0}, Push::Impulse);
    RunFrames(4);
    // Drag times step is 300 * 0.02 = 6, more than the whole velocity. The body must stop dead
    // before it moves, neither reversing nor sinking under gravity.
    EXPECT_EQ(body.Position(), Vec3{});
    EXPECT_NEAR(body.AngularVelocity().y, 7, 0.05f);

    body.AddForce({std::nanf(""), 0, 0});
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(BodyTest, BodiesComeAndGoAndSwitchAtRunTime)
{
    Ground();
    Object& crate = Block({0, 5, 0}, kOne).Owner();
    RunFor(0.2f);
    Body& body = crate.Add<Body>();
    RunFor(0.3f);
    body.SetKinematic(true);
    const float heldAt = crate.Position().y;
    EXPECT_LT(heldAt, 4.8f);
    RunFor(0.3f);
    EXPECT_EQ(crate.Position().y, heldAt);

    body.SetDetectsCollisions(false);
    crate.SetPosition({9, 3, 0});
    EXPECT_TRUE(CollidersInSphere({9, 3, 0}, 1).empty());
    body.SetDetectsCollisions(true);
    body.SetKinematic(false);
    crate.SetLocalScale(Vec3(2));
    RunFor(3);
    // Doubling the scale makes the crate 2 high, so it rests at y = 1.
    EXPECT_VEC_NEAR(crate.Position(), Vec3(9, 1, 0), 0.02f);

    Destroy(body);
    RunFrames();
    crate.SetPosition({0, 4, 0});
    RunFor(0.3f);
    // Without its body the collider still follows the transform: its top is at 4 + 1 = 5, which is
    // 4 below the ray's start.
    EXPECT_NEAR(CastRay({0, 9, 0}, -kUp)->distance, 4, 1e-3f);
}

TEST_F(BodyTest, CollidersUnderOneBodyMoveAndKeepTheirOwnLayers)
{
    constexpr int kGhostLayer = 9;
    SetLayersCollide(0, kGhostLayer, false);
    Ground();
    Body& body = Loose({0, 3, 0});
    body.SetRotationFrozen(true);
    Object& leg = body.Owner().AddChild("Leg", {0, -1, 0});
    leg.Add<BoxCollider>();
    RunFor(2);
    // The lowest point is the leg's underside, 1 + 0.5 below the body. Raising the leg by half
    // brings the body to 1, and once the leg's layer ignores the ground the body's own box carries
    // it at 0.5.
    EXPECT_NEAR(body.Position().y, 1.5f, 0.02f);
    leg.SetLocalPosition({0, -0.5f, 0});
    RunFor(2);
    EXPECT_NEAR(body.Position().y, 1, 0.02f);
    leg.SetLayer(kGhostLayer);
    RunFor(2);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
}

TEST_F(BodyTest, AContactTellsBothSidesAndTheBodysRootOfTheWholeBlow)
{
    Ear& wall = Block({20, 0, 0}, {0.05f, 9, 9}).Owner().Add<Ear>();
    Object& bullet = NewObject("Bullet");
    Body& body = bullet.Add<Body>();
    body.SetUsesGravity(false);
    body.SetMass(2);
    // This is 3.4 units per step against a wall 0.05 thick, so the bullet would pass it between
    // two steps if its path were not swept.
    body.SetVelocity({170, 0, 0});
    Collider& tip = bullet.AddChild("Tip").Add<SphereCollider>(0.1f);
    Ear& root = bullet.Add<Ear>();
    // A disabled component must still hear the contact, although the collider sits on a child.
    root.SetEnabled(false);
    RunFor(0.4f);

    ASSERT_EQ(root.enters, 1);
    ASSERT_EQ(wall.enters, 1);
    EXPECT_LT(bullet.Position().x, 20);
    EXPECT_EQ(root.first->own, tip);
    EXPECT_EQ(&wall.first->OtherObject(), &bullet);
    EXPECT_VEC_NEAR(root.first->normal, -kRight, 1e-3f);
    // Stopping 2 kg at 170 takes 340, and each side gets a normal that points toward itself.
    EXPECT_VEC_NEAR(root.first->impulse, Vec3(-340, 0, 0), 1);
    EXPECT_VEC_NEAR(wall.first->relativeVelocity, Vec3(170, 0, 0), 1e-3f);
    EXPECT_VEC_NEAR(wall.first->normal, kRight, 1e-3f);

    body.SetVelocity({-5, 0, 0});
    RunFor(0.2f);
    EXPECT_EQ(wall.exits, 1);
}

TEST_F(BodyTest, ABouncyBallComesBack)
{
    Ground();
    Body& ball = Loose<SphereCollider>({0, 5.5f, 0});
    ball.Get<Collider>()->surface.bounce = 0.8f;
    ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y > 0; }));
    ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y < 0; }));
    // The ball falls 5 from center to rest height. Rebound speed scales by 0.8 and height by its
    // square, 0.64, so the peak is near 0.5 + 3.2 = 3.7.
    EXPECT_NEAR(ball.Position().y, 0.5f + 5 * 0.64f, 0.35f);
}

TEST_F(BodyTest, AnAircraftMovedByItsTransformMeetsScenery)
{
    Block({10, 0, 0}, {4, 40, 40});
    Body& plane = Loose({}, Vec3(4, 1, 4));
    // Heavy drag cancels gravity and any velocity, leaving the transform as the only thing that
    // moves the plane.
    plane.drag = 300;
    Ear& ear = plane.Owner().Add<Ear>();
    for (int frame = 0; frame < 10; ++frame) {
        plane.Owner().Translate(kRight);
        RunFrames();
    }
    EXPECT_EQ(ear.enters, 1);
}

TEST_F(BodyTest, TriggersEnterStayAndExitButDeactivationIsSilent)
{
    Collider& zone = Block({}, Vec3(4));
    zone.SetTrigger(true);
    Ear& ear = zone.Owner().Add<Ear>();
    Body& visitor = Loose({});
    visitor.SetKinematic(true);
    visitor.Get<Collider>()->SetTrigger(true);
    RunFor(1);
    EXPECT_EQ(ear.enters, 1);
    // One second holds 50 steps: the first is the enter and the rest are stays.
    EXPECT_NEAR(ear.stays, 49, 1);

    visitor.Owner().SetActive(false);
    RunFor(0.1f);
    visitor.Owner().SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(ear.enters, 2);
    // Switching the visitor off sends no exit, yet its return counts as a new enter.
    EXPECT_EQ(ear.exits, 0);

    visitor.Owner().SetPosition({100, 0, 0});
    RunFor(0.1f);
    visitor.Owner().SetPosition({-100, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(ear.enters, 2) << "a teleport is not swept";
    EXPECT_EQ(ear.exits, 1);
}

TEST_F(BodyTest, AFastTriggerCannotSkipAThinWall)
{
    TiledFloor(true);
    Body& rocket = Loose<SphereCollider>({0.2f, 11, 0.3f}, 0.1f);
    rocket.Get<Collider>()->SetTrigger(true);
    // About 4 units a step takes the rocket from near y = 3 to near -1, over a floor of triangles
    // that have no thickness.
    rocket.SetVelocity({0, -200, 0});
    Ear& ear = rocket.Owner().Add<Ear>();
    RunFor(0.3f);
    EXPECT_EQ(ear.enters, 1);
    EXPECT_EQ(ear.exits, 1);
}

TEST_F(BodyTest, RaysMeetEveryShapeAndLeaveTheOneTheyStartIn)
{
    Block({}, Vec3(2));
    Collider& trigger = NewObject("Ball", {0, 0, 5}).Add<SphereCollider>(1.0f);
    trigger.SetTrigger(true);
    NewObject("Capsule", {0, 0.5f, 10}).Add<CapsuleCollider>().Owner().SetLayer(3);
    NewObject("Hull", {0, 0, 15}).Add<MeshCollider>(Wedge());
    Object& wall = TiledFloor(true, {0, 0, 20}).Owner();
    // This turns the floor's upper side toward +Z, so the rays come at its back, and the normal
    // must still face them.
    wall.SetEulerAngles({90, 0, 0});
    wall.SetLocalScale(Vec3(2));

    const std::vector<RayHit> hits = CastRayAll({}, {0, 0, 7});
    // The block around the start is left out. The ball gives 5 - 1, the capsule 10 - 0.5, and the
    // wedge 15 - 0.5 because it is half as wide at mid height. The direction's length of 7 does
    // not scale the distances.
    const float distances[] = {4, 9.5f, 14.5f, 20};
    ASSERT_EQ(hits.size(), std::size(distances));
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, distances[i], 0.03f);
        EXPECT_LT(hits[i].normal.z, -0.7f);
    }
    EXPECT_EQ(CastRay({}, kForward)->collider, trigger);
    EXPECT_EQ(CastRay({}, kForward, 99, kAllLayers, Triggers::Ignore)->StruckObject().name, "Capsule");
    EXPECT_EQ(CastRay({}, kForward, 99, MaskOf(3))->StruckObject().name, "Capsule");
    EXPECT_VEC_NEAR(CastLine({0, 5, 0}, {})->point, kUp, 1e-5f);
    // The wall reaches x = 50 only through its scale of 2, which stretches 30 tiles a side to 60.
    EXPECT_TRUE(CastRay({50, 0, 0}, kForward));
    EXPECT_FALSE(CastLine({}, {0, 0, 3.9f}));
    EXPECT_FALSE(CastRay({}, {}));
    EXPECT_EQ(CollidersInSphere({0, 0, 7.5f}, 2.1f).size(), 2U);
    // The center is 1.56 from the ball's center, so 0.56 from its surface. It lies within the
    // ball's bounding box, which must not count as a touch.
    EXPECT_TRUE(CollidersInSphere({0.9f, 0.9f, 5.9f}, 0.3f).empty());
}

} // namespace
} // namespace vex
