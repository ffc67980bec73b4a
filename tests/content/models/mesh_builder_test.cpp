/*
 * Checks MeshBuilder's output by geometry: solids by the volume their triangles enclose, lettering
 * by its bounds and normals.
 */
#include "content/models/mesh_builder.h"

#include <functional>
#include <gtest/gtest.h>

namespace vex {
namespace {

/// Right only for a closed mesh whose every triangle faces outward.
float VolumeOf(const Mesh& mesh)
{
    float volume = 0.0f;
    // Sums signed tetrahedra from the origin to each triangle. Inward faces subtract, and a gap
    // makes the sum depend on where the solid stands.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        const Vec3 area = Cross(corner(1) - corner(0), corner(2) - corner(0));
        // The winding must agree with the stored normal; the small tolerance lets slivers of
        // almost no area pass.
        EXPECT_GE(Dot(area, mesh.vertices[mesh.indices[i]].normal), -1e-5f);
        volume += Dot(corner(0), area) / 6.0f;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenMirrored)
{
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        float volume;
    };
    const Case cases[] = {
        {"box",
         [](auto& m) {
             m.Box({}, {1, 2, 3});
         },
         6},
        {"bevel",
         [](auto& m) {
             // The cube's 8, less twelve edge strips of 1.6 * 0.02 and eight corners of about
             // 0.0067, leaves 7.56.
             m.BevelBox({}, {2, 2, 2}, 0.2f);
         },
         7.56f},
        {"wedge",
         [](auto& m) {
             m.Wedge({}, {1, 2, 3});
         },
         3},
        {"cone", [](auto& m) { m.Cone({}, 1, 3, 0, Along::X, 48); }, kPi},
        {"sphere", [](auto& m) { m.Sphere({}, 1, 48); }, kPi * 4 / 3},
        {"capsule",
         [](auto& m) {
             // A cylinder of 2 pi and a sphere of 4/3 pi make 10/3 pi.
             m.Capsule({}, {0, 2, 0}, 1, 48);
         },
         kPi * 10 / 3},
        {"torus", [](auto& m) { m.Torus({}, 2, 1, Along::Z, 48, 48); }, 4 * kPi * kPi},
        {"rod",
         [](auto& m) {
             m.Rod({}, {3, 0, 4}, 1, 48);
         },
         5 * kPi},
        {"concave",
         [](auto& m) {
             // An L of area 3, listed counterclockwise; the "reversed" case runs clockwise, so
             // both orders must come out facing outward.
             m.Extrude({}, {{2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}}, 2);
         },
         6},
        {"reversed",
         [](auto& m) {
             m.Extrude({}, {{0, 0}, {0, 2}, {2, 0}}, 1);
         },
         2},
    };
    for (const Case& solid : cases) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder;
        builder.Mirrored([&] {
            // Moved off the origin and turned, so that gaps show up in the volume.
            solid.draw(builder.Push({3, 1, 2}, {20, 30, 0}));
            builder.Pop();
        });
        // Solid and mirror image together give twice the volume; an image left inside out would
        // cancel the first. The tolerance takes up the loss from round shapes having 48 flat
        // sides.
        EXPECT_NEAR(VolumeOf(*builder.Build()), 2 * solid.volume, solid.volume * 0.03f);
    }
}

TEST(MeshBuilder, LetteringFacesForwardAndFitsItsBoard)
{
    const MeshPtr sign = MeshBuilder().Text("The quick brown fox jumps over a lazy dog 0123456789", {}, 1, 10).Build();
    // The line must be shrunk to the width of 10, which brings its height below the 1 asked for.
    EXPECT_NEAR(sign->LocalBounds().Size().x, 10.0f, 0.1f);
    EXPECT_LT(sign->LocalBounds().Size().y, 1.0f);
    for (const Vertex& vertex : sign->vertices)
        ASSERT_GT(vertex.normal.z, 0.99f);
}

} // namespace
} // namespace vex
