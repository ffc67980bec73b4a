#include "content/hud/city/parts.h"
#include "content/hud/match/match_hud.h"
#include "content/hud/match/parts.h"
#include "content/models/palette.h"
#include "engine/render/picture.h"
#include "engine/ui/slider.h"

#include <array>

namespace vex::ui::match {
namespace {

constexpr float kMiniMapSize = 170.0f;
/// Pixels of each picture a unit of the map: one to one on the minimap of the town square and the playground, and on
/// the full map at its opening zoom. A larger picture than the minimap needs costs it dearly to draw.
constexpr float kMiniMapPixels = 2.0f;
constexpr float kFullMapPixels = MPUIManager::kOpeningZoom;
constexpr Color kMate = MPUIManager::blueDefault;
constexpr Color kEnemy = MPUIManager::redDefault;

/// How much ground round each arena's centre its map shows, by map id: the town square, the street and the
/// playground.
constexpr std::array<Vec2, 3> kArenaGrounds{Vec2{130, 130}, Vec2{100, 180}, Vec2{100, 100}};
constexpr std::array<float, 3> kMapOffsets{1000, 0, 0};

Ref<Object> MapOf(const MPUIManager& hud, int map)
{
    return map == 0 ? hud.noobTownMap : map == 1 ? hud.JackStreetMap : hud.ppGroundMap;
}

/// Another player on the minimap: a dot in their team's colour, with a ghost where they fell.
void AddMarkerTemplate(MPUIManager& hud, Parent parent)
{
    Image& dot = Disc(parent, "Player marker", Sized(16, 16), kEnemy);
    dot.outline = 2.0f;
    dot.outlineColor = kWhite;
    Image& fallen = Icon(dot, "Fallen", Sized(26, 26), "ghost", kWhite);
    fallen.outline = 1.5f;
    Hidden(fallen);
    hud.enemyLocater = Hidden(dot);
}

Widget& LegendEntry(Parent parent, const std::string& name, Color color, const std::string& icon)
{
    Stack& entry = Row(parent, name, Sized(0, 30), 6);
    if (icon.empty())
        Disc(entry, name + " dot", Sized(16, 16), color).outline = 2.0f;
    else
        Icon(entry, name + " icon", Sized(24, 24), icon, color).outline = 1.5f;
    Text(entry, name + " words", Sized(110, 30), name, 20, kWhite, side::kLeft);
    return entry;
}

} // namespace

void AddMiniMap(MPUIManager& hud, Parent parent)
{
    Image& frame = Disc(parent, "Mini map", At(side::kTopLeft, {kMargin, -kMargin}, Vec2{kMiniMapSize}), kGlass);
    frame.pivot = side::kTopLeft;
    frame.mask = Widget::Mask::Round;
    Clickable(frame, Call(hud, &MPUIManager::OpenMap, true));
    Widget& anchor = Add(frame, "Map turner", Fill());
    hud.miniMapRotAnchor = anchor;
    Widget& map = Add(anchor, "Map picture", Centered({}, {}));
    hud.miniMap = map;
    // Each arena's picture is taken from the arena itself once it is built.
    hud.noobTownMap = Hidden(Shape(map, "Town square map", Sized(0, 0), kWhite, 0));
    hud.JackStreetMap = Hidden(Shape(map, "Jack Street map", Sized(0, 0), kWhite, 0));
    hud.ppGroundMap = Hidden(Shape(map, "Playground map", Sized(0, 0), kWhite, 0));
    Image& crime = Disc(map, "Crime area", Sized(60, 60), Color::Hex(0xF2504B, 0.35f));
    crime.outline = 2.0f;
    hud.crimeArea = Hidden(crime);
    AddMarkerTemplate(hud, map);
    Icon(frame, "You", Sized(22, 22), "arrow-up-bold", kYellow).outline = 1.5f;
    Disc(frame, "Rim", Fill(-2), kClear).outline = 3.0f;
    Cap(parent, Key::M, Around(side::kTopLeft, {kMargin + kMiniMapSize - 18, -kMargin - kMiniMapSize + 18}, {0, 24}));
}

void AddFullMap(MPUIManager& hud, Parent parent)
{
    Image& backdrop = Shape(parent, "Map", Fill(), kInk.WithAlpha(0.95f));
    backdrop.claim = Claim::Pointer;
    hud.Map = Hidden(backdrop);
    Image& window = Card(backdrop, "Map window", Centered({0, 10}, {900, 600}), palette::kGrass);
    window.mask = Widget::Mask::Box;
    Widget& picture = Add(window, "Arena map", Centered({}, {}));
    hud.mapImage = picture;
    // Children 0 to 2, by map id, as the HUD shows them.
    for (const char* name : {"Town square full map", "Jack Street full map", "Playground full map"})
        Hidden(Shape(picture, name, Sized(0, 0), kWhite, 0));
    Image& me = Icon(picture, "Map you", Sized(30, 30), "navigation", kYellow);
    me.outline = 2.0f;
    hud.mapPlayerPos = me;

    Text(backdrop, "Map title", At(side::kTopLeft, {kMargin + 8, -kMargin}, {300, 56}), "Map", 50, kYellow,
         side::kLeft);
    PushButton(backdrop, "Close map", At(side::kTopRight, {-kMargin - 6, -kMargin}, {58, 58}),
               {.icon = "close", .color = kRed, .shownKey = Key::M}, Call(hud, &MPUIManager::OpenMap, false));
    Image& zoom = Card(backdrop, "Zoom panel", At(side::kRight, {-kMargin - 6, 0}, {58, 330}));
    hud.mapZSlider = SliderBar(zoom, "Zoom", Sized(28, 210),
                               {.min = MPUIManager::kLeastZoom,
                                .max = MPUIManager::kMostZoom,
                                .value = MPUIManager::kOpeningZoom,
                                .lowerKey = Key::Minus,
                                .raiseKey = Key::Equals});
    Stack& row = Row(backdrop, "Map legend", At(side::kBottom, {0, kMargin}, {0, 36}), 24);
    LegendEntry(row, "You", kYellow, "navigation");
    LegendEntry(row, "Team-mate", kMate, "");
    LegendEntry(row, "Enemy", kEnemy, "");
    LegendEntry(row, "Fallen", kWhite, "ghost");
    PushButton(row, "Find me", Sized(130, 36), {.text = "Find me", .icon = "crosshairs-gps", .color = kBlue},
               Call(hud, &MPUIManager::LocatePlayerOnMap));
}

void AddTeamSwitch(MPUIManager& hud, Parent parent)
{
    Button& button =
        PushButton(parent, "Switch team", At(side::kTopLeft, {kMargin + kMiniMapSize + 12, -kMargin}, {180, 44}),
                   {.text = "Switch team", .icon = "swap-horizontal", .color = kBlue, .key = Key::Y},
                   Call(hud, &MPUIManager::Switchteam));
    hud.switchBtn = Hidden(button);
}

} // namespace vex::ui::match

