/*
 * Builds small show models from primitive shapes. Each function fills its own MeshBuilder and
 * returns a newly built mesh, so nothing here is shared between calls. Paint stays in force until
 * the next Paint, so the order of the calls decides the colours: the duck's head and tail are
 * yellow because they follow its body. GooglyEyes adds eyes to the two models that have a face.
 */
#include "content/models/novelties/novelties.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "engine/math/random.h"

namespace vex::novelties {
namespace {

using namespace palette;

constexpr int kRound = 16; ///< Sides: these are seen close up.

/// A pair, the right one at `center`.
void GooglyEyes(MeshBuilder& m, Vec3 center, float radius)
{
    m.Mirrored([&] {
        m.Paint(kSnow).Sphere(center, radius, kRound);
        // The pupil is placed in units of the radius: its front reaches 0.65 + 0.5 = 1.15 radii,
        // so it stands 0.15 proud of the white at any size. The negative x turns both pupils
        // inward.
        m.Paint(kInk, Finish::Glossy).Sphere(center + Vec3{-0.15f, 0, 0.65f} * radius, radius * 0.5f);
    });
}

} // namespace

MeshPtr RubberDuck()
{
    MeshBuilder m;
    m.Paint(kYellow, Finish::Glossy).Ellipsoid({0, -0.2f, 0}, {0.42f, 0.32f, 0.52f}, kRound);
    m.Sphere({0, 0.26f, 0.2f}, 0.29f, kRound).TaperRod({0, -0.15f, -0.35f}, {0, 0.15f, -0.65f}, 0.2f, 0.03f);
    m.Mirrored([&] { m.Paint(kGold).Ellipsoid({0.38f, -0.15f, -0.05f}, {0.09f, 0.17f, 0.3f}); });
    m.Paint(kOrange).Ellipsoid({0, 0.19f, 0.5f}, {0.17f, 0.06f, 0.16f}, kRound);
    GooglyEyes(m, {0.12f, 0.34f, 0.41f}, 0.08f);
    m.Paint(kCharcoal).Cylinder({0, 0.52f, 0.18f}, 0.26f, 0.03f, Along::Y, kRound);
    m.Dome({0, 0.52f, 0.18f}, {0.18f, 0.2f, 0.18f}, kRound);
    m.Mirrored([&] { m.Paint(kRed).TaperRod({0, 0.0f, 0.46f}, {0.17f, 0.0f, 0.44f}, 0.02f, 0.08f); });
    return m.Build();
}

MeshPtr PetRock()
{
    MeshBuilder m;
    // Only the stone is tilted; Pop comes before the eyes so that they stay level.
    m.Paint(kGrey).Push({}, {8, 20, 10}).Ellipsoid({}, {0.55f, 0.42f, 0.46f}, 7).Pop();
    GooglyEyes(m, {0.17f, 0.14f, 0.37f}, 0.14f);
    m.Paint(kPurple).Ellipsoid({0, -0.38f, 0}, {0.72f, 0.14f, 0.66f}, kRound);
    m.Paint(kGold).Torus({0, -0.38f, 0}, 0.7f, 0.035f, Along::Y, kRound);
    m.Paint(kRed).TaperRod({0.1f, 0.35f, 0}, {0.22f, 0.8f, 0}, 0.17f, 0.01f, kRound);
    m.Paint(kYellow).Sphere({0.22f, 0.8f, 0}, 0.06f);
    return m.Build();
}

MeshPtr TinOfAir()
{
    MeshBuilder m;
    m.Paint(kSilver, Finish::Glossy).Cylinder({}, 0.31f, 1.04f, Along::Y, kRound);
    m.Torus({0.05f, 0.53f, 0}, 0.08f, 0.02f);
    // Shorter and wider than the silver cylinder, so that (1.04 - 0.9) / 2 = 0.07 of silver shows
    // at either end.
    m.Paint(kBlue, Finish::Glossy).Cylinder({}, 0.33f, 0.9f, Along::Y, kRound);
    m.Paint(kSnow).BevelBox({0, 0, 0.28f}, {0.46f, 0.42f, 0.14f}, 0.04f);
    // The label's front is at 0.28 + 0.07 = 0.35, so text at 0.36 clears it by 0.01.
    m.Paint(kRed).Text("DIET", {0, 0.1f, 0.36f}, 0.09f).Paint(kNavy).Text("AIR", {0, -0.06f, 0.36f}, 0.15f, 0.36f);
    m.Paint(kSnow).Sphere({0.1f, 0.7f, 0}, 0.1f).Sphere({0.24f, 0.8f, 0}, 0.15f).Sphere({0.42f, 0.76f, 0}, 0.11f);
    return m.Build();
}

MeshPtr Doughnut()
{
    constexpr int kSprinkles = 22;
    constexpr float kRadius = 0.36f;
    constexpr Color kSprinkleColors[] = {kSnow, kYellow, kSky, kLime};
    MeshBuilder m;
    m.Paint(kTan).Torus({}, kRadius, 0.19f, Along::Z, kRound, 10);
    m.Paint(kPink, Finish::Glossy).Torus({0, 0, 0.05f}, kRadius, 0.17f, Along::Z, kRound, 10);
    Rng rng;
    for (int i = 0; i < kSprinkles; ++i) {
        // Sprinkles stand 360 / 22, about 16.4 degrees, apart and stray 0.08 to either side of the
        // ring's middle. The icing peaks at z 0.05 + 0.17 = 0.22, so boxes at 0.21 sit partly sunk
        // in it.
        const Vec3 place = Euler(0, 0, 360.0f * i / kSprinkles) * Vec3{kRadius + rng.Range(-0.08f, 0.08f), 0, 0.21f};
        m.Paint(rng.Pick(kSprinkleColors)).Push(place, {0, 0, rng.Range(0, 180)}).Box({}, {0.08f, 0.025f, 0.03f}).Pop();
    }
    return m.Build();
}

} // namespace vex::novelties
