/*
 * Drives the interface with made-up input events and checks how controls react, where they are
 * placed and what is drawn. The fixture's helpers turn taps, drags and clicks into single events,
 * and Send runs a frame after each one, so a press and its release are never handled together.
 * Middle gives the screen position of a control, which lets a test aim at it wherever the layout
 * has put it. The clicks counter tells whether a button has fired.
 */
#include "content/hud/kit.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

#include <fstream>

namespace vex {
namespace {

using namespace ui;
using Type = InputEvent::Type;

class Ui : public EngineTest {
public:
    void Send(InputEvent event)
    {
        QueueInput(std::move(event));
        RunFrames();
    }

    void MoveTo(Vec2 point) { Send({.type = Type::MouseMove, .position = point}); }
    void Down(Key key) { Send({.type = Type::KeyDown, .key = key}); }
    void Up(Key key) { Send({.type = Type::KeyUp, .key = key}); }

    void Tap(Key key)
    {
        Down(key);
        Up(key);
    }

    void Drag(Vec2 from, Vec2 to)
    {
        MoveTo(from);
        Down(Key::MouseLeft);
        MoveTo(to);
        Up(Key::MouseLeft);
    }

    static Vec2 Middle(const Component& part) { return part.Get<Widget>()->ScreenRect().Center(); }
    // A click is a drag that ends where it began; the position is worked out before the pointer
    // moves.
    void Click(const Component& part) { Drag(Middle(part), Middle(part)); }

