/*
 * Builds the always-present part of the HUD: health and power bars, arrest bar, character picker,
 * money, wanted stars and mission texts. The functions here create widgets with starting values
 * and store them in UIManager fields, through which they can be changed later. AddStatus calls the
 * builders and gives the vitals an object of their own, so they can be switched off without the
 * rest.
 */
#include "content/animations/people_clips.h"
#include "content/hud/city/parts.h"
#include "content/models/people/humanoid.h"
#include "engine/render/picture.h"
#include "game/core/effects/fx_manager.h"

namespace vex::ui {
namespace {

constexpr float kPortraitSize = 76.0f;
// Clears the portraits: a face is centred 50 from the picker, which is 8 from the edge, so its
// right side is at 8 + 50 + 38 = 96, leaving a gap of 12.
constexpr float kBarsLeft = 108.0f;
constexpr float kRightWidth = 180.0f;

TexturePtr Portrait(Outfit (*outfit)(), Color background)
{
    const PictureSetup setup{.width = 160,
                             .height = 160,
                             .position = {0.45f, 1.8f, 2.0f},
                             .rotation = Euler(2, 192.5f, 0),
                             .lens = {.fieldOfView = 26},
                             .background = background};
    // Captures just the function pointer, so the outfit is put together when the picture is made.
    return MakePicture(setup, [outfit] { return std::vector{BakeFigure(outfit(), stances::Standing())}; });
}

// The id serves both as the slot in charButtons and as the argument to SwitchZorp, so the two
// can't drift apart. Every face gets the same position.
Button& AddCharacterButton(UIManager& hud, Parent picker, int id, const std::string& name, TexturePtr portrait, Key key)
{
    Image& face = Photo(picker, name, Centered({50, 0}, Vec2{kPortraitSize}), std::move(portrait));
    face.cornerRadius = Image::kFullyRound;
    Disc(face, "Frame", Fill(-2), kClear).outline = 4.0f;
    // A face without a key gets no key cap, as with the empty slot.
    if (key != Key::None)
        Cap(face, key, At(side::kBottomLeft, {-4, -2}, {0, 22}));
    hud.charButtons[id] = face.Owner();
    return Clickable(face, Call(hud, &UIManager::SwitchZorp, id), key);
}

void AddCharacterPicker(UIManager& hud, Parent parent)
{
    constexpr Color kLocked{0.2f, 0.2f, 0.28f};
    Widget& picker = Add(parent, "Characters", At(side::kTopLeft, {8, -kMargin - kPortraitSize / 2}, {}));
    AddCharacterButton(hud, picker, 0, "Jack button", Portrait(outfits::Jack, kYellow), Key::Digit1);
    hud.VaroraBtn =
        AddCharacterButton(hud, picker, 1, "Varora button", Portrait(outfits::Varora, kPurple), Key::Digit2);
    // The second character starts locked: the button takes no clicks, and the dark colour is laid
    // over the portrait that is already in place.
    hud.VaroraBtn->SetEnabled(false);
    hud.VaroraBtn->Get<Image>()->color = kLocked;
    // A placeholder made from a plain swatch. It takes slot 2 but is disabled at once.
    Button& nobody = AddCharacterButton(hud, picker, 2, "Empty slot", MakeSwatch(kLocked), Key::None);
    nobody.SetEnabled(false);
    Icon(nobody, "Lock", Sized(34, 34), "lock", kMuted);
}

Image& AddPowerButton(Parent parent, const std::string& name, std::string icon, void (FxManager::*press)())
{
    Image& image = Icon(parent, name, At(side::kTopLeft, {kBarsLeft, -74}, {22, 22}), std::move(icon));
    // Reads FxManager::Instance at the time of the click, not now, so the manager needn't exist
    // while the HUD is being built.
    Clickable(image, [press] { (*FxManager::Instance.*press)(); });
    return image;
}

void AddVitals(UIManager& hud, Parent parent)
{
    hud.policeStatusTxt =
        Text(parent, "Status line", At(side::kTopLeft, {kBarsLeft, -kMargin}, {260, 28}), "", 24, kWhite, side::kLeft);
    Icon(parent, "Heart", At(side::kTopLeft, {kBarsLeft, -50}, {22, 22}), "heart", kRed);
    // The 27 is the icon's width of 22 plus a gap of 5.
    hud.healthBarImg = Bar(parent, "Health", At(side::kTopLeft, {kBarsLeft + 27, -52}, {180, 18}), kRed);
    hud.slowMoSlider = Bar(parent, "Power", At(side::kTopLeft, {kBarsLeft + 27, -78}, {150, 14}), kBlue);
    Cap(parent, Key::X, At(side::kTopLeft, {kBarsLeft + 184, -74}, {0, 22}));
    hud.SlowMoBTN = AddPowerButton(parent, "Slow motion", "timer-sand", &FxManager::SloMoButton);
    hud.freezeBtn = AddPowerButton(parent, "Freeze", "snowman", &FxManager::FreezePowButton);
    // Both buttons must exist before this line. They lie on the same spot, so the freeze button is
    // hidden; slow motion is index 0 and freeze index 1.
    hud.powBtns = {hud.SlowMoBTN->Owner(), Hidden(*hud.freezeBtn)};
    hud.slowMoTxt = Hidden(Text(parent, "Power on", At(side::kTopLeft, {kBarsLeft + 214, -74}, {110, 22}), "Power on!",
                                19, kYellow, side::kLeft));

    Image& arrest = Glass(parent, "Arrest bar", At(side::kTopLeft, {kMargin, -112}, {294, 26}));
    // This and the time shape fill the same panel, inset by 4, so both measures are read off a
    // single bar.
    hud.bustedFill = Shape(arrest, "Arrest progress", Fill(4), kRed, 9);
    hud.bustedTimer = Shape(arrest, "Arrest time", Fill(4), kBlue, 9);
    hud.bustedTimer->Owner().SetLocalScale({-1, 1, 1}); // It drains from the other end.
    Hidden(arrest);
}

void AddMoneyAndStars(UIManager& hud, Parent parent)
{
    constexpr Color kBanknote = Color::Hex(0x8BEB6B);
    // Takes a distance down from the top and negates it, since offsets grow upwards. Money spans
    // 14 to 60, the stars 62 to 94, the escape bar 98 to 107, and the money change starts at 112.
    const auto row = [](float top, float height) {
        return At(side::kTopRight, {-kMargin, -top}, {kRightWidth, height});
    };
    hud.moneyText = Text(parent, "Money", row(14, 46), "", 42, kBanknote, side::kRight);
    hud.moneyAddedText = Text(parent, "Money change", row(112, 30), "", 28, kYellow, side::kRight);

    // Index 0 is the dim star and index 1 the lit one; the loop below starts every star on index
    // 0.
    hud.starSprites = {Sprite{.icon = "star", .tint = kWhite.WithAlpha(0.3f)}, Sprite{.icon = "star", .tint = kYellow}};
    Stack& stars = Row(parent, "Wanted stars", row(62, 32), 0);
    for (Ref<Image>& star : hud.stars) {
        star = Icon(stars, "Star", Sized(32, 32), "star");
        star->sprite = hud.starSprites[0];
    }
    hud.starFill = Disc(parent, "Escape bar", At(side::kTopRight, {-kMargin - 3, -98}, {154, 9}), kOrange);
    hud.starFill->outline = 2.0f;
    hud.starFill->fill = 0.0f;
}

void AddMission(UIManager& hud, Parent parent)
{
    Image& panel = Faded(Glass(parent, "Mission", At(side::kTop, {0, 4}, {470, 66})));
    Icon(panel, "Flag", At(side::kLeft, {12, 0}, {32, 32}), "flag-variant", kYellow);
    // The margins make room for the neighbours: the flag ends at 12 + 32 = 44, and the counter
    // takes 12 + 76 = 88 from the right.
    hud.missionText = Paragraph(panel, "Mission text", Fill(54, 6, 92, 6), "", 21, kWhite, side::kLeft);
    hud.timerTxt = Text(panel, "Mission counter", At(side::kRight, {-12, 0}, {76, 36}), "", 27, kYellow, side::kRight);
    hud.zombieTimerTxt = Text(parent, "Zombie timer", At(side::kTop, {0, -90}, {300, 44}), "100", 38, kGreen);
    // Sits outside the mission panel, so it has to be hidden separately.
    Hidden(*hud.zombieTimerTxt);
    // Empty but for a taxi ride's countdown.
    hud.riderTimerTxt = Text(parent, "Fare clock", At(side::kTop, {0, -140}, {200, 52}), "", 44, kYellow);
}

} // namespace

void AddStatus(UIManager& hud, Parent parent)
{
    // Money, stars, mission and the picker go directly under the parent, so hiding the vitals
    // leaves them on screen.
    hud.vitals = Add(parent, "Vitals").Owner();
    AddVitals(hud, *hud.vitals);
    AddCharacterPicker(hud, parent);
    AddMoneyAndStars(hud, parent);
    AddMission(hud, parent);
    hud.fps = Text(parent, "Frame rate", At(side::kTopLeft, {4, -2}, {40, 16}), "", 15, kYellow, side::kLeft);
}

} // namespace vex::ui
