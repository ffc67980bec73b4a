#pragma once

#include "content/scenes/city/kit/site.h"

// The building kit. Things that hang on a wall are drawn on the plane z = 0 of the site's current frame, facing +Z.

namespace vex {

constexpr float kStorey = 3.5f;
constexpr float kShopStorey = 4.8f;

enum class WindowStyle { Plain, Shuttered, Arched, Wide, Balcony };

struct WallStyle {
    Color wall = palette::kCream;
    Color trim = palette::kSnow;
    Color accent = palette::kTeal; ///< Shutters, balconies and doors.
    WindowStyle windows = WindowStyle::Plain;
};

struct RoomStyle {
    Color outside;
    Color inside;
    Color floor;
};

/// The brush for one pane of glass: some light up at night and some stay dark.
MeshBuilder& PaintPane(Site& site, Color glass = palette::kGlass);
void Window(Site& site, Vec3 center, const WallStyle& style);
/// Rows of windows across a wall, the lowest on a floor at height `from`.
void WindowRows(Site& site, float width, float from, int storeys, const WallStyle& style);
/// Windows on all four walls of a box that stands on `base`.
void WindowsAllRound(Site& site, Vec3 base, Vec2 plan, int storeys, const WallStyle& style);
/// A closed door standing at `x`.
void Door(Site& site, float x, Color color);
void RollerDoor(Site& site, float x, Vec2 size, Color color);
/// A lettered board that shines at night.
void SignBoard(Site& site, std::string_view text, Vec3 center, Vec2 size, Color color, Color letters = palette::kSnow);
/// Striped cloth that slopes out from `top`; `size` is its width and reach.
void Awning(Site& site, Vec3 top, Vec2 size, Color color);
/// A display window with goods on its shelves.
void ShopWindow(Site& site, float x, float width, Color frame);

/// A whole ground floor: display windows, a closed door, an awning and a name.
void ShopFront(Site& site, float width, std::string_view name);

// Roofs sit on the middle of the top of their walls, which measure `plan`.

void FlatRoof(Site& site, Vec3 top, Vec2 plan, Color trim);
/// Its ridge runs along z, so a gable faces the front.
void GableRoof(Site& site, Vec3 top, Vec2 plan, float rise, Color tiles, Color gable);
void HippedRoof(Site& site, Vec3 top, Vec2 plan, float rise, Color tiles);
/// A round roof over a hangar or hall, running along z.
void BarrelRoof(Site& site, Vec3 top, Vec2 plan, float rise, Color color);

/// Walls, floor and ceiling that can be walked into through an opening at `doorX`. It lies behind the front.
void Room(Site& site, Vec3 size, float doorX, Vec2 doorSize, const RoomStyle& style);
constexpr float kWallThickness = 0.4f;
/// Inside a Room of this size.
void PostersOnSideWalls(Site& site, Vec3 size);

void ClockFace(Site& site, Vec3 center, float radius);
/// Solid steps that climb toward +Z. They are walked as a smooth slope.
void Stairs(Site& site, Color color, Vec3 base, Vec3 size);
/// A solid handrail.
void Railing(Site& site, Color color, Vec3 from, Vec3 to);

} // namespace vex
