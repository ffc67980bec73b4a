/*
 * Draws a news helicopter in fixed colours, and a four-bladed rotor. Each mesh is built on the
 * first call and then shared by later ones. Many numbers repeat those in HelicopterMesh and
 * RotorMesh, so a change to the shapes there does not reach these.
 */
#include "content/models/novelties/news_helicopter.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"

namespace vex {

using namespace palette;

MeshPtr NewsHelicopterMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        m.Paint(kSnow).BevelBox({0, 0, -0.3f}, {2.4f, 2.3f, 3.6f}, 0.5f);
        m.Paint(kGlass, Finish::Glossy).Ellipsoid({0, 0.05f, 1.4f}, {1.1f, 1.05f, 1.4f}, 10);
        m.Paint(kRed).BevelBox({0, -0.85f, 0.2f}, {2.2f, 0.8f, 4.4f}, 0.35f);
        m.BevelBox({0, 1.3f, -0.4f}, {1.3f, 0.7f, 2.2f}, 0.25f);
        m.TaperRod({0, 0.3f, -1.8f}, {0, 0.6f, -6.2f}, 0.6f, 0.22f);
        m.Paint(kSnow).TaperBox({0, 1.2f, -6.1f}, {0.18f, 1.7f, 1.0f}, {0.12f, 0.5f}, {0, -0.45f});
        m.Box({0, 0.55f, -5.2f}, {2.0f, 0.1f, 0.55f});
        m.Paint(kCharcoal).Cylinder({0, 1.8f, 0}, 0.16f, 0.5f).Sphere({0, -1.35f, 1.8f}, 0.35f);
        m.Mirrored([&] {
            // The height is the 0.1 radius less a skid depth of 1.95.
            m.Paint(kCharcoal).Capsule({1.2f, -1.85f, -1.6f}, {1.2f, -1.85f, 2.0f}, 0.1f, 6);
            for (const float z : {-0.9f, 1.1f})
                m.Rod({0.8f, -1.1f, z}, {1.2f, -1.85f, z}, 0.08f);
        });
        // The two frames turn opposite ways, so the sign of x has to flip as well; both words then
        // sit 0.4 toward the tail.
        for (const float yaw : {90.0f, -90.0f})
            m.Push({}, {0, yaw, 0}).Paint(kNavy).Text("NEWS", {yaw > 0 ? 0.4f : -0.4f, 0.1f, 1.22f}, 0.7f, 2.2f).Pop();
        m.Paint(kRed, Finish::Unlit).Sphere({0, 2.15f, -6.55f}, 0.16f, 6).Sphere({0, -1.3f, -0.8f}, 0.2f, 6);
        return m.Build();
    }();
    return mesh;
}

MeshPtr NewsRotorMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            m.Push({}, {0, yaw, 0}).Paint(kCharcoal).Box({0, 0, 0.43f}, {0.08f, 0.015f, 0.86f});
            // The tip starts at 0.86, where the dark part ends, and reaches exactly 1.
            m.Paint(kYellow).Box({0, 0, 0.93f}, {0.08f, 0.015f, 0.14f}).Pop();
        }
        return m.Build();
    }();
    return mesh;
}

} // namespace vex
