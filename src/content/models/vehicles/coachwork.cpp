/*
 * Builds the fittings that vehicle drawings share, and the wheel meshes. The Add functions append
 * geometry to the builders of a Coachwork, or to one mesh for the mudguard. The seat and steering
 * wheel are placed from `work.seat` and the axle rods from `work.axles`, so those must be filled
 * in first. Wheels take another path: MeshesOf looks an axle's style and size up in a cache, has
 * the meshes drawn if they are new, and hands out a reference to the stored result.
 */
#include "content/models/vehicles/coachwork.h"

#include <map>

namespace vex {
namespace {

using namespace palette;

constexpr int kWheelSides = 10;

struct RimLook {
    float share; ///< Of the wheel's radius.
    Color face;
    Color gaps;
    int spokes;
};

// Hubcap takes the default, and Hidden would get the same look. A Thruster never gets here, as
// MeshesOf sends it to DrawThruster.
RimLook LookOf(WheelStyle style)
{
    switch (style) {
    case WheelStyle::Alloy: return {0.7f, kSnow, kInk, 5};
    case WheelStyle::Gold: return {0.7f, kGold, kInk, 5};
    case WheelStyle::Steel: return {0.52f, kGrey, kCharcoal, 3};
    case WheelStyle::Wire: return {0.76f, kSilver, kCharcoal, 5};
    case WheelStyle::Toy: return {0.62f, kYellow, kRed, 3};
    default: return {0.6f, kSilver, kSteel, 4};
    }
}

/// The gaps between the spokes are what show that a wheel is turning.
void DrawSpokes(MeshBuilder& mesh, const RimLook& look, float radius, float z)
{
    mesh.Paint(look.gaps);
    for (int i = 0; i < look.spokes; ++i) {
        // The frame is scaled by the radius, so the triangle is in fractions of it. Its outer
        // corners lie at about 0.85 of the rim, inside the flats of a ten-sided disc at 0.95. Five
        // spokes turn it by 0, 72, 144, 216 and 288 degrees.
        mesh.Push({0, 0, z}, {0, 0, 360.0f * static_cast<float>(i) / static_cast<float>(look.spokes)}, Vec3{radius});
        mesh.Tri({0, 0.25f, 0}, {0.3f, 0.8f, 0}, {-0.3f, 0.8f, 0}).Pop();
    }
}

WheelMeshes DrawThruster(const Axle& axle)
{
    MeshBuilder mesh;
    mesh.Paint(kSilver, Finish::Glossy).Cone({}, axle.radius, 0.26f, axle.radius * 0.6f);
    mesh.Paint(Color::Hex(0x6CF4FF), Finish::Unlit).Cylinder({0, -0.17f, 0}, axle.radius * 0.82f, 0.08f);
    return {mesh.Build(), nullptr, axle.radius};
}

WheelMeshes DrawWheel(const Axle& axle)
{
    const RimLook look = LookOf(axle.style);
    const float outer = axle.radius * 1.025f; // So that the flats, not the corners, meet the ground.
    const float inner = axle.radius * look.share;
    const float side = axle.halfWidth;
    const float face = side * 0.85f;

    MeshBuilder rim;
    rim.Paint(look.face, Finish::Glossy).Cylinder({}, inner, 2 * face, Along::Z, kWheelSides);
    // Half a turn about y puts the same gaps on the other face, still facing outwards. The 0.004
    // keeps them from flickering against the rim's flat end.
    for (const float yaw : {0.0f, 180.0f}) {
        rim.Push({}, {0, yaw, 0});
        DrawSpokes(rim, look, inner, face + 0.004f);
        rim.Pop();
    }
    MeshBuilder tire;
    // The tire starts at 0.96 of the rim's radius, so the two overlap and no slit shows between
    // them.
    const MeshBuilder::Outline profile{
        {inner * 0.96f, -side}, {outer, -side * 0.8f}, {outer, side * 0.8f}, {inner * 0.96f, side}};
    tire.Paint(kRubber).Lathe({}, profile, Along::Z, kWheelSides);
    return {rim.Build(), tire.Build(), inner};
}

} // namespace

const WheelMeshes& MeshesOf(const Axle& axle)
{
    static std::map<std::tuple<WheelStyle, float, float>, WheelMeshes> made;
    // The key leaves out `z` and `halfTrack`, so the drawing functions must not use them. Map
    // entries stay put when others are added, so references given out earlier remain good.
    const auto [entry, isNew] = made.try_emplace({axle.style, axle.radius, axle.halfWidth});
    if (isNew)
        entry->second = axle.style == WheelStyle::Thruster ? DrawThruster(axle) : DrawWheel(axle);
    return entry->second;
}

void AddHeadLamps(Coachwork& work, Vec3 at, float radius)
{
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 center{at.x * side, at.y, at.z};
        work.body.Paint(kSilver, Finish::Glossy).Cylinder(center, radius * 1.22f, 0.12f, Along::Z, 8);
        // The silver ring is 0.12 deep and ends 0.06 ahead of the centre, so the lens at 0.07
        // clears it by 0.01.
        work.headLamps.Glow(kLamplight).Disc(center + kForward * 0.07f, radius, Along::Z, 8);
        if (at.x == 0.0f)
            break;
    }
}

