/*
 * Draws a right hand in one of three poses and joins a forearm to it. The pose function returns
 * the wrist, and a ray from there toward the elbow places everything else. Hand and sleeve are
 * built as separate meshes because each is wrapped in its own part of the suit, and are then
 * appended into one.
 */
#include "content/models/weapons/arm_models.h"

#include "content/models/mesh_builder.h"
#include "content/models/people/suit_layout.h"

namespace vex {
namespace {

constexpr float kFingerRadius = 0.0175f;
constexpr std::array kFingers{-1.5f, -0.5f, 0.5f, 1.5f}; ///< In finger widths from the middle of the hand.
// Less than a finger's diameter of 0.035, so neighbouring fingers overlap without gaps.
constexpr float kFingerWidth = 0.031f;
constexpr float kArmLength = 0.9f; ///< Long enough that its end is never in view.

// Each of these draws a hand, and gives its wrist.

Vec3 DrawFist(MeshBuilder& m)
{
    m.BevelBox({0.02f, -0.018f, -0.022f}, {0.07f, 0.115f, 0.1f}, 0.022f);
    // Fingers are stacked along y, across an upright handle. The two capsules of each share a
    // knuckle point, which closes the bend.
    for (const float finger : kFingers) {
        const float y = finger * kFingerWidth * 0.9f - 0.018f;
        m.Capsule({0.036f, y, 0.035f}, {-0.024f, y, 0.036f}, kFingerRadius, 6);
        m.Capsule({-0.024f, y, 0.036f}, {-0.03f, y, 0.008f}, kFingerRadius, 6);
    }
    m.Capsule({-0.012f, 0.02f, -0.05f}, {-0.038f, 0.045f, 0.015f}, 0.02f, 6);
    // The wrist lies inside the palm box, as in the other poses, so the arm starts without a gap.
    return {0.025f, -0.03f, -0.055f};
}

Vec3 DrawCupped(MeshBuilder& m)
{
    m.BevelBox({0.008f, -0.038f, 0}, {0.1f, 0.048f, 0.12f}, 0.018f);
    for (const float finger : kFingers) {
        const float z = finger * kFingerWidth;
        m.Capsule({-0.035f, -0.035f, z}, {-0.06f, 0.028f, z + 0.008f}, kFingerRadius, 6);
    }
    m.Capsule({0.045f, -0.035f, -0.025f}, {0.058f, 0.028f, 0.02f}, 0.021f, 6);
    return {0.02f, -0.045f, -0.04f};
}

Vec3 DrawOpen(MeshBuilder& m)
{
    m.BevelBox({}, {0.128f, 0.125f, 0.048f}, 0.02f);
    for (const float finger : kFingers) {
        const float x = finger * kFingerWidth;
        // Tips fan out by 1.4 and drop toward the edges: the inner ones reach y 0.136, the outer
        // ones 0.119.
        m.Capsule({x, 0.045f, 0}, {x * 1.4f, 0.145f - std::abs(x) * 0.55f, 0.02f}, kFingerRadius, 6);
    }
    m.Capsule({-0.045f, -0.025f, 0}, {-0.11f, 0.025f, 0.02f}, 0.021f, 6);
    return {0.005f, -0.05f, 0};
}

} // namespace

// `toElbow` may have any length but zero, since it is normalised before distances are measured
// along it.
MeshPtr ArmMesh(HandPose pose, Vec3 toElbow)
{
    MeshBuilder m;
    const Vec3 wrist = pose == HandPose::Fist ? DrawFist(m) : pose == HandPose::Cupped ? DrawCupped(m) : DrawOpen(m);
    const Ray arm{wrist, Normalized(toElbow)};
    m.Capsule(wrist, arm.At(0.07f), 0.036f);
    const MeshPtr hand = suit::Wrapped(m.Build(), suit::Whole(suit::kSkin));

    // The cuff starts at 0.06, before the skin ends at 0.07, and is wider than both the wrist and
    // the sleeve that follows.
    m.TaperRod(arm.At(0.06f), arm.At(0.1f), 0.05f, 0.052f, 8);
    m.TaperRod(arm.At(0.1f), arm.At(kArmLength), 0.046f, 0.085f, 8);
    const MeshPtr sleeve = suit::Wrapped(m.Build(), suit::kForearm);
    return m.Append(*hand).Append(*sleeve).Build();
}

} // namespace vex
