/*
 * Draws what hangs on a wall: windows, doors, signs, awnings, shop displays, posters and clocks.
 * The functions work in the frame last entered on the Site, with x along the wall, y up and z out
 * of it, and ShopFront and WindowsAllRound combine the smaller ones. Shapes are split between
 * builders by detail: panes go into the skyline, which is shown without streaming, and frames and
 * goods into finer meshes. Paint stays in force on a builder until the next Paint, and some shapes
 * count on that.
 */
#include "content/scenes/city/kit/facades.h"

#include "content/scenes/city/kit/props.h"

namespace vex {
namespace {

using namespace palette;

// How far each coat stands off a wall.
constexpr Vec3 kFrameDepth{0, 0, 0.03f};
// Steps of 0.03 put frame, pane and bar in front of one another, so that overlapping flat panels
// do not flicker.
constexpr Vec3 kPaneDepth{0, 0, 0.06f};
constexpr Vec3 kBarDepth{0, 0, 0.09f};

/// A shelf on a wall, in three faces: the ends would never be noticed.
void Ledge(MeshBuilder& m, Vec3 center, Vec3 size)
{
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 low = center - kUp * (size.y / 2);
    const Vec3 out{0, 0, size.z};
    m.Panel(center + out, {size.x, size.y}).Tile(center + Vec3{0, size.y / 2, size.z / 2}, {size.x, size.z});
    m.Quad(low - x, low + x, low + x + out, low - x + out);
}

/// A shelf of flat tins, boxes, bottles or balls, in two colours.
void Goods(Site& site, Vec3 shelf, float width)
{
    constexpr Vec2 kSizes[] = {{0.55f, 0.42f}, {0.24f, 0.62f}, {0.42f, 0.55f}};
    const Color colors[] = {site.rng.Pick(props::kBrightPaints), site.rng.Pick(props::kBrightPaints)};
    const bool isRound = site.rng.Chance(0.3f);
    const Vec2 size = site.rng.Pick(kSizes);
    const int count = CountIn(width, 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 foot = shelf + kBarDepth + kRight * Share(i, count, width);
        site.small.Paint(colors[i % 2]);
        if (isRound) {
            site.small.Disc(foot + kUp * 0.25f, 0.28f, Along::Z, 6);
        } else {
            site.small.Panel(foot + kUp * (size.y / 2), size);
            site.small.Paint(kCream).Panel(foot + Vec3{0, size.y * 0.55f, 0.01f}, {size.x * 0.75f, size.y * 0.3f});
        }
    }
}

void Poster(Site& site, Vec3 center, std::string_view caption)
{
    const Color color = site.rng.Pick(props::kBrightPaints);
    site.small.Paint(kSnow, Finish::Unlit).Panel(center + kFrameDepth, {1.9f, 1.5f});
    site.small.Paint(color.Shaded(0.85f), Finish::Unlit).Panel(center + kPaneDepth, {1.75f, 1.35f});
    site.small.Paint(kButter, Finish::Unlit).Disc(center + kBarDepth + kUp * 0.2f, 0.36f, Along::Z, site.rng.Int(5, 9));
    site.small.Text(caption, center + kBarDepth - kUp * 0.42f, 0.26f, 1.6f);
}

void WindowDressing(Site& site, Vec3 center, Vec2 size, const WallStyle& style)
{
    switch (style.windows) {
    case WindowStyle::Shuttered:
        // Shutters 0.55 wide and centred 1.05 out reach in to 0.775, just past the frame's edge at
        // 0.8, which leaves no gap of bare wall.
        for (const float side : {-1.0f, 1.0f})
            site.medium.Paint(style.accent).Panel(center + kPaneDepth + kRight * side * 1.05f, {0.55f, size.y + 0.2f});
        break;
    case WindowStyle::Arched: {
        const Vec3 top = center + kFrameDepth + kUp * (size.y / 2 + 0.15f);
        // No Paint here: the arch takes the trim colour that Window has just set on the medium
        // builder.
        site.medium.Quad(top + Vec3{0.95f, 0, 0}, top + Vec3{0.5f, 0.42f, 0}, top + Vec3{-0.5f, 0.42f, 0},
                         top + Vec3{-0.95f, 0, 0});
        break;
    }
    case WindowStyle::Balcony:
        if (center.y > kStorey)
            site.large.Paint(style.accent).Box(center + Vec3{0, -1, 0.45f}, {size.x + 0.6f, 0.9f, 0.9f});
        break;
    case WindowStyle::Plain:
    case WindowStyle::Wide: break;
    }
}

} // namespace

// Returns the skyline builder with the paint set, so the caller's next panel is the pane. A little
// over half the panes get the window finish, the rest plain gloss.
MeshBuilder& PaintPane(Site& site, Color glass)
{
    return site.skyline.Paint(glass.Shaded(site.rng.Range(0.85f, 1.1f)),
                              site.rng.Chance(0.55f) ? Finish::Window : Finish::Glossy);
}

void Window(Site& site, Vec3 center, const WallStyle& style)
{
    const bool isWide = style.windows == WindowStyle::Wide || style.windows == WindowStyle::Balcony;
    const Vec2 size = isWide ? Vec2{2.3f, 1.8f} : Vec2{1.3f, 1.8f};
    PaintPane(site).Panel(center + kPaneDepth, size);
    site.medium.Paint(style.trim).Panel(center + kFrameDepth, size + 0.3f);
    site.small.Paint(style.trim).Panel(center + kBarDepth, isWide ? Vec2{0.09f, size.y} : Vec2{size.x, 0.09f});
    if (style.windows != WindowStyle::Balcony)
        Ledge(site.small, center - kUp * (size.y / 2 + 0.15f), {size.x + 0.55f, 0.14f, 0.22f});
    WindowDressing(site, center, size, style);
}

void WindowRows(Site& site, float width, float from, int storeys, const WallStyle& style)
{
    const float usable = width - 0.8f;
    const int columns = CountIn(usable, style.windows == WindowStyle::Plain ? 3.0f : 3.5f);
    for (int storey = 0; storey < storeys; ++storey) {
        for (int i = 0; i < columns; ++i)
            Window(site, {Share(i, columns, usable), from + kStorey * static_cast<float>(storey) + 1.85f, 0}, style);
    }
}

void WindowsAllRound(Site& site, Vec3 base, Vec2 plan, int storeys, const WallStyle& style)
{
    // The base is flattened for the wall frames because its height goes to WindowRows separately;
    // left in, it would count twice.
    for (const Frontage& wall : WallsOf(plan.x, plan.y, Flat(base))) {
        const auto frame = site.Enter(wall.middle);
        WindowRows(site, wall.length, base.y, storeys, style);
    }
}

void Door(Site& site, float x, Color color)
{
    // The door's layers stand 0.1 and more out, clear of the three coats and of a shop's painted
    // front at 0.02.
    site.medium.Paint(kSnow).Panel({x, 1.4f, 0.1f}, {1.8f, 2.8f});
    site.large.Paint(color).Panel({x, 1.3f, 0.12f}, {1.45f, 2.6f});
    site.medium.Paint(kGlass, Finish::Window).Panel({x, 1.9f, 0.14f}, {0.9f, 0.8f});
    site.small.Paint(kGold).Panel({x + 0.5f, 1.15f, 0.14f}, {0.12f, 0.2f});
}

void RollerDoor(Site& site, float x, Vec2 size, Color color)
{
    site.skyline.Paint(color).Panel(Vec3{x, size.y / 2, 0} + kPaneDepth, size);
    // The surround is 0.2 taller than the door and centred 0.1 higher, so the extra is all at the
    // top and its foot stays on the ground.
    site.medium.Paint(kCharcoal).Panel(Vec3{x, size.y / 2 + 0.1f, 0} + kFrameDepth, size + Vec2{0.4f, 0.2f});
    site.medium.Paint(color.Shaded(0.8f));
    const int slats = CountIn(size.y, 0.6f);
    for (int i = 0; i < slats; ++i)
        site.medium.Panel(Vec3{x, size.y / 2 + Share(i, slats, size.y), 0} + kBarDepth, {size.x, 0.08f});
}

void SignBoard(Site& site, std::string_view text, Vec3 center, Vec2 size, Color color, Color letters)
{
    site.large.Paint(color).Box(center + Vec3{0, 0, 0.1f}, {size.x, size.y, 0.2f});
    constexpr float kReadFromAfar = 1.5f;
    // A shop's board, 1.25 high, has its letters in the medium mesh; one 2 high has them in the
    // large mesh, with the board itself.
    MeshBuilder& lettering = size.y < kReadFromAfar ? site.medium : site.large;
    lettering.Paint(letters, Finish::Unlit)
        .Text(text, center + Vec3{0, 0, 0.23f}, size.y * 0.66f, size.x - size.y * 0.5f);
}

void Awning(Site& site, Vec3 top, Vec2 size, Color color)
{
    // Made odd so that the main colour is at both ends: 4 becomes 5, with white on stripes 1 and
    // 3. The white ones lie 0.01 above the full-width sheet drawn below.
    const int stripes = CountIn(size.x, 0.9f) | 1;
    const Vec3 half{size.x / static_cast<float>(stripes) / 2, 0, 0};
    for (int i = 1; i < stripes; i += 2) {
        const Vec3 back = top + Vec3{0, 0.01f, 0.01f} + kRight * Share(i, stripes, size.x);
        const Vec3 front = back + Vec3{0, -0.65f, size.y};
        site.medium.Paint(kSnow).Quad(back - half, front - half, front + half, back + half);
        site.medium.Panel(front - kUp * 0.13f, {half.x * 2, 0.26f});
    }
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 edge = top + Vec3{0, -0.65f, size.y};
    site.large.Paint(color).Quad(top + x, edge + x, edge - x, top - x).Quad(top - x, edge - x, edge + x, top + x);
    site.large.Panel(edge - kUp * 0.13f, {size.x, 0.26f});
}

void ShopWindow(Site& site, float x, float width, Color frame)
{
    const Vec3 center{x, 1.8f, 0};
    site.skyline.Paint(kGlass.Shaded(1.15f), Finish::Window).Panel(center + kPaneDepth, {width, 2.1f});
    const int panes = CountIn(width, 2.2f);
    // Bars go between panes, hence one fewer. Share gives the middle of a pane, and half a pane
    // less is its left edge: 3 panes over a width of 6 have bars at -1 and 1.
    for (int i = 1; i < panes; ++i)
        site.medium.Paint(frame).Panel(
            center + Vec3{Share(i, panes, width) - width / 2 / static_cast<float>(panes), 0, 0.11f}, {0.12f, 2.1f});
    Ledge(site.medium.Paint(kSnow), center - kUp * 1.1f, {width + 0.2f, 0.12f, 0.2f});

    // The shelf height is the top of the sill just drawn: centre 0.7 plus half of 0.12.
    Goods(site, {x, 0.76f, 0}, width - 0.4f);
    site.small.Paint(kSnow).Panel(Vec3{x, 1.62f, 0} + kBarDepth, {width, 0.05f});
    Goods(site, {x, 1.65f, 0}, width - 1.2f);
}

void PostersOnSideWalls(Site& site, Vec3 size)
{
    constexpr std::string_view kSlogans[] = {"SALE", "BUY TWO", "NO REFUNDS", "SMILE", "NEW!", "BE NICE", "WHY NOT?"};
    const int count = CountIn(size.z, 5);
    // One counter runs on through both walls, so a slogan comes back only after the other six.
    size_t slogan = site.rng.Bits() % std::size(kSlogans);
    for (const float side : {-1.0f, 1.0f}) {
        const auto wall = site.Enter({side * (size.x / 2 - kWallThickness), 0, -size.z / 2}, side * -90);
        for (int i = 0; i < count; ++i)
            Poster(site, {Share(i, count, size.z - 2), 3.55f, 0}, kSlogans[++slogan % std::size(kSlogans)]);
    }
}

void ShopFront(Site& site, float width, std::string_view name)
{
    struct Livery {
        Color bright;
        Color deep;
    };
    constexpr Livery kLiveries[] = {{kRed, kMaroon}, {kOrange, kRust}, {kYellow, kNavy}, {kGreen, kForest},
                                    {kCoral, kTeal}, {kBlue, kNavy},   {kPink, kPurple}, {kTeal, kSlate},
                                    {kGold, kRed},   {kOrange, kBlue}};
    const auto [color, paint] = site.rng.Pick(kLiveries);
    const float inner = width - 1.2f;
    site.large.Paint(paint).Panel({0, 1.7f, 0.02f}, {inner, 3.4f});

    // Half the front less 1.7 for the door and margins. A width of 13.2 gives inner 12, display
    // 4.3 and offset 3.4, so a window runs from 1.25 to 5.55, between the door's frame ending at
    // 0.9 and the front's edge at 6. The width must be above 4.6 for a display to have any room.
    const float display = inner / 2 - 1.7f;
    const float offset = 1.25f + display / 2;
    const bool hasAwnings = site.rng.Chance(0.7f);
    for (const float x : {-offset, offset}) {
        ShopWindow(site, x, display, paint);
        if (hasAwnings)
            Awning(site, {x, 3.4f, 0}, {display + 0.4f, 1.4f}, color);
    }
    Door(site, 0, color);
    const bool isPale = site.rng.Chance(0.3f);
    SignBoard(site, name, {0, 4.05f, 0}, {inner, 1.25f}, isPale ? kCream : paint, isPale ? paint : kButter);
}

void ClockFace(Site& site, Vec3 center, float radius)
{
    constexpr int kHours = 12;
    site.skyline.Paint(kGold).Disc(center + kFrameDepth, radius * 1.12f, Along::Z, 16);
    site.skyline.Glow(kCream).Disc(center + kPaneDepth, radius, Along::Z, 16);
    for (int hour = 0; hour < kHours; ++hour) {
        site.large.Paint(kInk).Push(center + kBarDepth, {0, 0, 360.0f * static_cast<float>(hour) / kHours});
        // Marks run from 0.76 to 0.94 of the radius. Push turns them about the centre by 30
        // degrees an hour, and Pop must undo that before the next.
        site.large.Panel({0, radius * 0.85f, 0}, Vec2{0.06f, 0.18f} * radius).Pop();
    }
    // Twice the bar depth, 0.18, holds the hands clear of the marks; AddClock makes them from this
    // entry. The spot is stored in world coordinates because the wall's frame is no longer entered
    // by then.
    site.fittings.clocks.push_back({site.ToWorld({center + kBarDepth * 2.0f}), radius});
}

} // namespace vex
