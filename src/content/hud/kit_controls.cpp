/*
 * Builds the controls that players press, drag and type into, mostly by drawing the parts first,
 * adding the control component to the outer object and then pointing it at the parts it works
 * with. PushButton and Pedal share the looks from ButtonFace, and SliderBar and Gauge share the
 * set-up in AddSlider. Key caps are drawn only for keys other than Key::None. SliderBar attaches
 * its callback after the starting value is in, so building one reports no change.
 */
#include "content/hud/kit.h"

#include "content/sounds/interface_sounds.h"
#include "engine/audio/sound_source.h"

namespace vex::ui {
namespace {

constexpr float kEdge = 3.0f;
constexpr float kCapHeight = 24.0f;

/// Sounds from its canvas, because the click may well hide the control itself.
class ClickSound : public Control {
public:
    void OnPointerDown(const PointerEvent&) override
    {
        // The control must sit under a Canvas when it is pressed. A canvas without a "Clicks"
        // child makes no sound, but a child of that name must carry a SoundSource.
        if (const Ref<Object> clicks = GetInParents<Canvas>()->Owner().FindChild("Clicks"))
            clicks->Get<SoundSource>()->PlayOneShot(sounds::ButtonClick());
    }
};

Image& Inked(Image& image)
{
    image.outline = kEdge;
    return image;
}

// Draws one complete look of a switch, track and knob. Both looks take the same place at the
// parent's right, so the one added later covers the other.
void AddSwitchState(Parent parent, std::string name, Color color, Vec2 knobSide)
{
    Image& track = Inked(Disc(parent, std::move(name), At(side::kRight, {}, {62, 32}), color));
    Inked(Disc(track, "Knob", At(knobSide, {}, {32, 32}), kWhite));
}

bool IsUpright(const Widget& widget)
{
    // Between anchors that lie apart, `size.x` is what is added to the parent's width, not a
    // width. A box stretched sideways with size {-20, 28} would seem taller than wide without the
    // second test.
    return widget.size.y > widget.size.x && widget.anchorMin.x == widget.anchorMax.x;
}

Slider& AddSlider(Widget& root, Image& bar, const Scale& scale)
{
    Slider& slider = root.Owner().Add<Slider>();
    slider.isUpright = IsUpright(root);
    slider.bar = bar;
    slider.isWhole = scale.isWhole;
    slider.lowerKey = scale.lowerKey;
    slider.raiseKey = scale.raiseKey;
    // Range and whole steps go in before the value, so that SetValue meets the final settings.
    slider.SetRange(scale.min, scale.max);
    slider.SetValue(scale.value);
    return slider;
}

} // namespace

Image& ButtonFace(Parent parent, const std::string& name, const Box& box, const Face& face)
{
    const float height = box.size.y;
    const bool isRound = face.text.empty();
    Image& body = Inked(Shape(parent, name, box, face.color, isRound ? Image::kFullyRound : height * 0.3f));
    body.shadow = 4.0f;
    // The working key wins if a face names both.
    const Key shown = face.key != Key::None ? face.key : face.shownKey;
    if (isRound) {
        if (!face.icon.empty())
            Icon(body, name + " icon", Sized(height * 0.56f, height * 0.56f), face.icon);
    } else {
        Shape(body, "Shine", Fill(8, height * 0.55f, 8, 6), kWhite.WithAlpha(0.2f), height * 0.2f);
        // Keeps the words clear of the icon. On a button 60 high the icon ends at 14.4 + 32.4 =
        // 46.8 and the words begin at 10 + 37.2 = 47.2, so change these factors together with
        // those of the icon below.
        const float iconRoom = face.icon.empty() ? 0.0f : height * 0.62f;
        Text(body, name + " text", Fill(10 + iconRoom, 0, 10, 0), face.text, std::min(height * 0.48f, 36.0f));
        if (!face.icon.empty())
            Icon(body, name + " icon", At(side::kLeft, {height * 0.24f, 0}, Vec2{height * 0.54f}), face.icon);
    }
    if (shown != Key::None)
        Cap(body, shown, {side::kBottomRight, side::kBottomRight, side::kRight, {8, 5}, {0, kCapHeight}});
    return body;
}

Button& PushButton(Parent parent, const std::string& name, const Box& box, const Face& face,
                   std::function<void()> onClick)
{
    Object& object = ButtonFace(parent, name, box, face).Owner();
    Button& button = object.Add<Button>();
    button.key = face.key;
    button.onClick = std::move(onClick);
    object.Add<ClickSound>();
    return button;
}

HoldButton& Pedal(Parent parent, const std::string& name, const Box& box, const Face& face,
                  std::function<void(bool)> onChange)
{
    // Gets no ClickSound, unlike PushButton and Switch.
    HoldButton& button = ButtonFace(parent, name, box, face).Owner().Add<HoldButton>();
    button.key = face.key;
    button.onChange = std::move(onChange);
    return button;
}

Toggle& Switch(Parent parent, const std::string& name, const Box& box, std::string text,
               std::function<void(bool)> onChange)
{
    Object& root = Add(parent, name, box).Owner();
    // The right margin of 70 leaves room for the track, 62 wide, and a gap of 8.
    Text(root, name + " text", Fill(0, 0, 70, 0), std::move(text), 24, kInk, side::kLeft);
    AddSwitchState(root, "Off", kWell, side::kLeft);
    AddSwitchState(root, "On", kGreen, side::kRight);
    Toggle& toggle = root.Add<Toggle>();
    // Only the "On" look is hidden and handed over as the mark. "Off" stays beneath it, and a new
    // switch shows as off.
    toggle.mark = Hidden(*root.FindChild("On"));
    toggle.onChange = std::move(onChange);
    root.Add<ClickSound>();
    return toggle;
}

Slider& SliderBar(Parent parent, const std::string& name, const Box& box, const Scale& scale,
                  std::function<void(float)> onChange)
{
    Widget& root = Add(parent, name, box);
    const bool isUpright = IsUpright(root);
    const float across = isUpright ? box.size.x : box.size.y;
    const float slim = across * 0.22f;
    // The negative margins make the track longer than its box. At 28 across it is 15.68 thick and
    // runs 6.16 past each end.
    Image& track =
        Inked(Disc(root, "Track", isUpright ? Fill(slim, -slim, slim, -slim) : Fill(-slim, slim, -slim, slim), kWell));
    Slider& slider = AddSlider(root, Disc(Add(track, "Groove", Fill(kEdge)), "Bar", Fill(), scale.color), scale);
    slider.handle = Inked(Disc(root, "Handle", Sized(across, across), kWhite));
    // Set again because the handle was not yet attached when AddSlider set it.
    slider.SetValue(scale.value);
    slider.onChange = std::move(onChange);

    const Vec2 along = isUpright ? Vec2{0, 1} : Vec2{1, 0};
    for (const auto& [key, end] : {std::pair{scale.lowerKey, -1.0f}, {scale.raiseKey, 1.0f}}) {
        // The pivot mirrors the anchor, so a cap grows away from the slider. For the raise key of
        // a level slider 28 across, the anchor is {1, 0.5}, the pivot {0, 0.5}, and the cap starts
        // 17 units past the end.
        const Vec2 anchor = side::kCenter + along * (end / 2);
        if (key != Key::None)
            Cap(root, key, {anchor, anchor, 1.0f - anchor, along * end * (across / 2 + 3), {0, kCapHeight}});
    }
    return slider;
}

Slider& Gauge(Parent parent, const std::string& name, const Box& box, const Scale& scale)
{
    Image& track = Disc(parent, name, box, kInk.WithAlpha(0.85f));
    Slider& slider = AddSlider(track, Disc(Add(track, "Groove", Fill(2.5f)), "Bar", Fill(), scale.color), scale);
    slider.SetEnabled(false);
    return slider;
}

SpeedDial Speedometer(Parent parent, const Box& box)
{
    constexpr int kTopSpeed = 240;
    constexpr int kRedFrom = 180;
    constexpr int kTickEvery = 20;
    const float size = box.size.x;
    const float scale = size / 168.0f; // The size it was drawn at.
    Image& dial = Disc(parent, "Speedometer", box, kGlass.WithAlpha(0.75f));
    dial.outline = 4.0f * scale;
    // Turned by half the range, which puts 120 at the top and 0 and 240 at 120 degrees to either
    // side of it.
    Object& ticks = dial.Owner().AddChild("Scale", {}, Euler(0, 0, kTopSpeed / 2.0f));
    for (int mph = 0; mph <= kTopSpeed; mph += kTickEvery) {
        // Multiples of 40 get the long ticks.
        const float length = (mph % (2 * kTickEvery) == 0 ? 13.0f : 7.0f) * scale;
        Object& spoke = ticks.AddChild("Spoke", {}, Euler(0, 0, static_cast<float>(-mph)));
        // Taking off half the length lines up the outer ends of long and short ticks, 74 units
        // from the middle on a dial of 168.
        Shape(spoke, "Tick", Centered({0, size / 2 - 10 * scale - length / 2}, {3 * scale, length}),
              mph >= kRedFrom ? kRed : kWhite);
    }
    // A child of the turned scale, so minus the speed in degrees points it at the matching spoke.
    // Its pivot is its foot, at the dial's centre, and the hub is added afterwards to cover that.
    Widget& needle = Shape(ticks, "Needle", {side::kCenter, side::kCenter, side::kBottom, {}, Vec2{5, 66} * scale},
                           kOrange, 2.5f * scale);
    Label& gear = Text(Disc(dial, "Hub", Sized(36 * scale, 36 * scale), kPaper), "Gear", Fill(), "N", 24 * scale, kInk);
    Label& speed = Text(dial, "Speed", Centered(Vec2{0, -50} * scale, Vec2{100, 26} * scale), "0 MPH", 23 * scale);
    return {needle, speed, gear};
}

TextField& Field(Parent parent, const std::string& name, const Box& box, std::string placeholder, Key key)
{
    Image& well = Inked(Shape(parent, name, box, kWhite, 10.0f));
    const float fontSize = box.size.y * 0.52f;
    TextField& field = well.Owner().Add<TextField>();
    field.key = key;
    field.placeholder =
        Text(well, "Placeholder", Fill(14, 0, 14, 0), std::move(placeholder), fontSize, kMuted, side::kLeft).Owner();
    // Has the placeholder's margins and font size, so typed words appear just where the
    // placeholder stood.
    field.label = Text(well, name + " text", Fill(14, 0, 14, 0), "", fontSize, kInk, side::kLeft);
    field.caret = Shape(*field.label, "Caret", At(side::kLeft, {}, {2, fontSize * 1.1f}), kBlue);
    Hidden(*field.caret);
    if (key != Key::None)
        Cap(*field.placeholder, key, At(side::kRight, {4, 0}, {0, kCapHeight}));
    return field;
}

ScrollList& List(Parent parent, const std::string& name, const Box& box, float spacing)
{
    constexpr float kGutter = 14.0f;
    Widget& window = Add(parent, name, box);
    window.mask = Widget::Mask::Box;
    ScrollList& list = window.Owner().Add<ScrollList>();
    Stack& rows =
        Column(window, name + " rows", {side::kTopLeft, side::kTopRight, side::kTopLeft, {}, {-kGutter, 0}}, spacing);
    rows.padding = spacing;
    list.content = rows;
    list.thumb = Disc(window, "Thumb", {side::kBottomRight, side::kTopRight, side::kRight, {-2, 0}, {7, -6}}, kMuted);
    return list;
}

Joystick& Stick(Parent parent, const std::string& name, const Box& box, std::vector<StickKeys> keys)
{
    Image& pad = Disc(parent, name, box, kGlass.WithAlpha(0.4f));
    Joystick& stick = pad.Owner().Add<Joystick>();
    if (!keys.empty()) {
        // Caps show the first set of keys only, though the stick is given all of them.
        const StickKeys& shown = keys.front();
        for (const auto& [key, where] : {std::pair{shown.up, side::kTop},
                                         {shown.left, side::kLeft},
                                         {shown.down, side::kBottom},
                                         {shown.right, side::kRight}}) {
            if (key != Key::None)
                Cap(pad, key, At(where, (side::kCenter - where) * 12.0f, {0, kCapHeight}));
        }
    }
    stick.knob = Inked(Disc(pad, "Knob", Centered({}, box.size * 0.38f), kPaper));
    // Moved last, because `shown` refers to an element of `keys`.
    stick.keys = std::move(keys);
    return stick;
}

Joystick& KeyAxes(Parent hint, StickKeys keys, std::string horizontal, std::string vertical)
{
    // Draws nothing and sets no knob. It names the axes itself, which Stick leaves to its caller.
    auto& stick = hint.object.Add<Joystick>();
    stick.keys = {keys};
    stick.horizontalAxis = std::move(horizontal);
    stick.verticalAxis = std::move(vertical);
    return stick;
}

} // namespace vex::ui
