/*
 * Draws helicopter parts from coloured primitives. The body depends on the look passed in, so
 * every call builds a new one; the rotor, its blur and the gunship fittings are fixed, so each is
 * built on its first call and shared from then on. The draw helpers add to one builder in turn,
 * and as paint carries over from one to the next, each sets its own first.
 */
#include "content/models/aircraft/helicopter_models.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"

namespace vex {
namespace {

using namespace palette;

void DrawCabin(MeshBuilder& m, const HelicopterLook& look)
{
    m.Paint(look.body).BevelBox({0, 0, -0.3f}, {2.4f, 2.3f, 3.6f}, 0.5f);
    m.Paint(kGlass, Finish::Glossy).Ellipsoid({0, 0.05f, 1.4f}, {1.1f, 1.05f, 1.4f}, 10);
    // The panes are 2.43 wide against the cabin's 2.4, so they stand 0.015 proud of each wall
    // instead of lying in its plane.
    m.Box({0, 0.4f, 0.45f}, {2.43f, 0.5f, 0.9f}).Box({0, 0.4f, -0.7f}, {2.43f, 0.5f, 0.9f});
    m.Paint(look.trim).BevelBox({0, -0.85f, 0.2f}, {2.2f, 0.8f, 4.4f}, 0.35f);
    m.BevelBox({0, 1.3f, -0.4f}, {1.3f, 0.7f, 2.2f}, 0.25f);
    m.Paint(kCharcoal).Cylinder({0, 1.8f, 0}, 0.16f, 0.5f).Sphere({0, -1.35f, 1.8f}, 0.35f);
    m.Mirrored([&] { m.Paint(kSteel).Cylinder({0.4f, 1.3f, -1.65f}, 0.18f, 0.5f, Along::Z, 6); });
    for (const float yaw : {90.0f, -90.0f}) {
        // Turning about the cabin's middle puts the lettering in the same place on both sides,
        // 0.02 clear of the wall at 1.2.
        m.Push({0, -0.25f, -0.3f}, {0, yaw, 0}).Paint(look.letters);
        m.Text(look.lettering, {0, 0, 1.22f}, 0.55f, 2.4f).Pop();
    }
}

void DrawTail(MeshBuilder& m, const HelicopterLook& look)
{
    m.Paint(look.trim).TaperRod({0, 0.3f, -1.8f}, {0, 0.6f, -6.2f}, 0.6f, 0.22f);
    m.Paint(look.body).TaperBox({0, 1.2f, -6.1f}, {0.18f, 1.7f, 1.0f}, {0.12f, 0.5f}, {0, -0.45f});
    m.Box({0, 0.55f, -5.2f}, {2.0f, 0.1f, 0.55f});
    m.Mirrored([&] { m.Paint(look.trim).Box({1.0f, 0.6f, -5.2f}, {0.08f, 0.55f, 0.65f}); });
    m.Paint(kRed, Finish::Unlit).Sphere({0, 2.15f, -6.55f}, 0.16f, 6).Sphere({0, -1.3f, -0.8f}, 0.2f, 6);
}

void DrawSkid(MeshBuilder& m)
{
    constexpr float kRadius = 0.1f;
    // One radius above the skid's depth: 0.1 - 1.95 = -1.85.
    constexpr float kY = kRadius - kSkidDepth;
    m.Paint(kCharcoal).Capsule({1.2f, kY, -1.6f}, {1.2f, kY, 2.0f}, kRadius, 6);
    m.Rod({1.2f, kY, 2.0f}, {1.2f, kY + 0.3f, 2.45f}, kRadius);
    for (const float z : {-0.9f, 1.1f})
        m.Rod({0.8f, -1.1f, z}, {1.2f, kY, z}, 0.08f);
}

} // namespace

MeshPtr HelicopterMesh(const HelicopterLook& look)
{
    MeshBuilder m;
    DrawCabin(m, look);
    DrawTail(m, look);
    return m.Mirrored([&] { DrawSkid(m); }).Build();
}

MeshPtr RotorMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // The dark part runs from 0 to 0.86 and the yellow tip from there to 1, so scaling by
            // a rotor's radius gives its true size.
            m.Push({}, {0, yaw, 0}).Paint(kCharcoal).Box({0, 0, 0.43f}, {0.08f, 0.015f, 0.86f});
            m.Paint(kYellow).Box({0, 0, 0.93f}, {0.08f, 0.015f, 0.14f}).Pop();
        }
        return m.Paint(kSteel).Cylinder({}, 0.08f, 0.04f, Along::Y, 8).Build();
    }();
    return mesh;
}

MeshPtr RotorBlurMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        m.Paint(kSilver.WithAlpha(0.28f)).Disc({}, 0.86f, Along::Y, 24);
        // The hole equals the inner disc's radius, so the two see-through paints meet without
        // overlapping.
        return m.Paint(kYellow.WithAlpha(0.4f)).Disc({}, 1, Along::Y, 24, 0.86f).Build();
    }();
    return mesh;
}

MeshPtr GunshipFittingsMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        m.Paint(kCharcoal).Rod(kChinGunMuzzle - kForward * 1.7f, kChinGunMuzzle, 0.1f);
        m.Paint(kSteel).Cylinder(kChinGunMuzzle - kForward * 0.2f, 0.16f, 0.3f, Along::Z, 6);
        return m
            .Mirrored([&] {
                m.Paint(kSlate).BevelBox({1.95f, -0.42f, -0.7f}, {1.7f, 0.16f, 1.0f}, 0.05f);
                m.Paint(kSteel).Cylinder(kPodMuzzle - kForward * 0.9f, 0.36f, 1.8f, Along::Z, 8);
                m.Paint(kYellow).Cylinder(kPodMuzzle - kForward * 0.3f, 0.38f, 0.2f, Along::Z, 8);
                // Narrower than the pod but 0.04 longer, so it shows as a dark opening at both
                // ends.
                m.Paint(kInk).Cylinder(kPodMuzzle - kForward * 0.9f, 0.26f, 1.84f, Along::Z, 8);
            })
            .Build();
    }();
    return mesh;
}

} // namespace vex
