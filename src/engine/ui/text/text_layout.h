#pragma once

#include "engine/math/color.h"
#include "engine/ui/text/fonts.h"

#include <optional>
#include <string>

namespace vex {

/// The room that a text has, in ems.
struct TextBox {
    static constexpr float kUnlimited = 1e9f;

    float width = kUnlimited;
    float height = kUnlimited;
    bool wraps = false;

    bool operator==(const TextBox&) const = default;
};

/// A text broken into lines.
struct TextLayout {
    static constexpr float kLineHeight = 1.2f;

    struct Mark {
        Glyph glyph;
        float x = 0.0f; ///< Ems from the start of the line.
        std::optional<Color> color;
    };

    struct Row {
        std::vector<Mark> marks;
        float width = 0.0f;
    };

    std::string source;
    TextBox box;
    std::vector<Row> rows;
    float scale = 1.0f; ///< Below 1 when the text had to shrink to fit.
    Vec2 size;          ///< In ems, with `scale` applied.
};

TextLayout LayOutText(const std::string& markup, TextBox box);

/// In ems, on one line, without markup.
float WidthOf(std::u32string_view text);

} // namespace vex
