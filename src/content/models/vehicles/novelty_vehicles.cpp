/*
 * Draws vehicles made of household things, food and toys. OnWheels sets up the axles, the seat and
 * the exhaust, and each function then adds the shape to `body` and, where something sticks up that
 * a crash may take off, to `wing`. The helpers for rods, lamps, mudguards and the steering wheel
 * come later, since several read the axles or the seat. Measurements are tied together by hand:
 * the seat's height follows the surface the driver sits or stands on, so a change to one calls for
 * a change to the other.
 */
#include "content/models/vehicles/designs.h"

namespace vex::designs {
namespace {

using namespace palette;

/// Four like wheels, a seat and the place where the boost comes out.
Coachwork OnWheels(Axle front, const Seat& seat, Vec3 exhaust)
{
    Coachwork work;
    // The rear axle is a copy of the front one at the opposite z. `front.z` must be positive, or
    // the list would no longer run from front to rear.
    work.axles = {front, front};
    work.axles[1].z = -front.z;
    work.seat = seat;
    work.exhaust = exhaust;
    return work;
}

} // namespace

Coachwork Skateboard()
{
    // For a standing driver the seat is where the soles are: 0.36, level with the grip on top of
    // the deck.
    Coachwork work = OnWheels({0.6f, 0.36f, 0.13f, 0.08f, WheelStyle::Toy}, {{0, 0.36f, 0}, Posture::Standing, 1.0f},
                              {0, 0.3f, -1.0f});
    MeshBuilder& m = work.body;
    // Pairs of z and y: along the top from front to rear, then back along the underside 0.07
    // lower. Both ends rise by 0.13.
    const MeshBuilder::Outline deck{{1.1f, 0.48f},  {0.78f, 0.35f}, {-0.78f, 0.35f}, {-1.1f, 0.48f},
                                    {-1.1f, 0.41f}, {-0.8f, 0.28f}, {0.8f, 0.28f},   {1.1f, 0.41f}};
    Painted(m).Extrude({}, deck, 0.66f, Along::X).Paint(kInk).Tile({0, 0.36f, 0}, {0.5f, 1.45f}).Paint(kSteel);
    // The blocks reach from 0.12 to 0.29 and so end just inside the deck, whose underside is at
    // 0.28. They are in the steel set at the end of the line above.
    for (const Axle& axle : work.axles)
        m.Block({0, 0.12f, axle.z}, {0.16f, 0.17f, 0.12f});
    AddAxleRods(work);
    return work;
}

Coachwork OfficeChair()
{
    Coachwork work = OnWheels({0.45f, 0.45f, 0.12f, 0.06f, WheelStyle::Steel},
                              {{0, 0.8f, -0.05f}, Posture::Driving, 1.0f}, {0.2f, 0.95f, -1.0f});
    MeshBuilder& m = work.body;
    m.Paint(kSilver, Finish::Glossy).Cylinder({0, 0.5f, 0}, 0.07f, 0.45f, Along::Y, 6);
    Painted(m)
        .BevelBox({0, 0.74f, 0.05f}, {0.82f, 0.18f, 0.8f}, 0.06f)
        .BevelBox({0, 1.35f, -0.38f}, {0.78f, 1.05f, 0.18f}, 0.07f);
    // Two legs here become four by mirroring. Their ends at 0.45 each way are the positions of the
    // castors and have to move with the axle.
    m.Mirrored([&] {
        m.Paint(kCharcoal)
            .Rod({0, 0.34f, 0}, {0.45f, 0.22f, 0.45f}, 0.05f, 4)
            .Rod({0, 0.34f, 0}, {0.45f, 0.22f, -0.45f}, 0.05f, 4);
        m.Box({0.46f, 1.1f, 0}, {0.1f, 0.06f, 0.55f}).Box({0.46f, 0.92f, -0.1f}, {0.05f, 0.34f, 0.08f});
        m.Paint(kRed, Finish::Glossy).Capsule({0.2f, 0.95f, -0.62f}, {0.2f, 1.45f, -0.62f}, 0.15f, 6);
        m.Paint(kInk).Cone({0.2f, 0.95f, -0.86f}, 0.12f, 0.26f, 0.04f, Along::Z, 6);
    });
    return work;
}

Coachwork StandingScooter()
{
    // It balances on two unseen axles.
    Coachwork work = OnWheels({0.55f, 0.5f, 0.34f, 0.1f, WheelStyle::Hidden},
                              {{0, 0.42f, -0.05f}, Posture::Standing, 1.0f}, {0, 0.35f, -0.4f});
    // Goes between the hidden axles to keep the order from front to rear. From here on `axles[1]`
    // is the visible pair, which the mudguard below relies on.
    work.axles.insert(work.axles.begin() + 1, {0.0f, 0.5f, 0.34f, 0.1f, WheelStyle::Alloy});
    MeshBuilder& m = work.body;
    Painted(m).BevelBox({0, 0.32f, 0}, {0.8f, 0.2f, 0.66f}, 0.05f).Rod({0, 0.35f, 0.3f}, {0, 1.5f, 0.42f}, 0.055f);
    AddMudguard(m, work.axles[1]);
    m.Paint(kInk).Cylinder({0, 1.5f, 0.42f}, 0.045f, 0.85f, Along::X, 5).Tile({0, 0.425f, 0}, {0.62f, 0.5f});
    // With x at 0 a single lamp is drawn.
    AddHeadLamps(work, {0, 1.35f, 0.46f}, 0.07f);
    AddTailLamps(work, {0, 0.32f, -0.32f}, {0.4f, 0.06f});
    return work;
}

Coachwork CookingPot()
{
    Coachwork work = OnWheels({0.75f, 0.85f, 0.3f, 0.13f, WheelStyle::Toy}, {{0, 1.0f, -0.1f}}, {0, 0.5f, -1.1f});
    MeshBuilder& m = work.body;
    // Pairs of radius and y, from the middle of the base up the wall and over the lip. The outline
    // ends at radius 0.7 and so leaves the top open; the orange disc closes it.
    Painted(m).Lathe(
        {}, {{0, 0.4f}, {0.7f, 0.42f}, {1.08f, 0.85f}, {1.02f, 1.2f}, {0.72f, 1.48f}, {0.92f, 1.62f}, {0.7f, 1.55f}},
        Along::Y, 12);
    m.Paint(kOrange).Disc({0, 1.56f, 0}, 0.74f).Paint(kCream).Dome({0.42f, 1.56f, 0.3f}, Vec3{0.14f}, 6);
    m.Paint(kGreen)
        .Dome({-0.4f, 1.56f, 0.35f}, Vec3{0.11f}, 6)
        .Paint(kCharcoal)
        .Box({0, 0.38f, 0}, {1.3f, 0.12f, 1.8f});
    m.Mirrored([&] { m.Torus({1.1f, 1.15f, 0}, 0.22f, 0.05f, Along::Y, 6, 3); });
    work.wing.Paint(kWood)
        .Rod({-0.4f, 1.4f, -0.35f}, {-0.85f, 2.5f, -0.8f}, 0.05f, 5)
        .Ellipsoid({-0.9f, 2.62f, -0.85f}, {0.2f, 0.26f, 0.08f}, 6);
    AddAxleRods(work);
    AddHeadLamps(work, {0.36f, 0.95f, 1.0f}, 0.12f);
    return work;
}

Coachwork Bathtub()
{
    Coachwork work = OnWheels({0.85f, 0.72f, 0.28f, 0.12f, WheelStyle::Gold}, {{0, 0.72f, -0.45f}}, {0, 0.5f, -1.3f});
    MeshBuilder& m = work.body;
    Painted(m).TaperBox({0, 0.75f, 0}, {0.9f, 0.75f, 1.9f}, {1.25f, 2.5f});
    m.Paint(kSnow, Finish::Glossy).BevelBox({0, 1.15f, 0}, {1.45f, 0.14f, 2.7f}, 0.06f);
    // The rim is a solid slab whose top is at 1.22, so the water is a sheet laid 0.005 above it.
    m.Paint(kWater, Finish::Glossy).Tile({0, 1.225f, 0}, {1.1f, 2.3f}).Paint(kSnow);
    // `y` is the bubble's radius and not its height; they all sit at 1.22, just under the water's
    // surface.
    for (const Vec3 bubble :
         {Vec3{0.3f, 0.26f, 0.5f}, {-0.25f, 0.2f, 0.75f}, {-0.3f, 0.24f, 0.2f}, {0.35f, 0.16f, -0.9f}})
        m.Dome({bubble.x, 1.22f, bubble.z}, Vec3{bubble.y}, 6);
    work.wing.Paint(kGold, Finish::Glossy)
        .Rod({0, 1.2f, -1.25f}, {0, 2.6f, -1.25f}, 0.045f, 5)
        .Rod({0, 2.6f, -1.25f}, {0, 2.7f, -0.7f}, 0.045f, 5);
    work.wing.Cone({0, 2.6f, -0.7f}, 0.24f, 0.2f, 0.05f, Along::Y, 8);
    AddAxleRods(work);
    AddHeadLamps(work, {0.3f, 0.88f, 1.16f}, 0.11f);
    return work;
}

Coachwork Sofa()
{
    // The driver sits left or right of the middle, at the centre of one cushion, with the hips at
    // 0.92 and the cushion's top at 0.93. The steering wheel follows the seat.
    Coachwork work = OnWheels({0.7f, 1.0f, 0.26f, 0.13f, WheelStyle::Hubcap},
                              {{-0.45f, 0.92f, -0.1f}, Posture::Driving, 1.0f}, {0, 0.5f, -0.9f});
    MeshBuilder& m = work.body;
    Painted(m, 0.85f)
        .BevelBox({0, 0.58f, 0}, {2.3f, 0.3f, 1.3f}, 0.06f)
        .BevelBox({0, 1.15f, -0.58f}, {2.2f, 1.1f, 0.3f}, 0.12f);
    m.Mirrored([&] {
        Painted(m, 0.85f).BevelBox({1.08f, 0.98f, 0}, {0.36f, 0.6f, 1.3f}, 0.13f);
        Painted(m).BevelBox({0.45f, 0.82f, 0.12f}, {0.88f, 0.22f, 1.1f}, 0.08f);
    });
    // Stands on the arm across from the driver, at the same x of 1.08 as the arm itself.
    work.wing.Paint(kWood)
        .Rod({1.08f, 1.2f, -0.5f}, {1.08f, 2.2f, -0.5f}, 0.035f, 4)
        .Glow(kButter)
        .Cone({1.08f, 2.35f, -0.5f}, 0.36f, 0.42f, 0.2f, Along::Y, 8);
    AddAxleRods(work);
    AddSteeringWheel(work);
    AddHeadLamps(work, {0.7f, 0.58f, 0.66f}, 0.09f);
    AddTailLamps(work, {0.8f, 0.6f, -0.72f}, {0.26f, 0.12f});
    return work;
}

Coachwork Duck()
{
    Coachwork work = OnWheels({0.85f, 0.95f, 0.36f, 0.15f, WheelStyle::Toy},
                              {{0, 1.45f, -0.55f}, Posture::Riding, 1.0f}, {0, 0.8f, -1.6f});
    MeshBuilder& m = work.body;
    Painted(m).Ellipsoid({0, 0.95f, -0.1f}, {0.95f, 0.62f, 1.45f}, 10).Sphere({0, 1.8f, 1.0f}, 0.58f, 10);
    m.TaperRod({0, 1.0f, -1.15f}, {0, 1.7f, -1.8f}, 0.42f, 0.04f);
    // The beak is drawn once, before the mirroring starts. The lambda sets its own paint for wing
    // and eye, so the order inside it matters on both sides.
    m.Paint(kOrange, Finish::Glossy).Ellipsoid({0, 1.68f, 1.6f}, {0.36f, 0.12f, 0.36f}, 8).Mirrored([&] {
        Painted(m, 0.88f).Ellipsoid({0.86f, 1.1f, -0.2f}, {0.18f, 0.3f, 0.7f}, 6);
        m.Paint(kInk).Sphere({0.28f, 1.98f, 1.43f}, 0.1f, 5);
    });
    AddAxleRods(work);
    return work;
}

Coachwork HotDog()
{
    Coachwork work = OnWheels({1.25f, 0.95f, 0.38f, 0.16f, WheelStyle::Hubcap},
                              {{0, 1.62f, -0.3f}, Posture::Riding, 1.0f}, {0, 1.1f, -2.5f});
    MeshBuilder& m = work.body;
    // Two halves of radius 0.48, each 0.48 from the middle, so they just touch under the sausage.
    m.Paint(kTan).Mirrored([&] { m.Capsule({0.48f, 0.92f, -1.4f}, {0.48f, 0.92f, 1.4f}, 0.48f); });
    Painted(m).Capsule({0, 1.2f, -2.0f}, {0, 1.2f, 2.0f}, 0.44f).Paint(kYellow, Finish::Glossy);
    // Eight rods form one zigzag from z = -1.8 to 1.8. The rod for -4 goes from x = -0.17 to 0.17,
    // and the one for -3 starts there and goes back. For negative odd numbers `i % 2` is -1, which
    // still counts as true, so the sides alternate throughout.
    for (int i = -4; i < 4; ++i) {
        const float x = i % 2 ? 0.17f : -0.17f;
        const float z = 0.45f * static_cast<float>(i);
        m.Rod({x, 1.62f, z}, {-x, 1.62f, z + 0.45f}, 0.07f, 4);
    }
    m.Paint(kCharcoal).Box({0, 0.45f, 0}, {1.4f, 0.2f, 3.0f});
    AddHeadLamps(work, {0.55f, 0.85f, 1.84f}, 0.12f);
    AddTailLamps(work, {0.55f, 0.85f, -1.86f}, {0.2f, 0.14f});
    return work;
}

} // namespace vex::designs
