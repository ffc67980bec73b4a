/*
 * Draws the lorries and buses, a tank and a farm tractor. Most start with DrawCar on one of the
 * shapes below, or on an altered copy, and then add a load or fittings to the Coachwork it
 * returns; Trailer, Tank and FarmTractor start from an empty one and fill in their own axles.
 * Paint and frames are state of the MeshBuilder: a colour holds until the next one is set, and
 * each Push needs its Pop, so the order of the calls matters. What a crash may knock off goes into
 * `wing` instead of `body`.
 */
#include "content/models/vehicles/designs.h"

namespace vex::designs {
namespace {

using namespace palette;

// clang-format off
constexpr CarShape kLorry{.length = 6.6f, .width = 2.6f, .wheelRadius = 0.55f, .axles{2.2f, -1.9f}, .wheels = WheelStyle::Steel,
                          .floor = 0.5f, .nose = 1.85f, .belt = 1.9f, .tail = 1.32f, .roof = 2.95f, .cabin{3.08f, 2.85f, 1.45f, 1.4f},
                          .windows = 1, .panelled = 0.25f, .hasDeck = true, .face = Fascia::Square, .bumpers = kCharcoal};
// The loads depend on these numbers. `kDeck` repeats the tail height of 1.32, and `kLoadMiddle` is
// halfway between the cabin's back at 0.8 and the tail at -3.8. Change them together.
constexpr CarShape kSixWheeler{.length = 7.6f, .width = 2.6f, .wheelRadius = 0.55f, .axles{2.75f, -1.35f, -2.75f},
                               .wheels = WheelStyle::Steel, .floor = 0.5f, .nose = 1.7f, .belt = 1.85f, .tail = 1.32f, .roof = 2.9f,
                               .cabin{2.3f, 2.05f, 0.85f, 0.8f}, .windows = 1, .panelled = 0.2f, .hasDeck = true};
constexpr CarShape kBus{.length = 9.4f, .width = 2.8f, .wheelRadius = 0.55f, .axles{2.8f, -2.6f}, .wheels = WheelStyle::Steel,
                        .floor = 0.42f, .nose = 1.72f, .belt = 1.75f, .tail = 1.75f, .roof = 3.05f, .cabin{4.48f, 4.35f, -4.4f, -4.48f},
                        .windows = 7, .face = Fascia::Square, .bumpers = kCharcoal};
// clang-format on

constexpr float kDeck = 1.32f;
constexpr float kLoadMiddle = -1.5f; ///< Of a six-wheeler's deck.

// `at.x` is the distance from the centre line and should lie just outside the wall, or the text is
// buried in it. The text is in the paint set last, so callers pass a mesh they have just painted.
void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 at, float height, float width)
{
    OnBothSides(mesh, at.x, at.z, [&] { mesh.Text(text, {0, at.y, 0}, height, width); });
}

void AddBusFittings(Coachwork& work, const CarShape& shape, std::string_view destination)
{
    MeshBuilder& m = work.body;
    m.Paint(kInk).Box({0, shape.roof - 0.25f, shape.cabin[1]}, {1.7f, 0.34f, 0.2f});
    // The sign's box is 0.2 deep and so ends 0.1 ahead of its centre; the letters stand 0.01 in
    // front of that.
    m.Glow(kYellow).Text(destination, {0, shape.roof - 0.25f, shape.cabin[1] + 0.11f}, 0.2f, 1.5f);
    m.Paint(kSlate);
    // Rows of seats, starting 2.3 behind the front of the roof to leave room for the driver. On
    // kBus they stand at 2.05, 0.8, -0.45, -1.7 and -2.95; the next would be at -4.2, past the
    // limit of -4.1.
    for (float z = shape.cabin[1] - 2.3f; z > shape.cabin[2] + 0.3f; z -= 1.25f)
        m.Block({0, shape.belt, z}, {shape.width - 0.7f, 0.35f, 0.16f});
    // The lambda must draw into the mesh that is passed in, because the frame is pushed on that
    // one.
    OnBothSides(m, shape.Side() + 0.03f, 0, [&] {
        m.Paint(kSnow).Panel({0, shape.belt - 0.3f, 0}, {shape.length - 0.5f, 0.18f});
    });
}

} // namespace

