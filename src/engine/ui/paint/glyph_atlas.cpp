/*
 * Draws each glyph once per size and outline and keeps it in a single picture, filled left to
 * right in shelves. Find looks a glyph up and packs it on a miss; TakeChangedRows then tells which
 * rows are new. A glyph that finds no room is stored as an empty entry until Clear, which also
 * ends the references that Find gave.
 */
#include "engine/ui/paint/glyph_atlas.h"

#include <utility>

namespace vex {
namespace {

constexpr int kSolidSize = 2;
constexpr float kOutlineStepsPerPixel = 2.0f;

} // namespace

void GlyphAtlas::Clear()
{
    coverage.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
    for (int y = 0; y < kSolidSize; ++y)
        std::fill_n(&coverage[static_cast<std::size_t>(y) * kWidth], kSolidSize, 0xFF);
    entries.clear();
    next = {kSolidSize, 0};
    shelfEnd = kSolidSize;
    firstChanged = 0;
    endChanged = kHeight;
    isFull = false;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Glyph glyph, int pixelsPerEm, float outline)
{
    // Rounds outlines up to half pixels, so that near widths share an entry: 1.2 gives 3 steps,
    // drawn as 1.5.
    const auto steps = static_cast<std::uint8_t>(std::ceil(outline * kOutlineStepsPerPixel));
    const std::uint64_t key =
        std::uint64_t{glyph.index} << 32 | static_cast<unsigned>(pixelsPerEm << 16 | glyph.face << 8 | steps);
    const auto [entry, isNew] = entries.try_emplace(key);
    if (isNew)
        entry->second = Pack(Fonts::Shared().Render(glyph, pixelsPerEm, steps / kOutlineStepsPerPixel));
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphPicture& picture)
{
    // An empty border lets the edges fade when a glyph is drawn between pixels.
    const glm::ivec2 cell = picture.size + 2;
    if (next.x + cell.x > kWidth)
        next = {0, shelfEnd};
    if (next.y + cell.y > kHeight) {
        isFull = true;
        return {};
    }
    for (int y = 0; y < picture.size.y; ++y) {
        // Picture rows run from the top down, atlas rows from the bottom up, so the order is
        // reversed.
        const auto row = picture.coverage.begin() + (picture.size.y - 1 - y) * picture.size.x;
        std::copy_n(row, picture.size.x, coverage.begin() + (next.y + 1 + y) * kWidth + next.x + 1);
    }
    const Vec2 corner = picture.topLeft - glm::ivec2{1, picture.size.y + 1};
    const Vec2 whole{kWidth, kHeight};
    Entry entry{{corner, corner + Vec2(cell)}, {Vec2(next) / whole, Vec2(next + cell) / whole}};
    firstChanged = std::min(firstChanged, next.y);
    endChanged = std::max(endChanged, next.y + cell.y);
    shelfEnd = std::max(shelfEnd, next.y + cell.y);
    next.x += cell.x;
    return entry;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows()
{
    // Leaves an empty range behind: asked again without changes, it gives 1024 and 0.
    const int first = std::exchange(firstChanged, kHeight);
    return {first, std::max(std::exchange(endChanged, 0) - first, 0)};
}

} // namespace vex
