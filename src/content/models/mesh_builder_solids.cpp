/*
 * Builds solids by three routes. Plain and tapered boxes go through SidesAndTop, round shapes spin
 * a profile in Lathe, and bevelled or extruded ones join rings of points in Loft. All three come
 * down to Quad and Face, which drop repeated corners and faces without area, so tips, ridges and
 * doubled points need no special case. PushAxis and PushBetween leave a frame open, which the
 * calling method has to Pop.
 */
#include "content/models/mesh_builder.h"

#include <array>

namespace vex {
namespace {

using Corners = std::array<Vec3, 4>;

/// A level rectangle, clockwise seen from above.
Corners Rectangle(Vec3 center, Vec2 size)
{
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 z{0, 0, size.y / 2};
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

// Expects both rings clockwise from above and matched by index, which makes each side face
// outward. A top without depth is a line, so its face has no area and is dropped.
void SidesAndTop(MeshBuilder& builder, const Corners& bottom, const Corners& top)
{
    for (size_t i = 0; i < bottom.size(); ++i) {
        const size_t next = (i + 1) % bottom.size();
        builder.Quad(bottom[next], top[next], top[i], bottom[i]);
    }
    builder.Face(top);
}

/// A level rectangle with its corners cut off.
MeshBuilder::Points Octagon(Vec3 center, Vec2 half, float cut)
{
    MeshBuilder::Points points;
    // The second pass negates the first four points, which carries on round the ring in the same
    // direction. A cut of 0 still gives eight points, in equal pairs, so that Loft can join this
    // ring to one with cut corners.
    for (const float side : {1.0f, -1.0f}) {
        for (const Vec2 p : {Vec2{half.x - cut, half.y}, Vec2{half.x, half.y - cut}, Vec2{half.x, cut - half.y},
                             Vec2{half.x - cut, -half.y}})
            points.push_back(center + side * Vec3{p.x, 0, p.y});
    }
    return points;
}

/// Adds part of a circle to a lathe's profile. Angles are degrees up from the outward direction.
void AddArc(MeshBuilder::Outline& profile, Vec2 center, float radius, float from, float to, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        // An exact 0 at the poles makes the corners there equal, so Face can drop the repeats;
        // std::cos would leave a tiny radius.
        const float outward = std::abs(angle) == 90.0f ? 0.0f : std::cos(Radians(angle));
        profile.push_back(center + radius * Vec2{outward, std::sin(Radians(angle))});
    }
}

int QuarterSteps(int sides)
{
    // A quarter of the sides, rounded, but at least 2: 10 gives 3, and 8 gives 2.
    return std::max(2, (sides + 2) / 4);
}

/// Twice the area of a polygon, along its normal.
Vec3 AreaOf(const MeshBuilder::Points& points)
{
    // The cross products are signed, so on a concave outline whatever is counted outside it
    // cancels.
    Vec3 area{};
    for (size_t i = 2; i < points.size(); ++i)
        area += Cross(points[i - 1] - points[0], points[i] - points[0]);
    return area;
}

Vec3 MeanOf(const MeshBuilder::Points& points)
{
    Vec3 sum{};
    for (const Vec3& point : points)
        sum += point;
    return sum / static_cast<float>(points.size());
}

/// Whether the corner at `b` can be cut off a polygon without crossing it.
bool IsEar(const MeshBuilder::Points& polygon, Vec3 normal, Vec3 a, Vec3 b, Vec3 c)
{
    const auto turn = [normal](Vec3 from, Vec3 to, Vec3 p) { return Dot(Cross(to - from, p - from), normal); };
    // Points that coincide with a corner of the triangle do not block it. A straight corner counts
    // as an ear too; its triangle has no area, so Face drops it.
    return turn(a, b, c) >= 0.0f && std::ranges::none_of(polygon, [&](Vec3 p) {
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

} // namespace

/// Enters a frame whose +Y runs along `axis`.
MeshBuilder& MeshBuilder::PushAxis(Vec3 origin, Along axis)
{
    return Push(origin, {axis == Along::Z ? 90.0f : 0.0f, 0.0f, axis == Along::X ? -90.0f : 0.0f});
}

/// Enters a frame at `from` whose +Z points at `to`.
MeshBuilder& MeshBuilder::PushBetween(Vec3 from, Vec3 to)
{
    return Push(Compose(from, LookRotation(to - from)));
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size)
{
    return TaperBox(center, size, {size.x, size.z});
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size)
{
    SidesAndTop(*this, Rectangle(base, {size.x, size.z}), Rectangle(base + kUp * size.y, {size.x, size.z}));
    return *this;
}

MeshBuilder& MeshBuilder::TaperBox(Vec3 center, Vec3 size, Vec2 topSize, Vec2 topShift)
{
    const Corners bottom = Rectangle(center - kUp * (size.y / 2), {size.x, size.z});
    SidesAndTop(*this, bottom, Rectangle(center + Vec3{topShift.x, size.y / 2, topShift.y}, topSize));
    // Listed backward, so that it faces down.
    return Quad(bottom[3], bottom[2], bottom[1], bottom[0]);
}

MeshBuilder& MeshBuilder::Wedge(Vec3 center, Vec3 size)
{
    // A top without depth, moved by half the depth, is a ridge right above the +Z edge, which
    // leaves that side upright.
    return TaperBox(center, size, {size.x, 0}, {0, size.z / 2});
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel)
{
    const Vec3 half = size / 2.0f;
    // A bevel of more than half the thinnest side would turn the box inside out: on a box 0.16
    // high, 0.5 becomes 0.08.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec2 plan{half.x, half.z};
    return Loft({Octagon(center - kUp * half.y, plan - bevel, 0), Octagon(center - kUp * (half.y - bevel), plan, bevel),
                 Octagon(center + kUp * (half.y - bevel), plan, bevel),
                 Octagon(center + kUp * half.y, plan - bevel, 0)});
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, const Outline& profile, Along axis, int sides)
{
    // Half a step round, so that four sides make an upright square.
    Points spokes;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        spokes.emplace_back(std::sin(angle), 0.0f, std::cos(angle));
    }
    // The remainder brings spoke `sides` back to spoke 0, which closes the round.
    const auto at = [&](Vec2 point, int spoke) { return spokes[spoke % sides] * point.x + kUp * point.y; };

    PushAxis(origin, axis);
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 low = profile[i - 1];
        const Vec2 high = profile[i];
        // Two points at one height, one of them on the axis, make a flat end, drawn as a single
        // polygon. It faces up when the profile runs inward; when it runs outward the spokes are
        // taken backward and it faces down.
        if (low.y == high.y && (low.x == 0.0f || high.x == 0.0f)) {
            Points lid;
            for (int k = 0; k < sides; ++k)
                lid.push_back(high.x == 0.0f ? at(low, k) : at(high, sides - k));
            Face(lid);
        } else {
            for (int k = 0; k < sides; ++k)
                Quad(at(low, k + 1), at(high, k + 1), at(high, k), at(low, k));
        }
    }
    return Pop();
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Along axis, int sides, float hole)
{
    return Lathe(center, {{radius, 0}, {hole, 0}}, axis, sides);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 center, float radius, float length, Along axis, int sides)
{
    return Cone(center, radius, length, radius, axis, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 center, float radius, float length, float tipRadius, Along axis, int sides)
{
    const float half = length / 2;
    return Lathe(center, {{0, -half}, {radius, -half}, {tipRadius, half}, {0, half}}, axis, sides);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides)
{
    return Ellipsoid(center, Vec3{radius}, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides)
{
    Outline profile;
    // A unit sphere, stretched by the frame below. Face works out normals after the stretch, so
    // they fit the final shape. With 10 sides there are 6 steps of 30 degrees.
    AddArc(profile, {}, 1, -90, 90, std::max(3, sides * 2 / 3));
    return Push(center, {}, radii).Lathe({}, profile, Along::Y, sides).Pop();
}

MeshBuilder& MeshBuilder::Dome(Vec3 base, Vec3 radii, int sides)
{
    Outline profile;
    AddArc(profile, {}, 1, 0, 90, QuarterSteps(sides));
    return Push(base, {}, radii).Lathe({}, profile, Along::Y, sides).Pop();
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides)
{
    Outline profile;
    AddArc(profile, {}, radius, -90, 0, QuarterSteps(sides));
    // The straight tube needs no points of its own: it is the step from the last point of the
    // lower arc to the first of this one.
    AddArc(profile, {0, Distance(from, to)}, radius, 0, 90, QuarterSteps(sides));
    return PushBetween(from, to).Lathe({}, profile, Along::Z, sides).Pop();
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, Along axis, int sides, int tubeSides)
{
    Outline profile;
    AddArc(profile, {radius, 0}, tubeRadius, 0, 360, tubeSides);
    return Lathe(center, profile, axis, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides)
{
    return TaperRod(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::TaperRod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const float length = Distance(from, to);
    // The frame starts at `from` while a cone is placed by its middle, hence half the length.
    return PushBetween(from, to).Cone({0, 0, length / 2}, fromRadius, length, toRadius, Along::Z, sides).Pop();
}

MeshBuilder& MeshBuilder::Extrude(Vec3 center, const Outline& outline, float thickness, Along axis)
{
    const auto section = [&](float depth) {
        Points points;
        for (const Vec2 p : outline) {
            // Indexed by the value of Along, so the rows must keep its order: X, Y, Z.
            const std::array<Vec3, 3> byAxis{{{depth, p.y, p.x}, {p.x, depth, p.y}, {p.x, p.y, depth}}};
            points.push_back(center + byAxis[static_cast<size_t>(axis)]);
        }
        return points;
    };
    return Loft({section(-thickness / 2), section(thickness / 2)});
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& sections)
{
    // Only the sign counts: it is positive when the rings' areas point the way the sections
    // advance. A 1 by 1 square extruded by 2 gives (2 + 2) * 2 = 8, or -8 if its outline runs the
    // other way, and then swapping low and high below turns each side face over.
    float volume = 0.0f;
    for (size_t i = 1; i < sections.size(); ++i)
        volume += Dot(AreaOf(sections[i - 1]) + AreaOf(sections[i]), MeanOf(sections[i]) - MeanOf(sections[i - 1]));
    const bool isReversed = volume < 0.0f;

    for (size_t i = 1; i < sections.size(); ++i) {
        const Points& low = sections[isReversed ? i : i - 1];
        const Points& high = sections[isReversed ? i - 1 : i];
        for (size_t k = 0; k < low.size(); ++k) {
            const size_t next = (k + 1) % low.size();
            Quad(low[next], high[next], high[k], low[k]);
        }
    }
    // The two ends face away from each other, so exactly one of them is reversed.
    Cap(sections.front(), !isReversed);
    Cap(sections.back(), isReversed);
    return *this;
}

/// Fills a polygon that may be concave by cutting off one corner after another.
void MeshBuilder::Cap(Points outline, bool isReversed)
{
    if (isReversed)
        std::ranges::reverse(outline);
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    const Vec3 normal = AreaOf(outline);
    for (size_t i = 0; outline.size() > 3 && i < outline.size();) {
        const Vec3 before = outline[(i + outline.size() - 1) % outline.size()];
        const Vec3 after = outline[(i + 1) % outline.size()];
        if (IsEar(outline, normal, before, outline[i], after)) {
            Tri(before, outline[i], after);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            // A cut changes the neighbouring corners, so the search starts over. An L of six
            // corners loses three this way and Face fills the last triangle. If no ear is found
            // the loop ends, and Face takes what is left as if it were convex.
            i = 0;
        } else {
            ++i;
        }
    }
    Face(outline);
}

} // namespace vex
