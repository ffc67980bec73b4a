/*
 * Models the aeroplanes and their moving parts, the missile and the towed banner in code. An
 * airframe is a shared fuselage and tail plus one wing side that is mirrored, with a function for
 * the fittings that differ between the two types. The nose points to -Z and the tail to +Z.
 * Ailerons, elevator, rudder and propeller are separate meshes around their own origins, so that
 * they can turn at the hinges the airframe leaves open for them. All but the banner are built once
 * and then shared.
 */
#include "content/models/aircraft/airplane_models.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"

namespace vex {
namespace {

using namespace palette;

// Slot numbers for Tint, used where Paint would take a fixed palette colour. Whoever colours the
// meshes has to use the same numbers.
constexpr int kBody = 0;
constexpr int kWings = 1;
constexpr float kWingThickness = 0.18f;

// The three parts lie in one plane and so must not overlap, or they would flicker: a ring from
// 0.56 to 0.38, a white one from 0.38 to 0.18, and a disc of 0.18 in the middle.
void DrawRoundel(MeshBuilder& m, Vec3 center)
{
    m.Tint(kBody).Disc(center, 0.56f, Along::Y, 12, 0.38f).Disc(center, 0.18f);
    m.Paint(kSnow).Disc(center, 0.38f, Along::Y, 12, 0.18f);
}

void DrawFuselage(MeshBuilder& m)
{
    m.Tint(kBody, kWhite, Finish::Glossy);
    // Each point of the profile is a radius followed by a place along Z.
    m.Lathe({}, {{0.8f, -2.4f}, {0.84f, -1.2f}, {0.76f, 1.0f}}, Along::Z);
    m.TaperRod({0, 0, 0.95f}, {0, 0.25f, 4.0f}, 0.76f, 0.16f, 10);
    m.Tint(kWings).Lathe({}, {{0.55f, -3.3f}, {0.84f, -3.05f}, {0.88f, -2.4f}, {0.8f, -2.38f}}, Along::Z);
    // A band around the tail cone. At z 1.9 the cone is about 0.57 in radius and its middle 0.08
    // up, so a band of 0.6 stands out by 0.03. If the cone changes, the band has to follow or it
    // sinks in.
    m.TaperRod({0, 0.08f, 1.9f}, {0, 0.115f, 2.3f}, 0.6f, 0.52f, 10);
    m.Paint(kCharcoal).Cylinder({0, 0, -3.2f}, 0.56f, 0.2f, Along::Z);

    // Tied to the pilot's seat, so the opening moves with it. There is no real hole, only a dark
    // disc inside a padded ring.
    const Vec3 cockpit{0, 0.74f, kPilotSeat.z - 0.05f};
    m.Paint(kBrown).Torus(cockpit, 0.52f, 0.1f, Along::Y, 10, 4).Paint(kInk).Disc(cockpit + kUp * 0.07f, 0.5f);
    m.Paint(kSky, Finish::Glossy).TaperBox({0, 0.98f, -0.3f}, {0.9f, 0.45f, 0.08f}, {0.6f, 0.05f}, {0, 0.18f});
}

// The tailplane and the fin both end at the elevator's hinge line. The tailplane is 1.85 to each
// side there, the same as the elevator that continues it.
void DrawTail(MeshBuilder& m)
{
    const float hinge = kElevatorHinge.z;
    m.Tint(kWings).Extrude(kUp * kElevatorHinge.y,
                           {{0, 2.7f}, {1.6f, 3.2f}, {1.85f, hinge}, {-1.85f, hinge}, {-1.6f, 3.2f}}, 0.1f, Along::Y);
    m.Tint(kBody).Extrude({}, {{2.5f, 0.4f}, {3.4f, 1.65f}, {hinge, 1.8f}, {hinge, 0.3f}}, 0.12f, Along::X);
    m.Paint(kSteel).Rod({0, 0.1f, 3.5f}, {0, -0.45f, 3.8f}, 0.05f, 4);
    m.Paint(kRubber).Cylinder({0, -0.47f, 3.8f}, 0.18f, 0.12f, Along::X, 8);
}

/// The left lower wing, notched for its aileron, and what hangs from it.
void DrawWing(MeshBuilder& m)
{
    const float hinge = kAileronHinge.z;
    // The notch runs from x 2.3 to 4.5. The aileron is 2.14 wide, which leaves a gap of 0.03 at
    // each end for it to turn freely.
    m.Tint(kWings).Extrude(kUp * kWingTip.y,
                           {{0, -2.2f}, {4.5f, -1.9f}, {4.5f, hinge}, {2.3f, hinge}, {2.3f, 0}, {0, 0.1f}},
                           kWingThickness, Along::Y);
    m.Tint(kBody).Extrude(kUp * kWingTip.y, {{4.5f, -1.9f}, {4.9f, -1.6f}, {5.05f, -0.8f}, {4.85f, -0.2f}, {4.5f, 0}},
                          kWingThickness, Along::Y);
    // Raised 0.01 above the wing's upper face, so that the two surfaces do not flicker through
    // each other.
    DrawRoundel(m, {3.5f, kWingTip.y + kWingThickness / 2 + 0.01f, -1.2f});

    m.Paint(kSteel).Rod({0.5f, -0.5f, kMainWheel.z}, kMainWheel, 0.08f);
    m.Rod({0.7f, kExhaustPipe.y, -2.4f}, kExhaustPipe + kRight * 0.12f, 0.1f);
    // The wheel's y is negative, so this radius reaches exactly to kGearHeight below the origin.
    // With a gear height of 1.5 and a wheel at -1.1, say, it would be 0.4.
    m.Paint(kRubber).Cylinder(kMainWheel, kGearHeight + kMainWheel.y, 0.3f, Along::X);
    m.Tint(kBody).Cylinder(kMainWheel, 0.22f, 0.34f, Along::X, 8);
}

void DrawUpperWingAndGun(MeshBuilder& m)
{
    constexpr float kY = 1.5f;
    m.Tint(kBody, kWhite, Finish::Glossy);
    m.Extrude(kUp * kY,
              {{0, -2.6f}, {4.8f, -2.5f}, {5.3f, -2.1f}, {5.3f, -1.3f}, {4.8f, -0.9f}, {0.9f, -0.9f}, {0, -1.3f}},
              kWingThickness, Along::Y);
    // Stripes 0.02 thicker than the wing, so they show by 0.01 above and below.
    for (const float x : {3.3f, 4.2f})
        m.Tint(kWings).Box({x, kY, -1.71f}, {0.45f, kWingThickness + 0.02f, 1.66f});
    m.Paint(kWood);
    // Each pass adds a strut near the tip and one by the fuselage. The tops lean 0.4 forward
    // because the upper wing ends at z -0.9, where an upright strut at -0.8 would miss it.
    for (const float z : {-1.8f, -0.8f}) {
        m.Rod({4.2f, kWingTip.y, z}, {4.2f, kY, z - 0.4f}, 0.06f, 4);
        m.Rod({0.45f, 0.6f, z}, {0.9f, kY, z - 0.4f}, 0.05f, 4);
    }
    m.Paint(kCharcoal).BevelBox(kWingMount + Vec3{0, 0.1f, 0.3f}, {0.3f, 0.36f, 1.2f}, 0.08f);
    m.Rod(kWingMount, kWingMount - kForward * 1.2f, 0.07f);
}

void DrawRailAndGrin(MeshBuilder& m)
{
    m.Paint(kSlate).Box(kWingMount + Vec3{0, 0.22f, 0.2f}, {0.1f, 0.2f, 1.0f});
    m.Paint(kSnow).Ellipsoid({0.62f, 0.45f, -2.0f}, {0.16f, 0.2f, 0.28f}, 6);
    m.Paint(kInk).Sphere({0.72f, 0.47f, -2.08f}, 0.1f, 6);
    for (const float z : {-2.95f, -2.75f, -2.55f})
        m.Paint(kSnow).Extrude({0.84f, -0.1f, z}, {{-0.1f, 0.1f}, {0.1f, 0.1f}, {0, -0.2f}}, 0.1f, Along::X);
}

// The fittings are drawn inside the mirrored part, so the function passed in describes one side
// only.
MeshPtr BuildAirframe(void (*drawFittings)(MeshBuilder&))
{
    MeshBuilder m;
    DrawFuselage(m);
    DrawTail(m);
    m.Mirrored([&] {
        DrawWing(m);
        drawFittings(m);
    });
    // Drawn outside the mirroring because the lights differ by side: red on the left and green on
    // the right, as on real aircraft.
    m.Paint(kRed, Finish::Unlit).Sphere(kWingTip, 0.13f, 6);
    return m.Paint(kLime, Finish::Unlit).Sphere(kWingTip * Vec3{-1, 1, 1}, 0.13f, 6).Build();
}

} // namespace

// The first call builds both airframes, whichever is asked for; later calls return the same
// meshes.
MeshPtr AirframeMesh(Airframe airframe)
{
    static const MeshPtr biplane = BuildAirframe(DrawUpperWingAndGun);
    static const MeshPtr monoplane = BuildAirframe(DrawRailAndGrin);
    return airframe == Airframe::Biplane ? biplane : monoplane;
}

MeshPtr AileronMesh()
{
    // Centred 0.26 back with a depth of 0.52, so the front edge lies on the origin, where it
    // hinges.
    static const MeshPtr mesh = MeshBuilder().Tint(kBody).Box({0, 0, 0.26f}, {2.14f, 0.1f, 0.52f}).Build();
    return mesh;
}

MeshPtr ElevatorMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        const MeshBuilder::Outline half{{0.1f, 0}, {1.85f, 0}, {1.6f, 0.6f}, {0.5f, 0.65f}};
        return m.Mirrored([&] { m.Tint(kBody).Extrude({}, half, 0.08f, Along::Y); }).Build();
    }();
    return mesh;
}