Coachwork BoxLorry()
{
    Coachwork work = DrawCar(kLorry);
    // The box spans z from 1.3 to -3.3: just behind the cabin, which ends at 1.4, and flush with
    // the tail. Its underside at 1.3 dips slightly into the deck.
    work.body.Paint(kSnow).BevelBox({0, 2.5f, -1.0f}, {2.66f, 2.4f, 4.6f}, 0.08f);
    AddLettering(Painted(work.body), "OOPS", {1.34f, 2.85f, -1.0f}, 0.8f, 3.8f);
    AddLettering(work.body.Paint(kSlate), "REMOVALS", {1.34f, 1.95f, -1.0f}, 0.42f, 3.8f);
    // The line between the rear doors, in the slate left over from the lettering.
    work.body.Box({0, 2.45f, -3.3f}, {0.06f, 2.1f, 0.04f});
    return work;
}

Coachwork Tanker()
{
    Coachwork work = DrawCar(kSixWheeler);
    // Pairs of radius and z, turned about the z axis. Starting and ending at radius 0 closes both
    // ends.
    const MeshBuilder::Outline tank{{0, -2.25f},   {0.75f, -2.15f}, {1.1f, -1.85f},
                                    {1.1f, 1.85f}, {0.75f, 2.15f},  {0, 2.25f}};
    work.body.Paint(kSilver, Finish::Glossy).Lathe({0, 2.35f, kLoadMiddle}, tank, Along::Z, 10);
    work.body.Paint(kSteel).Cylinder({0, 3.45f, kLoadMiddle}, 0.35f, 0.25f, Along::Y, 6);
    // The box is 1.12 wide to each side and the tank 1.1, so it shows as a thin band on the
    // flanks. The lettering at 1.13 has to stay outside both.
    Painted(work.body).Box({0, 2.35f, kLoadMiddle}, {2.24f, 0.75f, 3.0f});
    AddLettering(work.body.Paint(kSnow), "CUSTARD", {1.13f, 2.35f, kLoadMiddle}, 0.45f, 2.7f);
    return work;
}

Coachwork Tipper()
{
    Coachwork work = DrawCar(kSixWheeler);
    MeshBuilder& m = work.body;
    m.Paint(kSteel)
        .TaperBox({0, 2.0f, kLoadMiddle}, {2.2f, 1.35f, 3.8f}, {2.7f, 4.5f})
        .Box({0, 3.0f, 1.1f}, {2.4f, 0.1f, 1.0f});
    // The slate is set here for the ribs that follow.
    m.Block({0, 2.6f, 0.66f}, {2.4f, 0.4f, 0.12f}).Paint(kSlate);
    // The ribs have the slope of the tray but are 0.07 wider on each side, and they stop just
    // under its rim so that they do not stick out at the top.
    for (const float z : {-1.2f, 0.0f, 1.2f})
        m.TaperBox({0, 1.99f, kLoadMiddle + z}, {2.34f, 1.33f, 0.16f}, {2.84f, 0.16f});
    m.Paint(kSand).Dome({0, 2.66f, kLoadMiddle}, {1.2f, 0.7f, 2.0f}, 7);
    return work;
}

Coachwork CementMixer()
{
    Coachwork work = DrawCar(kSixWheeler);
    MeshBuilder& m = work.body;
    m.Paint(kSlate).Block({0, kDeck, -3.1f}, {1.2f, 1.2f, 0.4f}).Block({0, kDeck, 0.3f}, {1.2f, 0.9f, 0.4f});
    // The drum and its painted band share this tilted frame, which the Pop after the band closes.
    // The band's radius of 1.17 just clears the drum's 1.15, and it stays within the part where
    // the drum is widest.
    m.Push({0, 2.55f, kLoadMiddle}, {12, 0, 0});
    m.Paint(kSnow).Lathe({}, {{0, -2.1f}, {0.5f, -2.1f}, {1.15f, -0.5f}, {1.15f, 1.0f}, {0.7f, 1.8f}, {0, 1.8f}},
                         Along::Z, 10);
    Painted(m).Cylinder({0, 0, 0.25f}, 1.17f, 0.7f, Along::Z, 10).Pop();
    return work;
}

