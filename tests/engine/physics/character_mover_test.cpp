/*
 * Drives a CharacterMover over floors, ledges, stairs, slopes and walls and checks the worst
 * moment of each trip, not just its end. Walk drops an object, lets it settle, and then gives it a
 * new Walker, which calls Move once per physics step and keeps the extremes of speed and height.
 * Tests change the walker's wish or fall speed between runs. Its extremes are never reset on their
 * own, so a later check still covers earlier phases.
 */
#include "engine/physics/character_mover.h"
#include "engine/physics/physics_fixture.h"

namespace vex {
namespace {

/// Walks as a player's controller does, and remembers the worst of the ride.
class Walker : public Component {
public:
    Vec3 wish;
    float fallSpeed = 0;
    int airborneSteps = 0;
    float slowest = 1e9f; ///< Level speed.
    float highest = -1e9f;
    float lowest = 1e9f;
    MoveFlags flags;

    void OnPhysicsStep() override
    {
        CharacterMover& mover = *Get<CharacterMover>();
        // On the ground a constant 10 downward keeps the mover pressed to steps and slopes. A
        // negative value is a jump, which must survive the first grounded step, so it goes on to
        // the gravity branch.
        fallSpeed = mover.IsGrounded() && fallSpeed >= 0 ? 10 : fallSpeed + 20 * FrameTime();
        // Move changes the grounded state, so the state before it has to be read here.
        const bool wasGrounded = mover.IsGrounded();
        flags = mover.Move((wish - kUp * fallSpeed) * FrameTime());
        // On walking off an edge the downward 10 is dropped, so that the fall starts from rest. A
        // jump is negative and is left alone.
        if (wasGrounded && !flags.below && fallSpeed > 0)
            fallSpeed = 0;
        airborneSteps += !flags.below;
        slowest = std::min(slowest, Length(Flat(mover.Velocity())));
        highest = std::max(highest, Position().y);
        lowest = std::min(lowest, Position().y);
    }
};

class CharacterMoverTest : public PhysicsTest {
public:
    /// Lets it land, and then sets it off.
    Walker& Walk(Vec3 from, Vec3 wish, float scale = 1)
    {
        Object& object = NewObject("Walker", from);
        object.SetLocalScale(Vec3(scale));
        object.Add<CharacterMover>();
        Walker& settling = object.Add<Walker>();
        RunFor(0.3f);
        // The landing would spoil the records, so a new Walker starts with clean ones. The frame
        // run after Destroy lets the old one go first; two would move the mover twice per step.
        Destroy(settling);
        RunFrames();
        Walker& walker = object.Add<Walker>();
        walker.wish = wish;
        return walker;
    }

