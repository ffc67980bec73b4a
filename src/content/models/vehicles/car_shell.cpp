/*
 * Turns a CarShape into a whole car, spread over the part builders of one Coachwork. DrawCar fills
 * in the axles first, because the lower body and the arch trims read them, and DrawInterior sets
 * the seat before the dashboard is placed from it. The lower body is a loft through cross-sections
 * sorted along z, whose tops come from CarShape::TopAt. Glass, pillars and panels all take their
 * edges from CabinEdge, so they line up. HasArches chooses between a body cut round its wheels and
 * one that rides above them.
 */
#include "content/models/vehicles/car_shell.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kShoulder = 0.12f; ///< The bevel along the top of the sides.
constexpr float kEndBevel = 0.2f;  ///< The length over which the nose and tail are rounded.
constexpr float kArchGap = 0.1f;   ///< Between a tyre and its arch.
constexpr float kRoofDepth = 0.11f;
constexpr std::array kArchAngles{0.0f, 36.0f, 72.0f, 108.0f, 144.0f, 180.0f};

/// A cross-section of the lower body.
struct Station {
    float z;
    float bottom;
    float inset = 0.0f;
};

// A point on the circle `gap` outside the tyre: 0 degrees is ahead of the hub, 90 above it and 180
// behind. x stays 0 for the caller to fill in.
Vec3 ArchPoint(const Axle& axle, float degrees, float gap)
{
    const float reach = axle.radius + gap;
    return {0, axle.radius + reach * std::sin(Radians(degrees)), axle.z + reach * std::cos(Radians(degrees))};
}

/// A body lifted clear of its wheels has none.
bool HasArches(const CarShape& shape)
{
    return shape.floor < 1.5f * shape.wheelRadius;
}

std::vector<Station> StationsOf(const CarShape& shape, const std::vector<Axle>& axles)
{
    std::vector<Station> stations;
    for (const float end : {1.0f, -1.0f}) {
        stations.push_back({end * shape.Front(), shape.floor + 0.08f, kShoulder});
        stations.push_back({end * (shape.Front() - kEndBevel), shape.floor});
    }
    // The extra station 0.02 behind the cabin lies just past where TopAt changes over to the tail,
    // so a deck drops almost upright instead of sloping to the next station.
    for (const float z : {shape.cabin[0], shape.cabin[3], shape.cabin[3] - 0.02f}) {
        float bottom = shape.floor;
        for (const Axle& axle : axles) {
            // A cabin foot that falls within an arch must start on the arch's circle, or its
            // section would fill the opening. In the default shape z 0.95 is 0.45 from the front
            // axle: 0.54² - 0.45² is 0.089, so the bottom rises to 0.44 + 0.30 = 0.74.
            const float rise = Square(axle.radius + kArchGap) - Square(z - axle.z);
            if (rise > 0.0f && HasArches(shape))
                bottom = axle.radius + std::sqrt(rise);
        }
        // A foot within the rounded ends is left out, since a section without an inset would spoil
        // the rounding.
        if (std::abs(z) < shape.Front() - kEndBevel)
            stations.push_back({z, bottom});
    }
    for (const Axle& axle : HasArches(shape) ? axles : std::vector<Axle>{}) {
        for (const float angle : kArchAngles) {
            const Vec3 point = ArchPoint(axle, angle, kArchGap);
            // The two feet of the arch go down to the floor and not just to hub height. Comparing
            // exactly works because the angles come straight from the table.
            stations.push_back({point.z, angle == 0.0f || angle == 180.0f ? shape.floor : point.y});
        }
    }
    // The loft joins neighbours in the list, so the stations must run in order from tail to nose.
    std::ranges::sort(stations, {}, &Station::z);
    return stations;
}

