/*
 * Builds what appears over the play for a while: glares, the central message, remarks, notices,
 * the phone's frame and the dialogue. The pieces start at zero alpha or hidden, and wait there for
 * something else to bring them up. AddMessages adds the dialogue last, because it covers the
 * screen and has to lie over the rest.
 */
#include "content/hud/city/parts.h"
#include "engine/render/texture.h"

namespace vex::ui {
namespace {

/// White, and clear in the middle.
TexturePtr Vignette()
{
    constexpr int kSize = 64;
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // Pixel centres map to -1..1, so the distance is about 0 in the middle. Halfway along an
        // edge it is about 0.98, or 0.48 of the way from 0.55 to 1.45; in a corner it is 1.39, or
        // 0.94 of the way, which is nearly opaque.
        for (int x = 0; x < kSize; ++x)
            bitmap.At(x, y) = kWhite.WithAlpha(
                SmoothStep(InverseLerp(0.55f, 1.45f, Length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f))));
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

void AddCentreMessage(UIManager& hud, Parent parent)
{
    Stack& row = Faded(Row(parent, "Message", Centered({0, 150}, {0, 64}), 18));
    hud.thumbs[0] = Icon(row, "Thumb", Sized(60, 60), "thumb-up", kYellow);
    hud.taskCompleteTxt = Text(row, "Message text", Sized(0, 64), "", 42);
    // The label is made with no width, so it has to grow with its words; the thumbs then stay
    // close on either side.
    hud.taskCompleteTxt->fit = Label::Fit::GrowWidth;
    hud.thumbs[1] = Icon(row, "Thumb", Sized(60, 60), "thumb-up", kYellow);
}

void AddDialogue(UIManager& hud, Parent parent)
{
    // It covers the screen, so that a click or tap anywhere moves on.
    Widget& dialogue = Faded(Add(parent, "Dialogue"));
    Image& card = Card(dialogue, "Dialogue card", At(side::kBottom, {0, -24}, {760, 140}));
    // Lets a click on the card fall through to the dialogue behind it, which carries the handler.
    card.blocksPointer = false;
    hud.dlgText = Paragraph(card, "Dialogue text", Fill(30, 26, 30, 16), "", 28);
    const auto next = Call(hud, &UIManager::NextDialouge);
    Clickable(dialogue, next, Key::MouseLeft);
    PushButton(card, "Next line", Around(side::kBottomRight, {-110, 6}, {170, 44}),
               {.text = "Next", .color = kGreen, .key = Key::Space}, next);
}

} // namespace

void AddGlares(Parent parent)
{
    Faded(Photo(parent, "Hurt", Fill(), Vignette())).color = kRed;
    // The colour's own 0.45 caps the flash: even with the widget faded in fully, the view stays
    // visible through it.
    Faded(Shape(parent, "Flash", Fill(), kWhite.WithAlpha(0.45f)));
}

void AddMessages(UIManager& hud, Parent parent)
{
    AddCentreMessage(hud, parent);

    Label& remark = Faded(Text(parent, "Remark", Centered({0, 72}, {700, 44}), "", 34));
    remark.outlineColor = kWhite; // Its colours are random, and mostly dark.
    remark.Owner().SetLocalEulerAngles({0, 0, 3});
    hud.actionText = remark;
    hud.actionMsgs = {"Bonk!",  "Nap time!",   "Sleep tight!",          "Oopsie!",
                      "Kapow!", "Lights out!", "That'll leave a mark!", "Down you go!"};

    Faded(Prompt(parent, "Notification", At(side::kRight, {-kMargin, 90}, {0, 42}), {Key::Tab},
                 "<color=yellow><icon=email></color> New message"));
    hud.skipAdPopup = Hidden(
        Prompt(parent, "Skip advert", At(side::kTop, {0, -100}, {0, 40}), {}, "This one is on the house: no advert!"));

    // The phone's own screens go in here. It slides up from below the screen.
    Faded(Add(parent, "Phone", At(side::kBottomRight, {-236, -600}, {300, 580}))).claim = Claim::Pointer;
    AddDialogue(hud, parent);
}

} // namespace vex::ui
