/*
 * Turns a text with tags into a flat list of letters, each with its colour or icon already
 * resolved. The parser goes from left to right, offering each bracketed part to Apply and adding
 * whatever that refuses character by character. Literal does the reverse for text that must show
 * as typed.
 */
#include "engine/ui/text/markup.h"

#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"

#include <charconv>

namespace vex {
namespace {

constexpr std::string_view kColorTag = "color=";
constexpr std::string_view kIconTag = "icon=";
constexpr std::string_view kBracketTag = "lt";

/// Softer than the pure colours, which are hard to read.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"grey", 0x9AA0B4},   {"red", 0xFF4D4D},
    {"orange", 0xFF9F1C}, {"yellow", 0xFFD23F}, {"lime", 0x7CF24B},   {"green", 0x35C759},
    {"cyan", 0x3FE0F0},   {"blue", 0x4C8DFF},   {"purple", 0xB06CFF}, {"magenta", 0xFF5CD6},
};

std::optional<Color> ParseColor(std::string_view value)
{
    if (value.size() > 2 && (value.front() == '\'' || value.front() == '"'))
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == value)
            return Color::Hex(rgb);
    }
    std::uint32_t rgb = 0;
    const char* end = value.data() + value.size();
    // Seven characters and a parse that reaches the end mean exactly six hex digits. A stray
    // letter such as G stops the parse early, and the colour is refused.
    if (value.size() == 7 && value.front() == '#' && std::from_chars(value.data() + 1, end, rgb, 16).ptr == end)
        return Color::Hex(rgb);
    return {};
}

class Parser {
public:
    std::vector<Letter> Parse(std::string_view rest)
    {
        while (!rest.empty()) {
            const std::size_t end = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
            // A refused tag loses only its opening bracket to the text, and parsing goes on right
            // behind it. So of two opening brackets before a colour tag, the first is shown and
            // the second still starts the tag.
            if (end != std::string_view::npos && Apply(rest.substr(1, end - 1)))
                rest.remove_prefix(end + 1);
            else
                Add(TakeCharacter(rest));
        }
        return std::move(letters);
    }

private:
    bool Apply(std::string_view tag)
    {
        if (tag == kBracketTag) {
            Add(U'<');
        } else if (tag.starts_with(kIconTag)) {
            Add(0, tag.substr(kIconTag.size()));
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt) {
            // Colours nest: closing one brings back the one around it.
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t character, std::string_view icon = {})
    {
        letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back()), icon});
    }

    std::vector<Letter> letters;
    std::vector<Color> colors;
};

} // namespace

// The letters' icon names are views, so the markup must outlive them.
std::vector<Letter> ParseMarkup(std::string_view markup)
{
    return Parser().Parse(markup);
}

std::string Literal(std::string_view text)
{
    std::string markup;
    // Only the opening bracket needs a tag, as a closing one means nothing by itself.
    for (const char c : text)
        markup += c == '<' ? fmt::format("<{}>", kBracketTag) : std::string(1, c);
    return markup;
}

} // namespace vex
