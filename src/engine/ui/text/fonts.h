#pragma once

#include "engine/math/math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vex {

/// A shape in one of the fonts.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0.0f; ///< In ems.
};

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphPicture {
    glm::ivec2 size;
    glm::ivec2 topLeft; ///< From the pen, y up.
    std::vector<std::uint8_t> coverage;
};

/// The lettering, its fallback for Chinese, and the icons.
class Fonts {
public:
    /// Ems from the baseline to the middle of a capital letter, and to that of an icon.
    static constexpr float kLetterMiddle = 0.335f;
    static constexpr float kIconMiddle = 0.375f;

    /// Throws FatalError when a font is not installed.
    static Fonts& Shared();
    ~Fonts();

    /// From the first font that has it.
    Glyph OfCharacter(char32_t character);
    /// An unknown name is logged as an error, once.
    Glyph OfIcon(std::string_view name);

    /// With an `outline` above 0, it is a line round the glyph that reaches that many pixels either way.
    GlyphPicture Render(Glyph glyph, int pixelsPerEm, float outline);

private:
    Fonts();

    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace vex
