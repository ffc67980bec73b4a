#pragma once

#include "engine/ui/geometry.h"
#include "engine/ui/text/fonts.h"

#include <unordered_map>

namespace vex {

/// The glyphs in use, drawn at the sizes in use, packed in shelves into one single-channel picture.
class GlyphAtlas {
public:
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1024;
    /// A texture coordinate that is fully covered, for shapes of plain colour.
    static constexpr Vec2 kSolid{1.0f / kWidth, 1.0f / kHeight};

    struct Entry {
        Rect pixels; ///< About the pen.
        Rect uv;
    };

    GlyphAtlas() { Clear(); }

    /// Gives an empty entry when there is no room left; see IsFull.
    const Entry& Find(Glyph glyph, int pixelsPerEm, float outline);
    bool IsFull() const { return isFull; }
    void Clear();

    const std::uint8_t* Row(int y) const { return &coverage[static_cast<std::size_t>(y) * kWidth]; }
    /// The first row and the number of rows that have changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    Entry Pack(const GlyphPicture& picture);

    std::vector<std::uint8_t> coverage;
    std::unordered_map<std::uint64_t, Entry> entries;
    glm::ivec2 next;
    int shelfEnd = 0;
    int firstChanged = 0;
    int endChanged = 0;
    bool isFull = false;
};

} // namespace vex
