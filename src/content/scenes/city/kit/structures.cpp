/*
 * Builds roofs, rooms, stairs and railings in the site's current frame. Shapes mostly go out
 * twice: to the drawn builders, with the bulk in `skyline` and detail in `large` or `medium`, and
 * as collision, with solids for boxes and `hull` for slopes and arches. Room cuts its front wall
 * into pieces round the door and leaves floor, ceiling and lamps to a helper. A nested frame lasts
 * as long as its Scope local, so those locals must stay named and in their order.
 */
#include "content/scenes/city/kit/facades.h"
#include "content/scenes/city/kit/props.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kEaves = 0.6f;

/// A stretch of a room's wall, whose outer face is the plane z = 0.
void WallPiece(Site& site, float left, float right, float bottom, float top, const RoomStyle& style)
{
    const Vec3 base{(left + right) / 2, bottom, -kWallThickness / 2};
    const Vec2 size{right - left, top - bottom};
    site.Structure(style.outside, base, {size.x, size.y, kWallThickness});

    // The half turn makes the panels below face into the room, and the extra centimetre keeps them
    // clear of the wall's inner face.
    const auto inside = site.Enter({base.x, 0, -kWallThickness - 0.01f}, 180);
    const float width = size.x - 0.02f;
    // Lit as if by the ceiling lamps, with each wall in its own tone so that the corners show.
    const Color paper = style.inside.Shaded(0.84f + 0.08f * std::abs(site.ToWorld({}).Forward().z));
    site.medium.Paint(paper, Finish::Unlit).Panel({0, bottom + size.y / 2, 0}, {width, size.y});
    // A lintel starts above the floor, so it gets no dark band along its foot.
    if (bottom == 0.0f)
        site.medium.Paint(paper.Shaded(0.78f), Finish::Unlit).Panel({0, 0.45f, 0.01f}, {width, 0.9f});
}

void RoomFloorAndCeiling(Site& site, Vec3 size, Color floor)
{
    const Vec2 inner{size.x - 2 * kWallThickness, size.z - 2 * kWallThickness};
    // CountIn rounds down and the tiles stretch to fill the floor: 13 m gives 6 columns of about
    // 2.17 m.
    const int columns = CountIn(inner.x, 2);
    const int rows = CountIn(inner.y, 2);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            site.medium.Paint(floor.Shaded((row + column) % 2 == 0 ? 1.0f : 0.88f));
            site.medium.Tile({Share(column, columns, inner.x), Site::CoatHeight(3), Share(row, rows, inner.y)},
                             inner / Vec2(columns, rows));
        }
    }
    // The drawn ceiling reaches down to size.y - 0.1, level with the underside of its solid and
    // the tops of the lamps.
    site.skyline.Paint(kCream.Shaded(0.86f), Finish::Unlit).Box({0, size.y - 0.06f, 0}, {inner.x, 0.08f, inner.y});
    site.Solid({0, size.y - 0.1f, 0}, {inner.x, 0.1f, inner.y});
    const int lamps = CountIn(inner.x, 5);
    for (int i = 0; i < lamps; ++i) {
        for (const float z : {-inner.y / 4, inner.y / 4})
            site.medium.Paint(kWhite, Finish::Unlit)
                .Box({Share(i, lamps, inner.x), size.y - 0.15f, z}, {1.4f, 0.1f, 0.6f});
    }
}

} // namespace

void FlatRoof(Site& site, Vec3 top, Vec2 plan, Color trim)
{
    constexpr float kThickness = 0.6f;
    site.Structure(trim, top, {plan.x + 0.6f, kThickness, plan.y + 0.6f});
    const auto frame = site.Enter(top + kUp * kThickness);
    // The slab is 0.6 wider than the plan and this tile 0.8 narrower, which leaves a border of
    // trim 0.7 wide on each side.
    site.skyline.Paint(kSteel.Shaded(site.rng.Range(0.9f, 1.4f))).Tile({0, 0.02f, 0}, plan - 0.8f);

    const Vec3 corner{plan.x * site.rng.Range(-0.3f, 0.3f), 0, -plan.y / 4};
    // Tint, position and this choice draw in turn from the site's one generator, so an extra draw
    // here changes whatever is drawn from it later.
    if (site.rng.Chance(0.25f)) {
        props::WaterTower(site, corner, 1);
    } else {
        site.large.Paint(kSilver)
            .Block(corner, {2.6f, 1.3f, 1.8f})
            .Paint(kSlate)
            .Disc(corner + kUp * 1.32f, 0.7f, Along::Y, 6);
        site.large.Paint(trim).Block({-corner.x, 0, plan.y / 8}, {2.4f, 2.2f, 2.8f});
    }
}

