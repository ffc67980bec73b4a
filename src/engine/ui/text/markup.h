#pragma once

#include "engine/math/color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vex {

/// One character or icon of a text.
struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
    std::string_view icon; ///< Points into the markup.
};

/// Anything in angle brackets that is not one of our tags reads as it stands.
std::vector<Letter> ParseMarkup(std::string_view markup);

} // namespace vex
