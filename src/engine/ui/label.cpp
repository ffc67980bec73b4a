/*
 * Sets text and key legends as TextLayouts and hands them to the Brush. A label builds its layout
 * on demand and keeps it until the text or the box changes, so Arrange, TextSize and Paint can
 * share one. A key cap builds its legend only in Arrange, which therefore has to run before Paint
 * reads it.
 */
#include "engine/ui/label.h"

#include "engine/input/input.h"
#include "engine/ui/paint/brush.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/utf8.h"

namespace vex {
namespace {

// A key cap's proportions, as shares of its height.
constexpr float kCapLettering = 0.6f;
constexpr float kCapMargin = 0.45f;
constexpr float kCapRadius = 0.24f;
constexpr float kCapLip = 0.08f;
constexpr float kCapEdge = 1.2f; ///< Layout units.

constexpr Color kCapFace = Color::Hex(0xFFFFFF);
constexpr Color kCapLit = Color::Hex(0xFFD23F);
constexpr Color kCapSide = Color::Hex(0x4A5278);
constexpr Color kCapInk = Color::Hex(0x232946);

std::string Legend(Key key)
{
    switch (key) {
    case Key::Up: return "<icon=arrow-up>";
    case Key::Down: return "<icon=arrow-down>";
    case Key::Left: return "<icon=arrow-left>";
    case Key::Right: return "<icon=arrow-right>";
    case Key::Backspace: return "<icon=backspace>";
    case Key::MouseLeft: return "<icon=mouse>L";
    case Key::MouseRight: return "<icon=mouse>R";
    case Key::MouseMiddle: return "<icon=mouse>";
    default: return Literal(KeyName(key));
    }
}

} // namespace

std::string Label::PlainText() const
{
    std::u32string plain;
    for (const Letter& letter : ParseMarkup(text)) {
        if (letter.icon.empty())
            plain += letter.character;
    }
    return ToUtf8(plain);
}

Vec2 Label::TextSize() const
{
    return LayoutFor(Area().Size()).size * fontSize;
}

const TextLayout& Label::LayoutFor(Vec2 room) const
{
    // Measured in ems, as the layout knows no font size. GrowWidth ignores the room: with maxWidth
    // 1080 and fontSize 24 the box is 45 wide.
    const TextBox box{.width = (fit == Fit::GrowWidth ? maxWidth : room.x) / fontSize,
                      .height = fit == Fit::Wrap ? room.y / fontSize : TextBox::kUnlimited,
                      .wraps = fit == Fit::Wrap || fit == Fit::GrowHeight};
    if (!layout || layout->source != text || layout->box != box)
        layout = std::make_shared<TextLayout>(LayOutText(text, box));
    return *layout;
}

void Label::Arrange()
{
    // GrowWidth needs no room, and GrowHeight leaves the height unlimited, so the size being set
    // does not feed back into its own layout.
    if (fit == Fit::GrowWidth)
        size.x = LayoutFor({}).size.x * fontSize;
    else if (fit == Fit::GrowHeight)
        size.y = TextSize().y;
}

void Label::Paint(Brush& brush, const Rect& area) const
{
    if (!text.empty())
        brush.Text(area, LayoutFor(area.Size()), fontSize, alignment, {color, outline, outlineColor, shadow});
}

void KeyCap::Arrange()
{
    if (!legend || key != legendKey)
        legend = std::make_shared<TextLayout>(LayOutText(Legend(key), {}));
    legendKey = key;
    // At least square. With size.y 40, a legend 2 ems wide gives 40 * (2 * 0.6 + 0.45) = 66.
    size.x = size.y * std::max(1.0f, legend->size.x * kCapLettering + kCapMargin);
}

void KeyCap::Paint(Brush& brush, const Rect& area) const
{
    const float height = area.Size().y;
    const bool isHeld = IsMouseButton(key) ? CapturedMouseHeld(key) : KeyHeld(key);
    // The face stands a lip above the area's bottom, and sinks by just that much when held. At
    // height 50 the lip is 4.
    const Rect face = Rect{area.min + Vec2{0, height * kCapLip}, area.max}.Moved({0, isHeld ? -height * kCapLip : 0});
    brush.Panel({area.min, face.max}, height * kCapRadius, {kCapSide});
    brush.Panel(face.Grown(-kCapEdge), height * kCapRadius, {isHeld ? kCapLit : kCapFace});
    brush.Text(face, *legend, height * kCapLettering, side::kCenter, {kCapInk});
}

} // namespace vex
