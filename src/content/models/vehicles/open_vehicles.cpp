/*
 * Builds one open vehicle per function, each filling a fresh Coachwork and returning it by value.
 * Axles, seat and exhaust are set first because later steps read them: mudguards take an axle, and
 * some pipes are drawn to end at the exhaust point. The hull goes into the body mesh, while
 * bumpers, wing, glass and lamps have meshes of their own. A builder keeps its paint until the
 * next paint call, so the order of drawing calls decides colours. The front is toward +z and x = 0
 * is the middle.
 */
#include "content/models/vehicles/designs.h"

namespace vex::designs {
namespace {

using namespace palette;

// Adds the front pair and then the rear one, the order in which the wheeled designs list their
// axles. The radius fills both the third and the fourth axle field.
void AddThrusters(Coachwork& work, float halfLength, float halfTrack, float radius)
{
    for (const float z : {halfLength, -halfLength})
        work.axles.push_back({z, halfTrack, radius, radius, WheelStyle::Thruster});
}

// Draws about its own origin, so the caller must push the builder to where the animal stands. The
// nose comes before Mirrored and is drawn once; legs, antlers and eyes are given for +x and
// mirrored.
void DrawReindeer(MeshBuilder& m)
{
    m.Paint(kWood)
        .BevelBox({0, 1.15f, 0}, {0.55f, 0.55f, 1.15f}, 0.12f)
        .Rod({0, 1.25f, 0.4f}, {0, 1.75f, 0.65f}, 0.15f, 4);
    m.TaperBox({0, 1.85f, 0.8f}, {0.36f, 0.36f, 0.62f}, {0.34f, 0.36f}, {0, -0.12f});
    m.Glow(kRed).Sphere({0, 1.78f, 1.16f}, 0.11f, 5).Mirrored([&] {
        m.Paint(kBrown)
            .Rod({0.18f, 1.0f, 0.42f}, {0.18f, 0.62f, 0.85f}, 0.07f, 4)
            .Rod({0.18f, 1.0f, -0.42f}, {0.18f, 0.55f, -0.8f}, 0.07f, 4);
        m.Paint(kCream)
            .Rod({0.1f, 2.0f, 0.62f}, {0.38f, 2.55f, 0.5f}, 0.04f, 3)
            .Rod({0.22f, 2.25f, 0.57f}, {0.2f, 2.5f, 0.82f}, 0.04f, 3);
        m.Paint(kInk).Box({0.16f, 1.92f, 0.88f}, Vec3{0.07f});
    });
}

} // namespace

Coachwork Kart()
{
    Coachwork work;
    work.axles = {{0.8f, 0.68f, 0.24f, 0.14f, WheelStyle::Toy}, {-0.75f, 0.72f, 0.28f, 0.19f, WheelStyle::Toy}};
    work.seat = {{0, 0.3f, -0.3f}};
    work.exhaust = {0.25f, 0.62f, -1.2f};
    MeshBuilder& m = work.body;
    m.Paint(kCharcoal).Box({0, 0.2f, 0}, {0.9f, 0.08f, 2.1f});
    Painted(m).TaperBox({0, 0.45f, 0.72f}, {0.7f, 0.44f, 0.85f}, {0.4f, 0.14f}, {0, -0.3f});
    // No paint is named here, so the side boxes keep what Painted set; one line further down they
    // would come out steel.
    m.Mirrored([&] { m.BevelBox({0.62f, 0.3f, 0.04f}, {0.36f, 0.24f, 0.9f}, 0.07f); });
    m.Paint(kSteel).Box({0, 0.45f, -0.88f}, {0.55f, 0.4f, 0.36f});
    // The pipe ends at work.exhaust itself, so the drawn mouth and the exhaust point move
    // together.
    m.Paint(kSilver).Mirrored([&] { m.TaperRod({0.2f, 0.5f, -0.95f}, work.exhaust, 0.05f, 0.1f); });
    Painted(work.frontBumper).BevelBox({0, 0.26f, 1.22f}, {1.45f, 0.2f, 0.28f}, 0.07f);
    work.rearBumper.Paint(kCharcoal).Box({0, 0.28f, -1.16f}, {1.6f, 0.12f, 0.12f});
    AddAxleRods(work);
    AddBucketSeat(work, kInk);
    AddSteeringWheel(work);
    return work;
}

Coachwork Formula()
{
    Coachwork work;
    work.axles = {{1.55f, 0.98f, 0.4f, 0.22f, WheelStyle::Gold}, {-1.45f, 1.0f, 0.46f, 0.3f, WheelStyle::Gold}};
    work.seat = {{0, 0.3f, -0.1f}, Posture::Driving, 0.8f};
    work.exhaust = {0, 0.6f, -2.1f};
    // One hull ring at `z`: floor at 0.2, shoulders 0.12 below `top`, top edge at 0.6 of the half
    // width. section(1.4, 0.3, 0.68) has shoulders at y 0.56 and top corners at x ±0.18. Each ring
    // lists its six corners in the same order, so that matching corners are joined. Keep `top`
    // above 0.32, or the shoulders sink to the floor.
    const auto section = [](float z, float side, float top) {
        return MeshBuilder::Points{{side, 0.2f, z},        {side, top - 0.12f, z},  {side * 0.6f, top, z},
                                   {-side * 0.6f, top, z}, {-side, top - 0.12f, z}, {-side, 0.2f, z}};
    };
    MeshBuilder& m = work.body;
    Painted(m).Loft({section(2.5f, 0.14f, 0.4f), section(1.4f, 0.3f, 0.68f), section(0.4f, 0.44f, 0.8f),
                     section(-0.9f, 0.44f, 0.8f), section(-2.0f, 0.2f, 0.62f)});
    m.TaperBox({0, 1.1f, -1.1f}, {0.5f, 0.65f, 1.3f}, {0.24f, 0.3f}, {0, 0.45f});
    m.Paint(kSnow, Finish::Glossy).Mirrored([&] {
        m.TaperBox({0.66f, 0.42f, -0.15f}, {0.5f, 0.44f, 1.5f}, {0.36f, 1.0f}, {-0.06f, 0.15f});
    });
    // The tile lies 0.01 above the hull, whose top is flat at 0.8 from z 0.4 to -0.9. Its width of
    // 0.5 just fits between the top edges, 2 * 0.6 * 0.44 = 0.528 apart.
    m.Paint(kInk)
        .Tile({0, 0.81f, 0}, {0.5f, 0.75f})
        .Panel({0, 1.3f, -0.48f}, {0.2f, 0.18f})
        .Block({0, 0.6f, -1.95f}, {0.08f, 0.7f, 0.3f});
    // Front and rear wings share one shape, drawn about the pushed origin of two different meshes.
    // Each Push is closed by the Pop at the end of the same pass.
    for (const auto& [part, at] :
         {std::pair{&work.frontBumper, Vec3{0, 0.24f, 2.35f}}, {&work.wing, Vec3{0, 1.3f, -2.0f}}}) {
        part->Push(at).Paint(kSnow).Box({}, {2.0f, 0.06f, 0.55f});
        Painted(*part).Mirrored([mesh = part] { mesh->Box({1.0f, 0.04f, 0}, {0.05f, 0.3f, 0.62f}); }).Pop();
    }
    AddAxleRods(work);
    AddTailLamps(work, {0, 0.45f, -2.02f}, {0.18f, 0.18f});
    return work;
}

Coachwork Quad()
{
    Coachwork work;
    work.axles = {{0.8f, 0.66f, 0.4f, 0.2f, WheelStyle::Steel}, {-0.75f, 0.66f, 0.4f, 0.2f, WheelStyle::Steel}};
    work.seat = {{0, 1.05f, -0.35f}, Posture::Riding, 1.0f};
    work.exhaust = {0.2f, 0.7f, -1.2f};
    MeshBuilder& m = work.body;
    Painted(m)
        .BevelBox({0, 0.85f, 0.65f}, {0.9f, 0.4f, 0.95f}, 0.12f)
        .BevelBox({0, 0.82f, -0.7f}, {0.9f, 0.3f, 0.8f}, 0.1f);
    // The guards are given no colour of their own, so this loop has to follow Painted and come
    // before the ink below.
    for (const Axle& axle : work.axles)
        AddMudguard(m, axle);
    m.Paint(kInk).BevelBox({0, 0.98f, -0.3f}, {0.42f, 0.2f, 1.1f}, 0.06f).Box({0, 0.42f, 0}, {1.2f, 0.06f, 0.6f});
    // The handlebar is centred on the upper end of its stem, so the two points must change
    // together.
    m.Rod({0, 1.0f, 0.55f}, {0, 1.5f, 0.42f}, 0.05f, 4).Cylinder({0, 1.5f, 0.42f}, 0.04f, 1.0f, Along::X, 5);
    m.Paint(kSteel).Box({0, 0.6f, 0}, {0.5f, 0.5f, 1.7f});
    work.frontBumper.Paint(kCharcoal).Box({0, 0.6f, 1.2f}, {0.7f, 0.22f, 0.1f});
    AddAxleRods(work);
    AddHeadLamps(work, {0.2f, 0.87f, 1.1f}, 0.09f);
    AddTailLamps(work, {0, 0.84f, -1.1f}, {0.34f, 0.1f});
    return work;
}

Coachwork DuneBuggy()
{
    Coachwork work;
    work.axles = {{1.35f, 1.0f, 0.46f, 0.18f, WheelStyle::Alloy}, {-1.15f, 1.05f, 0.6f, 0.3f, WheelStyle::Alloy}};
    work.seat = {{0, 0.72f, -0.25f}};
    work.exhaust = {0.25f, 1.45f, -1.95f};
    MeshBuilder& m = work.body;
    // The outline is in (z, y), from the nose over the top to the tail and back underneath, then
    // swept across x. The dip to 0.92 between z 0.4 and -0.9 is the cockpit, and the seat at z
    // -0.25 falls inside it.
    Painted(m).Extrude({},
                       {{1.95f, 0.6f},
                        {1.8f, 0.85f},
                        {0.6f, 1.15f},
                        {0.4f, 0.92f},
                        {-0.9f, 0.92f},
                        {-1.2f, 1.1f},
                        {-1.4f, 0.48f},
                        {1.3f, 0.45f}},
                       1.35f, Along::X);
    m.Box({0, 2.17f, -0.3f}, {1.2f, 0.07f, 1.1f}).Mirrored([&] {
        // The roof posts meet the roof at these two points, 0.05 in from its edges at x 0.6 and z
        // 0.25 and -0.85. Move them with the slab.
        const Vec3 front{0.55f, 2.12f, 0.2f};
        const Vec3 rear{0.55f, 2.12f, -0.8f};
        m.Paint(kCharcoal)
            .Rod({0.62f, 1.05f, 0.85f}, front, 0.05f, 4)
            .Rod(rear, {0.62f, 0.9f, -0.85f}, 0.05f, 4)
            .Rod(rear, {0.4f, 0.8f, -1.7f}, 0.05f, 4);
        m.Paint(kSilver).TaperRod({0.25f, 1.0f, -1.6f}, work.exhaust, 0.06f, 0.11f);
    });
    m.Paint(kSteel).Box({0, 0.9f, -1.5f}, {0.8f, 0.55f, 0.6f});
    AddAxleRods(work);
    AddBucketSeat(work, kInk);
    AddSteeringWheel(work);
    AddHeadLamps(work, {0.32f, 2.32f, 0.2f}, 0.13f);
    AddTailLamps(work, {0.25f, 0.8f, -1.82f}, {0.16f, 0.12f});
    return work;
}

Coachwork RampCar()
{
    Coachwork work;
    work.axles = {{0.9f, 1.25f, 0.38f, 0.18f, WheelStyle::Gold}, {-1.6f, 1.3f, 0.55f, 0.26f, WheelStyle::Gold}};
    work.seat = {{0, 1.1f, -1.5f}};
    work.exhaust = {0, 0.9f, -2.3f};
    MeshBuilder& m = work.body;
    Painted(m).Extrude({}, {{2.8f, 0.16f}, {-0.8f, 1.5f}, {-0.9f, 1.05f}, {-2.2f, 1.05f}, {-2.2f, 0.35f}}, 2.1f,
                       Along::X);
    // The pushed frame lies on the ramp. Its top falls from (z -0.8, y 1.5) to (2.8, 0.16), so the
    // slope is atan(1.34 / 3.6) = 20.4 degrees and the middle is at z 1.0, y 0.83; 0.845 lifts the
    // tile clear. The slope is 3.84 long, which leaves a small margin round 3.7. A change to the
    // outline needs all these numbers worked out again.
    m.Push({0, 0.845f, 1.0f}, {20.4f, 0, 0}).Paint(kCharcoal).Tile({}, {1.7f, 3.7f}).Glow(kYellow);
    // In the tilted frame -z is uphill, so the arrows point up the ramp. They lie 0.01 above the
    // tile and keep the yellow glow set with it.
    for (const float z : {-1.1f, 0.0f, 1.1f})
        m.Tri({0, 0.01f, z - 0.45f}, {-0.6f, 0.01f, z + 0.3f}, {0.6f, 0.01f, z + 0.3f});
    m.Pop().Paint(kSteel).Cone({0, 0.8f, -2.3f}, 0.36f, 0.4f, 0.26f, Along::Z, 8);
    AddBucketSeat(work, kInk);
    AddSteeringWheel(work);
    AddTailLamps(work, {0.75f, 0.8f, -2.2f}, {0.36f, 0.16f});
    return work;
}

Coachwork Rickshaw()
{
    Coachwork work;
    // A half track of 0 puts the front wheel on the centre line.
    work.axles = {{1.25f, 0, 0.33f, 0.11f}, {-0.85f, 0.82f, 0.33f, 0.11f}};
    work.seat = {{0, 0.7f, 0.15f}, Posture::Driving, 0.8f};
    work.exhaust = {0.4f, 0.35f, -1.4f};
    MeshBuilder& m = work.body;
    // Swept along y, so this outline is in (x, z): it narrows from x ±0.62 to ±0.36 toward the
    // front wheel.
    Painted(m).Extrude({0, 0.85f, 0}, {{-0.62f, 0.7f}, {-0.36f, 1.18f}, {0.36f, 1.18f}, {0.62f, 0.7f}}, 0.9f, Along::Y);
    m.BevelBox({0, 0.78f, -0.85f}, {1.45f, 0.85f, 1.0f}, 0.1f);
    AddMudguard(m, work.axles[0], 10, 110);
    AddMudguard(m, work.axles[1]);
    m.Paint(kCharcoal).Box({0, 0.38f, 0}, {1.35f, 0.1f, 1.6f}).Mirrored([&] {
        m.Rod({0.52f, 1.28f, 0.95f}, {0.56f, 2.0f, 0.78f}, 0.04f, 4);
    });
    m.Paint(kYellow)
        .BevelBox({0, 2.08f, -0.22f}, {1.5f, 0.22f, 2.25f}, 0.1f)
        .Block({0, 1.2f, -1.15f}, {1.42f, 0.8f, 0.36f});
    m.Paint(kMaroon).Block({0, 1.2f, -0.9f}, {1.2f, 0.3f, 0.14f}).Block({0, 0.4f, 0.1f}, {0.55f, 0.3f, 0.5f});
    // The pane spans the two front posts, whose line it shares; a change to the posts has to be
    // repeated here.
    work.glass.Paint(kWhite, Finish::Glossy)
        .Quad({0.52f, 1.3f, 0.95f}, {0.56f, 2.0f, 0.78f}, {-0.56f, 2.0f, 0.78f}, {-0.52f, 1.3f, 0.95f});
    AddSteeringWheel(work);
    AddHeadLamps(work, {0, 1.05f, 1.2f}, 0.14f);
    AddTailLamps(work, {0.5f, 0.8f, -1.35f}, {0.16f, 0.24f});
    return work;
}

Coachwork HoverCar()
{
    Coachwork work;
    AddThrusters(work, 1.2f, 1.15f, 0.42f);
    work.seat = {{0, 0.6f, -0.1f}, Posture::Driving, 0.8f};
    work.exhaust = {0, 0.8f, -2.3f};
    MeshBuilder& m = work.body;
    Painted(m).Ellipsoid({0, 0.72f, 0}, {1.15f, 0.42f, 2.3f}, 12).Mirrored([&] {
        m.Push({0.6f, 0.9f, -1.5f}, {0, 0, -20})
            .Extrude({}, {{0.6f, 0}, {-0.7f, 0.85f}, {-0.5f, -0.1f}}, 0.08f, Along::X)
            .Pop();
    });
    m.Paint(kSteel).Cone({0, 0.76f, -2.15f}, 0.32f, 0.4f, 0.24f, Along::Z, 8);
    work.glass.Paint(kWhite, Finish::Glossy).Dome({0, 1.0f, 0.05f}, {0.72f, 0.85f, 1.15f});
    AddHeadLamps(work, {0.36f, 0.78f, 2.08f}, 0.11f);
    // The glowing disc fills the mouth of the nozzle, which ends at z -2.35 with radius 0.32. The
    // disc has radius 0.25 and reaches -2.38, so it shows from behind.
    work.tailLamps.Glow(kOrange).Cylinder({0, 0.76f, -2.36f}, 0.25f, 0.04f, Along::Z, 8);
    return work;
}

Coachwork Saucer()
{
    Coachwork work;
    AddThrusters(work, 1.05f, 1.05f, 0.36f);
    work.seat = {{0, 0.85f, 0}, Posture::Driving, 0.8f};
    work.exhaust = {0, 0.8f, -2.1f};
    MeshBuilder& m = work.body;
    // The outline is in (radius, height). It starts and ends at radius 0, which closes the hull on
    // its axis.
    Painted(m).Lathe({}, {{0, 0.35f}, {1.1f, 0.42f}, {2.1f, 0.78f}, {2.1f, 0.88f}, {1.0f, 1.25f}, {0, 1.25f}}, Along::Y,
                     14);
    m.Paint(kSilver, Finish::Glossy).Cylinder({0, 1.26f, 0}, 1.0f, 0.1f, Along::Y, 14);
    // Eight lamps stand 45 degrees apart. The even count keeps the colours alternating where the
    // ring closes: 7 is yellow beside pink 0. At radius 1.6 the hull is about 1.05 high, so domes
    // based at 1.02 are slightly sunk in.
    for (int i = 0; i < 8; ++i)
        m.Glow(i % 2 ? kYellow : kPink)
            .Dome(Euler(0, 45.0f * static_cast<float>(i), 0) * Vec3{0, 1.02f, 1.6f}, Vec3{0.17f}, 6);
    work.glass.Paint(kWhite, Finish::Glossy).Dome({0, 1.3f, 0}, {0.9f, 0.85f, 0.9f});
    return work;
}

Coachwork Sleigh()
{
    Coachwork work;
    AddThrusters(work, 1.3f, 0.75f, 0.2f);
    work.seat = {{0, 0.95f, -0.8f}};
    work.exhaust = {0, 0.7f, -2.2f};
    MeshBuilder& m = work.body;
    const MeshBuilder::Outline flank{{0.7f, 1.5f},   {0.35f, 1.45f}, {0.0f, 1.0f}, {-0.8f, 1.05f}, {-1.4f, 1.65f},
                                     {-2.2f, 1.75f}, {-1.9f, 0.6f},  {0.3f, 0.6f}, {0.7f, 0.95f}};
    Painted(m)
        .Box({0, 0.75f, -0.8f}, {1.4f, 0.3f, 2.2f})
        .Box({0, 1.15f, 0.52f}, {1.4f, 0.65f, 0.2f})
        .Box({0, 1.2f, -1.9f}, {1.4f, 0.9f, 0.15f});
    m.Mirrored([&] {
        Painted(m).Extrude({0.72f, 0, 0}, flank, 0.1f, Along::X);
        m.Paint(kGold, Finish::Glossy)
            .Rod({0.75f, 0.42f, -2.2f}, {0.75f, 0.42f, 1.3f}, 0.06f, 4)
            .Rod({0.75f, 0.42f, 1.3f}, {0.75f, 0.9f, 1.65f}, 0.06f, 4);
        // The harness keeps the gold paint and ends inside the animal, whose trunk spans z 1.525
        // to 2.675 once pushed forward by 2.1.
        m.Rod({0.4f, 1.4f, 0.6f}, {0.2f, 1.4f, 2.4f}, 0.025f, 3);
    });
    m.Push({0, 0, 2.1f});
    DrawReindeer(m);
    m.Pop();
    // Each parcel is two blocks at one point. The second is narrow in x but 0.02 larger in y and
    // z, so it shows as a ribbon round the first.
    work.wing.Paint(kGreen)
        .Block({-0.3f, 0.9f, -1.5f}, {0.6f, 1.15f, 0.55f})
        .Paint(kYellow)
        .Block({-0.3f, 0.9f, -1.5f}, {0.12f, 1.17f, 0.57f});
    work.wing.Paint(kBlue)
        .Block({0.33f, 0.9f, -1.5f}, {0.55f, 0.9f, 0.5f})
        .Paint(kSnow)
        .Block({0.33f, 0.9f, -1.5f}, {0.12f, 0.92f, 0.52f});
    return work;
}

} // namespace vex::designs
