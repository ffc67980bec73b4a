/*
 * Converts between UTF-8 and code points, decoding one character at a time so that a broken
 * sequence costs only itself.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace vex {

char32_t TakeCharacter(std::string_view& text)
{
    constexpr char32_t kBroken = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes. A single one marks a continuation byte, which
    // cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kBroken;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kBroken;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string FromUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string ToUtf8(std::u32string_view text)
{
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t c : text) {
        // U+20AC has two following bytes, giving E2 82 AC.
        int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        bytes += static_cast<char>(kLeads[following] | c >> (6 * following));
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | ((c >> (6 * following)) & 0x3F));
    }
    return bytes;
}

} // namespace vex
