/*
 * Breaks marked-up text into rows of placed glyphs and shrinks it to fit a box. All measures are
 * in ems, so a layout does not depend on the size in pixels. Rows are built at scale 1, and
 * LayOutText then searches for a scale, breaking the rows anew whenever a wrapped text shrinks.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/markup.h"

#include <utility>

namespace vex {
namespace {

using Row = TextLayout::Row;

constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestScale = 0.3f;

/// Chinese has no spaces: a line may break before any ideograph.
bool IsIdeograph(char32_t c)
{
    return c >= 0x3400 && c <= 0x9FFF;
}

/// Moves the marks from `first` on into a new row.
void BreakRow(std::vector<Row>& rows, std::size_t first, float widthBefore)
{
    Row& full = rows.back();
    // Marks start again from 0 in the new row. If a word begins at 1.3 after a space at 1.0, the
    // full row keeps a width of 1.0 and the space vanishes.
    const float start = first < full.marks.size() ? full.marks[first].x : full.width;
    Row next{{full.marks.begin() + static_cast<std::ptrdiff_t>(first), full.marks.end()}, full.width - start};
    for (TextLayout::Mark& mark : next.marks)
        mark.x -= start;
    full.marks.resize(first);
    full.width = widthBefore;
    // Comes last, as growing the vector may leave the reference to the full row dangling.
    rows.push_back(std::move(next));
}

std::vector<Row> BreakIntoRows(const std::vector<Letter>& letters, float width)
{
    Fonts& fonts = Fonts::Shared();
    std::vector<Row> rows(1);
    std::size_t wordStart = 0; // 0 while the row has no place to break.
    float widthBeforeWord = 0.0f;
    for (const Letter& letter : letters) {
        if (letter.character == U'\n') {
            rows.emplace_back();
            wordStart = 0;
            continue;
        }
        const Glyph glyph = letter.icon.empty() ? fonts.OfCharacter(letter.character) : fonts.OfIcon(letter.icon);
        const bool isSpace = letter.character == U' ';
        const bool overflows = !isSpace && rows.back().width + glyph.advance > width;
        // A word too long for a row is cut before the letter that overflows. In an empty row the
        // place stays 0 and nothing breaks, so a glyph wider than the box still gets a row.
        if (isSpace || IsIdeograph(letter.character) || (overflows && wordStart == 0)) {
            wordStart = rows.back().marks.size();
            widthBeforeWord = rows.back().width;
        }
        if (overflows && wordStart > 0)
            BreakRow(rows, std::exchange(wordStart, 0), widthBeforeWord);
        if (!isSpace)
            rows.back().marks.push_back({glyph, rows.back().width, letter.color});
        rows.back().width += glyph.advance;
    }
    return rows;
}

Vec2 SizeOf(const std::vector<Row>& rows)
{
    return {std::ranges::max_element(rows, {}, &Row::width)->width,
            static_cast<float>(rows.size()) * TextLayout::kLineHeight};
}

} // namespace

TextLayout LayOutText(const std::string& markup, TextBox box)
{
    const std::vector<Letter> letters = ParseMarkup(markup);
    TextLayout layout{markup, box, BreakIntoRows(letters, box.wraps ? box.width : TextBox::kUnlimited)};
    while (box.wraps && layout.scale > kSmallestScale && SizeOf(layout.rows).y * layout.scale > box.height) {
        layout.scale *= kShrinkStep;
        // Smaller letters leave more ems to a row, so fewer rows may do. The scale goes 1, 0.92,
        // 0.846 and so on, and ends at about 0.286 at the lowest, even if the text is still too
        // high.
        layout.rows = BreakIntoRows(letters, box.width / layout.scale);
    }
    const Vec2 natural = SizeOf(layout.rows);
    // A single division is enough without wrapping: 20 ems in a box of 10 give 0.5. Height plays
    // no part here.
    if (!box.wraps && natural.x > box.width)
        layout.scale = std::max(box.width / natural.x, kSmallestScale);
    layout.size = natural * layout.scale;
    return layout;
}

float WidthOf(std::u32string_view text)
{
    float width = 0.0f;
    for (const char32_t character : text)
        width += Fonts::Shared().OfCharacter(character).advance;
    return width;
}

} // namespace vex