Coachwork FireEngine()
{
    Coachwork work = DrawCar(kSixWheeler);
    AddTrim(work, kSixWheeler, kBeacons);
    MeshBuilder& m = work.body;
    Painted(m).BevelBox({0, 2.0f, kLoadMiddle}, {2.56f, 1.45f, 4.5f}, 0.1f);
    OnBothSides(m, 1.29f, kLoadMiddle, [&] {
        // The shutters are 1.15 wide and 1.4 apart, which leaves 0.25 between them. The handles
        // are 0.01 further out so that they are not lost in the shutter.
        for (const float x : {-1.4f, 0.0f, 1.4f})
            m.Paint(kSilver).Panel({x, 2.05f, 0}, {1.15f, 0.9f}).Paint(kSteel).Panel({x, 1.72f, 0.01f}, {0.5f, 0.06f});
    });
    m.Paint(kSlate).Block({0, 2.7f, -3.1f}, {1.0f, 0.3f, 0.8f});
    MeshBuilder& ladder = work.wing.Push({0, 3.25f, -1.0f}, {-6, 0, 0}).Paint(kSnow);
    ladder.Mirrored([&] { ladder.Box({0.42f, 0, 0}, {0.1f, 0.18f, 5.2f}); });
    // Nine rungs, from -2.32 to 2.32 on rails that reach 2.6. They end at 0.4, inside the rails,
    // whose inner faces are at 0.37.
    for (int rung = -4; rung <= 4; ++rung)
        ladder.Rod({-0.4f, 0, 0.58f * static_cast<float>(rung)}, {0.4f, 0, 0.58f * static_cast<float>(rung)}, 0.05f, 3);
    ladder.Pop();
    return work;
}

Coachwork ArmyLorry()
{
    Coachwork work = DrawCar(kSixWheeler);
    AddTrim(work, kSixWheeler, kBullBar);
    const MeshBuilder::Outline canvas{{-1.25f, 0},  {-1.25f, 1.05f}, {-0.8f, 1.5f},
                                      {0.8f, 1.5f}, {1.25f, 1.05f},  {1.25f, 0}};
    Painted(work.body, 0.85f).Block({0, kDeck - 0.1f, kLoadMiddle}, {2.62f, 0.7f, 4.5f});
    work.body.Paint(kTan.Shaded(0.85f)).Extrude({0, 1.9f, kLoadMiddle}, canvas, 4.4f).Paint(kBrown);
    // Hoops with the outline of the canvas, 2 percent larger, so they stand about 0.025 proud at
    // the sides. Each gets its own frame, so the scaling happens about its own position and does
    // not shift it along z.
    for (const float z : {-1.4f, 0.0f, 1.4f})
        work.body.Push({0, 1.9f, kLoadMiddle + z}, {}, Vec3{1.02f}).Extrude({}, canvas, 0.1f).Pop();
    return work;
}

Coachwork TractorUnit()
{
    // A copy, altered before DrawCar and AddTrim read it, so that the body and the trim agree.
    CarShape shape = kSixWheeler;
    shape.length = 6.8f;
    shape.axles = {2.4f, -1.05f, -2.4f};
    shape.cabin = {1.7f, 1.45f, -0.15f, -0.2f};
    shape.panelled = 0.4f;
    Coachwork work = DrawCar(shape);
    AddTrim(work, shape, kBullBar);
    Painted(work.body).TaperBox({0, 3.2f, 0.55f}, {2.0f, 0.6f, 1.4f}, {1.8f, 0.3f}, {0, -0.55f});
    work.body.Paint(kSilver, Finish::Glossy).Mirrored([&] {
        work.body.Cylinder({1.22f, 2.5f, -0.3f}, 0.11f, 2.4f, Along::Y, 6);
    });
    work.hitch = {0, kDeck + 0.1f, -2.0f};
    // The plate is 0.12 thick and centred 0.06 below the hitch, which puts its top exactly at the
    // point where the trailer rests.
    work.body.Paint(kInk).Cylinder(*work.hitch - kUp * 0.06f, 0.6f, 0.12f, Along::Y, 8);
    return work;
}

