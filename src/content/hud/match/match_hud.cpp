/*
 * Assembles the whole match HUD on one root object and makes the separate death camera.
 * AddMatchHud lays down the layers from back to front, calls the builders here and in the
 * neighbouring files, and finally adds the animator that drives them. The builders hand their
 * widgets to MPUIManager by reference, and Build ties triggers and held states to clips that find
 * widgets by name. Widget names and the order of children therefore matter as much as the stored
 * references.
 */
#include "content/hud/match/match_hud.h"

#include "content/hud/city/parts.h"
#include "content/hud/clips.h"
#include "content/hud/match/parts.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/weapons/match_weapons.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"

#include <fmt/format.h>

namespace vex {
namespace ui::match {
namespace {

using clips::kAlpha;
constexpr float kRowHeight = 20.0f;
constexpr float kBoardWidth = 183.0f;
constexpr float kFeedWidth = 360.0f;
constexpr float kFeedRowHeight = 30.0f;
// Seconds that a kill feed row lasts. The fade-out and the hiding event are both reckoned from it,
// so it must stay well above 0.65 for the fades not to meet.
constexpr float kFeedTime = 6.0f;
constexpr Color kHeadshotRed = Color::Hex(0xFF5A36);

using clips::Glare;
using clips::PopUp;
using clips::Shown;

// A row fades in over 0.15 seconds while it slides 40 to the right, stays opaque until 5.5 and is
// gone at 6, when the event calls HideMe. The event needs a HideFeedBlock on the animated row,
// which AddFeedRow supplies. The machine is built once and shared by the rows.
StateMachinePtr FeedRowAnimation()
{
    static const StateMachinePtr machine =
        StateMachineBuilder()
            .State(Clip::Once("Feed", kFeedTime)
                       .Drive<kAlpha>("", {{0, 0}, {0.15f, 1}, {kFeedTime - 0.5f, 1}, {kFeedTime, 0}})
                       .Move("", {{0, {-40, 0}}, {0.2f, {0, 0}}})
                       .Event(kFeedTime, &HideFeedBlock::HideMe))
            .Build();
    return machine;
}

void AddClock(MPUIManager& hud, Parent parent)
{
    Image& pill = Glass(parent, "Clock", At(side::kTop, {0, -12}, {130, 44}));
    hud.timerTxt = Text(pill, "Timer", Fill(4), "", 32, kYellow);
    hud.timerTxt->outline = 2.0f;
    // Hides the pill with the timer inside it. The status text below is a sibling, so it can show
    // words while the clock is still hidden.
    Hidden(pill);
    Label& status = Text(parent, "Match status", At(side::kTop, {0, -70}, {700, 110}), "", 40, kWhite);
    status.outline = 2.5f;
    hud.matchStatusTxt = status;
}

// Children stand in a fixed order: 0 colour, 1 name, 3 kills, 4 streak, 6 rank and 7 stars. The
// two empty "Spare" widgets draw nothing but hold places 2 and 5; removing one would shift those
// after it.
Object& AddScoreRow(Parent parent)
{
    // At 183 - 8 = 175 wide, the row leaves 4 free on either side of the board.
    Widget& row = Add(parent, "Score row", Sized(kBoardWidth - 8, kRowHeight - 2));
    Image& colour = Shape(row, "Row colour", Fill(), kBlue, 5);
    Hidden(Icon(colour, "Flame", At(side::kRight, {-2, 0}, {16, 16}), "fire", kOrange));
    Text(row, "Name", At(side::kLeft, {26, 0}, {100, kRowHeight - 2}), "", 15, kWhite, side::kLeft);
    Add(row, "Spare", Sized(0, 0));
    Text(row, "Kills", At(side::kRight, {-22, 0}, {30, kRowHeight - 2}), "", 15, kWhite, side::kRight);
    Image& streak = Disc(row, "Streak", At(side::kRight, {-56, 0}, {17, 17}), kOrange);
    Text(streak, "Streak count", Fill(), "", 12, kInk);
    Hidden(streak);
    Add(row, "Spare 2", Sized(0, 0));
    Text(row, "Rank", At(side::kLeft, {4, 0}, {20, kRowHeight - 2}), "", 14, kYellow);
    // Anchored on its right with no width of its own. With all five stars shown it is 5 * 12 + 4 *
    // 1 = 64 wide.
    Stack& stars = Row(row, "Stars", At(side::kRight, {-70, 0}, {0, 12}), 1);
    for (int star = 0; star < 5; ++star)
        Hidden(Icon(stars, fmt::format("Star {}", star + 1), Sized(12, 12), "star", kYellow));
    return row.Owner();
}

/// The lamp first, then the read-out, then the private room's code.
void AddPing(MPUIManager& hud, Parent parent)
{
    // A point without size in the corner, from which the children are laid out leftwards. The
    // read-out takes the first 86, the lamp spans 92 to 102 and the room code ends at 110, so none
    // of them overlap.
    Widget& ping = Add(parent, "Ping", At(side::kTopRight, {-kMargin, -kMargin + 2}, {0, 0}));
    Disc(ping, "Ping lamp", At(side::kRight, {-92, 0}, {10, 10}), kGreen);
    hud.pingtxt = Text(ping, "Ping text", At(side::kRight, {0, 0}, {86, 18}), "", 14, kWhite, side::kLeft);
    Hidden(Text(ping, "Room code", At(side::kRight, {-110, 0}, {200, 18}), "", 14, kYellow, side::kRight));
}

void AddScoreboard(MPUIManager& hud, Parent parent)
{
    Image& board =
        Glass(parent, "Scoreboard", At(side::kTopRight, {-kMargin, -kMargin - 18}, {kBoardWidth, kRowHeight}));
    // Keeps the top right corner in place when the board's size changes, so added height goes
    // downwards.
    board.pivot = side::kTopRight;
    Stack& rows = Column(board, "Score rows", {side::kTop, side::kTop, side::kTop, {0, -10}, {kBoardWidth, 0}}, 2);
    hud.scoreBoardContainer = rows.Owner();
    // The model row hangs on the parent, not in the column, so it takes up no line on the board.
    hud.playerScoreBlock = Hidden(AddScoreRow(parent));
    Stack& more =
        Prompt(parent, "Tap to show all", At(side::kTopRight, {-kMargin, -210}, {0, 28}), {Key::Tab}, "All players");
    // Tab as well: it is free in the arenas, which have no vehicles, and the sandbox never shows this.
    Button& showAll = more.Owner().Add<Button>();
    showAll.onClick = Call(hud, &MPUIManager::ShowAllScoreBoard);
    showAll.key = Key::Tab;
    hud.tapToShow = Hidden(more);
    Hidden(board);
}

void AddStats(MPUIManager& hud, Parent parent)
{
    Widget& stats = Add(parent, "Stats", At(side::kTop, {0, -60}, {420, 40}));
    Image& rank = Glass(stats, "Rank box", At(side::kLeft, {0, 0}, {90, 36}));
    Text(rank, "Rank caption", At(side::kLeft, {8, 0}, {40, 30}), "Rank", 16, kMuted, side::kLeft);
    hud.rankTxt = Text(rank, "My rank", At(side::kRight, {-8, 0}, {36, 30}), "1", 24, kYellow, side::kRight);
    Image& kills = Glass(stats, "Kills box", At(side::kRight, {0, 0}, {90, 36}));
    Text(kills, "Kills caption", At(side::kLeft, {8, 0}, {40, 30}), "Kills", 16, kMuted, side::kLeft);
    hud.scoreTxt = Text(kills, "My kills", At(side::kRight, {-8, 0}, {36, 30}), "0", 24, kWhite, side::kRight);
    // Draws nothing, but holds place 2 so that the team score stays child 3.
    Add(stats, "Stats spacer", Sized(0, 0));
    Widget& teams = Add(stats, "Team score", Centered({}, {200, 40})); // Child 3, which a free-for-all drops.
    Image& ours = Shape(teams, "Our score box", At(side::kLeft, {20, 0}, {66, 36}), kBlue, 8);
    hud.localTeamScoreTxt = Text(ours, "Our score", Fill(), "0", 28, kWhite);
    Text(teams, "Score colon", Centered({}, {20, 36}), ":", 28, kWhite);
    Image& theirs = Shape(teams, "Their score box", At(side::kRight, {-20, 0}, {66, 36}), kRed, 8);
    hud.enemyTeamScoreTxt = Text(theirs, "Their score", Fill(), "0", 28, kWhite);
    hud.stats = Hidden(stats);
}

// Parts are placed from the right edge: the victim takes 12 to 142, the weapon 152 to 212 and the
// killer 222 to 352, which fits the row's width of 360. Widening a name means moving the parts to
// its left.
Object& AddFeedRow(Parent parent)
{
    Image& row = Shape(parent, "Kill feed row", Sized(kFeedWidth, kFeedRowHeight), kGlass, 8);
    Text(row, "Killer", At(side::kRight, {-222, 0}, {130, 26}), "", 18, kWhite, side::kRight);
    Image& gun = Add<Image>(row, "Weapon", At(side::kRight, {-152, 0}, {60, 28}));
    gun.keepsAspect = true;
    Text(row, "Victim", At(side::kRight, {-12, 0}, {130, 26}), "", 18, kWhite, side::kRight);
    Hidden(Icon(row, "Head shot", At(side::kRight, {-128, 0}, {20, 20}), "target", kHeadshotRed));
    // Must sit on the same object as the animator, whose clip ends by calling HideMe on it.
    row.Owner().Add<HideFeedBlock>();
    // Real time makes a row last its six seconds even while the game runs in slow motion.
    row.Owner().Add<Animator>(FeedRowAnimation()).usesRealTime = true;
    return row.Owner();
}

void AddKillFeed(MPUIManager& hud, Parent parent)
{
    Stack& feed = Column(parent, "Kill feed",
                         {side::kTopRight, side::kTopRight, side::kTopRight, {-kMargin, -250}, {kFeedWidth, 0}}, 4);
    // Live rows belong in this column. The model row made next stays outside it, hidden, and so
    // leaves no gap at the top.
    hud.killFeedContainer = feed.Owner();
    hud.killFeedBlock = Hidden(AddFeedRow(parent));
}

void AddBadges(MPUIManager& hud, Parent parent)
{
    struct Badge {
        const char* name;
        const char* icon;
        const char* words;
        Color color;
    };
    // The order of this table becomes the order of the children under KillBadges, so child 0 is
    // first blood and child 3 the double kill. Insert a badge in the middle and the later ones
    // move up by one.
    static const Badge kBadges[] = {
        {"First blood", "water", "First blood!", kRed},
        {"Head shot badge", "target", "Head shot!", kOrange},
        {"Revenge", "emoticon-devil", "Revenge!", kPurple},
        {"Double kill", "numeric-2-box", "Double kill!", kBlue},
        {"Triple kill", "numeric-3-box", "Triple kill!", kGreen},
        {"Rampage", "numeric-4-box", "Rampage!", kOrange},
        {"Unstoppable", "numeric-6-box", "Unstoppable!", kRed},
        {"Streak", "fire", "", kYellow},
    };
    Widget& badges = Add(parent, "Badges", At(side::kTop, {0, -210}, {320, 120}));
    for (const Badge& badge : kBadges) {
        Widget& shown = Add(badges, badge.name, Fill());
        Icon(shown, fmt::format("{} icon", badge.name), At(side::kTop, {}, {72, 72}), badge.icon, badge.color);
        Label& words = Text(shown, fmt::format("{} words", badge.name), At(side::kBottom, {}, {320, 40}), badge.words,
                            30, badge.color);
        words.outline = 2.0f;
        Hidden(shown);
    }
    hud.KillBadges = badges.Owner();
    // A badge needs two things to be seen: its own widget switched on, and the holder's alpha
    // raised by the "ShowBadge" clip. Switching one on alone shows nothing.
    badges.alpha = 0.0f;
}

// The banners start at alpha 0 but stay active, since a clip that raises alpha could not bring a
// hidden widget into view. The one-shots in Build find them as "Eliminated", "Message",
// "Notification" and "Remark".
void AddBanners(MPUIManager& hud, Parent parent)
{
    Widget& banner = Add(parent, "Eliminated", Centered({0, -150}, {520, 70}));
    Text(banner, "Eliminated caption", At(side::kTop, {}, {520, 26}), "ELIMINATED", 22, kRed).outline = 2.0f;
    hud.eliminatedTxt = Text(banner, "Eliminated name", At(side::kBottom, {}, {520, 42}), "", 34, kWhite);
    hud.eliminatedTxt->outline = 2.0f;
    banner.alpha = 0.0f;

    // Low on the screen, above the weapon bar, where it hides no one's name tag.
    Label& message = Text(parent, "Message", Centered({0, -195}, {900, 60}), "", 44, kYellow);
    message.outline = 3.0f;
    message.alpha = 0.0f;
    hud.taskCompleteTxt = message;
    Image& note = Glass(parent, "Notification", At(side::kLeft, {kMargin, 60}, {400, 34}));
    note.pivot = side::kLeft;
    hud.notifText = Text(note, "Notification text", Fill(8, 0, 8, 0), "", 19, kWhite, side::kLeft);
    note.alpha = 0.0f;
    Label& remark = Text(parent, "Remark", Centered({0, 60}, {600, 50}), "", 40, kWhite);
    remark.outline = 2.5f;
    remark.alpha = 0.0f;
    hud.actionText = remark;
}

StateMachinePtr Build(bool phone)
{
    // A hit blows the crosshair up to 1.7 times its size at once and lets it settle back to 1 in
    // 0.15 seconds.
    const Keyframes kick{{0, 1.7f}, {0.15f, 1}};
    StateMachineBuilder builder;
    // While states last as long as their named condition holds, whereas each OneShot further down
    // plays once per trigger.
    builder.While("ShowFps", Shown("On foot")).While("Pause", Shown("Pause"), 0.1f);
    // The clip needs a widget called "Sandbox phone", so the state is left out of the arena's
    // machine.
    if (phone)
        builder.While("ShowMob",
                      Shown("Sandbox phone").Show("Sandbox phone", {{0, 1}}).Move("Sandbox phone", {{0, {0, 40}}}),
                      0.2f);
    // "ShowNtf" and "Notif" both play on the one notification panel, for 4 and 6 seconds, so they
    // share its text.
    return builder.While("GameOver", Shown("Game over"), 0.6f)
        .While("MatchOver", Shown("Result").Move("Result card", {{0, {0, -80}}, {0.4f, {0, 0}}}), 0.4f)
        .OneShot("ShowMsg", PopUp("Message", "Message", 3.5f))
        .OneShot("ShowNtf", PopUp("Notification", "Notification", 4.0f))
        .OneShot("Notif", PopUp("NTimer", "Notification", 6.0f))
        .OneShot("AT", PopUp("Remark", "Remark", 1.8f))
        .OneShot("Kill", PopUp("Eliminated", "Eliminated", 2.5f))
        .OneShot("ShowBadge", PopUp("Badge", "Badges", 1.45f))
        .OneShot("Dead", Glare("Dead", 2.0f))
        .OneShot("Flash", Glare("Flash", 0.4f))
        .OneShot("Hurt", Glare("Hurt", 0.6f))
        .OneShot("CrossHit", Clip::Once("Hit", 0.15f).Scale("Dot crosshair", kick).Scale("Spread crosshair", kick))
        .Build();
}

} // namespace

// Called in drawing order: the banners come last and lie over the scores and the feed.
void AddScores(MPUIManager& hud, Parent parent)
{
    AddClock(hud, parent);
    AddStats(hud, parent);
    AddPing(hud, parent);
    AddScoreboard(hud, parent);
    AddKillFeed(hud, parent);
    AddBadges(hud, parent);
    AddBanners(hud, parent);
}

// The first call builds both machines, whichever is asked for, and later calls hand out the same
// two again.
StateMachinePtr MatchHudAnimations(bool phone)
{
    static const StateMachinePtr arena = Build(false);
    static const StateMachinePtr sandbox = Build(true);
    return phone ? sandbox : arena;
}

} // namespace ui::match

Object& AddDeathCamera()
{
    Object& eye = NewObject("Death camera");
    eye.Add<Camera>().priority = 2;
    eye.Add<SoundListener>();
    // Switched off as a whole, so that neither its camera nor its listener competes with the
    // living player's until it is wanted.
    eye.SetActive(false);
    return eye;
}

// Returns the manager with its references filled in. Each call makes a new root with a HUD of its
// own.
MPUIManager& AddMatchHud()
{
    using namespace ui;
    using namespace ui::match;
    Object& root = NewObject("Match HUD");
    // The root has to be a screen before any widget is laid out on it.
    AddScreen(root);
    auto& hud = root.Add<MPUIManager>();
    // Pictures are pushed in id order, so a weapon's id is its index in gunLogos.
    for (int id = 0; id < kMatchWeaponCount; ++id)
        hud.gunLogos.push_back({.texture = MatchWeaponPicture(id)});
    hud.actionMsgs = {"Boom!", "Nice shot!", "Bullseye!", "Got 'em!", "Sweet!"};
    hud.badgeSound = sounds::Blip();
    root.Add<SoundSource>();

    // Back to front.
    Image& hurt = Shape(root, "Hurt", Fill(-40), kClear);
    // The shape reaches 40 past each edge of the screen, and its wide outline comes back in as a
    // red rim round a clear middle.
    hurt.outline = 90.0f;
    hurt.color = Color::Hex(0xE0283C, 0.55f);
    hurt.alpha = 0.0f;
    Image& dead = Shape(root, "Dead", Fill(), Color::Hex(0x5A0010, 0.45f));
    dead.alpha = 0.0f;
    Widget& play = Add(root, "Play");
    // Switching Hud off hides combat, minimap, scores and chat together. The selfie camera, the
    // full map, the screens and the flash hang on the root and stay available.
    hud.Hud = play.Owner();
    Widget& onFoot = Add(play, "On foot");
    // Transparent until the "ShowFps" state shows it. It holds the combat widgets and the grab
    // prompt, so the minimap, scores and chat don't fade with it.
    onFoot.alpha = 0.0f;
    hud.FPSControls = onFoot.Owner();
    AddCombat(hud, onFoot);
    Stack& grab = Prompt(onFoot, "Grab", At(side::kBottom, {0, 200}, {0, 44}), {Key::F}, "Grab / drop");
    Clickable(grab, Call(hud, &MPUIManager::GrabStuff));
    hud.grabBtn = Hidden(grab);
    AddMiniMap(hud, play);
    AddTeamSwitch(hud, play);
    AddScores(hud, play);
    AddChat(hud, play);
    AddCamera(hud, root);
    // In a holder of its own, which the selfie camera hides without opening the map.
    AddFullMap(hud, Add(root, "Map holder"));
    AddScreens(hud, root);
    // Added last of the widgets, so the white covers the screens and the map too.
    Image& flash = Shape(root, "Flash", Fill(), kWhite);
    flash.alpha = 0.0f;

    // Comes after the builders because its clips refer to the widgets by name. Real time keeps the
    // pause and result screens moving when game time is slowed or stopped.
    root.Add<Animator>(MatchHudAnimations()).usesRealTime = true;
    return hud;
}

} // namespace vex
