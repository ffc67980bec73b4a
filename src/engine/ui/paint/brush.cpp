/*
 * Turns panels, pictures, icons and text into one list of triangles, split into batches where the
 * texture changes. Begin sets the placement, alpha, glow and cuts that later calls use, so it has
 * to come before any drawing for a widget. Each shape goes through Use, which picks the batch,
 * then Rounded or Quad, and ends in Triangle, which clips against the cuts. Soft edges are rings
 * of triangles that fade to clear, about a pixel wide.
 */
#include "engine/ui/paint/brush.h"

#include <utility>

namespace vex {
namespace {

constexpr Color kShadow{0.05f, 0.05f, 0.15f, 0.4f};
/// Units by which shadows, outlines and descenders may reach beyond a widget's area.
constexpr float kOverhang = 12.0f;
constexpr int kMostCornerSegments = 16;
constexpr int kLargestGlyph = 224;

/// Larger glyphs come in fewer sizes, or an animated one would flood the atlas.
int RasterSize(float pixels)
{
    const int size = std::clamp(static_cast<int>(std::lround(pixels)), 6, kLargestGlyph);
    const int step = size <= 32 ? 1 : (size <= 64 ? 4 : 16);
    // Rounds up to the step: 41 becomes 44 and 100 becomes 112. The limit of 224 is itself a
    // multiple of 16, so it is not exceeded.
    return (size + step - 1) / step * step;
}

Brush::Point Between(const Brush::Point& a, const Brush::Point& b, float t)
{
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color.ToColor(), b.color.ToColor(), t)};
}

} // namespace

void Brush::Clear()
{
    points.clear();
    batches.clear();
}

void Brush::Begin(const PlacedWidget& placed, std::span<const Cut> masks, float pixelsPerUnit)
{
    placement = placed.placement;
    alpha = placed.alpha;
    glow = placed.glow;
    // The longer axis decides: a scale of 2 at 1.5 pixels per unit gives a third of a unit. Layout
    // lists no widget of zero scale, which would divide by zero here.
    pixel = 1.0f / (std::max(Length(placement.x), Length(placement.y)) * pixelsPerUnit);
    isOnPixelGrid = placement.x.y == 0.0f && placement.y.x == 0.0f && !(placed.canvas && placed.canvas->isInWorld);

    const auto corners = placed.area.Grown(kOverhang).Corners();
    cuts.clear();
    // Only a cut with some corner beyond it can matter. Whatever is painted further out than
    // kOverhang may escape a mask dropped here.
    std::ranges::copy_if(masks, std::back_inserter(cuts), [&](const Cut& cut) {
        return std::ranges::any_of(corners, [&](Vec2 corner) { return cut.Depth(placement(corner)) < 0.0f; });
    });
}

void Brush::Within(Vec2 point, std::initializer_list<Vec2> ways, const std::function<void()>& paint)
{
    for (const Vec2 way : ways)
        cuts.push_back(Cut::Along(point, point + way, placement));
    paint();
    // Takes off just the cuts added above, so calls can nest. `paint` must not call Begin, which
    // replaces the list.
    cuts.resize(cuts.size() - ways.size());
}

void Brush::Panel(const Rect& area, float radius, const Ink& ink)
{
    if (area.Size().x <= 0.0f || area.Size().y <= 0.0f)
        return;
    Use(nullptr);
    const float soft = pixel / 2;
    if (ink.shadow > 0.0f)
        Rounded(area.Moved({0, -ink.shadow}), radius, {{-soft, kClear}, {soft, kShadow}});
    if (ink.outline > 0.0f) {
        // At least a pixel, to keep the contours in order. With pixel 0.5 and outline 2 the insets
        // are -0.25, 0.25, 1.75 and 2.25.
        const float inside = std::max(ink.outline, pixel);
        Rounded(
            area, radius,
            {{-soft, kClear}, {soft, ink.outlineColor}, {inside - soft, ink.outlineColor}, {inside + soft, ink.color}});
    } else if (radius > 0.0f || !isOnPixelGrid) {
        Rounded(area, radius, {{-soft, kClear}, {soft, ink.color}});
    } else if (ink.color.a > 0.0f) {
        Quad(area, {GlyphAtlas::kSolid, GlyphAtlas::kSolid}, Blend(ink.color));
    }
}

