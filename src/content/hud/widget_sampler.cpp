/*
 * Lays out working samples of the kit's widgets on one card, to be tried by hand. The echo label
 * and the level bar serve as feedback: the inputs write to the label, and the slider moves the
 * bar.
 */
#include "content/hud/kit.h"

namespace vex::ui {
namespace {

void AddInputs(Parent column, Label& echo, Image& bar)
{
    // Literal shows typed text as it stands; otherwise something like <color=red> in the field
    // would be read as markup, as it is in the prose sample.
    const auto say = [echo = Ref<Label>(echo)](const std::string& text) { echo->text = Literal(text); };
    Stack& buttons = Row(column, "Buttons", Sized(0, 52), 16);
    PushButton(buttons, "Honk", Sized(150, 48), {"Honk", "bullhorn", kGreen, Key::H}, [say] { say("Honk!"); });
    Pedal(buttons, "Hold", Sized(52, 52), {.icon = "fire", .color = kRed, .key = Key::G},
          [say](bool isHeld) { say(isHeld ? "Hot hot hot" : "Phew"); });
    // Switched off after it is made, to show how a disabled button looks.
    PushButton(buttons, "Locked", Sized(52, 52), {.icon = "lock", .color = kPurple}).Get<Widget>()->interactable =
        false;
    Switch(column, "Sprinkles", Sized(290, 36), "Sprinkles", [say](bool isOn) { say(isOn ? "Yum" : "Plain"); });
    // Starts from the bar's present fill, so the two agree from the outset.
    SliderBar(column, "Amount", Sized(200, 28), {.value = bar.fill, .lowerKey = Key::Minus, .raiseKey = Key::Equals},
              [bar = Ref<Image>(bar)](float value) { bar->fill = value; });
    Field(column, "Say", Sized(290, 44), "Say something", Key::Return).onSubmit = say;
}

} // namespace

Image& AddWidgetSampler(Parent parent, Vec2 where, Vec2 offset)
{
    Image& card = Card(parent, "Widget sampler", At(where, offset, {340, 584}));
    Stack& column = Column(card, "Samples", At(side::kTop, {0, -16}, {300, 0}), 12);
    Label& echo = Text(column, "Echo", Sized(300, 40), "Widgets", 34, kYellow);
    Paragraph(column, "Prose", Sized(300, 48),
              "Words wrap, turn <color=red>red</color>, and mix with ★, <icon=car> and 你好世界.", 19);
    Image& bar = Bar(column, "Level", Sized(290, 18), kOrange);
    // Has to be set before AddInputs, which reads it as the slider's starting value.
    bar.fill = 0.6f;
    AddInputs(column, echo, bar);

    Stack& last = Row(column, "Last row", Sized(0, 140));
    Stick(last, "Stick", Sized(140, 140), {kArrows}).horizontalAxis = "Sample x";
    // The statement above used up the returned stick, so it is looked up again; it is the only one
    // in this row.
    last.GetInChildren<Joystick>()->verticalAxis = "Sample y";
    ScrollList& list = List(last, "Snacks", Sized(150, 140));
    // The callbacks keep the bare pointers, which is fine for string literals because they last as
    // long as the program.
    for (const char* snack : {"Pizza", "Carrot", "Cookie", "Cake", "Popcorn", "Fish"})
        PushButton(*list.content, snack, Sized(128, 34), {snack},
                   [echo = Ref<Label>(echo), snack] { echo->text = snack; });
    Prompt(column, "Prompt", Sized(0, 40), {Key::LeftShift, Key::MouseLeft}, "A prompt");
    return card;
}

} // namespace vex::ui