void DrawLowerBody(Coachwork& work, const CarShape& shape)
{
    std::vector<MeshBuilder::Points> sections;
    for (const auto& [z, bottom, inset] : StationsOf(shape, work.axles)) {
        const float side = shape.Side() - inset;
        const float top = shape.TopAt(z) - inset;
        // Over a wheel, the arch can rise above the usual shoulder. At 72 degrees on the default
        // front arch the top is 1.067 and the bottom 0.954, so 1.067 - 0.12 = 0.947 would turn the
        // side upside down; the limit makes it 0.984.
        const float shoulder = std::max(top - kShoulder, bottom + 0.03f);
        sections.push_back({{side, bottom, z},
                            {side, shoulder, z},
                            {side - kShoulder, top, z},
                            {kShoulder - side, top, z},
                            {-side, shoulder, z},
                            {-side, bottom, z}});
    }
    Painted(work.body).Loft(sections);

    // The chassis closes the view through the arches.
    const float low = shape.floor - (HasArches(shape) ? 0.04f : 0.2f);
    const float high = HasArches(shape) ? 2 * shape.wheelRadius + 0.06f : shape.floor;
    // back() and front() need at least one axle in the list.
    const float rear = work.axles.back().z - shape.wheelRadius;
    const float front = work.axles.front().z + shape.wheelRadius;
    const float inner = work.axles.front().halfTrack - work.axles.front().halfWidth - 0.12f;
    work.body.Paint(kInk).Box({0, (low + high) / 2, (front + rear) / 2}, {2 * inner, high - low, front - rear});
}

void DrawArchTrims(Coachwork& work, const CarShape& shape)
{
    // Slightly outside the body, so that the strip is not buried in its side. The angles are those
    // of the stations, so the strip's corners match the cut's.
    const Vec3 out{shape.Side() + 0.012f, 0, 0};
    work.body.Paint(kCharcoal).Mirrored([&] {
        for (const Axle& axle : work.axles) {
            for (std::size_t i = 0; i + 1 < kArchAngles.size(); ++i) {
                const auto at = [&](std::size_t step, float gap) {
                    return ArchPoint(axle, kArchAngles[step], gap) + out;
                };
                work.body.Quad(at(i + 1, kArchGap - 0.03f), at(i + 1, kArchGap + 0.05f), at(i, kArchGap + 0.05f),
                               at(i, kArchGap - 0.03f));
            }
        }
    });
}

/// The right-hand foot and top of the cabin's side, from its front (0) to its back (1).
std::pair<Vec3, Vec3> CabinEdge(const CarShape& shape, float along)
{
    const auto& [frontFoot, frontTop, rearTop, rearFoot] = shape.cabin;
    const float foot = Lerp(frontFoot, rearFoot, along);
    // The two ends lean, while a pillar between them stands upright if its foot is under the roof.
    // In the default cabin the front goes from 0.95 to 0.45, but halfway along both foot and top
    // are at -0.25.
    const float top = along == 0.0f || along == 1.0f ? Lerp(frontTop, rearTop, along) : Clamp(foot, rearTop, frontTop);
    return {{shape.Side() - kShoulder - 0.02f, shape.belt - 0.02f, foot},
            {shape.RoofSide(), shape.roof - kRoofDepth + 0.01f, top}};
}

void DrawCabinSlice(MeshBuilder& mesh, const CarShape& shape, float from, float to, float swell)
{
    std::vector<MeshBuilder::Points> sections;
    for (const float along : {from, to}) {
        const auto [foot, top] = CabinEdge(shape, along);
        const Vec3 out = kRight * swell;
        const Vec3 mirror{-1, 1, 1};
        sections.push_back({foot + out, top + out, (top + out) * mirror, (foot + out) * mirror});
    }
    mesh.Loft(sections);
}