namespace vex {

namespace {

/// Lays `picture` over the arena's ground and gives it a photograph of the arena from above, `pixels` to a map unit,
/// taken when it is first shown.
void Paint(Object& picture, const Ref<Object>& arena, int map, float pixels)
{
    constexpr float kAboveEverything = 200.0f;
    const Vec3 centre = arena->Position();
    const Vec2 ground = ui::match::kArenaGrounds[static_cast<std::size_t>(map)];
    Widget& box = *picture.Get<Widget>();
    box.size = ground * MPUIManager::kMiniMapScale;
    box.SetAnchoredPosition(Vec2{centre.x - ui::match::kMapOffsets[static_cast<std::size_t>(map)], centre.z} *
                            MPUIManager::kMiniMapScale);
    const PictureSetup setup{.width = static_cast<int>(box.size.x * pixels),
                             .height = static_cast<int>(box.size.y * pixels),
                             .position = centre + kUp * kAboveEverything,
                             .rotation = Euler(90, 0, 0),
                             .lens = {.orthoHeight = ground.y},
                             .background = palette::kGrass};
    picture.Get<Image>()->sprite.texture =
        MakePicture(setup, [arena] { return arena ? ModelsOf(*arena) : std::vector<Model>{}; });
}

} // namespace

void PaintArenaMaps(MPUIManager& hud, const std::vector<Ref<Object>>& arenas)
{
    for (int map = 0; map < static_cast<int>(arenas.size()) && map < MPUIManager::kArenaMaps; ++map) {
        const Ref<Object>& arena = arenas[static_cast<std::size_t>(map)];
        if (!arena)
            continue;
        if (const Ref<Object> picture = ui::match::MapOf(hud, map))
            Paint(*picture, arena, map, ui::match::kMiniMapPixels);
        if (const Ref<Object> picture = hud.mapImage ? hud.mapImage->Owner().Child(map) : Ref<Object>{})
            Paint(*picture, arena, map, ui::match::kFullMapPixels);
    }
}

} // namespace vex
