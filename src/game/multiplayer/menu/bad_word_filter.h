#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vex {

/// Keeps nicknames and chat polite, or at least silly: rude words become funny ones.
class BadWordFilter {
public:
    /// Upper case, as the text is upper-cased before it is searched. A few are listed twice.
    static const std::array<std::string_view, 36> badWords;
    static const std::array<std::string_view, 11> funnyWords;

    /// The text upper-cased, with every occurrence of each listed word replaced, even inside a longer word. All the
    /// occurrences of one listed word get the same replacement, drawn afresh for each listed word that is found.
    static std::string ReplaceBadWords(std::string_view msg);
};

} // namespace vex