void DrawClosedCabin(Coachwork& work, const CarShape& shape)
{
    const float glazed = 1.0f - shape.panelled;
    DrawCabinSlice(work.glass.Paint(kWhite, Finish::Glossy), shape, 0.0f, glazed, 0.0f);
    Painted(work.body);
    // The panel starts 0.01 before the glass ends and stands 0.03 outside it, so the join has no
    // gap.
    if (shape.panelled > 0.0f)
        DrawCabinSlice(work.body, shape, glazed - 0.01f, 1.0f, 0.03f);
    work.body.Mirrored([&] {
        // Two windows give pillars at 0, 0.5 and 1. With a panel the last one is left out, as the
        // panel's front edge is there. `windows` is a divisor, so it must be at least 1.
        for (int i = 0; i <= shape.windows - (shape.panelled > 0.0f ? 1 : 0); ++i) {
            const auto [foot, top] =
                CabinEdge(shape, glazed * static_cast<float>(i) / static_cast<float>(shape.windows));
            work.body.Rod(foot, top, i == shape.windows ? 0.09f : 0.06f, 4);
        }
    });
    const Vec2 roof{2 * shape.RoofSide() + 0.14f, shape.RoofLength() + 0.16f};
    work.body.TaperBox({0, shape.roof - kRoofDepth / 2, shape.RoofMiddle()}, {roof.x, kRoofDepth, roof.y},
                       roof - 0.22f);
}

void DrawWindscreen(Coachwork& work, const CarShape& shape)
{
    const auto [foot, top] = CabinEdge(shape, 0.0f);
    const Vec3 mirror{-1, 1, 1};
    work.glass.Paint(kWhite, Finish::Glossy).Quad(foot, top, top * mirror, foot * mirror);
    work.body.Paint(shape.bumpers, Finish::Glossy).Rod(top, top * mirror, 0.05f, 4);
    work.body.Mirrored([&work, foot = foot, top = top] { work.body.Rod(foot, top, 0.05f, 4); });
}

/// It stands on the sill, where the driver's own eyes can see it.
void DrawDashboard(Coachwork& work, const CarShape& shape)
{
    // Within reach of the seat, but at least 0.25 behind the foot of the windscreen. The default
    // seat at z -0.17 would give 0.88, so 0.70 is used.
    const float z = std::min(work.seat.position.z + 1.05f, shape.cabin[0] - 0.25f);
    // The frame is turned round, so local +z points back towards the seat and larger z is nearer
    // the driver.
    MeshBuilder& mesh = work.body.Push({work.seat.position.x, shape.belt, z}, {0, 180, 0});
    mesh.Paint(kSlate).Block({0, 0, -0.06f}, {0.46f, 0.13f, 0.1f}).Mirrored([&] {
        mesh.Glow(kCream).Disc({0.1f, 0.07f, 0}, 0.05f, Along::Z, 6);
        mesh.Paint(kRed).Tri({0.09f, 0.06f, 0.005f}, {0.11f, 0.06f, 0.005f}, {0.125f, 0.11f, 0.005f});
    });
    mesh.Paint(kInk).Torus({0, -0.03f, 0.14f}, 0.22f, 0.022f, Along::Z, 10, 3).Pop();
}

void DrawInterior(Coachwork& work, const CarShape& shape)
{
    constexpr float kSeatedHeight = 1.62f; ///< From the seat to the top of the hair.
    const float scale = Clamp((shape.roof - 0.4f) / 1.95f, 0.64f, 0.9f);
    // Under a roof the top of the hair touches the lining; in an open car it rises 0.48 above
    // `roof`. The default shape gives a scale of 1.5 / 1.95 = 0.77 and a seat 0.54 above the
    // ground.
    const float headroom = shape.isOpen ? -0.48f : kRoofDepth;
    const float z = std::max(shape.cabin[1] - 0.62f, shape.cabin[2] + 0.3f);
    work.seat = {{-shape.Side() * 0.38f, shape.roof - headroom - kSeatedHeight * scale, z}, Posture::Driving, scale};
    DrawDashboard(work, shape);

    const float length = shape.cabin[0] - shape.cabin[3];
    // The lower body is closed at sill height, so the floor seen through the windows is a dark
    // sheet just above it.
    work.body.Paint(kCharcoal).Tile({0, shape.belt + 0.006f, shape.cabin[0] - length / 2},
                                    {shape.width - 0.36f, length - 0.08f});
    // Without the minimum a low seat's back would barely show: the default reaches only 0.02 above
    // the sill.
    const float back = std::max(work.seat.position.y + 0.8f * scale - shape.belt, 0.2f);
    work.body.Paint(shape.isOpen ? kCream : kSlate).Mirrored([&] {
        work.body.TaperBox({work.seat.position.x, shape.belt + back / 2, z - 0.36f}, {0.6f, back, 0.16f},
                           {0.42f, 0.12f});
    });
}