MeshPtr RudderMesh()
{
    static const MeshPtr mesh =
        MeshBuilder()
            .Tint(kWings)
            .Extrude({}, {{0, -0.2f}, {0, 1.5f}, {0.5f, 1.35f}, {0.75f, 0.5f}, {0.5f, -0.1f}}, 0.1f, Along::X)
            .Build();
    return mesh;
}

MeshPtr PropellerMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        // Three blades, 120 degrees apart. The wood ends at 1, where the yellow tip takes over at
        // the same width of 0.28. Each Push needs its Pop, or the turns would add up.
        for (const float roll : {0.0f, 120.0f, 240.0f}) {
            m.Push({}, {0, 0, roll}).Paint(kWood).TaperBox({0, 0.5f, 0}, {0.14f, 1, 0.08f}, {0.28f, 0.05f});
            m.Paint(kYellow).TaperBox({0, 1.125f, 0}, {0.28f, 0.25f, 0.05f}, {0.12f, 0.04f}).Pop();
        }
        return m.Paint(kSilver, Finish::Glossy).Ellipsoid({}, {0.26f, 0.26f, 0.42f}).Build();
    }();
    return mesh;
}

MeshPtr MissileMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        m.Paint(kSnow).Cylinder({}, 0.17f, 1.6f, Along::Z, 8);
        m.Paint(kRed).Cone({0, 0, 1.05f}, 0.17f, 0.5f, 0, Along::Z, 8);
        // Two plates crossed at right angles make the four fins.
        for (const float roll : {45.0f, -45.0f})
            m.Push({0, 0, -0.65f}, {0, 0, roll}).Box({}, {0.75f, 0.04f, 0.35f}).Pop();
        return m.Build();
    }();
    return mesh;
}

// Built afresh at each call, so callers should keep the result.
MeshPtr BannerMesh()
{
    constexpr Vec3 kSize{0.05f, 4, 30};
    constexpr float kRope = 12.0f;
    MeshBuilder m;
    for (const float y : {-kSize.y / 2, kSize.y / 2})
        m.Paint(kCharcoal).Rod(kRudderHinge, {0, y, kRope}, 0.05f, 3);
    // Moves the origin to the middle of the cloth, which spans z 12 to 42 behind the ropes. It
    // stays pushed to the end, since the words are placed from there.
    m.Push({0, 0, kRope + kSize.z / 2}).Glow(kSnow).Box({}, kSize);
    // One copy of the words for each face, turned to read correctly from its own side and set 0.1
    // out, clear of the cloth's half thickness of 0.025.
    for (const float yaw : {90.0f, -90.0f})
        m.Push({}, {0, yaw, 0}).Glow(kRed).Text("MADE YOU LOOK UP", {0, 0, 0.1f}, 2.6f, kSize.z - 2).Pop();
    return m.Build();
}

} // namespace vex
