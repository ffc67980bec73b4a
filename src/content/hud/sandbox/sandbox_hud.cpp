/*
 * Builds the sandbox layer of the match HUD: a hidden root that carries SandboxUI and
 * CriminalList, whose fields the builders fill with the widgets they make. AddSandboxHud adds both
 * components first, then the phone before the button that opens it. Presses look up the local
 * player or the manager at that moment and do nothing when there is none. Rows that are filled in
 * later have a fixed order of children, with empty "Spare" children holding places, so inserting
 * or removing a child shifts what the others are found by.
 */
#include "content/hud/sandbox/sandbox_hud.h"

#include "content/hud/city/parts.h"
#include "content/hud/kit.h"
#include "content/scenes/city/city.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"
#include "game/player/phone/izorp.h"

#include <fmt/format.h>

namespace vex::ui {
namespace {

constexpr float kMargin = 20.0f;
// Minimap units for one unit of the world: 100 in the world become 128.5 on the map. It has to
// agree with the scale of the rest of the minimap, or the city would slide against it.
constexpr float kWorldToMap = 1.285f;
constexpr Color kPolice = Color::Hex(0x2F6BFF);
constexpr Color kCriminal = Color::Hex(0xF2504B);
constexpr Color kNormal = Color::Hex(0x5BE37D);
// The player list's rows are all made in advance, so this is also the highest number of players it
// has room for.
constexpr int kListRows = 10;

SandBoxPC* LocalSandbox()
{
    return SandBoxPC::Local();
}

// Gives null both before there is a game manager and while it has no avatar, so callers have to
// check the result.
MPPlayerController* LocalAvatar()
{
    return MPGameManager::Instance ? MPGameManager::Instance->playerAvatar.Ptr() : nullptr;
}

void BecomePolice()
{
    if (SandBoxPC* local = LocalSandbox())
        local->BecomePolice();
}

void BuyAmmo()
{
    if (MPPlayerController* avatar = LocalAvatar())
        avatar->CollectAmmoSandBox();
}

void GuideToStation()
{
    // The marker is tested only once a manager is known to exist; if either is absent the press
    // does nothing.
    if (SandBoxManager* manager = SandBoxManager::Instance.Ptr(); manager && manager->directionMarker)
        manager->directionMarker->SetPoliceTarget();
}

/// The city on the minimap, at its scale, under the arenas' pictures.
void AddCityMap(MPUIManager& hud)
{
    // Without a minimap there is nothing to lay the city on, and the rest of the sandbox HUD is
    // built all the same.
    if (!hud.miniMap)
        return;
    const CityMap island = IslandMap();
    const Vec3 centre = island.covers.Center();
    // The world's x and z become the map's x and y, and height is dropped. An island centred at x
    // 100, z -40 is placed at 128.5, -51.4, and its size is scaled by the same factor so that the
    // picture's edges fall on the right spots.
    Image& map =
        Photo(Parent(*hud.miniMap), "City map",
              Centered(Vec2{centre.x, centre.z} * kWorldToMap, island.covers.Size() * kWorldToMap), island.picture);
    // The first sibling is drawn first, so everything the minimap already holds stays on top.
    map.Owner().SetSiblingIndex(0);
}

Object& AddStatus(SandboxUI& sandbox, Parent parent)
{
    Image& card = Glass(parent, "Sandbox status", At(side::kTopRight, {-kMargin, -46}, {270, 96}));
    card.pivot = side::kTopRight;
    Image& icon = Icon(card, "Status icon", At(side::kLeft, {12, 8}, {44, 44}), "emoticon-happy", kWhite);
    sandbox.statusImage = icon;
    // The entries carry no names and are told apart by their order alone: normal, criminal,
    // police.
    sandbox.statusImages = {Sprite{.icon = "emoticon-happy", .tint = kNormal},
                            Sprite{.icon = "emoticon-devil", .tint = kCriminal},
                            Sprite{.icon = "shield", .tint = kPolice}};
    // Shares its middle with the status icon: the disc spans 6 to 62 and the icon 12 to 56, which
    // leaves a ring of 6 showing around it. The round sweep makes the fill run around the disc
    // like a clock hand.
    Image& timer = Disc(card, "Escape timer", At(side::kLeft, {6, 8}, {56, 56}), Color::Hex(0xFFD23F, 0.8f));
    timer.sweep = Image::Sweep::Round;
    // Moves the disc behind the icon, which was added first and would otherwise be covered.
    timer.Owner().SetSiblingIndex(0);
    sandbox.escapeTimer = timer;
    Hidden(timer);
    sandbox.txt_status =
        Text(card, "Status name", At(side::kTopLeft, {70, -8}, {190, 30}), "Normal Zorp", 24, kWhite, side::kLeft);
    sandbox.txt_Cash = Text(card, "Cash", At(side::kTopLeft, {70, -40}, {190, 30}), "$ 1000", 26, kYellow, side::kLeft);
    Stack& stars = Row(card, "Wanted stars", At(side::kBottom, {30, 6}, {0, 22}), 4);
    // The count comes from the array in SandboxUI, so changing its size is enough to change the
    // number of stars. Each star is hidden separately, which lets any number of them be turned on.
    for (std::size_t star = 0; star < sandbox.wantedStars.size(); ++star) {
        Image& mark = Icon(stars, fmt::format("Wanted star {}", star + 1), Sized(22, 22), "star", kYellow);
        mark.outline = 1.5f;
        sandbox.wantedStars[star] = mark;
        Hidden(mark);
    }
    sandbox.hammer = Sprite{.icon = "gavel", .tint = kPolice};
    return card.Owner();
}

/// The buttons down the right edge: the police role, ammunition, the player list and the phone.
void AddButtons(SandboxUI& sandbox, Object& phoneBody, Parent parent)
{
    // Places a button by its height only. The steps of 54 between 150, 96, 42 and -12 are a button
    // of 46 and a gap of 8.
    const auto at = [](float y) { return At(side::kRight, {-kMargin, y}, {190, 46}); };
    // The prices in this text and the next are plain words; nothing here charges them, so a change
    // of price has to be made here too.
    PushButton(parent, "Police button", at(150), {"Police $500", "shield", kPolice, Key::P}, BecomePolice);
    PushButton(parent, "Ammo button", at(96), {"Ammo $20", "package-variant", Color::Hex(0x7A8B3A), Key::B}, BuyAmmo);
    PushButton(parent, "Players button", at(42), {"Players", "account-multiple", kBlue, Key::L},
               Call(sandbox, &SandboxUI::ShowPlayerList));
    Button& phone =
        PushButton(parent, "Phone button", at(-12), {"Phone", "cellphone", Color::Hex(0x1B1F3B), Key::Y}, [&phoneBody] {
            // The phone's own active flag is the only record of whether it is open, so the button
            // still toggles correctly after the camera app has put the phone away. The body is
            // captured by reference and has to live as long as the button; both hang under the
            // same root.
            const bool open = !phoneBody.IsActiveSelf();
            phoneBody.SetActive(open);
            if (SandBoxPC* local = LocalSandbox())
                local->OpenPhone(open);
        });
    // The other three buttons show with the sandbox, but this one stays hidden until it is turned
    // on through the field.
    sandbox.mobileBtn = Hidden(phone);
}

// Makes a fixed set of rows, hidden one by one inside a hidden dialog. Opening the list therefore
// takes two things: showing the dialog and showing as many rows as there are players.
void AddPlayerList(SandboxUI& sandbox, Parent parent)
{
    DialogParts dialog = Dialog(parent, "Player list", {520, 430}, "Players");
    Stack& rows = Column(dialog.card, "Player rows", At(side::kTop, {0, -70}, {480, 0}), 4);
    for (int i = 0; i < kListRows; ++i) {
        // The first row is yellow with dark words to stand out; the others are glass with white
        // words.
        Image& row = Shape(rows, fmt::format("Player row {}", i + 1), Sized(480, 30), i == 0 ? kYellow : kGlass, 6);
        // The spares keep the name at child 1, the status at child 2 and the icon at child 5.
        Add(row, "Spare");
        Text(row, "Name", At(side::kLeft, {44, 0}, {220, 28}), "", 20, i == 0 ? kInk : kWhite, side::kLeft);
        Text(row, "Status", At(side::kRight, {-12, 0}, {180, 28}), "", 20, i == 0 ? kInk : kWhite, side::kRight);
        Add(row, "Spare 2");
        Add(row, "Spare 3");
        Icon(row, "Status icon", At(side::kLeft, {8, 0}, {26, 26}), "emoticon-happy");
        // Stored from top to bottom, so entry 0 is the highlighted row.
        sandbox.playerListBlocks.emplace_back(Hidden(row));
    }
    PushButton(dialog.card, "Close players", At(side::kBottom, {0, 16}, {160, 44}), {"Close", "", kBlue, Key::Escape},
               Call(sandbox, &SandboxUI::HidePlayerList));
    sandbox.playerList = Hidden(dialog.root);
}

/// A row of the lists: the name, a spare, and the number on a pill.
Object& ListRow(Parent parent)
{
    Image& row = Shape(parent, "List row", Sized(230, 28), kGlass, 6);
    Text(row, "Name", At(side::kLeft, {8, 0}, {150, 26}), "", 18, kWhite, side::kLeft);
    Add(row, "Spare");
    // The number is a child of this pill and not of the row: it is reached through the row's child
    // 2.
    Image& pill = Shape(row, "Number pill", At(side::kRight, {-4, 0}, {66, 22}), kCriminal, 11);
    Text(pill, "Number", Fill(), "", 16, kWhite);
    return Hidden(row);
}

/// The police app, the wanted list and the cash list, on a phone at the right.
Object& AddPhone(SandboxUI& sandbox, CriminalList& lists, Parent parent)
{
    Image& phone = Shape(parent, "Sandbox phone", At(side::kRight, {-250, -50}, {280, 440}), Color::Hex(0x1B1F3B), 28);
    phone.claim = Claim::Pointer;
    Image& screen = Shape(phone, "Phone screen", Fill(14, 44, 14, 44), Color::Hex(0x2B3A67), 12);
    Text(screen, "Phone title", At(side::kTop, {0, -6}, {240, 28}), "Zorp City", 20, kYellow);

    // The police app's row: name, stars, a spare, then the button with its text.
    Widget& appPage = Add(screen, "Police app", Fill(6, 6, 6, 40));
    auto& app = appPage.Owner().Add<ThePopoApp>();
    Text(appPage, "Police app title", At(side::kTop, {0, 0}, {240, 26}), "Wanted", 20, kWhite);
    Widget& content = Add(appPage, "Wanted rows", At(side::kTop, {0, -30}, {ThePopoApp::kWidth, ThePopoApp::kPadding}));
    // Fixed at its top edge, so height added for more rows extends downwards. It starts as high as
    // the padding alone, which is the height with no rows.
    content.pivot = side::kTop;
    app.content = content.Owner();
    // A pattern for the app's rows, built outside the content so that it never counts as one of
    // them, and hidden below. Its children are the name, the stars, a spare and the button, in
    // that order.
    Widget& block = Add(parent, "Wanted row", At(side::kTop, {0, -36}, {ThePopoApp::kWidth, 64}));
    Text(block, "Name", At(side::kTopLeft, {4, -2}, {150, 26}), "", 18, kWhite, side::kLeft);
    Stack& stars = Row(block, "Stars", At(side::kTopRight, {-4, -6}, {0, 16}), 2);
    for (int star = 0; star < SandBoxPC::kWantedMarks; ++star)
        Icon(stars, fmt::format("Star {}", star + 1), Sized(16, 16), "star", kYellow);
    Add(block, "Spare");
    // With an icon given, the text comes second among the button's children, hence the move below.
    Button& track =
        PushButton(block, "Track", At(side::kBottom, {0, 2}, {200, 30}), {"Tap To Track", "crosshairs-gps", kPolice});
    // The button's text is its first child.
    if (const Ref<Object> words = track.Owner().Child(1))
        words->SetSiblingIndex(0);
    app.infoBlock = Hidden(block);
    PushButton(appPage, "Station button", At(side::kBottom, {0, 4}, {220, 36}),
               {"Police station", "map-marker-radius", kPolice}, GuideToStation);

    // The lists, below the app on the same screen.
    Widget& listsPage = Add(screen, "Lists", At(side::kBottom, {0, 48}, {244, 150}));
    Text(listsPage, "Richest title", At(side::kTop, {0, 0}, {240, 22}), "Richest Zorps", 16, kYellow);
    Stack& rich = Column(listsPage, "Richest rows", At(side::kTop, {0, -24}, {230, 0}), 2);
    lists.richContent = rich.Owner();
    // Placed on the police app's page, so it comes and goes with the app, while the richest list
    // shows whenever the phone does.
    Stack& wanted = Column(appPage, "Criminal rows", At(side::kBottom, {0, 44}, {230, 0}), 2);
    lists.criminalContent = wanted.Owner();
    // One hidden pattern, as wide as the 230 wide columns it is meant for, kept outside them under
    // the sandbox root.
    lists.infoBlock = ListRow(parent);

    // This field receives the whole page and not a button, so switching it on or off switches the
    // entire app.
    app.popoAppBtn = appPage.Owner();
    sandbox.popoApp = app;
    Hidden(appPage);

    // The camera app, under the screen: the phone is put away and held up for a selfie.
    PushButton(phone, "Camera app", At(side::kBottom, {0, 4}, {150, 36}), {"Camera", "camera", kRed, Key::C},
               [body = Ref<Object>(phone.Owner())] {
                   body->SetActive(false);
                   // The phone is put away in either case; without an IZorp no camera opens.
                   if (IZorp::instance)
                       IZorp::instance->MP_OpenSelfieCamera(true);
               });
    // Starts out closed, so the first press of the phone button finds it inactive and opens it.
    return Hidden(phone);
}

void AddCriminalPanel(SandboxUI& sandbox, CriminalList& lists, Parent parent)
{
    Image& panel = Glass(parent, "Criminals", At(side::kLeft, {kMargin, -110}, {246, 170}));
    Text(panel, "Criminals title", At(side::kTop, {0, -4}, {230, 24}), "Criminals", 18, kCriminal);
    Stack& rows = Column(panel, "Criminal list", At(side::kTop, {0, -30}, {230, 0}), 2);
    // Both components get the same column, so what one puts there the other will find as well.
    sandbox.criminalContentUI = rows.Owner();
    lists.criminalContentUI = rows.Owner();
    Hidden(panel);
}

void AddEndScreen(SandboxUI& sandbox, MPUIManager& hud, Parent parent)
{
    DialogParts dialog = Dialog(parent, "Round over", {560, 300}, "Time's up!");
    Text(dialog.card, "Round over words", At(side::kTop, {0, -80}, {500, 40}), "The round is over", 28, kInk);
    Label& cash = Text(dialog.card, "Final cash", At(side::kTop, {0, -130}, {500, 50}), "", 40, Color::Hex(0x2E8B3A));
    PushButton(dialog.card, "Leave round", At(side::kBottom, {0, 24}, {220, 50}),
               {"Main menu", "home", kBlue, Key::Return}, Call(hud, &MPUIManager::GoToMenu));
    sandbox.endScreen = Hidden(dialog.root);
    sandbox.endCash = cash;
}

} // namespace

// Needs hud.Hud to exist already. The minimap has to be built earlier too, because its reference
// is copied here once and the city picture is laid on it straight away.
void AddSandboxHud(MPUIManager& hud, GunShop& shop)
{
    Object& play = *hud.Hud;
    Widget& root = Add(play, "Sandbox");
    auto& sandbox = root.Owner().Add<SandboxUI>();
    auto& lists = root.Owner().Add<CriminalList>();
    hud.sandBoxUI = sandbox;
    sandbox.miniMap = hud.miniMap;
    AddCityMap(hud);
    AddStatus(sandbox, root);
    AddCriminalPanel(sandbox, lists, root);
    // Comes before AddButtons, whose phone button needs the finished body to toggle.
    Object& phone = AddPhone(sandbox, lists, root);
    AddButtons(sandbox, phone, root);
    AddPlayerList(sandbox, root);
    // Hangs from the HUD's owner and not from the sandbox root, so hiding the root does not take
    // the end screen with it. That is also why it is hidden on its own.
    AddEndScreen(sandbox, hud, hud.Owner());
    // The offer belongs to the shop but sits under the sandbox root, so it can be seen only while
    // the sandbox layer is shown.
    shop.buyButton = AddOffer(root, "Buy ammo here", {Key::B}, "Buy ammo", Call(shop, &GunShop::BuyAmmo));
    Hidden(root);
}

} // namespace vex::ui