void GableRoof(Site& site, Vec3 top, Vec2 plan, float rise, Color tiles, Color gable)
{
    const float half = plan.x / 2;
    // Carries the roof's slope on past the wall. With a plan 14 wide and a rise of 5, the eave
    // lies at x = 7.6 and 0.43 below the wall top.
    const Vec2 eave{half + kEaves, -rise * kEaves / half};
    const Vec2 thickness{0, 0.35f};
    const Vec2 ridge{0, rise};
    site.skyline.Paint(gable).Extrude(top, {{-half, 0}, ridge, {half, 0}}, plan.y).Paint(tiles).Push(top);
    // One slope is described and mirrored. The Push above has put the origin under the ridge, so
    // the two halves meet there.
    site.skyline.Mirrored([&] {
        site.skyline.Extrude({}, {eave, ridge, ridge + thickness, eave + thickness}, plan.y + 2 * kEaves);
    });
    site.skyline.Pop();
    // Collision is a plain wedge over the plan, without the eaves.
    site.hull.TaperBox(top + kUp * (rise / 2), {plan.x, rise, plan.y}, {0, plan.y});
}

void HippedRoof(Site& site, Vec3 top, Vec2 plan, float rise, Color tiles)
{
    const Vec3 size{plan.x + 2 * kEaves, rise, plan.y + 2 * kEaves};
    // Taking the shorter side off both leaves a ridge along the longer one: 44 by 18 gives 26 by
    // 0, and a square plan gives a point.
    const Vec2 ridge = plan - std::min(plan.x, plan.y);
    site.skyline.Paint(tiles).TaperBox(top + kUp * (rise / 2), size, ridge);
    site.large.Paint(kSnow).Box(top - kUp * 0.1f, {size.x, 0.2f, size.z});
    site.hull.TaperBox(top + kUp * (rise / 2), size, ridge);
}

void BarrelRoof(Site& site, Vec3 top, Vec2 plan, float rise, Color color)
{
    constexpr int kFacets = 8;
    MeshBuilder::Outline arch;
    for (int i = 0; i <= kFacets; ++i) {
        // Nine points cover half of a circle of 16. Its z becomes the span and its x the height,
        // so the vault runs along the frame's z axis.
        const Vec3 point = OnCircle(i, 2 * kFacets, 1);
        arch.emplace_back(point.z * (plan.x / 2 + 0.2f), point.x * rise);
    }
    site.skyline.Paint(color).Extrude(top, arch, plan.y + 0.04f);
    site.hull.Extrude(top, arch, plan.y);
}

void Room(Site& site, Vec3 size, float doorX, Vec2 doorSize, const RoomStyle& style)
{
    const auto middle = site.Enter({0, 0, -size.z / 2});
    RoomFloorAndCeiling(site, size, style.floor);
    for (const Frontage& wall : WallsOf(size.x, size.z)) {
        const auto frame = site.Enter(wall.middle);
        const float half = wall.length / 2;
        // The front is the wall with yaw 0. The side pieces take what the door leaves, so the door
        // must fit within the wall: 32 m with a 26 m door at 0 leaves two piers of 3 m.
        if (wall.middle.yaw == 0.0f) {
            WallPiece(site, -half, doorX - doorSize.x / 2, 0, size.y, style);
            WallPiece(site, doorX - doorSize.x / 2, doorX + doorSize.x / 2, doorSize.y, size.y, style);
            WallPiece(site, doorX + doorSize.x / 2, half, 0, size.y, style);
        } else {
            WallPiece(site, -half, half, 0, size.y, style);
        }
    }
}

void Stairs(Site& site, Color color, Vec3 base, Vec3 size)
{
    // A rise of 4 gives 13 steps of about 0.31.
    const int steps = CountIn(size.y, 0.3f);
    const Vec2 step = Vec2{size.z, size.y} / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        const Vec3 center = base + Vec3{0, step.y * (static_cast<float>(i) + 0.5f), Share(i, steps, size.z)};
        site.large.Paint(color.Shaded(i % 2 == 0 ? 1.0f : 0.92f)).Box(center, {size.x, step.y, step.x});
    }
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 foot = base - kForward * (size.z / 2);
    const Vec3 head = foot + Vec3{0, size.y, size.z};
    // Collision is one smooth slope from foot to head, not the separate steps.
    site.hull.Quad(foot - x, head - x, head + x, foot + x);
}

void Railing(Site& site, Color color, Vec3 from, Vec3 to)
{
    constexpr Vec3 kHeight{0, 1.1f, 0};
    site.large.Paint(color).Rod(from + kHeight, to + kHeight, 0.08f, 4);
    site.medium.Paint(color).Rod(from + kHeight / 2.0f, to + kHeight / 2.0f, 0.04f, 3);
    const int gaps = CountIn(Distance(from, to), 3);
    // One more post than gaps, so both ends get one: 14 m makes 4 gaps of 3.5 m and 5 posts. The
    // posts keep the colour set for the middle rail.
    for (int i = 0; i <= gaps; ++i)
        site.medium.Block(Lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps)), {0.12f, kHeight.y, 0.12f});

    // Fittings are kept in world space, so the ends are converted first. The two ends must differ,
    // as the box takes its direction from them and tilts with a sloping rail.
    const Vec3 start = site.ToWorld({from}).position;
    const Vec3 end = site.ToWorld({to}).position;
    site.fittings.solids.push_back(
        {(start + end + kHeight) / 2.0f, {0.2f, kHeight.y, Distance(from, to)}, LookRotation(end - start)});
}

} // namespace vex