// Fits the door between the first two wheels, or ahead of the front one if the cabin starts far
// enough forward. The default runs from 1.4 - 0.64 = 0.76 back by the full 1.15 to -0.39. With
// less than 0.5 of room nothing is drawn.
void DrawDoor(Coachwork& work, const CarShape& shape)
{
    const float reach = shape.wheelRadius + kArchGap + 0.1f;
    const bool isAheadOfAxle = shape.cabin[0] - shape.axles[0] > reach + 0.6f;
    const float front =
        isAheadOfAxle || !HasArches(shape) ? shape.cabin[0] - 0.15f : std::min(shape.cabin[0], shape.axles[0] - reach);
    const float rear = std::max(
        {front - 1.15f, shape.cabin[3] + 0.1f, isAheadOfAxle ? shape.axles[0] + reach : shape.axles[1] + reach});
    if (front - rear < 0.5f)
        return;
    const float low = shape.floor + 0.1f;
    const float high = shape.belt - kShoulder - 0.02f;
    const Vec3 center{shape.Side(), (low + high) / 2, (front + rear) / 2};
    const Vec3 size{0.05f, high - low, front - rear};
    // Slightly larger than the door and behind its outer face, so that a dark rim shows round it
    // as the gap.
    work.body.Paint(kInk).Mirrored([&] {
        work.body.Push(center + kRight * 0.005f, {0, 90, 0}).Panel({}, {size.z + 0.04f, size.y + 0.03f}).Pop();
    });
    Painted(work.door).Box(center, size);
    work.door.Paint(kSilver).Box({shape.Side() + 0.035f, high - 0.12f, rear + 0.2f}, {0.04f, 0.05f, 0.2f});
}

void DrawFace(Coachwork& work, const CarShape& shape)
{
    const float y = std::min(shape.nose - kShoulder - 0.2f, shape.floor + 0.62f);
    const float x = shape.Side() - 0.42f;
    const float z = shape.Front();
    if (shape.face == Fascia::Round) {
        AddHeadLamps(work, {x, y, z}, 0.15f);
    } else {
        const Vec3 size = shape.face == Fascia::Square ? Vec3{0.42f, 0.22f, 0.08f} : Vec3{0.5f, 0.11f, 0.08f};
        work.headLamps.Glow(kLamplight).Mirrored([&] { work.headLamps.Box({x, y + 0.04f, z}, size); });
    }
    // The widest lamps reach in to x - 0.25 and the grille out to x - 0.31, so they stay 0.06
    // apart.
    const Vec2 grille{2 * x - 0.62f, shape.face == Fascia::Slit ? 0.12f : 0.28f};
    work.body.Paint(kInk).Panel({0, y, z + 0.01f}, grille);
    if (shape.face != Fascia::Slit) {
        work.body.Paint(kSilver);
        for (const float bar : {-0.06f, 0.06f})
            work.body.Panel({0, y + bar, z + 0.02f}, {grille.x, 0.035f});
    }
    Painted(work.body, 0.85f).Mirrored([&] {
        work.body.Box({shape.Side() + 0.03f, shape.belt + 0.08f, shape.cabin[0] - 0.2f}, {0.24f, 0.16f, 0.09f});
    });
}

