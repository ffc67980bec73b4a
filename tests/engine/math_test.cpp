#include "engine/math/curve.h"
#include "engine/math/random.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(Math, YawTurnsRightAndPitchLooksDown)
{
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(Euler(-20, -90, 30)), {340, 270, 30}), 1e-3f);
    EXPECT_LT(Distance(EulerAngles(Euler(120, 0, 0)), {60, 180, 180}), 1e-3f);
}

TEST(Math, EulerAnglesDescribeTheSameRotation)
{
    Rng rng(1);
    for (int i = 0; i < 200; ++i) {
        const Quat rotation = i < 2 ? Euler(i == 0 ? 90 : -90, 40, 25) : rng.Rotation();
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
    }
}

TEST(Math, DegenerateDirectionsGiveUsableRotations)
{
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_LT(Distance(LookRotation(kUp, kUp) * kForward, kUp), 1e-5f);
    EXPECT_LT(Distance(FromToRotation(kRight, -kRight) * kRight, -kRight), 1e-5f);
}

TEST(Math, CurvesFollowTangentsAndHoldTheirEnds)
{
    const Curve line = Curve::Linear({{0, 0}, {4, 2}, {8, 0}});
    EXPECT_FLOAT_EQ(line.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(7), 0.5f);
    EXPECT_EQ(line.Evaluate(-3), 0);
    EXPECT_EQ(line.Evaluate(20), 0);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

} // namespace
} // namespace vex
