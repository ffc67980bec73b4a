/*
 * Adds optional extras to a car by running one fitter for each bit set in `trim`. The fitters
 * place everything from the CarShape, so it must be the shape the car was drawn from. Bands on the
 * bonnet and boot go through PaintAlong, which follows CarShape::TopAt, and lettering and checks
 * on the sides go through OnFlanks. Fixed parts mostly join the body, while luggage, boards and
 * cargo go into the wing builder, and the bull bar into the front bumper's.
 */
#include "content/models/vehicles/car_shell.h"

namespace vex {
namespace {

using namespace palette;

/// Paints a band that follows the bonnet or the boot, in the current colour.
void PaintAlong(MeshBuilder& mesh, const CarShape& shape, Vec2 across, float from, float to)
{
    constexpr int kSteps = 4;
    const auto at = [&](float x, int step) {
        const float z = Lerp(from, to, static_cast<float>(step) / kSteps);
        return Vec3{x, shape.TopAt(z) + 0.02f, z};
    };
    // Four quads follow the curve through five heights. `from` must be the end nearer the tail; if
    // `to` is not ahead of it, as on a car with no bonnet to speak of, nothing is painted.
    for (int i = 0; to > from && i < kSteps; ++i)
        mesh.Quad(at(across.x, i), at(across.x, i + 1), at(across.y, i + 1), at(across.y, i));
}

/// Calls `draw(mesh, length)` in a frame in the middle of each flank, between the wheels and over the door.
template <class Draw>
void OnFlanks(Coachwork& work, const CarShape& shape, Draw draw)
{
    // The default shape leaves 1.4 + 1.35 - 0.88 - 0.36 = 1.51. A third axle plays no part in
    // this.
    const float length = shape.axles[0] - shape.axles[1] - 2 * shape.wheelRadius - 0.36f;
    // The frame lies 0.06 out, beyond the door's face at 0.025 and its handle at 0.055, so that
    // markings are not hidden by them.
    OnBothSides(work.body, shape.Side() + 0.06f, (shape.axles[0] + shape.axles[1]) / 2, [&] {
        work.body.Push({0, (shape.floor + shape.belt) / 2 - 0.04f, 0});
        draw(work.body, length);
        work.body.Pop();
    });
}

void AddStripes(Coachwork& work, const CarShape& shape)
{
    work.body.Paint(kSnow, Finish::Glossy).Mirrored([&] {
        // Stops where the nose starts to round off, since TopAt does not allow for that inset and
        // the band would float above it.
        PaintAlong(work.body, shape, {0.07f, 0.33f}, shape.cabin[0], shape.Front() - 0.2f);
        // Ends 0.03 behind the cabin, clear of the step down to a deck. The z values still run
        // forwards, as PaintAlong needs.
        PaintAlong(work.body, shape, {0.07f, 0.33f}, 0.2f - shape.Front(), shape.cabin[3] - 0.03f);
        if (!shape.isOpen)
            work.body.Tile({0.2f, shape.roof + 0.012f, shape.RoofMiddle()}, {0.26f, shape.RoofLength() - 0.06f});
    });
}

void AddWing(Coachwork& work, const CarShape& shape)
{
    const float z = 0.3f - shape.Front();
    const float deck = shape.TopAt(z);
    // The posts end at deck + 0.37, which is the underside of the blade before it is tilted.
    work.wing.Paint(kCharcoal).Mirrored([&] { work.wing.Block({0.6f, deck - 0.05f, z}, {0.07f, 0.42f, 0.2f}); });
    work.wing.Push({0, deck + 0.4f, z - 0.05f}, {10, 0, 0}).Box({}, {shape.width - 0.1f, 0.06f, 0.46f});
    // Drawn before the Pop, so the end plates tilt by the same 10 degrees as the blade.
    Painted(work.wing).Mirrored([&] { work.wing.Box({shape.Side() - 0.03f, 0.02f, 0}, {0.05f, 0.24f, 0.54f}); }).Pop();
}

void AddScoop(Coachwork& work, const CarShape& shape)
{
    const float z = (shape.cabin[0] + shape.Front()) / 2 - 0.1f;
    const float y = shape.TopAt(z);
    // Sunk 0.05 into the bonnet, so that no gap opens under it where the bonnet slopes.
    work.body.Paint(kSteel).Block({0, y - 0.05f, z}, {0.56f, 0.2f, 0.6f});
    work.body.Paint(kSilver, Finish::Glossy).Block({0, y + 0.15f, z + 0.05f}, {0.62f, 0.17f, 0.5f}).Paint(kRed);
    for (const float x : {-0.19f, 0.0f, 0.19f})
        work.body.Disc({x, y + 0.235f, z + 0.31f}, 0.07f, Along::Z, 6);
}

void AddRoofRack(Coachwork& work, const CarShape& shape)
{
    const float length = shape.RoofLength() * 0.8f;
    work.body.Push({0, shape.roof, shape.RoofMiddle()}).Paint(kCharcoal);
    work.body.Mirrored([&] { work.body.Block({shape.RoofSide() - 0.16f, 0, 0}, {0.07f, 0.12f, length}); }).Pop();
    // The luggage goes into another builder, so the frame on the roof has to be pushed again
    // there. Its sizes are fixed, unlike the rails, which follow the roof's length.
    work.wing.Push({0, shape.roof, shape.RoofMiddle()});
    work.wing.Paint(kBrown)
        .Block({-0.2f, 0, 0.3f}, {0.75f, 0.34f, 0.55f})
        .Paint(kTan)
        .Block({-0.2f, 0, 0.3f}, {0.1f, 0.36f, 0.57f});
    // These offsets are from the middle of the roof: this case lies behind it and the first one
    // ahead.
    work.wing.Paint(kTeal).Block({0.15f, 0, -0.35f}, {0.85f, 0.24f, 0.6f});
    work.wing.Paint(kCoral).Cylinder({0.1f, 0.38f, -0.35f}, 0.15f, 0.8f, Along::X, 6).Pop();
}

void AddSurfboard(Coachwork& work, const CarShape& shape)
{
    const MeshBuilder::Outline board{{0, 1.5f},      {0.3f, 0.9f},    {0.36f, -0.2f}, {0.2f, -1.3f},
                                     {-0.2f, -1.3f}, {-0.36f, -0.2f}, {-0.3f, 0.9f}};
    work.wing.Push({0, shape.roof + 0.06f, shape.RoofMiddle()})
        .Paint(kYellow, Finish::Glossy)
        .Extrude({}, board, 0.1f, Along::Y);
    work.wing.Paint(kCoral).Tile({0, 0.06f, 0}, {0.16f, 2.4f}).Wedge({0, 0.2f, -1.0f}, {0.04f, 0.3f, 0.34f}).Pop();
}

void AddBullBar(Coachwork& work, const CarShape& shape)
{
    const Vec3 foot{0.42f, shape.floor, shape.Front() + 0.2f};
    const Vec3 top{0.42f, shape.nose, shape.Front() + 0.16f};
    MeshBuilder& bar = work.frontBumper.Paint(kCharcoal);
    // The cross bar runs from x 0.52 to 0.42 - 0.94 = -0.52, so it is already symmetrical and
    // stays outside the mirrored part.
    bar.Mirrored([&] { bar.Rod(foot, top, 0.06f, 4); }).Rod(top + kRight * 0.1f, top - kRight * 0.94f, 0.06f, 4);
}

void AddSpareWheel(Coachwork& work, const CarShape& shape)
{
    // With a tyre 0.28 wide, a centre 0.1 behind the tail sinks it 0.04 into the body, so it looks
    // attached.
    const Vec3 hub{0, shape.belt - 0.1f, -shape.Front() - 0.1f};
    work.body.Paint(kRubber).Cylinder(hub, 0.42f, 0.28f, Along::Z, 10);
    work.body.Paint(kSilver).Cylinder(hub, 0.22f, 0.3f, Along::Z, 6);
}

void AddWhiteRoof(Coachwork& work, const CarShape& shape)
{
    const Vec2 size{2 * shape.RoofSide() + 0.17f, shape.RoofLength() + 0.19f};
    // A shell over the painted roof: 0.015 wider on each side and 0.005 higher. Roof stripes, at
    // 0.012, still lie above it.
    work.body.Paint(kSnow, Finish::Glossy)
        .TaperBox({0, shape.roof - 0.05f, shape.RoofMiddle()}, {size.x, 0.11f, size.y}, size - 0.2f);
}

void AddRaceNumber(Coachwork& work, const CarShape& shape)
{
    OnFlanks(work, shape, [](MeshBuilder& mesh, float) {
        mesh.Paint(kSnow).Disc({}, 0.26f, Along::Z, 10).Paint(kInk).Text("7", {0, 0, 0.01f}, 0.3f);
    });
}

void AddLoadBed(Coachwork& work, const CarShape& shape)
{
    // The bed runs from the back of the cabin to 0.1 short of the tail.
    const float length = shape.cabin[3] + shape.Front() - 0.1f;
    const float middle = shape.cabin[3] - length / 2;
    const float base = shape.tail - 0.13f;
    // Brings the top of the sides to 0.04 above the sill, whatever the height of the deck.
    const float height = shape.belt - base + 0.04f;
    Painted(work.body).Mirrored([&] {
        work.body.Block({shape.Side() - 0.09f, base, middle}, {0.17f, height, length});
    });
    work.body.Block({0, base, 0.12f - shape.Front()}, {shape.width - 0.2f, height, 0.14f});
    // The height is taken at the second axle, where TopAt may swell above `tail`, so that the
    // floor clears the wheels.
    work.body.Paint(kCharcoal).Tile({0, shape.TopAt(shape.axles[1]) + 0.01f, middle}, {shape.width - 0.3f, length});
    work.wing.Paint(kWood).Block({0.3f, shape.tail, middle + 0.3f}, {0.75f, 0.6f, 0.75f});
    work.wing.Paint(kBlue).Cylinder({-0.45f, shape.tail + 0.35f, middle - 0.3f}, 0.3f, 0.7f, Along::Y, 7);
}

void AddTaxiSign(Coachwork& work, const CarShape& shape)
{
    const Vec3 sign{0, shape.roof + 0.16f, shape.RoofMiddle()};
    work.body.Glow(kCream).Box(sign, {0.95f, 0.32f, 0.26f}).Paint(kInk);
    // The sign is 0.26 deep, so 0.14 puts the letters 0.01 in front of its face. Turning the
    // frame, not mirroring it, keeps them readable from behind.
    for (const float yaw : {0.0f, 180.0f})
        work.body.Push(sign, {0, yaw, 0}).Text("TAXI", {0, 0, 0.14f}, 0.2f, 0.8f).Pop();
    OnFlanks(work, shape, [](MeshBuilder& mesh, float length) {
        constexpr int kChecks = 10;
        const float size = length / kChecks;
        mesh.Paint(kSnow).Panel({}, {length, 2 * size}).Paint(kInk);
        // Only the dark squares are drawn, on a white panel two rows high: even columns fill the
        // lower row and odd ones the upper. On a length of 1.51 the squares are 0.151, and the
        // first is centred at -0.68.
        for (int i = 0; i < kChecks; ++i)
            mesh.Panel({(static_cast<float>(i) + 0.5f) * size - length / 2, (i % 2 ? 0.5f : -0.5f) * size, 0.01f},
                       {size, size});
    });
}

void AddPoliceLivery(Coachwork& work, const CarShape& shape)
{
    // This must come before PaintAlong, which sets no colour itself and takes the white that is
    // left from the roof.
    AddWhiteRoof(work, shape);
    PaintAlong(work.body, shape, {-0.5f, 0.5f}, shape.cabin[0], shape.Front() - 0.2f);
    OnFlanks(work, shape, [](MeshBuilder& mesh, float length) {
        mesh.Paint(kSnow).Panel({}, {length, 0.56f}).Paint(kNavy).Text("POLICE", {0, 0, 0.01f}, 0.28f, length - 0.2f);
    });
}

void AddBeacons(Coachwork& work, const CarShape& shape)
{
    const Vec3 base{0, shape.roof, shape.cabin[1] - 0.45f};
    const Vec3 lamp{0.5f, 0.2f, 0.3f};
    work.body.Paint(kSilver).Block(base, {1.4f, 0.08f, 0.34f}).Block(base, {0.3f, 0.22f, 0.26f});
    // The lamps are 0.2 high about y 0.18, so they rest on the bar's top at 0.08. Each colour has
    // its own builder, apart from the body.
    work.redBeacon.Glow(kRed).TaperBox(base + Vec3{-0.42f, 0.18f, 0}, lamp, {0.42f, 0.22f});
    work.blueBeacon.Glow(kBlue).TaperBox(base + Vec3{0.42f, 0.18f, 0}, lamp, {0.42f, 0.22f});
}

void AddFlames(Coachwork& work, const CarShape& shape)
{
    const float front = shape.axles[0] - shape.wheelRadius - 0.2f;
    const float low = shape.floor + 0.1f;
    work.body.Mirrored([&] {
        // Each pair is the height of a flame's root and its length back from the front wheel. The
        // yellow core is half as long and 0.01 further out, so it shows over the orange.
        for (const auto& [y, length] : {std::pair{0.0f, 1.1f}, {0.15f, 1.6f}, {0.3f, 0.95f}}) {
            const Vec3 root{shape.Side() + 0.06f, low + y, front};
            work.body.Paint(kOrange).Tri(root, root + Vec3{0, 0.2f, -length}, root + kUp * 0.24f);
            const Vec3 core = root + Vec3{0.01f, 0.05f, 0};
            work.body.Paint(kYellow).Tri(core, core + Vec3{0, 0.1f, -length / 2}, core + kUp * 0.14f);
        }
    });
}

} // namespace

void AddTrim(Coachwork& work, const CarShape& shape, unsigned trim)
{
    constexpr std::pair<Trim, void (*)(Coachwork&, const CarShape&)> kFitters[] = {
        {kStripes, AddStripes},       {kWing, AddWing},           {kScoop, AddScoop},
        {kRoofRack, AddRoofRack},     {kSurfboard, AddSurfboard}, {kBullBar, AddBullBar},
        {kSpareWheel, AddSpareWheel}, {kWhiteRoof, AddWhiteRoof}, {kRaceNumber, AddRaceNumber},
        {kLoadBed, AddLoadBed},       {kTaxiSign, AddTaxiSign},   {kPoliceLivery, AddPoliceLivery},
        {kBeacons, AddBeacons},       {kFlames, AddFlames},
    };
    // Fitters run in table order, whatever order the flags were combined in. Bits that are not in
    // the table are ignored, and kNoTrim adds nothing.
    for (const auto& [item, fit] : kFitters) {
        if ((trim & item) != 0)
            fit(work, shape);
    }
}

} // namespace vex