Coachwork Trailer()
{
    Coachwork work;
    work.axles = {{-1.4f, 1.12f, 0.55f, 0.23f, WheelStyle::Steel}, {-2.75f, 1.12f, 0.55f, 0.23f, WheelStyle::Steel}};
    // The tractor's hitch is at z = -2.0, so when the two points meet the trailer's origin is 5.2
    // behind that of the tractor.
    work.hitch = {0, kDeck + 0.1f, 3.2f};
    MeshBuilder& m = work.body;
    m.Paint(kSnow).BevelBox({0, 2.75f, 0}, {2.66f, 2.4f, 8.0f}, 0.08f);
    m.Paint(kInk).Box({0, 1.05f, -2.1f}, {1.6f, 1.0f, 3.4f}).Box({0, 2.7f, -4.0f}, {0.06f, 2.1f, 0.04f});
    OnBothSides(m, 1.34f, 0, [&] {
        Painted(m).Panel({0, 2.8f, 0}, {7.4f, 1.5f});
        m.Paint(kSnow).Text("LOTS OF SOCKS", {0, 2.8f, 0.01f}, 0.7f, 6.8f);
    });
    work.rearBumper.Paint(kCharcoal).Box({0, 1.3f, -3.9f}, {2.5f, 0.5f, 0.16f});
    AddTailLamps(work, {0.95f, 1.35f, -4.0f}, {0.42f, 0.2f});
    return work;
}

Coachwork Bus()
{
    Coachwork work = DrawCar(kBus);
    AddTrim(work, kBus, kWhiteRoof);
    AddBusFittings(work, kBus, "SOMEWHERE");
    work.body.Paint(kSilver).TaperBox({0, kBus.roof + 0.14f, -1.5f}, {1.6f, 0.28f, 2.2f}, {1.3f, 1.9f});
    return work;
}

Coachwork SchoolBus()
{
    CarShape shape = kBus;
    shape.length = 8.4f;
    shape.axles = {3.1f, -2.2f};
    shape.nose = 1.55f;
    // The cabin now starts at 2.6 with the front at 4.2, which leaves 1.6 for a bonnet.
    // AddBusFittings places sign and seats by these values, so it must be given this shape and not
    // kBus.
    shape.cabin = {2.6f, 2.45f, -3.9f, -3.98f};
    shape.windows = 6;
    shape.face = Fascia::Round;
    Coachwork work = DrawCar(shape);
    AddBusFittings(work, shape, "SCHOOL");
    return work;
}

Coachwork DoubleDecker()
{
    Coachwork work = DrawCar(kBus);
    AddBusFittings(work, kBus, "UPSTAIRS");
    MeshBuilder& m = work.body;
    // The upper deck reaches from 2.95 to 4.75 and so overlaps the lower roof at 3.05. The paint
    // set at the end is for the panes below.
    Painted(m).BevelBox({0, 3.85f, 0}, {2.7f, 1.8f, 9.0f}, 0.18f).Paint(kGlass, Finish::Window);
    OnBothSides(m, 1.36f, 0, [&] {
        for (int i = -3; i <= 3; ++i)
            m.Panel({1.22f * static_cast<float>(i), 4.05f, 0}, {1.02f, 0.75f});
    });
    for (const float yaw : {0.0f, 180.0f})
        m.Push({}, {0, yaw, 0}).Panel({0, 4.05f, 4.51f}, {2.1f, 0.75f}).Pop();
    return work;
}

