/*
 * Builds the private-match panel and the windows that report on joining, moving between regions
 * and failing to connect. Each builder makes its widgets, stores in MPMenuUI those that the menu
 * has to show, fill or read, and leaves the window or panel hidden. Most buttons just call the
 * menu; a notice's OK hides its own window, and the private-match toggle also moves the camera.
 */
#include "content/scenes/mp_menu/lobby_panels.h"
#include "engine/animation/animator.h"
#include "game/multiplayer/menu/mp_menu_ui.h"

namespace vex {
namespace {

using namespace ui;

// Limits what can be typed in the code field. The field's hint spells out the same number in its
// own text, so change both together.
constexpr int kCodeDigits = 6;

/// A window with words and one button that puts it away.
Object& AddNotice(MPMenuUI& menu, const std::string& name, const std::string& title, const std::string& words)
{
    const DialogParts dialog = Dialog(menu, name, {600, 280}, title);
    Paragraph(dialog.card, name + " words", Centered({0, 24}, {520, 90}), words, 26);
    // Hidden comes before the button because the button's handler needs a reference to the window
    // it will close.
    Object& window = Hidden(dialog.root);
    PushButton(dialog.card, name + " OK", At(side::kBottom, {0, 24}, {180, 56}), {"OK", "check", kGreen, Key::Return},
               [window = Ref(window)] { window->SetActive(false); });
    return window;
}

void AddDisconnectWindow(MPMenuUI& menu)
{
    const DialogParts dialog = Dialog(menu, "Disconnect window", {640, 300}, "Lost the connection");
    menu.connectingTxt = Paragraph(dialog.card, "Connection words", Centered({0, 26}, {560, 90}),
                                   "The room service has gone quiet.", 27);
    // Neither button hides the window itself. Closing it is left to the menu's methods, so a retry
    // does not put it away from here.
    PushButton(dialog.card, "Retry", At(side::kBottom, {-130, 26}, {230, 58}),
               {"Retry", "refresh", kGreen, Key::Return}, Call(menu, &MPMenuUI::TryReconnecting));
    PushButton(dialog.card, "Leave", At(side::kBottom, {130, 26}, {230, 58}), {"Main menu", "arrow-left", kMuted},
               Call(menu, &MPMenuUI::GoToMainMenu));
    menu.disconnectWIndow = Hidden(dialog.root);
}

void AddProgress(MPMenuUI& menu)
{
    const DialogParts dialog = Dialog(menu, "Progress", {560, 200}, "Matchmaking");
    // Empty until the menu writes to it through joinProgText.
    menu.joinProgText = Text(dialog.card, "Progress text", Fill(30), "", 32, kInk);
    menu.joinProg = Hidden(dialog.root);
}

void AddServerLoadingBar(MPMenuUI& menu)
{
    Image& bar = Glass(menu, "Server loading", At(side::kTop, {0, -24}, {360, 50}));
    Icon(bar, "Server loading icon", At(side::kLeft, {14, 0}, {30, 30}), "earth", kYellow);
    Text(bar, "Server loading text", Fill(56, 0, 14, 0), "Moving to another region...", 22, kWhite, side::kLeft);
    bar.claim = Claim::Controls;
    menu.serverLoadingBar = Hidden(bar);
}

} // namespace

std::function<void()> TogglePrivateMatch(MPMenuUI& menu)
{
    // The returned handler does its work on a press, not while the panels are built. That matters
    // because the scene adds the Animator after the panels, so anim can't be relied on before
    // then.
    return [menu = Ref(menu)] {
        menu->ShowPrivateMatchOptions();
        // Read after the call above, so the camera follows the state the menu ended up in: true
        // sends it to the room station, false back to the main one. Read earlier, the flag would
        // be out of date whenever the call changes it.
        const bool isShown = menu->anim->GetBool(MPMenuUI::kShowPM);
        menu->SetCamtarget(isShown ? MPMenuUI::kRoomStation : MPMenuUI::kMainStation);
    };
}

Widget& AddPrivateMatchPanel(MPMenuUI& menu)
{
    Widget& root = Add(menu, "Private match panel");
    Image& card = Card(root, "Private match card", Around(side::kRight, {-290, 60}, {480, 330}));
    Image& ribbon = Card(card, "Ribbon", Around(side::kTop, {}, {330, 60}), kPurple);
    ribbon.Owner().SetLocalEulerAngles({0, 0, -1.5f});
    Text(ribbon, "Private title", Fill(16, 2, 16, 0), "Private match", 36);
    Paragraph(card, "Private note", At(side::kTop, {0, -48}, {420, 50}),
              "Make a room and share its code, or type a friend's code to join them.", 21);
    TextField& code = Field(card, "Room code", At(side::kTop, {-60, -112}, {260, 60}), "6-digit code");
    code.digitsOnly = true;
    code.maxLength = kCodeDigits;
    menu.privateRoomName = code;
    PushButton(card, "Join code", At(side::kTop, {150, -112}, {140, 60}), {"Join", "login", kBlue},
               Call(menu, &MPMenuUI::JoinPrivateRoom));
    PushButton(card, "Create room", At(side::kBottom, {0, 88}, {300, 60}), {"Make a room", "plus", kGreen},
               Call(menu, &MPMenuUI::CreatePrivateRoom));
    Switch(card, "Play makes it private", At(side::kBottom, {0, 26}, {400, 44}), "Play makes a private room",
           Pass(menu, &MPMenuUI::SetPrivateRoomFlag));
    // Closes with the same toggle that opens the panel, so the flag and the camera change
    // together. Hiding the card directly would leave both as they were.
    PushButton(card, "Close private match", At(side::kTopRight, {14, 14}, {52, 52}), {.icon = "close", .color = kRed},
               TogglePrivateMatch(menu));
    // The menu gets the card, while the animator's clip shows the root around it. The two are
    // switched separately, and the card is visible only when both are active.
    menu.privateMatch = card.Owner();
    Hidden(root);
    return root;
}

void AddLobbyWindows(MPMenuUI& menu)
{
    // Later siblings are drawn over earlier ones, so the order matters: the disconnect window
    // comes last and covers the progress and error windows.
    AddServerLoadingBar(menu);
    AddProgress(menu);
    menu.errorWindow =
        AddNotice(menu, "Error window", "No way in",
                  "There is no room with that code, or it is full or closed. Check the code with your friend.");
    AddDisconnectWindow(menu);
}

} // namespace vex
