/*
 * Builds the menu's five dialogs and ties their controls to MenuUI. Every dialog's root ends up
 * hidden. The consent and settings builders return their parts so that the caller can animate
 * them, while the other three leave their hidden root in MenuUI. Switches, sliders and labels that
 * must be reached later are stored in MenuUI's fields as they are made, so those fields are filled
 * only once the builders have run.
 */
#include "content/scenes/menu/menu_dialogs.h"

#include "content/animations/people_clips.h"
#include "content/models/people/humanoid.h"
#include "engine/render/picture.h"
#include "game/core/game_manager.h"
#include "game/core/menu/menu_ui.h"
#include "services/config/configuration.h"
#include "services/device/device.h"

namespace vex {
namespace {

using namespace ui;

void AddPrivacyButton(Parent card, MenuUI& menu, const Box& box)
{
    // The button is made in either case and then switched off if there is no privacy link, so the
    // dialogs that use it need no check of their own.
    ShowIfLinked(PushButton(card, "Privacy", box, {"Privacy", "shield", kMuted}, Call(menu, &MenuUI::OpenPrivacy)),
                 Config().links.privacy);
}

void AddQualityRow(Parent card, MenuUI& menu, float y)
{
    struct Level {
        const char* name;
        float width;
        Color color;
    };
    constexpr Level kLevels[] = {
        {"Low", 140, kGreen}, {"Medium", 140, kBlue}, {"High", 140, kPurple}, {"Ultra", 190, kRed}};

    Widget& row = Add(card, "Quality", Centered({0, y}, {}));
    Text(row, "Quality text", Centered({-325, 22}, {126, 40}), "Quality", 26, kInk, side::kLeft);
    for (int index = 0; index < std::ssize(kLevels); ++index) {
        const auto& [name, width, color] = kLevels[index];
        // Levels are passed counting from 1, so Low sends 1 and Ultra sends 4. The places come
        // from MenuUI::kQualityButtonX, which needs an entry for each level in the table above.
        PushButton(row, name, Centered({MenuUI::kQualityButtonX[index], 26}, {width, 50}),
                   {.text = name, .color = color}, Call(menu, &MenuUI::SetQuality, index + 1));
    }
    menu.qualitySelecter = Shape(row, "Quality selector", Sized(110, 10), kInk, Image::kFullyRound).Owner();
}

/// With a word under each of evenly spaced marks.
Slider& AddSliderRow(Parent card, const std::string& name, float y, const Scale& scale,
                     const std::vector<std::string>& marks)
{
    constexpr float kLength = 560.0f;
    Text(card, name + " text", Centered({-303, y}, {170, 40}), name, 26, kInk, side::kLeft);
    Slider& slider = SliderBar(card, name, Centered({90, y}, {kLength, 26}), scale);
    for (size_t index = 0; index < marks.size(); ++index) {
        // The shares run from 0 to 1 across the bar. Four marks get 0, 1/3, 2/3 and 1, which puts
        // them at x -190, about -3, about 183 and 370. There must be at least two marks, since one
        // alone would divide zero by zero.
        const float share = static_cast<float>(index) / static_cast<float>(marks.size() - 1);
        Text(card, "Mark", Centered({90 + (share - 0.5f) * kLength, y - 31}, {130, 22}), marks[index], 18, kInk);
    }
    return slider;
}

void AddSwitches(Parent card, MenuUI& menu, float top)
{
    // Pointers to members let one loop store each new switch in its own MenuUI field and bind the
    // method that applies it. The field and the method in a row must belong to the same setting.
    struct Option {
        const char* name;
        Ref<Toggle> MenuUI::*toggle;
        void (MenuUI::*apply)();
    };
    constexpr Option kOptions[] = {
        {"Shadows", &MenuUI::shadowTGL, &MenuUI::SetShadows},
        {"Sound", &MenuUI::soundToggle, &MenuUI::SetSounds},
        {"Frame counter", &MenuUI::fpsToggle, &MenuUI::SetFPS},
        {"Slow-motion kills", &MenuUI::SMKToggle, &MenuUI::SetSlowMoKills},
        {"Gyroscope", &MenuUI::gyroToggle, &MenuUI::SetGyro},
        {"Blood", &MenuUI::bloodToggle, &MenuUI::SetBlood},
    };
    constexpr float kRowHeight = 52.0f;
    for (int index = 0; index < std::ssize(kOptions); ++index) {
        const auto& [name, toggle, apply] = kOptions[index];
        const int row = index / 2;
        // The switches fill two columns from left to right. Index 3 is in row 1 on the right, so
        // with a top of -46 it stands at x 213, y -98.
        const Vec2 place{index % 2 == 0 ? -213 : 213, top - kRowHeight * static_cast<float>(row)};
        menu.*toggle = Switch(card, name, Centered(place, {350, 44}), name, Call(menu, apply));
    }
}

TexturePtr Portrait(Outfit outfit, const Stance& stance)
{
    // 360 by 480 has the same 3:4 shape as the 225 by 300 portrait on the card, so the figure is
    // not stretched. Change both sizes together.
    const PictureSetup setup{
        .width = 360, .height = 480, .rotation = Euler(3, 168, 0), .lens = {.fieldOfView = 25}, .fill = 0.94f};
    // The lambda keeps its own copies of the outfit and the stance, so it does not matter when
    // MakePicture calls it.
    return MakePicture(setup, [=] { return std::vector{BakeFigure(outfit, stance)}; });
}

// Starts from the shopkeeper and replaces three features, so other changes to the shopkeeper's
// outfit show up here too.
Outfit Gerald()
{
    Outfit outfit = outfits::Shopkeeper();
    outfit.hat = Hat::Cone;
    outfit.eyes = Eyes::Sleepy;
    outfit.mouth = Mouth::Flat;
    return outfit;
}

// Refers to widgets that live in the scene, so that a caller can rework a finished card: one has
// its portrait and note moved, another has its name label kept.
struct CharacterCard {
    Button& button;
    Image& portrait;
    Label& name;
    Label& note;
};

CharacterCard AddCharacterCard(Parent card, MenuUI& menu, int id, const std::string& name, Color color,
                               TexturePtr portrait, std::string note)
{
    constexpr float kSpacing = 290.0f;
    // The id also decides the place: 0 goes to x -290, 1 to the middle and 2 to 290. The same id
    // is what the button passes to MenuUI::Play.
    const Box box = Centered({kSpacing * static_cast<float>(id - 1), 10}, {264, 420});
    Image& face = Card(card, "Choose " + name, box, color);
    auto& button = face.Owner().Add<Button>();
    button.onClick = Call(menu, &MenuUI::Play, id);
    // Braced values are evaluated from left to right, so the portrait, the name and the note are
    // added to the card in that order.
    return {button, Photo(face, "Portrait", At(side::kTop, {0, -14}, {225, 300}), std::move(portrait)),
            Text(face, name + " label", At(side::kBottom, {0, 54}, {240, 50}), name, 44),
            Paragraph(face, "Note", At(side::kBottom, {0, 12}, {240, 42}), std::move(note), 19, kWhite)};
}

/// Her card shows a silhouette behind a padlock until the story has unlocked her.
void AddVaroraCard(Parent card, MenuUI& menu)
{
    const CharacterCard varora =
        AddCharacterCard(card, menu, GameManager::kVarora, "Varora", kPurple,
                         Portrait(outfits::Varora(), stances::ArmsFolded()), "Freezes time. And small talk.");
    // The card starts locked, with its button disabled, the unlocked group hidden and the locked
    // group showing. MenuUI holds all three, and unlocking has to change them together.
    varora.button.SetEnabled(false);
    menu.mikeButton = varora.button;

    Widget& unlocked = Add(varora.button, "Unlocked");
    // Portrait and note go under one group so that a single switch hides both. The name label
    // stays on the card itself and shows in either state.
    varora.portrait.Owner().SetParent(unlocked.Owner(), Keep::LocalPose);
    varora.note.Owner().SetParent(unlocked.Owner(), Keep::LocalPose);
    menu.unLockedImg = Hidden(unlocked);

    Widget& locked = Add(varora.button, "Locked");
    // Reuses the portrait's texture under a dark tint, in the same place and size, so no second
    // picture has to be made.
    Photo(locked, "Silhouette", At(side::kTop, {0, -14}, varora.portrait.size), varora.portrait.sprite.texture).color =
        kBlack.WithAlpha(0.6f);
    Icon(locked, "Padlock", Centered({0, 30}, {84, 84}), "lock", kYellow);
    Paragraph(locked, "Hint", At(side::kBottom, {0, 12}, varora.note.size), "Play the story to meet her.", 19, kWhite);
    menu.lockedImg = locked.Owner();
}

} // namespace

void ShowIfLinked(Button& button, std::string_view address)
{
    button.Owner().SetActive(IsWebLink(address));
}

DialogParts AddConsentDialog(MenuUI& menu)
{
    const DialogParts dialog = Dialog(menu, "Consent dialog", {720, 380}, "One quick question");
    Paragraph(dialog.card, "Question", Centered({0, 84}, {620, 70}), "May we show you personalised adverts?", 34);
    Paragraph(dialog.card, "Explanation", Centered({0, -2}, {620, 100}),
              "Watching one earns you cash, cars and second chances, whatever you answer. They are all made up, and "
              "no advertiser ever hears about you.",
              23);
    // Neither answer has a shortcut key, so Escape does not choose for the player as it closes
    // other dialogs here.
    PushButton(dialog.card, "Refuse", At(side::kBottom, {-150, 36}, {270, 66}), {"No, thanks", "close", kBlue},
               Call(menu, &MenuUI::Click_GiveConsent, false));
    PushButton(dialog.card, "Accept", At(side::kBottom, {150, 36}, {270, 66}), {"Go on, then", "check", kGreen},
               Call(menu, &MenuUI::Click_GiveConsent, true));
    // The negative offset hangs the button below the card: 66 down and 48 high, it leaves a gap of
    // 18 under the edge.
    AddPrivacyButton(dialog.card, menu, At(side::kBottom, {0, -66}, {190, 48}));
    Hidden(dialog.root);
    return dialog;
}

DialogParts AddSettingsDialog(MenuUI& menu)
{
    const DialogParts dialog = Dialog(menu, "Settings dialog", {880, 600}, "Settings");
    Image& card = dialog.card;
    AddQualityRow(card, menu, 186);
    // Four marks go with whole steps up to 3. Adding a fifth would need a max of 4, or the words
    // would no longer stand under their steps.
    menu.ResSlider =
        AddSliderRow(card, "Resolution", 122, {.max = 3, .isWhole = true}, {"Potato", "Half", "Good", "Full"});
    menu.senSlider =
        AddSliderRow(card, "Sensitivity", 44, {.min = 100, .max = 1500, .value = 100}, {"Sloth", "Squirrel"});
    AddSwitches(card, menu, -46);
    PushButton(card, "Fit window", At(side::kBottomLeft, {52, 32}, {240, 54}),
               {"16:9 window", "fullscreen-exit", kMuted}, Call(menu, &MenuUI::DoMagic));
    AddPrivacyButton(card, menu, At(side::kBottom, {-30, 32}, {190, 54}));
    PushButton(card, "Close settings", At(side::kBottomRight, {-52, 28}, {240, 62}),
               {"Done", "check", kGreen, Key::Escape}, Call(menu, &MenuUI::ShowSettings, false));
    Hidden(dialog.root);
    return dialog;
}

void AddCharacterScreen(MenuUI& menu)
{
    const DialogParts dialog = Dialog(menu, "Character screen", {940, 590}, "Who is causing trouble?");
    AddCharacterCard(dialog.card, menu, GameManager::kJack, "Jack", kOrange,
                     Portrait(outfits::Jack(), stances::HandsOnHips()), "Slows time. Still late.");
    AddVaroraCard(dialog.card, menu);
    // This card's button works like the others, so MenuUI::Play has to cope with kJokeCharacter.
    // Only the name label is kept, and it starts on the first of the joke words.
    menu.jokeLabel = AddCharacterCard(dialog.card, menu, MenuUI::kJokeCharacter, std::string(MenuUI::kJokeWords[0]),
                                      kBlue, Portrait(Gerald(), Stance().Head(12, 0, 14)), "Would rather not.")
                         .name;
    // This must come before the Back button, whose lambda copies the handle out of MenuUI when it
    // is made and would otherwise copy one not yet set.
    menu.CharacterScreen = Hidden(dialog.root);
    PushButton(dialog.card, "Back", At(side::kBottom, {0, 20}, {200, 54}),
               {"Back", "arrow-left", kMuted, {}, Key::Escape},
               [screen = menu.CharacterScreen] { screen->SetActive(false); });
}

void AddConnectionWindow(MenuUI& menu)
{
    const DialogParts dialog = Dialog(menu, "Connection window", {680, 220}, "Multiplayer");
    // The window has no button of its own. MenuUI gets both the text and the root, and through
    // them can reword, show or hide it.
    menu.connectingTxt = Text(dialog.card, "Connecting", Fill(30), "Connecting To Server", 28, kInk);
    menu.connectionWindow = Hidden(dialog.root);
}

void AddUpdateWindow(MenuUI& menu)
{
    const DialogParts dialog = Dialog(menu, "Update window", {640, 300}, "Something new");
    Paragraph(dialog.card, "Update note", Centered({0, 20}, {560, 90}),
              "A newer Vexmoor is out, with more to break. Fetch it when you have a moment.", 26);
    // Stored first because the button's lambda copies this handle.
    menu.updateWindow = Hidden(dialog.root);
    PushButton(dialog.card, "Close update", At(side::kBottom, {0, 26}, {200, 56}),
               {"Later", "close", kMuted, Key::Escape}, [window = menu.updateWindow] { window->SetActive(false); });
}

} // namespace vex
