/*
 * Draws lettering as flat strokes, one quad each. Text picks the scale and enters a frame measured
 * in units of the letter grid; there DrawGlyph walks through a letter's digits and DrawStroke lays
 * the quads. The pen is scaled with the frame, so smaller letters also get thinner strokes.
 */
#include "content/models/mesh_builder.h"

#include <cctype>

namespace vex {
namespace {

/// Pen strokes on a grid 4 wide and 6 high: each pair of digits is a point (x, y), and a space lifts the pen.
struct Glyph {
    char letter;
    std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'A', "000516364540 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "461605011040"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "4616050110404323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645433202 2240"},
    {'S', "46160504133342413000"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "05163645440040"},
    {'3', "063645443342413000 1333"},
    {'4', "30360242"},
    {'5', "4606043443413000"},
    {'6', "36160501103041433404"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605031242"},
    {'!', "2622 2020"},
    {'?', "05163645442322 2020"},
    {'.', "2020"},
    {'\'', "2625"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {':', "2121 2424"},
    {'&', "40041626350201102042"},
    {'$', "4515041333423101 2620"},
    {'/', "1036"},
    {'>', "0343 254321"},
    {'<', "0343 250321"},
};

constexpr float kGridHeight = 6.0f;
constexpr float kGridWidth = 4.0f;
constexpr float kAdvance = 6.0f;
// The whole pen is 1.2 wide; with 2 units between letter grids, that leaves a gap of 0.8.
constexpr float kHalfPen = 0.6f;

std::string_view StrokesOf(char letter)
{
    const auto* glyph = std::ranges::find(kGlyphs, std::toupper(static_cast<unsigned char>(letter)), &Glyph::letter);
    // A character without a glyph, such as a space, draws nothing but still takes up its place in
    // the line.
    return glyph == std::end(kGlyphs) ? std::string_view{} : glyph->strokes;
}

void DrawStroke(MeshBuilder& builder, Vec3 from, Vec3 to)
{
    // Slanted strokes end short, or their corners would stick out of the letter.
    const bool isSlanted = from.x != to.x && from.y != to.y;
    // A dot has equal ends and so no direction to normalize; it counts as upright, and the
    // overshoot alone gives it height.
    const Vec3 along = from == to ? kUp : Normalized(to - from);
    const Vec3 overshoot = along * (isSlanted ? kHalfPen / 4 : kHalfPen * 0.8f);
    const Vec3 side = Vec3{-along.y, along.x, 0} * kHalfPen;
    from -= overshoot;
    to += overshoot;
    builder.Quad(from - side, to - side, to + side, from + side);
}

void DrawGlyph(MeshBuilder& builder, std::string_view strokes, float left)
{
    // Seen from +Z, the reader's right is -X.
    const auto point = [&](size_t i) {
        return Vec3{-left - static_cast<float>(strokes[i] - '0'), static_cast<float>(strokes[i + 1] - '0'), 0};
    };
    // Each point ends one stroke and begins the next, so the step is 2, or 3 across a space. "0646
    // 2620" draws (0, 6) to (4, 6), moves on to index 5 and draws (2, 6) to (2, 0).
    for (size_t i = 0; i + 3 < strokes.size();) {
        const bool liftsPen = strokes[i + 2] == ' ';
        if (!liftsPen)
            DrawStroke(builder, point(i), point(i + 2));
        i += liftsPen ? 3 : 2;
    }
}

} // namespace

MeshBuilder& MeshBuilder::Text(std::string_view text, Vec3 center, float height, float maxWidth)
{
    const float width = static_cast<float>(text.size()) * kAdvance - (kAdvance - kGridWidth);
    const float fullScale = height / (kGridHeight + 2 * kHalfPen);
    // "NEWS" at height 0.7 and maxWidth 2.2 spans 22 units, or 23.2 with the pen: 2.2 / 23.2 =
    // 0.095 is less than the full 0.097, so it is squeezed slightly.
    const float scaleX = std::min(fullScale, maxWidth / (width + 2 * kHalfPen));
    constexpr float kMostCondensed = 1.5f;
    // Tight lettering first gets narrower at full height; it loses height only once scaleY would
    // pass 1.5 times scaleX.
    const float scaleY = std::min(fullScale, scaleX * kMostCondensed);

    Push(center - kUp * (scaleY * kGridHeight / 2), {}, {scaleX, scaleY, 1});
    for (size_t i = 0; i < text.size(); ++i)
        DrawGlyph(*this, StrokesOf(text[i]), static_cast<float>(i) * kAdvance - width / 2);
    return Pop();
}

} // namespace vex