void DrawRear(Coachwork& work, const CarShape& shape)
{
    const float y = std::min(shape.tail - kShoulder - 0.2f, shape.floor + 0.62f);
    const float x = shape.Side() - 0.42f;
    AddTailLamps(work, {x, y, -shape.Front()}, {0.42f, 0.2f});
    // The half turn makes the panels face backwards, which is why they are placed at +Front()
    // here.
    work.reverseLamps.Paint(kSilver).Push({}, {0, 180, 0});
    work.reverseLamps.Mirrored([&] { work.reverseLamps.Panel({x - 0.29f, y, shape.Front() + 0.02f}, {0.14f, 0.18f}); });
    work.reverseLamps.Pop();
    work.exhaust = {0.5f, shape.floor, -shape.Front() - 0.1f};
    work.body.Paint(kSteel).Cylinder(work.exhaust + kForward * 0.15f, 0.08f, 0.4f, Along::Z, 5);
}

// One outline serves both ends: it is laid out at the front, and a `yaw` of 180 carries it to the
// rear.
void DrawBumper(MeshBuilder& mesh, const CarShape& shape, float yaw, Color plate)
{
    const float y = shape.floor + 0.12f;
    mesh.Push({}, {0, yaw, 0}).Paint(shape.bumpers, Finish::Glossy);
    const float side = shape.Side() + 0.03f;
    const float z = shape.Front();
    mesh.Extrude({0, y, 0},
                 {{-side, z - 0.24f},
                  {-side, z - 0.04f},
                  {0.2f - side, z + 0.13f},
                  {side - 0.2f, z + 0.13f},
                  {side, z - 0.04f},
                  {side, z - 0.24f}},
                 0.2f, Along::Y);
    mesh.Paint(plate).Panel({0, y, z + 0.14f}, {0.5f, 0.15f}).Pop();
}

} // namespace

float CarShape::TopAt(float z) const
{
    float top = belt;
    if (z > cabin[0])
        top = Lerp(belt, nose, InverseLerp(cabin[0], Front(), z));
    else if (z < cabin[3] - 0.01f)
        top = hasDeck ? tail : Lerp(belt, tail, InverseLerp(cabin[3], -Front(), z));
    // A low bonnet swells over the wheels.
    for (const float axle : axles) {
        // This circle is 0.1 larger than the wheel arch's, which leaves some bodywork above the
        // opening. Trim that calls TopAt follows the swelling too.
        const float rise = Square(wheelRadius + kArchGap + 0.1f) - Square(z - axle);
        if (axle != 0.0f && rise > 0.0f)
            top = std::max(top, wheelRadius + std::sqrt(rise));
    }
    return top;
}

Coachwork DrawCar(const CarShape& shape)
{
    Coachwork work;
    const float halfWidth = shape.wheelRadius * 0.42f;
    // With arches, the tyre's outer face ends 0.07 outside the body: the default half track is 1.1
    // - 0.185 + 0.07 = 0.985.
    const float halfTrack = HasArches(shape) ? shape.Side() - halfWidth + 0.07f : shape.Side() + halfWidth * 0.4f;
    for (const float z : shape.axles) {
        if (z != 0.0f)
            work.axles.push_back({z, halfTrack, shape.wheelRadius, halfWidth, shape.wheels});
    }
    work.showsAxles = !HasArches(shape);
    DrawLowerBody(work, shape);
    if (HasArches(shape))
        DrawArchTrims(work, shape);
    if (shape.isOpen)
        DrawWindscreen(work, shape);
    else
        DrawClosedCabin(work, shape);
    DrawInterior(work, shape);
    DrawDoor(work, shape);
    DrawFace(work, shape);
    DrawRear(work, shape);
    DrawBumper(work.frontBumper, shape, 0.0f, kSnow);
    DrawBumper(work.rearBumper, shape, 180.0f, kButter);
    return work;
}

} // namespace vex