    Canvas& screen = AddScreen(NewObject("Screen"));
    int clicks = 0;
    std::function<void()> count = [this] { ++clicks; };
};

TEST_F(Ui, TheLayoutScalesWithTheWindowAndKeepsToItsEdges)
{
    // The two scales fit a layout of 1280 by 720 units and the smaller ratio: 960 / 1280 is 0.75,
    // and 1080 / 720 is 1.5 where the width alone would give almost 2.
    for (const auto& [width, height, scale] : {std::tuple{960, 720, 0.75f}, {2520, 1080, 1.5f}}) {
        options.width = width;
        options.height = height;
        // The new size is set before the restart so that the engine starts with it. The fixture's
        // screen belongs to the old engine, so another is added.
        RestartEngine();
        const Rect rect =
            Add(AddScreen(NewObject("Screen")), "Corner", At(side::kTopRight, {-20, -10}, {100, 40})).ScreenRect();
        // In the smaller window the corner lies at 960 - 15 and 720 - 7.5, so the margin scales
        // along with the widget.
        EXPECT_LT(Distance(rect.max, Vec2(width, height) - Vec2(20, 10) * scale), 0.01f);
        EXPECT_LT(Distance(rect.Size(), Vec2(100, 40) * scale), 0.01f);
    }
}

// Text that sizes itself is measured before anything around it is placed, also inside a row, and also while it is
// out of sight.
TEST_F(Ui, WhatSizesItselfIsMeasuredBeforeItIsPlaced)
{
    Widget& panel = Add(screen, "Panel", At(side::kBottomLeft, {}, {600, 100}));
    Stack& row = Row(panel, "Row", At(side::kBottomLeft, {}, {0, 40}));
    Label& name = Text(row, "Name", Sized(0, 40), "Jo", 30);
    name.fit = Label::Fit::GrowWidth;
    Widget& after = Add(row, "After", Sized(50, 40));
    // Makes the widget one that WidgetAt can find.
    after.blocksPointer = true;
    Widget& popUp = Add(panel, "Pop-up", At(side::kTopLeft, {}, {100, 40}));
    // A scale of zero puts the pop-up out of sight, yet its text must still be measured.
    popUp.Owner().SetLocalScale(Vec3{0.0f});
    Label& note = Text(popUp, "Note", Sized(0, 40), "Hi", 30);
    note.fit = Label::Fit::GrowWidth;
    RunFrames();
    const Vec2 wasAfter = Middle(after);
    const float noteWidth = note.size.x;
    ASSERT_EQ(WidgetAt(wasAfter), after.Owner());

    // No frame is run after this, so the lookups below must bring the layout up to date
    // themselves. The longer name pushes the next widget to the right, away from its old place.
    name.text = "Johanna Maria";
    note.text = "Hello there";
    EXPECT_NE(WidgetAt(wasAfter), after.Owner());
    EXPECT_EQ(WidgetAt(Middle(after)), after.Owner());
    EXPECT_GT(Middle(after).x, wasAfter.x);
    EXPECT_GT(note.size.x, noteWidth);
}

TEST_F(Ui, AClickReachesOnlyTheFrontmostUsableControlUnderThePointer)
{
    Widget& group = Add(screen, "Group");
    const Button& button = PushButton(group, "Go", Centered({200, 0}, {200, 40}), {"Go"}, count);
    // A quarter turn carries the offset {200, 0} to {0, 200}, so the button stands 200 above the
    // screen's middle at {640, 360} and is now taller than wide.
    group.Owner().SetLocalEulerAngles({0, 0, 90});
    EXPECT_LT(Distance(Middle(button), {640, 560}), 0.01f);
    // The point lies 80 above the button's middle, which is inside it only if the hit test turns
    // with the group. A slip of 5 while pressed still counts as a click.
    Drag({640, 640}, {645, 640});
    EXPECT_EQ(clicks, 1);

    // From here each attempt fails for one reason at a time: released elsewhere, a group switched
    // off, a cover in front, and a captured pointer. Each obstacle is undone before the next, so
    // the count stays at 1.
    Drag(Middle(button), {0, 0});
    group.interactable = false;
    Click(button);
    group.interactable = true;
    const Image& cover = Card(screen, "Cover", Fill());
    Click(button);
    Hidden(cover);
    SetPointerCapture(true);
    Click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AKeyWorksItsControlOnlyWhileThatIsShownAndUsable)
{
    Widget& group = Add(screen, "Group");
    PushButton(group, "Go", Sized(100, 40), {.text = "Go", .key = Key::G}, count);
    const HoldButton& pedal = Pedal(group, "Pedal", Sized(40, 40), {.key = Key::Space});
    Stick(group, "Stick", Sized(100, 100));

    Down(Key::G);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(KeyPressed(Key::G)) << "the button has used the press";
    Up(Key::G);
    // W and Right together push the stick diagonally, and the length is held to 1: each axis gets
    // 1 / √2, or 0.7071.
    for (const Key key : {Key::Space, Key::W, Key::Right})
        Down(key);
    EXPECT_TRUE(pedal.IsHeld());
    EXPECT_NEAR(JoystickAxis("Horizontal"), 0.7071f, 0.001f);
    EXPECT_NEAR(JoystickAxis("Vertical"), 0.7071f, 0.001f);

    // A fully transparent group counts as not shown. The pedal and the stick let go although their
    // keys are still down.
    group.alpha = 0.0f;
    Tap(Key::G);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(pedal.IsHeld());
    EXPECT_EQ(JoystickAxis("Vertical"), 0.0f);
}

TEST_F(Ui, ADialogFreesThePointerAndShutsOutWhatIsBeneath)
{
    const Button& beneath =
        PushButton(screen, "Go", At(side::kTopLeft, {}, {100, 40}), {.text = "Go", .key = Key::G}, count);
    // Capture is asked for before the dialog opens. The dialog suspends it, and it returns on
    // closing without being asked for again.
    SetPointerCapture(true);
    const DialogParts dialog = Dialog(screen, "Question", {400, 300}, "Well?");
    const Button& close = PushButton(dialog.card, "Close", Sized(100, 40), {"Close"}, [&] { Hidden(dialog.root); });
    RunFrames();
    EXPECT_FALSE(IsPointerCaptured());
    // Neither the key nor the pointer may reach the button while the dialog is open, even though
    // the button is shown and enabled.
    Tap(Key::G);
    Click(beneath);
    EXPECT_EQ(clicks, 0);

    Click(close);
    RunFrames();
    EXPECT_TRUE(IsPointerCaptured());
    EXPECT_FALSE(CapturedMouseHeld(Key::MouseLeft));
    Tap(Key::G);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AFocusedFieldTakesAllKeysUntilItIsLeft)
{
    PushButton(screen, "Go", At(side::kTop, {}, {100, 40}), {.text = "Go", .key = Key::G}, count);
    TextField& field = Field(screen, "Name", Sized(300, 40), "Name");
    field.maxLength = 16;
    std::string submitted;
    field.onSubmit = [&](const std::string& text) { submitted = text; };

    Click(field);
    Down(Key::G);
    // The field has taken the key, so game code that asks for it sees nothing.
    EXPECT_FALSE(KeyHeld(Key::G));
    Up(Key::G);
    Send({.type = Type::Text, .text = "a你好"});
    // Left puts the caret before the last character, so Backspace removes the middle one and
    // leaves "a好".
    Tap(Key::Left);
    Tap(Key::Backspace);
    Tap(Key::End);
    // Pasting drops the line break and stops at maxLength: 2 characters are there, the tag takes
    // 11, and "ove" fills the last 3 of 16.
    SetClipboardText("\n<color=red>overflowing");
    Down(Key::LeftCtrl);
    Tap(Key::V);
    Tap(Key::Return);
    EXPECT_EQ(submitted, "a好<color=red>ove");
    // The label shows the tag as plain text, so what a player types is not read as markup.
    EXPECT_EQ(field.label->PlainText(), submitted);

    Click(field);
    Down(Key::Escape);
    EXPECT_FALSE(KeyPressed(Key::Escape)) << "or leaving a field would pause the game";
    EXPECT_FALSE(TextField::Focused());
    EXPECT_EQ(clicks, 0);
    Up(Key::Escape);

    // A hidden field would take every key and hear none: hiding one leaves it, and a hidden one is not focused.
    Click(field);
    field.Owner().SetActive(false);
    EXPECT_FALSE(TextField::Focused());
    field.Focus();
    EXPECT_FALSE(TextField::Focused());
    Tap(Key::G);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ASliderFollowsThePointerAndItsKeys)
{
    Slider& slider = SliderBar(screen, "Size", Sized(200, 28), {.max = 4, .isWhole = true, .lowerKey = Key::Q});
    // The bar runs from x 540 to 740, so 695 gives 3.1, which is rounded to 3, and the handle
    // settles at 690. The pointer ends far above the bar, but the drag still counts.
    Drag({560, 360}, {695, 100});
    EXPECT_EQ(slider.Value(), 3.0f);
    EXPECT_NEAR(Middle(*slider.handle).x, 690.0f, 0.01f);
    Down(Key::Q);
    // Holding the key for a whole second takes this slider down by a single step.
    RunFor(1.0f);
    EXPECT_EQ(slider.Value(), 2.0f);
}

TEST_F(Ui, AListScrollsWithinItsRowsAndADragIsNoClick)
{
    ScrollList& list = List(screen, "List", Sized(200, 100));
    std::vector<Ref<Widget>> rows;
    rows.reserve(10);
    for (int i = 0; i < 10; ++i)
        rows.push_back(PushButton(*list.content, "Row", Sized(150, 40), {"Row"}, count).Get<Widget>());
    RunFrames();
    EXPECT_FALSE(IsOnScreen(*rows[3]));
    // The row lies outside the list's 100 units of height, so a click at its position must not
    // reach it.
    Click(*rows[3]);
    // The drag moves the rows along with the pointer, so it ends over the button where it began.
    // The scrolling is what keeps it from being a click.
    Drag(Middle(*rows[1]), Middle(*rows[1]) + Vec2{0, 60});
    EXPECT_TRUE(IsOnScreen(*rows[3]));
    EXPECT_EQ(clicks, 0);

    // Far more than is needed to reach the end, so the list must stop with the last row resting on
    // its lower edge.
    Send({.type = Type::Wheel, .delta = {0, -100}});
    EXPECT_NEAR(list.content->ScreenRect().min.y, list.Get<Widget>()->ScreenRect().min.y, 0.01f);
    Click(*rows[9]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, TwoFingersWorkTwoControlsUntilFocusIsLost)
{
    const Joystick& stick = Stick(screen, "Stick", At(side::kLeft, {}, {100, 100}));
    const HoldButton& pedal = Pedal(screen, "Pedal", At(side::kRight, {}, {60, 60}), {});
    Send({.type = Type::TouchDown, .position = Middle(stick), .finger = 1});
    Send({.type = Type::TouchDown, .position = Middle(pedal), .finger = 2});
    // The finger goes far beyond the stick's own size of 100, and the axis still stops at 1.
    Send({.type = Type::TouchMove, .position = Middle(stick) + Vec2{300, 0}, .finger = 1});
    EXPECT_FLOAT_EQ(JoystickAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(pedal.IsHeld());
    // No TouchUp is sent: the loss of focus alone has to release both controls.
    Send({.type = Type::FocusLost});
    EXPECT_EQ(JoystickAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(pedal.IsHeld());
}

TEST_F(Ui, TextBreaksBetweenWordsAndIdeographsAndOnlyOurTagsAreMarkup)
{
    const auto lengths = [](const std::string& text, float width) {
        std::vector<std::size_t> counts;
        // Spaces are not among the marks, so "aa aa" counts 4.
        for (const TextLayout::Row& row : LayOutText(text, {.width = width, .wraps = true}).rows)
            counts.push_back(row.marks.size());
        return counts;
    };
    using Counts = std::vector<std::size_t>;
    EXPECT_EQ(lengths("aa aa aaa\na", WidthOf(U"aa aa aa")), (Counts{4, 3, 1}));
    // A word wider than the row is split within itself. The extra 0.1 keeps rounding from pushing
    // the second letter out.
    EXPECT_EQ(lengths("aaaaa", WidthOf(U"aa") + 0.1f), (Counts{2, 2, 1}));
    EXPECT_EQ(lengths("保安正在搜", 2.5f), (Counts{2, 2, 1}));
    // Only the colour tags disappear, quoted or not. The "<3" and "<b>" stay as text, and the
    // broken last byte becomes the replacement character.
    EXPECT_EQ(Text(screen, "Text", Fill(), "<color='red'>a</color><color=#4CAFFF>b</color> <3 <b>\xE4", 20).PlainText(),
              "ab <3 <b>\uFFFD");
}

TEST_F(Ui, MasksFillsOrderAndSignsAreDrawnAsLaidOut)
{
    constexpr Color kPureRed{1, 0, 0};
    constexpr Color kPureGreen{0, 1, 0};
    // Black behind both shapes, so a point that a mask or a sweep leaves out reads as black and
    // not as the cleared screen.
    Shape(screen, "Backing", At(side::kBottomLeft, {}, {400, 200}), kBlack);
    Widget& porthole = Add(screen, "Porthole", At(side::kBottomLeft, {}, {200, 200}));
    porthole.mask = Widget::Mask::Round;
    Photo(porthole, "Behind", Fill(-50), MakeSwatch(kPureRed));
    Image& clock = Shape(screen, "Clock", At(side::kBottomLeft, {200, 0}, {200, 200}), kPureGreen);
    clock.sweep = Image::Sweep::Round;
    // Three quarters of the clock are filled; the upper left one, which holds {250, 150}, stays
    // black.
    clock.fill = 0.75f;
    NewObject("Camera").Add<Camera>();
    const Image& sign =
        Shape(AddSign(NewObject("Post"), "Sign", {2, 1, 10}, {100, 50}, 2.0f), "Face", Fill(), kPureRed);
    // A one-sided sign turned away from the camera is not drawn at all.
    Canvas& away = AddSign(NewObject("Far post"), "Turned sign", {-3, 1, 10}, {100, 50}, 2.0f);
    away.Owner().SetLocalRotation(Euler(0, 180, 0));
    away.isOneSided = true;
    Shape(away, "Face", Fill(), kPureRed);
    AddWidgetSampler(screen, side::kRight, {-30, 0});
    RunFrames();

    const Bitmap picture = CaptureScreen();
    // Taken from the camera because the turned sign should leave nothing on the screen to aim at.
    const Vec2 turned = Camera::Main()->WorldToScreen(away.Position());
    EXPECT_NE(picture.At(static_cast<int>(turned.x), static_cast<int>(turned.y)), Pixel(kPureRed));
    // The porthole has a radius of 100 about {100, 100}. The point {100, 195} is 95 away and still
    // red, while {15, 15} is about 120 away and cut off.
    const std::pair<glm::ivec2, Color> expected[] = {
        {{100, 100}, kPureRed},  {{100, 195}, kPureRed}, {{15, 15}, kBlack},       {{350, 150}, kPureGreen},
        {{250, 50}, kPureGreen}, {{250, 150}, kBlack},   {Middle(sign), kPureRed},
    };
    for (const auto& [point, color] : expected)
        EXPECT_EQ(picture.At(point.x, point.y), Pixel(color)) << point.x << ", " << point.y;
    if (IsKeeping())
        std::ofstream(Folder() / "widgets.png") << EncodePng(picture);
}

} // namespace
} // namespace vex
