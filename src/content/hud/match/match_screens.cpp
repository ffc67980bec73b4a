/*
 * Builds the match HUD's dialogs and end screens from the kit's widgets and hands the parts that
 * change later to the MPUIManager. AddScreens runs the builders one after another under a single
 * parent, and presses come back as calls on the manager or on the game manager. Most roots are
 * stored hidden, while the pause and result screens stay active with an alpha of 0. Some parts are
 * found by their place among their siblings, so the order in which children are added or moved is
 * part of the contract.
 */
#include "content/hud/game_over.h"
#include "content/hud/match/parts.h"
#include "game/core/sharing/share_intent.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/player/capture/mouse_capture.h"

#include <fmt/format.h>

namespace vex::ui::match {
namespace {

/// Narrow enough to leave the middle to "Victory!" or "Defeat!" in any window, since the layout is never less than
/// 1280 wide.
constexpr float kResultWidth = 470.0f;
// Distance from one row of the result list to the next: a row is drawn 2 lower, at 28, and the
// list puts a gap of 2 between rows.
constexpr float kResultRowHeight = 30.0f;

// Builds the menu shown after a death. The fight reaches some children by index, so the Respawn
// button has to stay child 0 of the menu and the spectated name child 1, with the count as child 1
// of the button. Add new children at the end.
void AddRespawnMenu(MPUIManager& hud, Parent parent)
{
    Image& menu = Glass(parent, "Respawn menu", At(side::kBottom, {0, 40}, {420, 240}));
    menu.claim = Claim::Pointer;
    Button& respawn = PushButton(menu, "Respawn", At(side::kBottom, {0, 18}, {240, 58}),
                                 {.text = "Respawn", .icon = "replay", .color = kGreen, .shownKey = Key::Space},
                                 Call(hud, &MPUIManager::RespawnNow));
    respawn.Owner().SetSiblingIndex(0);
    Label& count = Text(respawn, "Respawn count", At(side::kRight, {-12, 0}, {36, 40}), "", 30, kWhite);
    count.outline = 2.0f;
    // Takes the second place among the button's children; whatever PushButton put there moves back
    // by one.
    count.Owner().SetSiblingIndex(1);
    // Whose view the death camera shows; the fight fills it in by the menu's order of children.
    Label& spectating = Text(menu, "Spectating", At(side::kBottom, {0, 130}, {400, 28}), "", 21, kMuted);
    // Goes directly behind the button, which was moved to 0 above. The texts and the picture added
    // from here on come after both and leave these two places alone.
    spectating.Owner().SetSiblingIndex(1);
    hud.respawnText = Text(menu, "Respawn words", At(side::kBottom, {0, 86}, {400, 40}), "", 30, kWhite);
    Text(menu, "Killed by", At(side::kTop, {0, -12}, {400, 24}), "Taken out by", 19, kMuted);
    hud.killerText = Text(menu, "Killer", At(side::kTop, {-50, -42}, {220, 36}), "", 30, kRed);
    Image& gun = Add<Image>(menu, "Killer gun", At(side::kTop, {110, -40}, {90, 40}));
    // Guns differ in length, so the picture is fitted into the 90 by 40 box without being
    // stretched to fill it.
    gun.keepsAspect = true;
    hud.killerGun = gun;
    PushButton(menu, "Change view", At(side::kTopRight, {-10, -10}, {44, 44}),
               {.icon = "camera-switch", .color = kBlue}, [] { MPGameManager::Instance->ChangeSpectateCamera(); });
    hud.respawnMenu = Hidden(menu);
}

// Adds one row of the pause card and writes its slider and value label through the reference
// parameters. The caller passes the manager's own fields, which is how the manager can read the
// slider and write the number later.
void AddSensitivity(MPUIManager& hud, Parent card, const std::string& name, float y, Scale scale, Ref<Slider>& slider,
                    Ref<Label>& value)
{
    // Measured from the middle of the 520 wide card, the name spans -235 to -85, the slider -75 to
    // 155 and the value 170 to 220, so the three do not touch.
    Text(card, name, At(side::kTop, {-160, y}, {150, 30}), name, 22, kInk, side::kLeft);
    // The number passed to the callback is dropped, because the manager reaches the slider through
    // its field. The values are updated before they are applied, and both happen at each change.
    slider = SliderBar(card, name + " slider", At(side::kTop, {40, y}, {230, 28}), scale, [target = Ref(hud)](float) {
        target->UpdateSensitivityValues();
        target->ApplySensitivity();
    });
    value = Text(card, name + " value", At(side::kTop, {195, y}, {50, 30}), "", 22, kInk);
}

// Builds the pause dialog. Its root is made transparent instead of being hidden, so showing it
// means raising the alpha, not activating the object.
void AddPause(MPUIManager& hud, Parent parent)
{
    const DialogParts pause = Dialog(parent, "Pause", {520, 430}, "Paused");
    pause.root.claim = Claim::Controls;
    pause.root.alpha = 0.0f;
    AddSensitivity(hud, pause.card, "Look speed", -70, {.min = 200, .max = 1000, .value = 500}, hud.touchS,
                   hud.touchSText);
    AddSensitivity(hud, pause.card, "Tilt speed", -115, {.min = 0.5f, .max = 2, .value = 0.8f}, hud.gyroS,
                   hud.GyroSText);
    // Four buttons of 52 and three gaps of 10 make 238, which with the 24 below them reaches 262
    // up the 430 high card. The tilt row ends 145 from the top, so 23 are left between them; a
    // fifth button would not fit without a taller card.
    Stack& buttons = Column(pause.card, "Pause buttons", At(side::kBottom, {0, 24}, {300, 0}), 10);
    PushButton(buttons, "Resume", Sized(300, 52),
               {.text = "Resume", .icon = "play", .color = kGreen, .shownKey = Key::Escape}, [target = Ref(hud)] {
                   // The game is resumed first, and only then is the mouse captured for it again.
                   target->ResumeGame();
                   MouseCapture::EnableMouseCaptureGameScene();
               });
    PushButton(buttons, "Move controls", Sized(300, 52), {.text = "Move controls", .icon = "drag", .color = kBlue},
               Call(hud, &MPUIManager::EnableControlCustomisation, true));
    // The share button: the room's name goes to the clipboard, for a friend to type in.
    Button& invite = PushButton(buttons, "Invite a friend", Sized(300, 52),
                                {.text = "Invite a friend", .icon = "share-variant", .color = kPurple}, [] {});
    // The button's own action is empty, since ShareIntent is given the button itself. The two
    // functions below let it ask for the room's name and report back without knowing the HUD.
    auto& share = invite.Owner().Add<ShareIntent>();
    share.shareButton = invite;
    // Looked up when it is called, so it gives the room of that moment and not the one from when
    // the menu was built. Without a net manager the name is empty.
    share.roomName = [] { return NetManager::Instance ? NetManager::Instance->GetRoomName() : std::string(); };
    share.showNotice = [target = Ref(hud)](const std::string& notice) { target->ShowNotification(notice); };
    PushButton(buttons, "Leave match", Sized(300, 52), {.text = "Leave match", .icon = "close", .color = kRed},
               Call(hud, &MPUIManager::GoToMenu));
}

// Builds two separate panels, the editor with its buttons and the size slider, each with its own
// field so that they can be shown independently. The editor covers 90 to 200 from the top and the
// size panel starts at 210.
void AddLayoutEditor(MPUIManager& hud, Parent parent)
{
    Image& editor = Card(parent, "Layout editor", At(side::kTop, {0, -90}, {560, 110}));
    editor.claim = Claim::Pointer;
    Text(editor, "Layout help", At(side::kTop, {0, -10}, {520, 30}), "Drag a control to move it, then size it below",
         21, kInk);
    Stack& buttons = Row(editor, "Layout buttons", At(side::kBottom, {0, 12}, {0, 48}), 12);
    PushButton(buttons, "Save layout", Sized(160, 48), {.text = "Save", .icon = "content-save", .color = kGreen},
               Call(hud, &MPUIManager::SaveControlsLayout));
    PushButton(buttons, "Undo changes", Sized(160, 48), {.text = "Undo", .icon = "rotate-left", .color = kOrange},
               Call(hud, &MPUIManager::ResetControls));
    // Passes false, ending what "Move controls" in the pause menu starts with true.
    PushButton(buttons, "Done", Sized(160, 48), {.text = "Done", .icon = "check", .color = kBlue},
               Call(hud, &MPUIManager::EnableControlCustomisation, false));
    hud.layoutEditor = Hidden(editor);

    Image& size = Card(parent, "Size panel", At(side::kTop, {0, -210}, {420, 80}));
    size.claim = Claim::Pointer;
    Text(size, "Button size", At(side::kTop, {0, -6}, {380, 30}), "Button Size: 100%", 22, kInk);
    // Starts at 1, in step with the "100%" written above. ScaleButton gets no number, so it
    // depends on this field being set.
    hud.buttonScaler =
        SliderBar(size, "Size slider", At(side::kBottom, {0, 12}, {340, 28}), {.min = 0.5f, .max = 2.0f, .value = 1.0f},
                  [target = Ref(hud)](float) { target->ScaleButton(); });
    hud.sizePanel = Hidden(size);
}

// Builds one line of the result table, used for the headings and for the players alike. The cells
// are children 0 to 4: position, name, kills, deaths, ratio. In the 430 wide row the name runs
// from 50 to 220, exactly where the kills begin, so widening one column means moving its
// neighbours.
Object& AddResultRow(Parent parent)
{
    Image& row = Shape(parent, "Result row", Sized(kResultWidth - 40, kResultRowHeight - 2), kBlue, 6);
    Text(row, "Position", At(side::kLeft, {10, 0}, {40, 26}), "", 20, kWhite, side::kLeft);
    Text(row, "Name", At(side::kLeft, {50, 0}, {170, 26}), "", 20, kWhite, side::kLeft);
    Text(row, "Kills", At(side::kRight, {-150, 0}, {60, 26}), "", 20, kWhite);
    Text(row, "Deaths", At(side::kRight, {-80, 0}, {60, 26}), "", 20, kWhite);
    Text(row, "Ratio", At(side::kRight, {-10, 0}, {60, 26}), "", 20, kWhite);
    return row.Owner();
}

void AddResult(MPUIManager& hud, Parent parent)
{
    Widget& result = Add(parent, "Result");
    result.alpha = 0.0f;
    result.claim = Claim::Pointer;
    // On the left, so that the victory stage stays in view.
    Image& card = Card(result, "Result card", At(side::kTopLeft, {24, -24}, {kResultWidth, 540}));
    Text(card, "Result caption", At(side::kTop, {0, -10}, {kResultWidth - 40, 30}), "Match over", 22, kMuted);
    Widget& header = Add(card, "Result header", At(side::kTop, {0, -44}, {kResultWidth - 40, 50}));
    // The title ends where the team scores begin: a long arena's name is made smaller, not run under them.
    Text(header, "Result title", At(side::kLeft, {0, 0}, {kResultWidth - 40 - 180, 44}), "", 30, kInk, side::kLeft);
    // In the 430 wide header our score spans 260 to 320 and theirs 370 to 430. Keeping 180 off the
    // title ends it at 250, 10 short of our score.
    Text(header, "Our result score", At(side::kRight, {-110, 0}, {60, 44}), "", 36, kBlue);
    Text(header, "Their result score", At(side::kRight, {0, 0}, {60, 44}), "", 36, kRed);
    Stack& list = Column(card, "Result list", At(side::kTop, {0, -100}, {kResultWidth - 40, 0}), 2);
    // Caption, header, list: the place is set outright so that it holds even if something is added
    // to the card earlier.
    list.Owner().SetSiblingIndex(2);
    // The list's first row names its columns.
    Object& headings = AddResultRow(list);
    headings.name = "Result headings";
    // Clears only the row's background; the words in it keep their own colour.
    headings.Get<Image>()->color = kClear;
    const char* titles[] = {"#", "Player", "Kills", "Deaths", "K/D"};
    // Relies on the first five children being labels in the same order as the titles. A column
    // added to AddResultRow has to be added to the titles and to this count as well.
    for (int column = 0; column < 5; ++column) {
        Label& title = *headings.Child(column)->Get<Label>();
        title.text = titles[column];
        title.color = kMuted;
    }
    // The headings are already in this container as its first child, so code that clears or counts
    // the rows has to leave that one out.
    hud.matchResultContainer = list.Owner();
    // Kept outside the list, so that the pattern for a player's row never takes up a line among
    // the results.
    hud.resultScoreBlock = Hidden(AddResultRow(parent));
    Widget& feed = Add(card, "Full kill feed", At(side::kBottom, {-40, 80}, {360, 0}));
    // The feed has no height at first; with the pivot at its foot, whatever height it gains goes
    // upwards from 80 above the card's lower edge.
    feed.pivot = side::kBottom;
    hud.fullKillFeedRoot = feed.Owner();
    // Belongs to the screen and not to the card. Its left edge is at 24 + 470 - 200 = 294, so its
    // right edge at 494 lines up with the card's.
    PushButton(result, "Leave", At(side::kBottomLeft, {24 + kResultWidth - 200, 40}, {200, 52}),
               {.text = "Leave", .icon = "close", .color = kBlue, .key = Key::Return},
               Call(hud, &MPUIManager::LeaveRoom));
}

// Adds the host's panel only to a room that is not publicly visible. The check is made once, while
// the HUD is built; in a visible room the field is left untouched, so its users must allow for it
// being empty.
void AddPrivateMatchSettings(MPUIManager& hud, Parent parent)
{
    if (RoomService::Client().CurrentRoom().isVisible)
        return;
    Image& settings = Glass(parent, "Private match settings", At(side::kBottom, {0, 120}, {640, 90}));
    settings.claim = Claim::Pointer;
    PushButton(settings, "Start match", Centered({-150, 0}, {290, 56}), {"Start match", "play", kGreen, Key::Return},
               [] { MPGameManager::Instance->StartPrivateMatch(); });
    PushButton(settings, "Make public", Centered({150, 0}, {290, 56}), {"Make public", "earth", kBlue},
               [] { MPGameManager::Instance->MakeRoomPublic(); });
    // Stored without being hidden, unlike most panels here, so it shows as soon as the HUD does.
    hud.privateMatchSettings = settings.Owner();
}

void AddGameOver(MPUIManager& hud, Parent parent)
{
    const auto [screen, lastWords] = GameOverScreen(parent);
    hud.gameOverTxt = lastWords;
    hud.gameOverMsgs = {"The scoreboard will remember this.", "Somebody bring a mop.", "Outplayed, and outdressed.",
                        "That was a tactical lie-down.", "Spectating is a sport too."};
    // Goes to the menu by the same call as "Leave match" in the pause menu, while the result's
    // Leave button calls LeaveRoom.
    PushButton(screen, "Game over leave", Centered({0, -90}, {300, 60}), {"Leave match", "close", kRed, Key::Backspace},
               Call(hud, &MPUIManager::GoToMenu));
}

} // namespace

// The order of these calls is the order of the screens under the parent, and a later sibling is
// drawn over an earlier one: the result covers the pause menu, and the game over screen covers
// both.
void AddScreens(MPUIManager& hud, Parent parent)
{
    AddRespawnMenu(hud, parent);
    AddPrivateMatchSettings(hud, parent);
    AddLayoutEditor(hud, parent);
    AddPause(hud, parent);
    AddResult(hud, parent);
    AddGameOver(hud, parent);
}

} // namespace vex::ui::match