void AddTailLamps(Coachwork& work, Vec3 at, Vec2 size)
{
    work.tailLamps.Glow(kRed.Shaded(0.7f)).Box(at, {size, 0.08f});
    if (at.x != 0.0f)
        work.tailLamps.Box(at * Vec3{-1, 1, 1}, {size, 0.08f});
}

void AddSteeringWheel(Coachwork& work)
{
    // The offset is in the seat's scale: at 0.9 the wheel sits 0.495 above the hips and 0.468
    // ahead. Two frames are pushed, hence the two pops.
    work.body.Push(work.seat.position, {}, Vec3{work.seat.scale}).Push({0, 0.55f, 0.52f}, {25, 0, 0});
    work.body.Paint(kInk).Torus({}, 0.2f, 0.035f, Along::Z, 6, 3).Rod({}, {0, 0, 0.45f}, 0.035f, 3).Pop().Pop();
}

void AddAxleRods(Coachwork& work)
{
    work.body.Paint(kCharcoal);
    for (const Axle& axle : work.axles)
        work.body.Cylinder({0, axle.radius, axle.z}, 0.05f, 2 * axle.halfTrack, Along::X, 4);
}

void AddBucketSeat(Coachwork& work, Color color)
{
    work.body.Push(work.seat.position, {}, Vec3{work.seat.scale}).Paint(color);
    work.body.Box({0, -0.05f, 0.1f}, {0.66f, 0.12f, 0.6f});
    work.body.TaperBox({0, 0.32f, -0.26f}, {0.66f, 0.76f, 0.14f}, {0.5f, 0.1f}, {0, -0.12f}).Pop();
}

void AddMudguard(MeshBuilder& mesh, const Axle& axle, float from, float to)
{
    constexpr int kSteps = 4;
    const float half = axle.halfWidth + 0.05f;
    std::vector<MeshBuilder::Points> sections;
    for (int i = 0; i <= kSteps; ++i) {
        // Angles run from the front (0) over the top (90) to the rear (180). The defaults give
        // five sections, at 20, 55, 90, 125 and 160 degrees.
        const float angle = Radians(Lerp(from, to, static_cast<float>(i) / kSteps));
        const Vec3 out{0, std::sin(angle), std::cos(angle)};
        const Vec3 under = Vec3{axle.halfTrack, axle.radius, axle.z} + out * (axle.radius + 0.08f);
        // The middle point is raised by 0.1, which gives the guard a ridge along its length.
        sections.push_back({under - kRight * half, under + out * 0.1f, under + kRight * half});
    }
    // A central wheel has no twin, and mirroring its guard would lay two copies over each other.
    if (axle.halfTrack == 0.0f)
        mesh.Loft(sections);
    else
        mesh.Mirrored([&] { mesh.Loft(sections); });
}

} // namespace vex
