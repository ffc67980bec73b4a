/*
 * Makes special cars, mostly by letting DrawCar build a whole car from a CarShape and then drawing
 * extras onto its meshes. Extras that must follow the car take their place from the same shape, so
 * the shape given to DrawCar and the one read afterwards have to agree. The last design starts
 * from an empty Coachwork and sets its own axles, seat and exhaust before drawing.
 */
#include "content/models/vehicles/designs.h"

namespace vex::designs {

using namespace palette;

Coachwork PizzaSaloon()
{
    Coachwork work = DrawCar(kSaloon);
    // `slice` is work.wing itself with its origin moved to the middle of the roof, until the Pop
    // below.
    MeshBuilder& slice = work.wing.Push({0, kSaloon.roof, kSaloon.RoofMiddle()});
    slice.Paint(kCharcoal).Block({}, {0.3f, 0.12f, 0.9f});
    slice.Glow(kButter).Extrude({}, {{0.9f, 0.1f}, {-0.55f, 0.1f}, {-0.4f, 0.85f}}, 0.14f, Along::X);
    slice.Paint(kWood).Rod({0, 0.08f, -0.58f}, {0, 0.9f, -0.42f}, 0.13f).Paint(kRed);
    // Each pair is (z, y), like the outline above: {-0.2, 0.52} lies at height 0.52. At 0.17 long,
    // the toppings stand 0.015 out of either face of the 0.14 slab.
    for (const Vec2 at : {Vec2{-0.2f, 0.52f}, {-0.15f, 0.25f}, {0.22f, 0.28f}})
        slice.Cylinder({0, at.y, at.x}, 0.1f, 0.17f, Along::X, 6);
    slice.Pop();
    return work;
}

Coachwork IceCreamVan()
{
    Coachwork work = DrawCar(kVan);
    AddTrim(work, kVan, kWhiteRoof);
    // Inside the lambda x runs along the van and z points out from its side.
    OnBothSides(work.body, kVan.Side() - 0.08f, -0.9f, [&] {
        work.body.Paint(kCharcoal).Panel({0, 1.85f, 0}, {1.8f, 0.66f});
        work.body.Paint(kSnow).Box({0, 1.5f, 0.08f}, {1.9f, 0.06f, 0.3f});
        // Five stripes 0.4 wide, centred from -0.8 to 0.8, touch to make an awning 2.0 wide. Even
        // ones are red, so both ends match.
        for (int i = 0; i < 5; ++i)
            work.body.Paint(i % 2 ? kSnow : kRed)
                .Box({0.4f * static_cast<float>(i - 2), 2.25f, 0.06f}, {0.4f, 0.14f, 0.44f});
    });
    work.wing.Push({0, kVan.roof + 0.55f, -0.4f}, {55, 0, 0});
    work.wing.Paint(kTan).Cone({0, -0.3f, 0}, 0.02f, 1.3f, 0.45f, Along::Y, 8);
    work.wing.Glow(kRose).Sphere({0, 0.55f, 0}, 0.52f).Paint(kRed).Sphere({0, 1.12f, 0}, 0.14f, 5).Pop();
    return work;
}

Coachwork Ambulance()
{
    Coachwork work = DrawCar(kVan);
    AddTrim(work, kVan, kBeacons);
    work.body.Paint(kSnow).BevelBox({0, 2.0f, -1.08f}, {2.36f, 1.5f, 2.8f}, 0.1f);
    // The box is 2.36 wide, so 1.19 is 0.01 outside its wall. The second bar of the cross is 0.005
    // further out, which keeps the overlapping panels off one plane.
    OnBothSides(work.body, 1.19f, -1.08f, [&] {
        work.body.Paint(kGreen).Panel({0, 2.12f, 0}, {0.8f, 0.26f}).Panel({0, 2.12f, 0.005f}, {0.26f, 0.8f});
        work.body.Paint(kOrange).Panel({0, 1.48f, 0}, {2.6f, 0.2f});
    });
    return work;
}

Coachwork FoldedPickup()
{
    // Designated initialisers must keep the order in which CarShape declares its fields; fields
    // left out take their defaults.
    constexpr CarShape kShape{.length = 5.6f,
                              .width = 2.4f,
                              .wheelRadius = 0.55f,
                              .axles{1.8f, -1.7f},
                              .wheels = WheelStyle::Steel,
                              .floor = 0.48f,
                              .nose = 1.25f,
                              .belt = 1.45f,
                              .tail = 1.5f,
                              .roof = 2.3f,
                              .cabin{2.0f, 0.35f, -0.25f, -2.6f},
                              .windows = 1,
                              .panelled = 0.42f,
                              .face = Fascia::Slit,
                              .bumpers = kInk};
    Coachwork work = DrawCar(kShape);
    work.headLamps.Glow(kSky).Box({0, 1.1f, kShape.Front()}, {2.0f, 0.05f, 0.06f});
    // Replaces the seat depth that came with DrawCar's result, so it has to follow that call.
    work.seat.position.z = 0.1f;
    return work;
}

Coachwork ClockworkCoupe()
{
    Coachwork work = DrawCar(kCoupe);
    work.body.Mirrored([&] {
        work.body.Paint(kCharcoal).Cone({0.62f, 1.25f, -1.85f}, 0.26f, 0.8f, 0.16f, Along::Z, 6);
        work.body.Glow(kSky).Rod({1.13f, 0.42f, 0.7f}, {1.13f, 0.42f, -0.65f}, 0.04f, 4);
        // Keeps the sky glow of the rod above and sits in the mouth of the cone, which ends at z
        // -2.25.
        work.body.Cylinder({0.62f, 1.25f, -2.26f}, 0.2f, 0.04f, Along::Z, 6);
    });
    // The winding key is drawn upright in a tilted frame. Its two mirrored rings, centred at x
    // ±0.32, overlap at the shaft and reach down over its end.
    work.wing.Push({0, 1.35f, -1.2f}, {-25, 0, 0}).Paint(kGold, Finish::Glossy).Rod({}, {0, 0.8f, 0}, 0.08f);
    work.wing.Mirrored([&] { work.wing.Torus({0.32f, 0.9f, 0}, 0.26f, 0.08f, Along::Z, 8, 4); }).Pop();
    return work;
}

Coachwork Vintage()
{
    Coachwork work;
    work.axles = {{1.45f, 0.92f, 0.48f, 0.12f, WheelStyle::Wire}, {-1.25f, 0.92f, 0.48f, 0.12f, WheelStyle::Wire}};
    work.seat = {{-0.34f, 0.85f, -0.45f}, Posture::Driving, 0.85f};
    work.exhaust = {0.4f, 0.45f, -2.0f};
    MeshBuilder& m = work.body;
    Painted(m)
        .TaperBox({0, 0.95f, 1.05f}, {1.1f, 0.8f, 1.5f}, {0.7f, 1.5f})
        .BevelBox({0, 0.95f, -0.65f}, {1.55f, 0.9f, 2.1f}, 0.14f);
    m.Mirrored([&] {
        for (const float z : {0.25f, -0.85f})
            m.Rod({0.68f, 1.35f, z}, {0.68f, 2.2f, z}, 0.05f, 4);
    });
    m.Block({0, 1.35f, -1.25f}, {1.45f, 0.85f, 0.7f});
    m.Paint(kCream).BevelBox({0, 2.25f, -0.6f}, {1.62f, 0.16f, 2.15f}, 0.06f);
    m.Paint(kGold, Finish::Glossy)
        .TaperBox({0, 0.98f, 1.84f}, {0.95f, 0.9f, 0.12f}, {0.66f, 0.12f})
        .Sphere({0, 1.5f, 1.82f}, 0.08f, 5);
    // The gold surround ends at z 1.90, so the dark panel at 1.91 lies just in front of it.
    m.Paint(kInk).Panel({0, 0.95f, 1.91f}, {0.56f, 0.66f}).Box({0, 0.48f, 0}, {2.05f, 0.08f, 1.6f});
    m.Paint(kCharcoal, Finish::Glossy);
    for (const Axle& axle : work.axles)
        AddMudguard(m, axle, 15, 180);
    // The glass fills the space between the posts: 1.36 is twice their x of 0.68, and z runs from
    // 0.25 to -0.85 as they do.
    work.glass.Paint(kWhite, Finish::Glossy).Box({0, 1.78f, -0.3f}, {1.36f, 0.82f, 1.1f});
    work.wing.Paint(kBrown).Box({0, 1.0f, -1.9f}, {1.1f, 0.55f, 0.42f});
    work.frontBumper.Paint(kGold, Finish::Glossy).Cylinder({0, 0.5f, 2.1f}, 0.06f, 1.9f, Along::X, 5);
    AddHeadLamps(work, {0.66f, 1.2f, 1.8f}, 0.18f);
    AddTailLamps(work, {0.68f, 0.9f, -1.7f}, {0.14f, 0.14f});
    AddSteeringWheel(work);
    return work;
}

} // namespace vex::designs
