/*
 * Checks rotations, curves and the bounds tree against values worked out by hand or by brute
 * force. Rotations are mostly compared by the vector they turn or by the angle between them, since
 * different Euler angles can describe the same one. Random input comes from fixed seeds, so a
 * failure can be repeated.
 */
#include "engine/math/bounds_tree.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"

#include <gtest/gtest.h>
#include <set>

namespace vex {
namespace {

TEST(Math, YawTurnsRightAndPitchLooksDown)
{
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Angles come back between 0 and 360, so -20 reads as 340.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, -90, 30)), {340, 270, 30}), 1e-3f);
    // A pitch beyond 90 comes back as its mirror: 180 - 120 = 60, with yaw and roll turned by 180.
    EXPECT_LT(Distance(EulerAngles(Euler(120, 0, 0)), {60, 180, 180}), 1e-3f);
}

TEST(Math, EulerAnglesDescribeTheSameRotation)
{
    Rng rng(1);
    for (int i = 0; i < 200; ++i) {
        // The first two have a pitch of 90 and -90, where yaw and roll turn about the same axis
        // and random rotations hardly ever land.
        const Quat rotation = i < 2 ? Euler(i == 0 ? 90 : -90, 40, 25) : rng.Rotation();
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
    }
}

TEST(Math, DegenerateDirectionsGiveUsableRotations)
{
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_EQ(LookRotation({}), Quat{});
    // Looking along the up vector leaves the roll open, and opposite vectors leave the axis open;
    // both must still give a valid rotation.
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
    // Without tangents a key is flat, so the curve is 3t² - 2t³: 0.1875 - 0.03125 at t = 0.25.
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(Math, ABoundsTreeFindsWhatABruteSearchFindsOfTheKindsAskedFor)
{
    Rng random(7);
    const auto point = [&] { return Vec3(random.Range(-50, 50), random.Range(-5, 5), random.Range(-50, 50)); };
    struct Entry {
        Bounds bounds;
        std::uint32_t kinds;
        // What Insert returned; Remove and SetKinds need it to find the entry again.
        int leaf;
    };
    BoundsTree<int> tree;
    std::vector<Entry> entries;
    std::set<int> living;
    for (int i = 0; i < 400; ++i) {
        const Bounds bounds =
            Bounds::Around(point(), Vec3(random.Range(0.1f, 6), random.Range(0.1f, 3), random.Range(0.1f, 6)));
        const std::uint32_t kinds = 1u << random.Int(0, 6);
        entries.push_back({bounds, kinds, tree.Insert(bounds, i, kinds)});
        living.insert(i);
    }
    // Some go, and some change kind, which the branches above them must learn.
    for (int i = 0; i < 400; i += 3) {
        // The entry keeps its place in the vector, so indices stay valid, and `living` tells which
        // ones still count.
        tree.Remove(entries[i].leaf);
        living.erase(i);
    }
    for (int i = 1; i < 400; i += 5) {
        entries[i].kinds = 1u << random.Int(0, 6);
        tree.SetKinds(entries[i].leaf, entries[i].kinds);
    }

    for (int query = 0; query < 200; ++query) {
        // Every fourth query asks for all kinds, the others for one or two.
        const std::uint32_t wanted =
            query % 4 == 0 ? BoundsTree<int>::kAllKinds : (1u << random.Int(0, 6)) | (1u << random.Int(0, 6));
        const Bounds region = Bounds::Around(point(), Vec3(random.Range(1, 20)));
        std::set<int> expected, found;
        for (const int i : living) {
            if ((entries[i].kinds & wanted) != 0 && entries[i].bounds.Overlaps(region))
                expected.insert(i);
        }
        // The insertion fails if the tree reports an entry twice.
        tree.ForEachIn(
            region, [&](int i) { EXPECT_TRUE(found.insert(i).second); }, wanted);
        EXPECT_EQ(found, expected) << query;

        const Ray ray{point(), Normalized(point() - point())};
        const float reach = random.Range(5, 80);
        std::set<int> met;
        tree.ForEachAlong(
            ray, reach, [&](int i) { met.insert(i); }, wanted);
        for (const int i : living) {
            const bool isWanted = (entries[i].kinds & wanted) != 0;
            // The ray meets a box when a point along it lies inside.
            bool isCrossed = false;
            // Steps of 0.01 can miss a box that the ray only grazes. So a wanted box that the tree
            // reports without a crossing seen here is no failure, while a missed one is.
            for (float along = 0; along <= reach && !isCrossed; along += 0.01f)
                isCrossed = entries[i].bounds.Contains(ray.At(along));
            if (isWanted && isCrossed) {
                EXPECT_TRUE(met.contains(i)) << query << " misses " << i;
            } else if (!isWanted) {
                EXPECT_FALSE(met.contains(i)) << query << " finds " << i << ", of another kind";
            }
        }
    }
}

} // namespace
} // namespace vex