Coachwork Tank()
{
    Coachwork work;
    for (const float z : {1.8f, 0.6f, -0.6f, -1.8f})
        work.axles.push_back({z, 1.42f, 0.52f, 0.3f, WheelStyle::Steel});
    work.seat = {{0.3f, 2.0f, -0.55f}, Posture::Driving, 0.9f};
    work.exhaust = {0.6f, 1.2f, -2.7f};
    // At the height of the barrel and about 0.6 ahead of its end, so that a rocket starts clear of
    // it.
    work.muzzle = {0, 2.05f, 4.6f};
    MeshBuilder& m = work.body;
    // Extruded along x, the outline's pairs are z and y.
    Painted(m).Extrude({}, {{2.75f, 1.0f}, {1.7f, 1.6f}, {-2.4f, 1.6f}, {-2.65f, 1.0f}, {-2.2f, 0.5f}, {2.1f, 0.5f}},
                       2.3f, Along::X);
    m.TaperBox({0, 2.03f, -0.3f}, {2.2f, 0.86f, 2.6f}, {1.6f, 1.8f}, {0, -0.1f});
    Painted(m, 0.8f)
        .Box({0, 2.05f, 0.95f}, {0.7f, 0.5f, 0.6f})
        .Cylinder({0.3f, 2.5f, -0.55f}, 0.48f, 0.12f, Along::Y, 8);
    // The barrel and the pennant are no part of what collides.
    MeshBuilder& gun = Painted(work.wing, 0.8f);
    gun.Cylinder({0, 2.05f, 2.4f}, 0.15f, 2.6f, Along::Z, 7).Cylinder({0, 2.05f, 3.75f}, 0.23f, 0.45f, Along::Z, 7);
    gun.Paint(kInk)
        .Disc({0, 2.05f, 3.98f}, 0.15f, Along::Z, 7)
        .Rod({-0.6f, 2.4f, -1.1f}, {-0.6f, 3.7f, -1.3f}, 0.02f, 3);
    gun.Paint(kPink).Box({-0.6f, 3.5f, -1.55f}, {0.02f, 0.3f, 0.5f});
    // The wheels stand a little proud of the track.
    const MeshBuilder::Outline loop{{2.2f, 0.05f}, {2.75f, 0.7f}, {2.4f, 1.2f},
                                    {-2.4f, 1.2f}, {-2.7f, 0.7f}, {-2.2f, 0.05f}};
    // The track's outer face is at 1.63 and the wheels reach 1.72. The track also ends 0.05 above
    // the ground, so that the wheels are what touches it.
    m.Mirrored([&] {
        m.Paint(kCharcoal).Extrude({1.3f, 0, 0}, loop, 0.66f, Along::X);
        Painted(m, 0.8f).TaperBox({1.42f, 1.3f, 0}, {0.8f, 0.22f, 5.4f}, {0.7f, 4.7f});
        m.Paint(kRust).Cylinder({0.6f, 1.75f, -2.2f}, 0.24f, 0.9f, Along::X, 6);
    });
    AddHeadLamps(work, {0.8f, 1.3f, 2.35f}, 0.13f);
    return work;
}

Coachwork FarmTractor()
{
    Coachwork work;
    work.axles = {{1.3f, 0.8f, 0.45f, 0.16f, WheelStyle::Toy}, {-0.9f, 0.98f, 0.85f, 0.28f, WheelStyle::Toy}};
    work.seat = {{0, 1.4f, -0.8f}};
    work.exhaust = {0, 0.8f, -1.5f};
    MeshBuilder& m = work.body;
    Painted(m).BevelBox({0, 1.25f, 0.85f}, {0.95f, 0.8f, 1.9f}, 0.14f).Box({0, 1.0f, -0.7f}, {1.3f, 0.6f, 1.3f});
    // Uses the paint set just above, so it must come before the charcoal. With 35 and 165 degrees
    // the guard reaches further down behind the wheel than in front.
    AddMudguard(m, work.axles[1], 35, 165);
    m.Paint(kCharcoal).Box({0, 0.68f, 0.4f}, {0.7f, 0.45f, 2.6f}).Cylinder({0, 0.45f, 1.3f}, 0.08f, 1.5f, Along::X, 4);
    m.Panel({0, 1.2f, 1.81f}, {0.56f, 0.5f}).Cylinder({0.28f, 2.1f, 1.1f}, 0.08f, 1.0f, Along::Y, 6);
    AddHeadLamps(work, {0.58f, 1.35f, 1.6f}, 0.12f);
    AddTailLamps(work, {0.45f, 1.1f, -1.36f}, {0.16f, 0.14f});
    // This and the steering wheel are placed from `work.seat`, which is why the seat is set at the
    // top.
    AddBucketSeat(work, kCharcoal);
    AddSteeringWheel(work);
    return work;
}

} // namespace vex::designs
