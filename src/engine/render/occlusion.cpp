#include "engine/render/occlusion.h"

namespace vex {
namespace {

constexpr float kDepthMargin = 1.02f;
constexpr float kLeastArea = 6.0f; ///< Cells. A smaller wall hides too little to be worth filling in.

/// Positive beyond the near plane.
float PastNearPlane(Vec4 clip)
{
    return clip.w - clip.z;
}

/// The first whole number at or above a coordinate, within 0 to `limit`.
int CellFrom(float coordinate, int limit)
{
    return static_cast<int>(std::ceil(Clamp(coordinate, 0.0f, static_cast<float>(limit))));
}

} // namespace

void OcclusionMap::Reset(const Mat4& viewWorldToClip)
{
    worldToClip = viewWorldToClip;
    nearness.assign(kWidth * kHeight, 0.0f);
}

void OcclusionMap::Add(std::span<const Occluder> occluders, const Mat4& toWorld)
{
    const Mat4 toClip = worldToClip * toWorld;
    for (const Occluder& occluder : occluders) {
        // The near plane may cut a corner off, which leaves four.
        std::array<Vec3, 4> corners;
        size_t count = 0;
        Vec4 from = toClip * Vec4{occluder.back(), 1.0f};
        for (const Vec3 corner : occluder) {
            const Vec4 to = toClip * Vec4{corner, 1.0f};
            const float before = PastNearPlane(from);
            const float after = PastNearPlane(to);
            if ((before > 0.0f) != (after > 0.0f))
                corners[count++] = ToMap(glm::mix(from, to, before / (before - after)));
            if (after > 0.0f)
                corners[count++] = ToMap(to);
            from = to;
        }
        for (size_t i = 2; i < count; ++i)
            Fill(corners[0], corners[i - 1], corners[i]);
    }
}

bool OcclusionMap::Hides(const Bounds& bounds) const
{
    Bounds onMap;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip =
            worldToClip * Vec4{glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1.0f};
        if (!(PastNearPlane(clip) > 0.0f))
            return false;
        onMap.Include(ToMap(clip));
    }
    // One cell more all round: walls are sampled only at the middles of cells.
    const int left = CellFrom(onMap.min.x - 1, kWidth - 1);
    const int right = CellFrom(onMap.max.x, kWidth - 1);
    const float nearest = onMap.max.z * kDepthMargin;
    for (int y = CellFrom(onMap.max.y, kHeight - 1); y >= CellFrom(onMap.min.y - 1, kHeight - 1); --y) {
        const float* row = &nearness[y * kWidth];
        if (std::any_of(row + left, row + right + 1, [&](float wall) { return wall < nearest; }))
            return false;
    }
    return true;
}

Vec3 OcclusionMap::ToMap(Vec4 clip)
{
    // The outermost cells lie on the edges of the view.
    return {(Vec2{clip} / clip.w * 0.5f + 0.5f) * Vec2{kWidth - 1, kHeight - 1}, 1.0f / clip.w};
}

void OcclusionMap::Fill(Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = Cross(b - a, c - a);
    if (!(-normal.z > 2 * kLeastArea)) // Also when it faces away, and cannot be seen at all.
        return;
    const Vec2 slope = -Vec2{normal} / normal.z;
    const int top = CellFrom(std::max({a.y, b.y, c.y}), kHeight);
    for (int y = CellFrom(std::min({a.y, b.y, c.y}), kHeight); y < top; ++y) {
        const auto height = static_cast<float>(y);
        float left = kWidth;
        float right = 0.0f;
        for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
            // Clockwise, an edge that rises is on the left. Measuring from the lower end leaves no crack between
            // neighbours.
            if (from.y <= height && height < to.y)
                left = from.x + (to.x - from.x) * (height - from.y) / (to.y - from.y);
            else if (to.y <= height && height < from.y)
                right = to.x + (from.x - to.x) * (height - to.y) / (from.y - to.y);
        }
        float* row = &nearness[y * kWidth];
        const float atZero = a.z + slope.y * (height - a.y) - slope.x * a.x;
        for (int x = CellFrom(left, kWidth), end = CellFrom(right, kWidth); x < end; ++x)
            row[x] = std::max(row[x], atZero + slope.x * static_cast<float>(x));
    }
}

} // namespace vex