    /// It rises along +X from the origin.
    static void Ramp(float degrees)
    {
        // Turning the center offset along with the box puts the lower end of its top face at the
        // origin, for any angle.
        const Quat tilt = AngleAxis(degrees, kForward);
        Block(tilt * Vec3(20, -0.5f, 0), {40, 1, 40}, tilt);
    }
};

TEST_F(CharacterMoverTest, CrossesSeamsWithoutASnagOrABump)
{
    for (const bool ofTriangles : {false, true}) {
        RestartEngine();
        TiledFloor(ofTriangles, kFarAway);
        Walker& walker = Walk(kFarAway + Vec3(-20, 0.1f, -9), {7, 0, 3});
        RunFor(5);
        EXPECT_EQ(walker.airborneSteps, 0);
        EXPECT_NEAR(walker.slowest, Length(walker.wish), 0.01f);
        EXPECT_NEAR(walker.highest, 0, 0.001f);
        EXPECT_NEAR(walker.lowest, 0, 0.001f);
    }
}

TEST_F(CharacterMoverTest, ClimbsLedgesUpToItsStepAtAnyScaleSpeedAndAngle)
{
    for (const float scale : {0.45f, 1.0f, 3.0f}) {
        for (const float height : {0.1f, 0.25f, 0.39f, 0.45f, 0.7f}) {
            for (const Vec3 wish : {Vec3(1, 0, 0), Vec3(9, 0, 0), Vec3(2, 0, 8)}) {
                SCOPED_TRACE(fmt::format("scale {}, height {}, speed {}", scale, height, wish.x));
                RestartEngine();
                Ground();
                // The block is centered on floor level, so half its height shows: the top is at
                // height * scale and the front face at kFarAway.x.
                Block(kFarAway + Vec3(50, 0, 0), {100, 2 * height * scale, 100});
                Walker& walker = Walk(kFarAway - kRight * (0.5f * scale), wish, scale);
                RunFor(2);
                // The limit of 0.4 grows with scale. At scale 0.45 a height of 0.7 is only 0.315
                // in the world and still blocks, while at scale 3 a height of 0.39 is 1.17 and is
                // climbed.
                const bool climbs = height < 0.4f;
                EXPECT_NEAR(walker.highest, climbs ? height * scale : 0, 0.003f);
                EXPECT_EQ(walker.airborneSteps, 0);
                // A blocked walker keeps just the part of its wish that runs along the face, 8 for
                // the slanted one and 0 head on.
                EXPECT_GE(walker.slowest, (climbs ? Length(wish) : wish.z) - 0.05f);
            }
        }
    }
}

TEST_F(CharacterMoverTest, RunsUpAndDownStairsWithoutLeavingThem)
{
    Ground();
    for (int stair = 0; stair < 12; ++stair)
        Block({20 + stair * 0.35f, 0.125f + stair * 0.25f, 0}, {40, 0.25f, 40});
    for (const float speed : {2.0f, 9.0f}) {
        // The speed doubles as the lane: the first walker stays in the world, at z = 2, clear of
        // the second at z = 9.
        Walker& walker = Walk({-1, 0, speed}, {speed, 0, 0});
        RunFor(7 / speed);
        // Seven units lead from x = -1 to 6, past the last edge at 11 * 0.35 = 3.85, onto a top at
        // 12 * 0.25 = 3.
        EXPECT_NEAR(walker.Position().y, 3, 0.003f);
        walker.wish = -walker.wish;
        RunFor(7 / speed);
        EXPECT_NEAR(walker.Position().y, 0, 0.003f);
        EXPECT_EQ(walker.airborneSteps, 0);
        EXPECT_GT(walker.slowest, speed * 0.95f);
    }
}

TEST_F(CharacterMoverTest, WalksAndRestsOnASlopeButSlidesOffACliff)
{
    Ground();
    Ramp(40);
    Walker& walker = Walk({-1, 0, 0}, {9, 0, 0});
    RunFor(2);
    walker.wish = {-9, 0, 0};
    RunFor(1);
    EXPECT_EQ(walker.airborneSteps, 0);
    EXPECT_GT(walker.slowest, 8.9f);
    walker.wish = {};
    const Vec3 resting = walker.Position();
    RunFor(1);
    // Exact equality: the constant downward push must not make a resting mover creep down the
    // slope.
    EXPECT_EQ(walker.Position(), resting);

    RestartEngine();
    Ground();
    Ramp(65);
    Walker& climber = Walk({-1, 0, 0}, {9, 0, 0});
    // At x = 2 the slope is 2 * tan 65 = 4.3 high, so this one lands on it from 6 and has to slide
    // to the ground, in a lane beside the climber.
    Walker& faller = Walk({2, 6, 5}, {});
    RunFor(2);
    EXPECT_LT(climber.highest, 0.01f);
    EXPECT_NEAR(faller.Position().y, 0, 0.003f);
}

TEST_F(CharacterMoverTest, SlidesAlongAWallOfBlocksAndStandsStillInACorner)
{
    Ground();
    for (int block = 0; block < 30; ++block)
        Block({1, 2, block}, {1, 4, 1});
    // Along this turned wall the wish leaves 5 * 0.866 - 8 * 0.5 = 0.33 toward the blocks, so the
    // walker is held in the corner and does not slide out of it.
    Block({0, 2, 25}, {9, 4, 1}, Euler(0, 30, 0));
    Walker& walker = Walk({}, {5, 0, 8});
    RunFor(2);
    EXPECT_GT(walker.slowest, 7.95f);
    RunFor(2);
    const Vec3 cornered = walker.Position();
    RunFor(0.5f);
    EXPECT_VEC_NEAR(walker.Position(), cornered, 1e-4f);
    EXPECT_TRUE(walker.flags.sides && walker.flags.below);
}

TEST_F(CharacterMoverTest, BumpsItsHeadAndFallsOffLedges)
{
    Ground();
    Block({0, 1.5f, 0}, {4, 3, 4});
    Block({0, 6, 0}, {4, 1, 4});
    Walker& walker = Walk({0, 3, 0}, {});
    walker.fallSpeed = -9;
    EXPECT_TRUE(RunUntil([&] { return walker.flags.above; }, 1));
    // The ceiling's underside is at 5.5 and the mover is 2 tall, so its feet stop at 3.5.
    EXPECT_NEAR(walker.highest, 3.5f, 0.003f);
    RunFor(2);
    walker.airborneSteps = 0;
    walker.wish = {3, 0, 0};
    RunFor(2);
    // Falling 3 from rest at 20 per second squared takes 0.55 seconds, about 27 steps. Starting at
    // the grounded 10 it would take about 12, so this also proves the reset in Walker.
    EXPECT_GT(walker.airborneSteps, 15);
    EXPECT_NEAR(walker.Position().y, 0, 0.003f);
}

TEST_F(CharacterMoverTest, ComesUpOutOfTheFloorAndOutOfAWall)
{
    TiledFloor(true);
    Block({5, 2, 0}, {2, 4, 9});
    EXPECT_VEC_NEAR(Walk({0.3f, -1.1f, 0.2f}, {}).Position(), Vec3(0.3f, 0, 0.2f), 0.05f);
    // The wall's face is at x = 4, and the mover's radius of 0.4 puts it at 3.6.
    EXPECT_VEC_NEAR(Walk({4.2f, 0, 0}, {}).Position(), Vec3(3.6f, 0, 0), 0.01f);
}

TEST_F(CharacterMoverTest, SetsOffTriggersAndReportsWhatItRunsInto)
{
    Ground();
    Block({3, 1, 0}, kOne).SetTrigger(true);
    Body& crate = Loose({6, 1, 0}, Vec3(2));
    Walker& walker = Walk({}, {6, 0, 0});
    Ear& ear = walker.Owner().Add<Ear>();
    RunFor(0.7f);
    // After 0.7 seconds the walker is at 4.2, with its back edge at 3.8, past the trigger's end at
    // 3.5 and still short of the crate's face at 5.
    EXPECT_EQ(ear.enters, 1);
    EXPECT_EQ(ear.exits, 1);
    RunFor(1);
    const MoverHit hit = walker.Get<CharacterMover>()->Hits().at(0);
    EXPECT_EQ(hit.body, crate);
    EXPECT_VEC_NEAR(hit.normal, -kRight, 0.01f);
    EXPECT_NEAR(crate.Position().x, 6, 0.02f);
}

} // namespace
} // namespace vex
