#pragma once

#include "engine/ui/buttons.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

/// Builders of widgets in the game's one comic style. Each adds a named child to a parent and returns the part of it
/// that game code talks to. Sizes are layout units, of which the screen has at least 1280 by 720; y is up.
namespace vex::ui {

constexpr Color kInk = Color::Hex(0x232946);
constexpr Color kPaper = Color::Hex(0xFFF7E3);
constexpr Color kWell = Color::Hex(0xEBDDBB); ///< For what is sunk into paper.
constexpr Color kGlass = Color::Hex(0x161B33, 0.62f);
constexpr Color kMuted = Color::Hex(0x7F87A6);
constexpr Color kYellow = Color::Hex(0xFFD23F);
constexpr Color kOrange = Color::Hex(0xFF9330);
constexpr Color kRed = Color::Hex(0xF2504B);
constexpr Color kGreen = Color::Hex(0x45C463);
constexpr Color kBlue = Color::Hex(0x3D9BF5);
constexpr Color kPurple = Color::Hex(0x9B6BF2);

/// Where a widget lies in its parent.
struct Box {
    Vec2 anchorMin = side::kCenter;
    Vec2 anchorMax = side::kCenter;
    Vec2 pivot = side::kCenter;
    Vec2 position;
    Vec2 size;
};

/// Its own `where` lies `offset` from the parent's.
constexpr Box At(Vec2 where, Vec2 offset, Vec2 size)
{
    return {where, where, where, offset, size};
}
/// Its middle lies `offset` from the parent's `where`.
constexpr Box Around(Vec2 where, Vec2 offset, Vec2 size)
{
    return {where, where, side::kCenter, offset, size};
}
constexpr Box Centered(Vec2 offset, Vec2 size)
{
    return At(side::kCenter, offset, size);
}
/// In the middle, or wherever a Row or Column puts it.
constexpr Box Sized(float width, float height)
{
    return Centered({}, {width, height});
}
/// All of the parent but these margins.
constexpr Box Fill(float left, float bottom, float right, float top)
{
    return {{0, 0}, {1, 1}, side::kCenter, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}
constexpr Box Fill(float margin = 0.0f)
{
    return Fill(margin, margin, margin, margin);
}

/// An object, or any component standing for its object.
struct Parent {
    Parent(Object& object) : object(object) {}
    Parent(const Component& component) : object(component.Owner()) {}

    Object& object;
};

/// A child with a widget of any type.
template <class T = Widget>
T& Add(Parent parent, std::string name, const Box& box = Fill())
{
    T& widget = parent.object.AddChild(std::move(name), {box.position, 0.0f}).Add<T>();
    widget.anchorMin = box.anchorMin;
    widget.anchorMax = box.anchorMax;
    widget.pivot = box.pivot;
    widget.size = box.size;
    return widget;
}

/// Switches a freshly built thing off, and gives its object.
Object& Hidden(Parent built);

/// A handler that calls a method with fixed arguments, and in a clone calls the clone's component.
template <class T, class Method, class... Args>
auto Call(T& receiver, Method method, Args... args)
{
    return [target = Ref<T>(receiver), method, args...](const auto&...) { (*target.*method)(args...); };
}

/// The same for a method that takes what the control reports: held, on, a value or a text.
template <class T, class Method>
auto Pass(T& receiver, Method method)
{
    return [target = Ref<T>(receiver), method](const auto& value) { (*target.*method)(value); };
}

// Roots and groups.

/// Makes `root` a canvas over the whole screen, whose buttons click.
Canvas& AddScreen(Object& root, int order = 0);
/// A canvas in the world, `width` world units wide. It reads from behind, looking along its +Z.
Canvas& AddSign(Object& parent, std::string name, Vec3 position, Vec2 size, float width);
/// These take their length from their children.
Stack& Row(Parent parent, std::string name, const Box& box, float spacing = 10.0f);
Stack& Column(Parent parent, std::string name, const Box& box, float spacing = 10.0f);

// Pictures.

Image& Shape(Parent parent, std::string name, const Box& box, Color color, float radius = 0.0f);
Image& Disc(Parent parent, std::string name, const Box& box, Color color);
/// A sheet with an inked edge and a shadow.
Image& Card(Parent parent, std::string name, const Box& box, Color color = kPaper);
/// A dark see-through backing for what is shown over the game.
Image& Glass(Parent parent, std::string name, const Box& box);
/// Light colours get an inked edge, here and in Text.
Image& Icon(Parent parent, std::string name, const Box& box, std::string icon, Color color = kWhite);
Image& Photo(Parent parent, std::string name, const Box& box, std::shared_ptr<Texture> texture);
/// Gives the part to set `fill` on. Its track is its parent, named "<name> track".
Image& Bar(Parent parent, const std::string& name, const Box& box, Color color);

// Words.

/// One line, or several with line feeds; it shrinks to fit the width.
Label& Text(Parent parent, std::string name, const Box& box, std::string text, float size, Color color = kWhite,
            Vec2 alignment = side::kCenter);
/// Wraps, and shrinks to fit the box.
Label& Paragraph(Parent parent, std::string name, const Box& box, std::string text, float size, Color color = kInk,
                 Vec2 alignment = side::kCenter);
/// Only the box's height matters.
KeyCap& Cap(Parent parent, Key key, const Box& box = Sized(0, 24));
/// Key caps, then words, in a row as long as they need. The words are the child "<name> text". Add a Button or any
/// other control to its object to make it one.
Stack& Hint(Parent parent, const std::string& name, const Box& box, const std::vector<Key>& keys, std::string text);
/// A Hint on a backing of glass.
Stack& Prompt(Parent parent, const std::string& name, const Box& box, const std::vector<Key>& keys, std::string text);

// Controls.

struct Face {
    std::string text{}; ///< Becomes the child "<name> text". Without it the button is round.
    std::string icon{};
    Color color = kBlue;
    Key key = Key::None;      ///< Works the control, and is shown on it.
    Key shownKey = Key::None; ///< Only shown: for a key that game code reads itself.
};

/// A button's looks alone, for a control of the game's own.
Image& ButtonFace(Parent parent, const std::string& name, const Box& box, const Face& face);
Button& PushButton(Parent parent, const std::string& name, const Box& box, const Face& face,
                   std::function<void()> onClick = {});
HoldButton& Pedal(Parent parent, const std::string& name, const Box& box, const Face& face,
                  std::function<void(bool)> onChange = {});
/// Words on the left and a switch on the right; for paper.
Toggle& Switch(Parent parent, const std::string& name, const Box& box, std::string text,
               std::function<void(bool)> onChange = {});

struct Scale {
    float min = 0.0f;
    float max = 1.0f;
    float value = 0.0f;
    bool isWhole = false;
    Color color = kBlue;
    Key lowerKey = Key::None;
    Key raiseKey = Key::None;
};

/// Upright if the box is taller than wide; about 28 across looks right. Key caps stand beyond its ends.
Slider& SliderBar(Parent parent, const std::string& name, const Box& box, const Scale& scale,
                  std::function<void(float)> onChange = {});
/// A slider that only shows its value.
Slider& Gauge(Parent parent, const std::string& name, const Box& box, const Scale& scale);
/// A round speedometer whose needle turns a degree for each mile an hour, up to 240, with the gear at its hub.
struct SpeedDial {
    Widget& needle;
    Label& speed;
    Label& gear;
};
SpeedDial Speedometer(Parent parent, const Box& box);
TextField& Field(Parent parent, const std::string& name, const Box& box, std::string placeholder, Key key = Key::None);
/// Add the rows to its `content`, which is a Column.
ScrollList& List(Parent parent, const std::string& name, const Box& box, float spacing = 6.0f);
/// A round pad for a thumb, which shows its keys.
Joystick& Stick(Parent parent, const std::string& name, const Box& box, std::vector<StickKeys> keys = {kWasd, kArrows});
/// A control that is only keys, on `hint`, and feeds two named axes; an empty name feeds none.
Joystick& KeyAxes(Parent hint, StickKeys keys, std::string horizontal, std::string vertical);

struct DialogParts {
    Widget& root; ///< Show and hide this.
    Image& card;  ///< Fill this.
};

/// A titled card over a dimmed screen. It asks for the pointer, and shuts out the controls beneath it.
DialogParts Dialog(Parent parent, const std::string& name, Vec2 size, std::string title);

/// A card with one of each widget, for the test yard.
Image& AddWidgetSampler(Parent parent, Vec2 where, Vec2 offset);

} // namespace vex::ui
