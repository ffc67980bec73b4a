/*
 * Builds the basic widgets in layers, each builder calling a plainer one and then setting what
 * differs. Pictures all start in Shape, words in Text, rows and columns in AddStack, and the two
 * kinds of key hint share FillHint. Many proportions are worked out from the height in the box
 * that is passed in, so those boxes need a fixed height and not a stretched one.
 */
#include "content/hud/kit.h"

#include "engine/audio/sound_source.h"

namespace vex::ui {
namespace {

constexpr float kCardRadius = 20.0f;
constexpr float kCardEdge = 4.0f;
constexpr float kCardShadow = 7.0f;
constexpr float kGlassRadius = 12.0f;
constexpr float kBarEdge = 2.5f;
constexpr float kEdgePerFontSize = 0.085f;
constexpr Color kDimmed = Color::Hex(0x10142B, 0.6f);

// Judges by the strongest channel, so vivid colours count as light too: kBlue peaks at 0xF5, about
// 0.96, while kInk peaks at 0x46, about 0.27. kMuted is ruled out by name because its 0xA6, about
// 0.65, would pass.
bool IsLight(Color color)
{
    return color != kMuted && std::max({color.r, color.g, color.b}) > 0.6f;
}

Stack& AddStack(Parent parent, std::string name, const Box& box, float spacing, Stack::Flow flow)
{
    Stack& stack = Add<Stack>(parent, std::move(name), box);
    stack.flow = flow;
    stack.spacing = spacing;
    return stack;
}

void FillHint(Stack& row, const std::vector<Key>& keys, std::string text, float height)
{
    for (const Key key : keys)
        Cap(row, key, Sized(0, height));
    // Added even when there are no keys, so the words then start slightly in. A height of 30 gives
    // a gap of 3 and words of size 22.2.
    Add(row, "Gap", Sized(height * 0.1f, 0));
    Text(row, row.Owner().name + " text", Sized(0, height), std::move(text), height * 0.74f).fit =
        Label::Fit::GrowWidth;
}

} // namespace

Object& Hidden(Parent built)
{
    built.object.SetActive(false);
    // Refers to the object itself and not to `built`, so it stays good after the parameter is
    // gone.
    return built.object;
}

Canvas& AddScreen(Object& root, int order)
{
    Canvas& canvas = root.Add<Canvas>();
    canvas.order = order;
    // ClickSound finds this child by its name and plays through its source, so renaming it here
    // alone would silence the buttons. AddSign makes no such child.
    root.AddChild("Clicks").Add<SoundSource>();
    return canvas;
}

Canvas& AddSign(Object& parent, std::string name, Vec3 position, Vec2 size, float width)
{
    Canvas& canvas = parent.AddChild(std::move(name), position).Add<Canvas>();
    canvas.isInWorld = true;
    canvas.size = size;
    // Turns layout units into world units: a size of {400, 200} and a width of 2 give a scale of
    // 0.005, so the sign is 1 high. `size.x` must not be zero.
    canvas.Owner().SetLocalScale(kOne * (width / size.x));
    return canvas;
}

Stack& Row(Parent parent, std::string name, const Box& box, float spacing)
{
    return AddStack(parent, std::move(name), box, spacing, Stack::Flow::Right);
}

Stack& Column(Parent parent, std::string name, const Box& box, float spacing)
{
    return AddStack(parent, std::move(name), box, spacing, Stack::Flow::Down);
}

Image& Shape(Parent parent, std::string name, const Box& box, Color color, float radius)
{
    Image& image = Add<Image>(parent, std::move(name), box);
    image.color = color;
    image.cornerRadius = radius;
    // Only the colour of the edge is set here. Callers get an inked edge by setting `outline`
    // alone.
    image.outlineColor = kInk;
    return image;
}

Image& Disc(Parent parent, std::string name, const Box& box, Color color)
{
    return Shape(parent, std::move(name), box, color, Image::kFullyRound);
}

Image& Card(Parent parent, std::string name, const Box& box, Color color)
{
    Image& card = Shape(parent, std::move(name), box, color, kCardRadius);
    card.outline = kCardEdge;
    card.shadow = kCardShadow;
    card.blocksPointer = true;
    return card;
}

Image& Glass(Parent parent, std::string name, const Box& box)
{
    return Shape(parent, std::move(name), box, kGlass, kGlassRadius);
}

Image& Icon(Parent parent, std::string name, const Box& box, std::string icon, Color color)
{
    Image& image = Shape(parent, std::move(name), box, color);
    image.sprite.icon = std::move(icon);
    // Six percent of the height, kept between 1.5 and 4: an icon 20 high gets 1.5 rather than 1.2,
    // one of 50 gets 3, and one of 100 gets 4.
    image.outline = IsLight(color) ? Clamp(box.size.y * 0.06f, 1.5f, 4.0f) : 0.0f;
    return image;
}

Image& Photo(Parent parent, std::string name, const Box& box, std::shared_ptr<Texture> texture)
{
    Image& image = Shape(parent, std::move(name), box, kWhite);
    image.sprite.texture = std::move(texture);
    return image;
}

Image& Bar(Parent parent, const std::string& name, const Box& box, Color color)
{
    Image& track = Disc(parent, name + " track", box, kInk.WithAlpha(0.85f));
    return Disc(track, name, Fill(kBarEdge), color);
}

Label& Text(Parent parent, std::string name, const Box& box, std::string text, float size, Color color, Vec2 alignment)
{
    constexpr float kSmallestWithShadow = 28.0f;
    Label& label = Add<Label>(parent, std::move(name), box);
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.outlineColor = kInk;
    label.outline = IsLight(color) ? size * kEdgePerFontSize : 0.0f;
    // The shadow copies the edge, so dark words have neither. Light words of size 40 get 3.4 of
    // both, and those under 28 keep the edge alone.
    label.shadow = size >= kSmallestWithShadow ? label.outline : 0.0f;
    return label;
}

Label& Paragraph(Parent parent, std::string name, const Box& box, std::string text, float size, Color color,
                 Vec2 alignment)
{
    Label& label = Text(parent, std::move(name), box, std::move(text), size, color, alignment);
    label.fit = Label::Fit::Wrap;
    return label;
}

KeyCap& Cap(Parent parent, Key key, const Box& box)
{
    KeyCap& cap = Add<KeyCap>(parent, "Key cap", box);
    cap.key = key;
    return cap;
}

Stack& Hint(Parent parent, const std::string& name, const Box& box, const std::vector<Key>& keys, std::string text)
{
    Stack& row = Row(parent, name, box, 2.0f);
    FillHint(row, keys, std::move(text), box.size.y);
    return row;
}

Stack& Prompt(Parent parent, const std::string& name, const Box& box, const std::vector<Key>& keys, std::string text)
{
    Stack& row = Row(parent, name, box, 3.0f);
    row.padding = box.size.y * 0.28f;
    // Under a plain object, which the row leaves where it is.
    Glass(row.Owner().AddChild("Backing"), "Glass", Fill());
    // Must stay below the full height to leave glass showing above and below. A prompt 50 high
    // holds caps 34 high and pads the row by 14.
    FillHint(row, keys, std::move(text), box.size.y * 0.68f);
    return row;
}

DialogParts Dialog(Parent parent, const std::string& name, Vec2 size, std::string title)
{
    Image& root = Shape(parent, name, Fill(), kDimmed);
    root.claim = Claim::Controls;
    Image& card = Card(root, name + " card", Sized(size.x, size.y));
    // Centred on the card's top edge, so 31 of its 62 units stand above the card. A card 400 wide
    // gets a ribbon of 330, and from 490 upwards it stays at 420.
    Image& ribbon = Card(card, "Ribbon", Around(side::kTop, {}, {std::min(size.x - 70.0f, 420.0f), 62}), kOrange);
    ribbon.Owner().SetLocalEulerAngles({0, 0, 1.5f});
    Text(ribbon, name + " title", Fill(16, 2, 16, 0), std::move(title), 38);
    return {root, card};
}

} // namespace vex::ui
