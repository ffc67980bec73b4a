/*
 * Kicks a ball from the origin and checks its velocity straight after the kick, before any frame
 * runs. The kicker's yaw and whether it is the player decide between a shot at the goal and a kick
 * straight ahead.
 */
#include "engine/physics/body.h"
#include "game/world/minigames/foot_ball_manager.h"
#include "game/world/minigames/foot_baller_ai.h"
#include "support/engine_test.h"

namespace vex {
namespace {

/// A kick decides the ball's flight by who kicks and which way the kicker faces, against the goal straight ahead.
struct KickTest : EngineTest {
    KickTest()
    {
        pitch.ball = pitch.Owner().AddChild("Ball").Add<Body>();
        pitch.ball->SetUsesGravity(false);
        // Straight ahead of a kicker with yaw 0, so the yaw is also the angle away from the goal.
        goal.SetPosition({0, 0, 20});
    }

    Vec3 Kick(float yaw, bool isPlayer)
    {
        Object& kicker = NewObject("Kicker", {}, Euler(0, yaw, 0));
        // Switched off before the AI is added, so it only supplies data for the kick and does not
        // act by itself.
        kicker.SetActive(false);
        kicker.Add<FootBallerAI>().IsPlayer = isPlayer;
        pitch.KickTheBall(kicker, goal);
        return pitch.ball->Velocity();
    }

    FootBallManager& pitch = NewObject("Pitch").Add<FootBallManager>();
    Object& goal = NewObject("Goal");
};

TEST_F(KickTest, AnAiFacingItsGoalShootsAtItAndOneFacingAwayHoofsItUpAhead)
{
    // With 56 below, these angles close in on the limit, which lies between 54 and 56 degrees to
    // either side.
    for (const float yaw : {0.0f, 54.0f, -54.0f}) {
        const Vec3 shot = Kick(yaw, false);
        EXPECT_NEAR(shot.z, 10.0f, 1e-4f) << yaw;
        EXPECT_NEAR(shot.x, 0.0f, 1e-4f) << yaw;
        EXPECT_GE(shot.y, 4.0f) << yaw;
        EXPECT_LE(shot.y, 9.0f) << yaw;
    }
    for (const float yaw : {56.0f, 180.0f}) {
        const Vec3 hoof = Kick(yaw, false);
        const Vec3 ahead = Euler(0, yaw, 0) * kForward * 10.0f;
        // Taking away 10 ahead and 10 up leaves the sideways part. It must be square to the facing
        // direction and either absent or 6 long.
        const Vec3 slice = hoof - ahead - kUp * 10.0f;
        EXPECT_NEAR(Dot(slice, Euler(0, yaw, 0) * kForward), 0.0f, 1e-3f) << yaw;
        const float sideways = Length(slice);
        EXPECT_TRUE(sideways < 1e-3f || std::abs(sideways - 6.0f) < 1e-3f) << yaw << ": " << sideways;
    }
}

TEST_F(KickTest, ThePlayersKickGoesWhereTheyFaceWithSomeLift)
{
    for (const float yaw : {0.0f, 90.0f, 180.0f}) {
        const Vec3 shot = Kick(yaw, true);
        // The lift varies from kick to kick, so it is left out here and checked by range. At yaw
        // 90 the level part is 10 along x.
        const Vec3 level{shot.x, 0, shot.z};
        EXPECT_LT(Distance(level, Euler(0, yaw, 0) * kForward * 10.0f), 1e-3f) << yaw;
        EXPECT_GE(shot.y, 4.0f);
        EXPECT_LE(shot.y, 10.0f);
    }
}

} // namespace
} // namespace vex
