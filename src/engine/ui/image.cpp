/*
 * Paints an image as its texture, else its icon, else a plain panel. A partial fill does not
 * shrink it: the whole is painted at full size, but within cuts that each keep the left of a
 * direction.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/paint/brush.h"

namespace vex {
namespace {

Rect FitAspect(const Rect& area, Vec2 shape)
{
    // The tighter side decides: a 50 by 50 shape in a 200 by 100 area has ratios 4 and 2, so it
    // becomes 100 by 100, centred.
    const Vec2 ratio = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
}

void PaintWhole(const Image& image, Brush& brush, const Rect& area)
{
    const Ink ink{image.color * image.sprite.tint, image.outline, image.outlineColor, image.shadow};
    if (const Texture* texture = image.sprite.texture.get()) {
        const Rect fitted = image.keepsAspect ? FitAspect(area, {texture->Width(), texture->Height()}) : area;
        brush.Picture(fitted, image.cornerRadius, *texture, ink.color);
    } else if (!image.sprite.icon.empty()) {
        brush.Icon(FitAspect(area, {1, 1}), image.sprite.icon, ink);
    } else {
        brush.Panel(area, image.cornerRadius, ink);
    }
}

} // namespace

void Image::Paint(Brush& brush, const Rect& area) const
{
    if (fill <= 0.0f)
        return;
    if (fill >= 1.0f) {
        PaintWhole(*this, brush, area);
        return;
    }
    const auto paintLeftOf = [&](Vec2 point, std::initializer_list<Vec2> ways) {
        brush.Within(point, ways, [&] { PaintWhole(*this, brush, area); });
    };
    if (sweep != Sweep::Round) {
        paintLeftOf(area.At(Vec2{fill}), {sweep == Sweep::Right ? Vec2{0, 1} : Vec2{-1, 0}});
        return;
    }
    // A wedge of more than half a turn is not convex, so it is drawn in two.
    const Vec2 hand{std::sin(2 * kPi * fill), std::cos(2 * kPi * fill)};
    // The wedge grows clockwise from the top. At 0.75 the hand points left: this paints the right
    // half, and the next call adds the lower left quarter.
    if (fill > 0.5f)
        paintLeftOf(area.Center(), {{0, -1}});
    paintLeftOf(area.Center(), {{0, fill > 0.5f ? 1 : -1}, hand});
}

} // namespace vex