void Brush::Picture(const Rect& area, float radius, const Texture& texture, Color color)
{
    Use(&texture);
    // The fade starts at the edge and not outside it, which keeps the texture coordinates within 0
    // to 1.
    if (radius > 0.0f)
        Rounded(area, radius, {{0.0f, kClear}, {pixel, color}});
    else
        Quad(area, {{0, 0}, {1, 1}}, Blend(color));
}

void Brush::Rounded(const Rect& area, float radius, std::initializer_list<Contour> contours)
{
    const float deepest = std::min(area.Size().x, area.Size().y) / 2;
    radius = std::min(radius, deepest);
    // Larger corners get more segments: a radius of 16 pixels gives 5.
    const int segments = std::clamp(static_cast<int>(std::sqrt(radius / pixel) * 1.3f), 1, kMostCornerSegments);
    std::array<Vec2, kMostCornerSegments + 1> arc;
    for (int i = 0; i <= segments; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
        arc[i] = {-std::cos(angle), -std::sin(angle)};
    }

    const bool isTextured = batches.back().texture != nullptr;
    inner.clear();
    for (const Contour& contour : contours) {
        std::swap(outer, inner);
        inner.clear();
        const float inset = std::min(contour.inset, deepest);
        // Up to the radius the arcs shrink about fixed centres; beyond it corners turn square. For
        // radius 8, inset 3 leaves a reach of 5, and inset 10 a reach of 0.
        const float reach = std::max(radius - inset, 0.0f);
        const Pixel color = Blend(contour.color);
        for (const Vec2 center : area.Grown(-inset - reach).Corners()) {
            for (Vec2& way : std::span(arc).first(segments + 1)) {
                const Vec2 point = center + way * reach;
                inner.push_back(
                    {placement(point), isTextured ? (point - area.min) / area.Size() : GlyphAtlas::kSolid, color});
                way = {-way.y, way.x}; // Ready for the next corner.
            }
        }
        // All contours have equally many points, so they pair by index. For the first, outer is
        // empty and the loop does not run.
        for (std::size_t i = 0, before = outer.size() - 1; i < outer.size(); before = i++) {
            Triangle(outer[before], outer[i], inner[i]);
            Triangle(outer[before], inner[i], inner[before]);
        }
    }
    // Strips from side to side: a fan's long slivers are slow to rasterise.
    for (std::size_t low = 0, high = inner.size() - 1; inner[0].color.a > 0 && low + 1 < high; ++low, --high) {
        // With 8 points the strips are 0-1-6-7, 1-2-5-6 and 2-3-4-5.
        Triangle(inner[low], inner[low + 1], inner[high - 1]);
        Triangle(inner[low], inner[high - 1], inner[high]);
    }
}

void Brush::Icon(const Rect& square, std::string_view name, const Ink& ink)
{
    const float em = square.Size().y;
    const Glyph glyph = Fonts::Shared().OfIcon(name);
    stamps.assign(1, {glyph, square.Center() - Vec2{glyph.advance / 2, Fonts::kIconMiddle} * em, ink.color});
    Stamps(em, ink);
}

