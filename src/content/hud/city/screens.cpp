/*
 * Adds three full-screen layers to the city's HUD: stunt help, the pause menu and the game over
 * screen. AddScreens builds them once, and their buttons call UIManager methods such as Restart
 * and GoToMenu, which pause and game over share. Widgets that are needed later are stored in the
 * hud's fields.
 */
#include "content/hud/city/parts.h"
#include "content/hud/game_over.h"
#include "services/config/configuration.h"
#include "services/device/device.h"

namespace vex::ui {
namespace {

constexpr Box kMenuButton = Sized(320, 56);

// A button is added only for a link that IsWebLink accepts, so the row may hold two, one or none.
void AddFeaturedGames(UIManager& hud, Parent parent)
{
    Stack& row = Row(parent, "Featured games", At(side::kTopRight, {-kMargin, -kMargin}, {0, 44}), 14);
    const Configuration::Links& links = Config().links;
    if (IsWebLink(links.firstFeaturedGame))
        PushButton(row, "First featured game", Sized(200, 44), {"Try this too", "gamepad-variant", kPurple},
                   Call(hud, &UIManager::OpenTH));
    if (IsWebLink(links.secondFeaturedGame))
        PushButton(row, "Second featured game", Sized(200, 44), {"And this", "gamepad-variant", kPurple},
                   Call(hud, &UIManager::OpenXRKT));
}

void AddPause(UIManager& hud, Parent parent)
{
    const DialogParts pause = Dialog(parent, "Pause", {400, 420}, "Paused");
    Faded(pause.root);
    Stack& buttons = Column(pause.card, "Choices", At(side::kTop, {0, -58}, {}), 18);
    PushButton(buttons, "Resume", kMenuButton,
               {.text = "Resume", .icon = "play", .color = kGreen, .shownKey = Key::Escape},
               [hud = Ref<UIManager>(hud)] {
                   // Two steps are needed here, so a lambda takes the place of Call: the game
                   // resumes first, then the mouse is captured again.
                   hud->ResumeGame();
                   hud->EnableMouseCapture();
               });
    PushButton(buttons, "How to play", kMenuButton, {"How to play", "help-circle", kBlue, Key::H},
               Call(hud, &UIManager::ShowTutorial, true));
    PushButton(buttons, "Restart", kMenuButton, {"Restart", "reload", kOrange, Key::R}, Call(hud, &UIManager::Restart));
    PushButton(buttons, "Main menu", kMenuButton, {"Main menu", "home", kRed, Key::Backspace},
               Call(hud, &UIManager::GoToMenu));
    Text(pause.card, "Reminder", At(side::kBottom, {0, 40}, {350, 24}),
         "Progress is kept only at save points <icon=content-save>", 18, kInk);
    // Starts empty. It reaches from 16 to 38 above the card's edge, just below the reminder, which
    // begins at 40.
    hud.newsText = Text(pause.card, "News", At(side::kBottom, {0, 16}, {350, 22}), "", 17, kMuted);
    // Attached to the root, not the card, so the row sits in the corner of the whole layer instead
    // of inside the dialog.
    AddFeaturedGames(hud, pause.root);
}

void AddGameOver(UIManager& hud, Parent parent)
{
    const auto [screen, lastWords] = GameOverScreen(parent);
    // The text widget gets no message here; the hud receives it together with the list of lines to
    // put in it.
    hud.gameOverTxt = lastWords;
    hud.gameOverMsgs = {"Have you tried not doing that?", "Well, that went splendidly.",
                        "Gravity sends its regards.",     "It's only a flesh wound. Everywhere.",
                        "The doctor would like a word.",  "Ten out of ten for style.",
                        "Just resting your eyes, right?"};
    // None of these keys is one that the player may still be hammering.
    Stack& buttons = Row(screen, "Choices", Centered({0, -90}, {0, 60}), 26);
    // Widths of 330, 220 and 240 with two gaps of 26 make a row 842 wide; a longer label or a
    // fourth button must still fit the screen.
    PushButton(buttons, "Revive", Sized(330, 60), {"Watch ad to revive", "heart-pulse", kGreen, Key::V},
               Call(hud, &UIManager::TryRevive));
    PushButton(buttons, "Try again", Sized(220, 60), {"Restart", "reload", kOrange, Key::Return},
               Call(hud, &UIManager::Restart));
    PushButton(buttons, "Give up", Sized(240, 60), {"Main menu", "home", kRed, Key::Backspace},
               Call(hud, &UIManager::GoToMenu));
}

void AddStuntHelp(UIManager& hud, Parent parent)
{
    const DialogParts help = Dialog(parent, "Stunt help", {560, 340}, "Stunt mode");
    Paragraph(help.card, "Advice", At(side::kTop, {0, -50}, {480, 90}),
              "Hit a ramp, then tumble through the air. Jumps, flips and drifts all pay, if you land on your wheels!",
              24);
    Stack& keys = Row(help.card, "Keys", Centered({0, -14}, {0, 44}), 16);
    Prompt(keys, "Flip", Sized(0, 44), {Key::I, Key::K}, "Flip");
    Prompt(keys, "Spin", Sized(0, 44), {Key::J, Key::L}, "Spin");
    PushButton(help.card, "Got it", At(side::kBottom, {0, 30}, {200, 56}), {"Got it", "check", kGreen, Key::Return},
               Call(hud, &UIManager::HideStuntHelp));
    // The whole dialog is hidden through its root, which takes the card, the key prompts and the
    // button with it.
    hud.stuntHelp = Hidden(help.root);
}

} // namespace

void AddScreens(UIManager& hud, Parent parent)
{
    AddStuntHelp(hud, parent);
    AddPause(hud, parent);
    AddGameOver(hud, parent);
}

} // namespace vex::ui
