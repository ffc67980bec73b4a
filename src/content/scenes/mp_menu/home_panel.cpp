/*
 * Builds the first page of the multiplayer lobby: name, ping, region, mode, map and the ways to
 * start a match. Most controls call MPMenuUI, while the region list has a RegionManager of its
 * own, added here. Mode buttons and map cards take their places from MPMenuUI's constants, and the
 * frame and ring that mark the choice are handed to it. The order in which children are added
 * matters, both for what lies on top and for what is found by position.
 */
#include "content/scenes/mp_menu/lobby_panels.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/multiplayer/menu/region_manager.h"
#include "game/multiplayer/net/map_info.h"

namespace vex {
namespace {

using namespace ui;

void AddTitle(Widget& home)
{
    Image& ribbon = Card(home, "Title", At(side::kTopLeft, {36, -26}, {420, 76}), kOrange);
    ribbon.Owner().SetLocalEulerAngles({0, 0, 2});
    Text(ribbon, "Title text", Fill(16, 4, 16, 2), "Multiplayer", 48);
}

/// Each button goes to another panel, and moves the camera to see it.
void AddPanelButtons(Widget& home, MPMenuUI& menu)
{
    Stack& column = Column(home, "Panels", At(side::kBottomLeft, {36, 30}, {270, 0}), 14);
    // Opening the panel and moving the camera are two calls, so this needs a lambda where a single
    // Call serves the wardrobe.
    PushButton(column, "Loadout", Sized(270, 62), {"Loadout", "target", kOrange}, [menu = Ref(menu)] {
        menu->OpenLoadout(true);
        menu->SetCamtarget(MPMenuUI::kLoadoutStation);
    });
    PushButton(column, "Wardrobe", Sized(270, 62), {"Wardrobe", "tshirt-crew", kPurple},
               Call(menu, &MPMenuUI::OpenKestle, true));
    // The voice panel is looked up by name at the moment of the click. It may be built after this
    // button, but it must be a child of the menu's object and keep exactly this name.
    PushButton(column, "Voice", Sized(270, 62), {"Voice", "microphone", kBlue}, [menu = Ref(menu)] {
        menu->ShowBasicMenu(false);
        menu->Owner().FindChild("Voice panel")->SetActive(true);
        menu->SetCamtarget(MPMenuUI::kQuoteStation);
    });
}

void AddChestHint(Widget& home)
{
    Prompt(home, "Chest hint", At(side::kTopRight, {-60, -236}, {0, 40}), {Key::MouseLeft}, "the chest for a prize");
}

void AddName(Widget& home, MPMenuUI& menu)
{
    TextField& name = Field(home, "Name", At(side::kTopLeft, {36, -118}, {420, 56}), "Your name");
    name.maxLength = 16;
    // SetNetName takes no argument, so the typed text is dropped here; the field itself is kept in
    // `namefield`.
    name.onEndEdit = [menu = Ref(menu)](const std::string&) { menu->SetNetName(); };
    menu.namefield = name;
    PushButton(home, "Main menu", At(side::kTopLeft, {470, -34}, {62, 62}), {.icon = "arrow-left", .color = kMuted},
               Call(menu, &MPMenuUI::GoToMainMenu));
}

/// The drop-down of regions: its label first, then the list, whose entries are pictures with their words.
void AddRegions(Widget& home)
{
    // The place in this list is the number given to ConnectToRegion: USA sends 0 and India 4. The
    // manager's own list is filled in the same loop, so both stay in step when a region is added
    // or moved.
    constexpr std::array<const char*, 5> kRegions{"USA", "Europe", "Asia", "Russia", "India"};
    Image& drop = Card(home, "Region", At(side::kTopRight, {-36, -30}, {260, 56}), kPaper);
    auto& regions = drop.Owner().Add<RegionManager>();
    Text(drop, "Region text", Fill(56, 0, 14, 0), "", 26, kInk, side::kLeft);
    Stack& list = Column(drop, "Region list", At(side::kTop, {0, -62}, {240, 0}), 6);
    for (int i = 0; i < std::ssize(kRegions); ++i) {
        Image& entry = Card(list, kRegions[static_cast<size_t>(i)], Sized(240, 46), kPaper);
        Text(entry, std::string(kRegions[static_cast<size_t>(i)]) + " text", Fill(12, 0, 12, 0), "", 24, kInk);
        entry.Owner().Add<Button>().onClick = Call(regions, &RegionManager::ConnectToRegion, i);
        regions.regions.emplace_back(kRegions[static_cast<size_t>(i)]);
    }
    Hidden(list);
    // Added after the label and the list so that those two keep the first places among the
    // children.
    Icon(drop, "Region icon", At(side::kLeft, {12, 0}, {34, 34}), "earth", kBlue);
    drop.Owner().Add<Button>().onClick = Call(regions, &RegionManager::ToggleRegions);
    regions.dropDown = drop.Owner();
}

/// The ping in milliseconds, and a lamp: the first child of the read-out's parent.
void AddPing(Widget& home, MPMenuUI& menu)
{
    Image& ping = Glass(home, "Ping", At(side::kTopRight, {-36, -96}, {200, 40}));
    // Anything added to the read-out ahead of the lamp would take its place as first child.
    Disc(ping, "Ping lamp", At(side::kLeft, {10, 0}, {20, 20}), kGreen);
    menu.pingTxt = Text(ping, "Ping text", Fill(40, 0, 10, 0), "", 22, kWhite, side::kLeft);
}

/// Three modes, one above another; the frame stands round the chosen one.
void AddModes(Widget& home, MPMenuUI& menu)
{
    constexpr float kScale = 0.5f;
    struct Mode {
        const char* name;
        const char* icon;
        Color color;
    };
    constexpr std::array<Mode, 3> kModes{{
        {"Free for all", "account", kRed},
        {"Team deathmatch", "flag", kBlue},
        {"Sandbox", "city", kGreen},
    }};
    Widget& modes = Add(home, "Modes", At(side::kTopLeft, {114, -300}, {}));
    // The group is laid out at full size and shrunk as a whole, so a 340 by 104 button shows as
    // 170 by 52. Positions inside it can then use MPMenuUI's constants as they are.
    modes.Owner().SetLocalScale({kScale, kScale, 1});
    // Modes count from 1 but the table from 0, so Free for all reads entry 0 and sends 1. Each
    // mode stands one step lower than the one before, the first a full step below kModeFrameTop.
    for (int mode = 1; mode <= std::ssize(kModes); ++mode) {
        const auto& [name, icon, color] = kModes[static_cast<size_t>(mode - 1)];
        const float y = MPMenuUI::kModeFrameTop - MPMenuUI::kModeFrameStep * static_cast<float>(mode);
        PushButton(modes, name, Centered({MPMenuUI::kModeFrameX, y}, {340, 104}), {name, icon, color},
                   Call(menu, &MPMenuUI::SelectGameMode, mode));
    }
    // At 370 by 126 the frame clears a button by 15 at each side and 11 above and below. The fill
    // is clear, so only the outline covers anything. It shares the buttons' parent, and so their
    // scale and coordinates.
    Image& frame = Shape(modes, "Mode frame", Sized(370, 126), kClear, 36);
    frame.outline = 9;
    frame.outlineColor = kYellow;
    menu.mode_selection_frame = frame.Owner();
}

/// Four maps in a row; the ring stands round the chosen one, and the sandbox city shows what it is instead.
void AddMaps(Widget& home, MPMenuUI& menu)
{
    constexpr float kScale = 0.6f;
    struct Map {
        const char* icon;
        Color color;
    };
    constexpr std::array<Map, 4> kMaps{{
        {"home", kOrange},
        {"road-variant", kPurple},
        {"run", kBlue},
        {"city", kGreen},
    }};
    // The cards and the ring shrink together under this parent; a 210 by 120 card shows as 126 by
    // 72.
    Widget& maps = Add(home, "Maps", At(side::kBottom, {-261, 57}, {}));
    maps.Owner().SetLocalScale({kScale, kScale, 1});
    for (int id = 0; id < std::ssize(kMaps); ++id) {
        const std::string_view shown = MapDisplayName(id);
        // A map without a display name would leave its card blank, so it gets a name here. The
        // name also labels the card's objects.
        const std::string name(shown.empty() ? "Zorp City" : shown);
        // kMapRingX may hold fewer places than there are maps. An id past its end goes to x 714
        // instead of reading outside the array.
        const float x = id < std::ssize(MPMenuUI::kMapRingX) ? MPMenuUI::kMapRingX[static_cast<size_t>(id)] : 714;
        Image& card = Card(maps, name, Centered({x, MPMenuUI::kMapRingY}, {210, 120}), kMaps[id].color);
        card.Owner().Add<Button>().onClick = Call(menu, &MPMenuUI::SelectMap, id);
        Icon(card, name + " icon", At(side::kTop, {0, -10}, {64, 64}), kMaps[id].icon, kWhite);
        Text(card, name + " text", At(side::kBottom, {0, 8}, {196, 36}), name, 30);
    }
    Widget& holder = Add(maps, "Map ring holder");
    // The ring is 26 larger than a card both ways, which leaves a gap of 13 all round. Its holder
    // comes after the cards, so the outline is drawn over them.
    Image& ring = Shape(holder, "Map ring", Sized(236, 146), kClear, 28);
    ring.outline = 9;
    ring.outlineColor = kYellow;
    menu.mapRing = ring.Owner();

    // This card belongs to the home page and not to the maps group, so the 0.6 scale does not
    // shrink its text.
    Image& details = Card(home, "Sandbox details", At(side::kBottom, {-91, 150}, {560, 84}), kPaper);
    Paragraph(details, "Sandbox note", Fill(16, 6, 16, 6),
              "The whole city: put on a badge and chase the wanted, or be wanted and grab the cash.", 22);
    menu.sandboxDetails = Hidden(details);
}

void AddPlayButtons(Widget& home, MPMenuUI& menu)
{
    PushButton(home, "Play", At(side::kBottomRight, {-36, 30}, {330, 88}), {"Play", "play", kGreen, Key::Return},
               Call(menu, &MPMenuUI::JoinRoomRandom));
    PushButton(home, "Quick join", At(side::kBottomRight, {-206, 132}, {160, 58}), {"Quick", "flash", kOrange},
               Call(menu, &MPMenuUI::JoinRandomMap));
    // TogglePrivateMatch is called once, here, and what it returns becomes the button's action.
    PushButton(home, "Private match", At(side::kBottomRight, {-36, 132}, {160, 58}), {"Private", "lock", kPurple},
               TogglePrivateMatch(menu));
}

} // namespace

Widget& AddHomePanel(MPMenuUI& menu)
{
    // The page is built in full under this root and hidden at the end, so the caller decides when
    // it appears.
    Widget& home = Add(menu, "Home");
    AddTitle(home);
    AddName(home, menu);
    AddPing(home, menu);
    AddModes(home, menu);
    AddMaps(home, menu);
    AddPlayButtons(home, menu);
    AddPanelButtons(home, menu);
    AddChestHint(home);
    AddRegions(home); // Last, so that its open list lies over the rest.
    Hidden(home);
    return home;
}

} // namespace vex
