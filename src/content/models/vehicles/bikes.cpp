/*
 * Assembles five two-wheelers, each as a Coachwork made of several part builders. BikeFrame comes
 * first: it sets the axles, seat and exhaust, and draws the forks, rear arms and handlebars that
 * all five share. The dirt, race and heavy bikes then call AddEngine, which reads that exhaust
 * point back, and each design adds its own bodywork. Outlines extruded along X are pairs of z and
 * y. The wing and door builders serve for a box, a basket or a side case.
 */
#include "content/models/vehicles/designs.h"

namespace vex::designs {
namespace {

using namespace palette;

/// Wheels, saddle, forks and handlebars, set where a rider's hands fall.
Coachwork BikeFrame(Axle front, Axle rear, Vec3 saddle)
{
    Coachwork work;
    // The front axle comes first; the designs that add mudguards pick their wheel by this index.
    work.axles = {front, rear};
    work.seat = {saddle, Posture::Riding, 1.0f};
    work.exhaust = {0.22f, rear.radius + 0.1f, rear.z - 0.35f};
    // Measured from the saddle and not from the front wheel, so the rider's reach is the same on
    // every bike. DirtBike's saddle at y 1.06, z -0.28 puts the bars at y 1.56, z 0.46.
    const Vec3 bars = saddle + Vec3{0, 0.5f, 0.74f};
    MeshBuilder& m = work.body;
    m.Paint(kSilver, Finish::Glossy).Cylinder(bars, 0.03f, 0.8f, Along::X, 4).Mirrored([&] {
        // A fork leg starts at the hub, whose height is the wheel's radius, and 0.04 outside the
        // tyre.
        m.Paint(kSilver, Finish::Glossy)
            .Rod({front.halfWidth + 0.04f, front.radius, front.z}, bars + kRight * 0.08f, 0.035f, 4);
        m.Paint(kCharcoal).Rod({rear.halfWidth + 0.04f, rear.radius, rear.z}, {0.08f, rear.radius + 0.05f, -0.05f},
                               0.04f, 4);
        m.Paint(kInk).Cylinder(bars + kRight * 0.42f, 0.05f, 0.2f, Along::X, 4);
    });
    return work;
}

// Draws the engine and a pipe on each side that ends at work.exhaust, so that point must be set
// before the call. `size` scales the block but not its centre or bevel: HeavyBike's 1.25 makes it
// 0.5 wide, 0.6 high and 0.775 long.
void AddEngine(Coachwork& work, float size)
{
    MeshBuilder& m = work.body;
    m.Paint(kSlate).BevelBox({0, 0.55f, 0.02f}, Vec3{0.4f, 0.48f, 0.62f} * size, 0.08f);
    m.Paint(kSilver, Finish::Glossy).Cylinder({0, 0.5f, 0}, 0.14f * size, 0.46f * size, Along::X, 6);
    m.Mirrored([&] { m.TaperRod({0.2f, 0.4f, -0.1f}, work.exhaust, 0.04f, 0.08f * size); });
}

} // namespace

Coachwork DirtBike()
{
    // The second number of an axle is its half track, which is 0 because a bike's wheels are on
    // the centre line.
    Coachwork work = BikeFrame({0.9f, 0, 0.44f, 0.09f, WheelStyle::Wire}, {-0.8f, 0, 0.42f, 0.11f, WheelStyle::Wire},
                               {0, 1.06f, -0.28f});
    AddEngine(work, 0.9f);
    MeshBuilder& m = work.body;
    Painted(m).Extrude({}, {{0.55f, 1.2f}, {0.1f, 1.1f}, {-0.5f, 1.0f}, {-1.25f, 1.2f}, {-0.5f, 0.78f}, {0.4f, 0.75f}},
                       0.32f, Along::X);
    m.Paint(kInk)
        .Box({0, 1.05f, -0.28f}, {0.34f, 0.1f, 0.75f})
        .Paint(kSnow)
        .Box({0, 1.33f, 0.66f}, {0.34f, 0.34f, 0.05f});
    // The front mudguard goes into the front bumper's builder, which keeps it apart from the body.
    Painted(work.frontBumper)
        .Extrude({}, {{0.6f, 1.02f}, {0.9f, 1.14f}, {1.4f, 1.05f}, {0.9f, 1.05f}}, 0.22f, Along::X);
    AddHeadLamps(work, {0, 1.3f, 0.68f}, 0.08f);
    AddTailLamps(work, {0, 1.1f, -1.12f}, {0.16f, 0.07f});
    return work;
}

Coachwork RaceBike()
{
    Coachwork work = BikeFrame({0.92f, 0, 0.38f, 0.11f, WheelStyle::Gold}, {-0.85f, 0, 0.4f, 0.16f, WheelStyle::Gold},
                               {0, 0.92f, -0.35f});
    AddEngine(work, 1.0f);
    MeshBuilder& m = work.body;
    Painted(m).Extrude(
        {}, {{1.15f, 0.98f}, {0.7f, 1.25f}, {0.1f, 1.12f}, {-0.1f, 0.8f}, {0.1f, 0.3f}, {0.45f, 0.3f}, {0.55f, 0.8f}},
        0.5f, Along::X);
    m.Extrude({}, {{-0.1f, 0.85f}, {-0.65f, 0.92f}, {-0.75f, 1.15f}, {-1.25f, 1.2f}, {-0.6f, 0.75f}}, 0.36f, Along::X);
    // At 0.52 wide it stands 0.01 proud of the 0.5 fairing on each side; at equal widths the two
    // surfaces would coincide.
    m.Paint(kSnow).Extrude({}, {{0.9f, 1.02f}, {0.15f, 0.9f}, {0.15f, 0.75f}}, 0.52f, Along::X);
    m.Paint(kInk).Box({0, 0.9f, -0.35f}, {0.38f, 0.1f, 0.6f});
    work.glass.Paint(kWhite, Finish::Glossy)
        .Extrude({}, {{1.0f, 1.07f}, {0.58f, 1.52f}, {0.66f, 1.2f}}, 0.4f, Along::X);
    AddHeadLamps(work, {0.12f, 0.98f, 1.1f}, 0.07f);
    AddTailLamps(work, {0, 1.15f, -1.22f}, {0.26f, 0.08f});
    return work;
}

Coachwork HeavyBike()
{
    Coachwork work = BikeFrame({1.3f, 0, 0.44f, 0.12f, WheelStyle::Wire}, {-0.95f, 0, 0.44f, 0.22f, WheelStyle::Alloy},
                               {0, 0.88f, -0.3f});
    AddEngine(work, 1.25f);
    MeshBuilder& m = work.body;
    Painted(m).Ellipsoid({0, 1.02f, 0.3f}, {0.27f, 0.22f, 0.45f});
    AddMudguard(m, work.axles[0], 45, 150);
    AddMudguard(m, work.axles[1], 50, 185);
    m.Paint(kBrown)
        .BevelBox({0, 0.85f, -0.35f}, {0.48f, 0.14f, 0.6f}, 0.05f)
        .Box({0, 1.2f, -0.72f}, {0.34f, 0.5f, 0.08f});
    // Not mirrored: there is one case, on the +x side.
    work.door.Paint(kBrown).BevelBox({0.42f, 0.78f, -1.0f}, {0.24f, 0.38f, 0.6f}, 0.06f);
    AddHeadLamps(work, {0, 1.2f, 0.78f}, 0.15f);
    AddTailLamps(work, {0, 0.8f, -1.45f}, {0.2f, 0.12f});
    return work;
}

Coachwork Scooter()
{
    Coachwork work = BikeFrame({0.78f, 0, 0.28f, 0.1f}, {-0.62f, 0, 0.28f, 0.1f}, {0, 0.92f, -0.3f});
    MeshBuilder& m = work.body;
    Painted(m).Ellipsoid({0, 0.58f, -0.55f}, {0.36f, 0.32f, 0.58f}).Box({0, 0.3f, 0.12f}, {0.56f, 0.08f, 0.8f});
    m.TaperBox({0, 0.8f, 0.58f}, {0.62f, 1.05f, 0.16f}, {0.34f, 0.14f}, {0, -0.08f});
    AddMudguard(m, work.axles[0], 15, 150);
    m.Paint(kCream).BevelBox({0, 0.9f, -0.42f}, {0.4f, 0.14f, 0.8f}, 0.05f);
    work.wing.Paint(kSnow).BevelBox({0, 1.15f, -1.0f}, {0.55f, 0.45f, 0.45f}, 0.05f);
    AddHeadLamps(work, {0, 1.4f, 0.55f}, 0.11f);
    AddTailLamps(work, {0, 0.65f, -1.12f}, {0.2f, 0.1f});
    return work;
}

Coachwork Bicycle()
{
    Coachwork work = BikeFrame({0.72f, 0, 0.4f, 0.045f, WheelStyle::Wire}, {-0.66f, 0, 0.4f, 0.045f, WheelStyle::Wire},
                               {0, 0.98f, -0.3f});
    // It shares z -0.05 with the inner ends of the rear arms from BikeFrame, so they run to the
    // crank.
    constexpr Vec3 kCrank{0, 0.42f, -0.05f};
    constexpr Vec3 kSeatTube{0, 0.92f, -0.28f};
    constexpr Vec3 kHeadTube{0, 1.05f, 0.55f};
    MeshBuilder& m = work.body;
    Painted(m).Rod(kCrank, kSeatTube, 0.045f).Rod(kCrank, kHeadTube, 0.045f).Rod(kSeatTube, kHeadTube, 0.045f);
    // The stays end at the rear hub, 0.4 up at z -0.66. These numbers repeat the rear axle's above
    // and must change with it.
    m.Mirrored([&] { m.Rod(kSeatTube, {0.08f, 0.4f, -0.66f}, 0.03f, 4); });
    m.Paint(kInk).Box({0, 0.97f, -0.3f}, {0.24f, 0.08f, 0.36f}).Box(kCrank, {0.6f, 0.05f, 0.1f});
    m.Paint(kSilver).Cylinder(kCrank, 0.13f, 0.12f, Along::X, 8);
    work.wing.Paint(kWood).TaperBox({0, 1.15f, 0.8f}, {0.34f, 0.28f, 0.26f}, {0.46f, 0.36f});
    work.wing.Paint(kTan).Rod({0.1f, 1.1f, 0.8f}, {0.2f, 1.65f, 0.86f}, 0.06f, 5);
    return work;
}

} // namespace vex::designs