void Brush::Text(const Rect& area, const TextLayout& layout, float fontSize, Vec2 alignment, const Ink& ink)
{
    const float em = fontSize * layout.scale;
    const Vec2 origin = area.At(alignment);
    // Alignment 1 puts the block's top at the area's top, 0 its bottom at the area's bottom. The
    // first baseline lies half a line and kLetterMiddle below that top.
    float baseline = origin.y + layout.size.y * fontSize * (1.0f - alignment.y) -
                     (TextLayout::kLineHeight / 2 + Fonts::kLetterMiddle) * em;
    stamps.clear();
    for (const TextLayout::Row& row : layout.rows) {
        for (const TextLayout::Mark& mark : row.marks) {
            const Vec2 pen{origin.x + (mark.x - row.width * alignment.x) * em, baseline};
            stamps.push_back({mark.glyph, pen, mark.color.value_or(ink.color).WithAlpha(ink.color.a)});
        }
        baseline -= TextLayout::kLineHeight * em;
    }
    Stamps(em, ink);
}

void Brush::Stamps(float em, const Ink& ink)
{
    Use(nullptr);
    const int size = RasterSize(em / pixel);
    const float texel = em / static_cast<float>(size);
    const auto pass = [&](float drop, float outline, std::optional<Color> color) {
        for (const Stamp& stamp : stamps) {
            Vec2 pen = stamp.pen - Vec2{0, drop};
            // Rounds the baseline to a whole number on the canvas plane, then undoes the
            // placement. Dividing by one axis is enough, as the other adds nothing to y on the
            // grid.
            if (isOnPixelGrid)
                pen.y = (std::round(placement(pen).y) - placement.origin.y) / placement.y.y;
            const GlyphAtlas::Entry& entry = atlas.Find(stamp.glyph, size, outline / texel);
            Quad({pen + entry.pixels.min * texel, pen + entry.pixels.max * texel}, entry.uv,
                 Blend(color.value_or(stamp.color)));
        }
    };
    const Color faded = kWhite.WithAlpha(ink.color.a);
    // All shadows come first, then all outlines, then the faces, so one letter's outline does not
    // cover its neighbour's face.
    if (ink.shadow > 0.0f)
        pass(ink.shadow, ink.outline, (ink.outline > 0.0f ? ink.outlineColor : kShadow) * faded);
    if (ink.outline > 0.0f)
        pass(0.0f, ink.outline, ink.outlineColor * faded);
    pass(0.0f, 0.0f, std::nullopt);
}

void Brush::Quad(const Rect& area, const Rect& uv, Pixel color)
{
    const auto corner = [&](int i) { return Point{placement(area.Corners()[i]), uv.Corners()[i], color}; };
    const Point first = corner(0);
    const Point opposite = corner(2);
    Triangle(first, corner(1), opposite);
    Triangle(first, opposite, corner(3));
}

void Brush::Triangle(const Point& a, const Point& b, const Point& c)
{
    if (cuts.empty()) {
        points.insert(points.end(), {a, b, c});
        return;
    }
    polygon = {a, b, c};
    for (const Cut& cut : cuts) {
        remainder.clear();
        for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
            const float from = cut.Depth(polygon[before].position);
            const float to = cut.Depth(polygon[i].position);
            // The edge crosses the cut where the depth is 0: from -1 to 3 that is at t = -1 / -4 =
            // 0.25.
            if ((from < 0.0f) != (to < 0.0f))
                remainder.push_back(Between(polygon[before], polygon[i], from / (from - to)));
            if (to >= 0.0f)
                remainder.push_back(polygon[i]);
        }
        std::swap(polygon, remainder);
    }
    for (std::size_t i = 2; i < polygon.size(); ++i)
        points.insert(points.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Brush::Use(const Texture* texture)
{
    if (batches.empty() || batches.back().texture != texture)
        batches.push_back({texture, static_cast<int>(points.size())});
}

Pixel Brush::Blend(Color color) const
{
    const Color lit = Lerp(color, glow > 0.0f ? kWhite : kBlack, std::abs(glow));
    // Only the given alpha counts for opacity; that of lit is not used. White at opacity 0.5,
    // without glow, becomes 0.5 in all four channels.
    const float opacity = color.a * alpha;
    return Color{lit.r * opacity, lit.g * opacity, lit.b * opacity, opacity};
}

} // namespace vex
