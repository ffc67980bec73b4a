#pragma once

#include "engine/render/pixel.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace vex {

class Texture;

struct Ink {
    Color color;
    float outline = 0.0f;
    Color outlineColor;
    float shadow = 0.0f;
};

/// Turns widgets into triangles. Rounding, soft edges and masks are all done here, in geometry, so that a whole
/// screen is a few draws with a shader that only reads one texel.
class Brush {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
        Pixel color; ///< Multiplied by its alpha.
    };

    /// Triangles in a row that share a texture; null stands for the atlas.
    struct Batch {
        const Texture* texture = nullptr;
        int first = 0;
    };

    std::vector<Point> points;
    std::vector<Batch> batches;
    GlyphAtlas atlas;

    void Clear();
    /// What follows is in this widget's own space.
    void Begin(const PlacedWidget& placed, std::span<const Cut> masks, float pixelsPerUnit);

    void Panel(const Rect& area, float radius, const Ink& ink);
    void Picture(const Rect& area, float radius, const Texture& texture, Color color);
    void Icon(const Rect& square, std::string_view name, const Ink& ink);
    void Text(const Rect& area, const TextLayout& layout, float fontSize, Vec2 alignment, const Ink& ink);

    /// Keeps of what `paint` draws only that which is left of each line from `point` along one of `ways`.
    void Within(Vec2 point, std::initializer_list<Vec2> ways, const std::function<void()>& paint);

private:
    /// One of the nested outlines of a rounded shape.
    struct Contour {
        float inset;
        Color color;
    };

    struct Stamp {
        Glyph glyph;
        Vec2 pen;
        Color color;
    };

    void Rounded(const Rect& area, float radius, std::initializer_list<Contour> contours);
    void Stamps(float em, const Ink& ink);
    void Quad(const Rect& area, const Rect& uv, Pixel color);
    void Triangle(const Point& a, const Point& b, const Point& c);
    void Use(const Texture* texture);
    Pixel Blend(Color color) const;

    Affine placement;
    float alpha = 1.0f;
    float glow = 0.0f;
    float pixel = 1.0f; ///< The size of one, in the widget's units.
    bool isOnPixelGrid = false;
    std::vector<Cut> cuts;

    // Scratch space.
    std::vector<Stamp> stamps;
    std::vector<Point> outer, inner, polygon, remainder;
};

} // namespace vex
