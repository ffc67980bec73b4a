/*
 * Keeps the site's frame and its mesh builders in step, and offers the basic pieces that the kit
 * is made of. Drawn shapes go to the builders in local coordinates, while solids, rooms, trees and
 * fences are stored in fittings in world coordinates, worked out from the frame at the time of the
 * call. Ground, shade and fence helpers divide or stretch simple pieces to fit the size asked for.
 */
#include "content/scenes/city/kit/site.h"

namespace vex {

namespace {

constexpr Color kShade{0.05f, 0.08f, 0.2f, 0.3f};
constexpr float kShadeHeight = Site::CoatHeight(8);

} // namespace

// The new frame is worked out from the old one, while the builders get only the local transform
// because they stack it on their own. Both must describe the same place, or solids would drift
// from what is drawn.
Site::Scope::Scope(Site& site, const Spot& spot) : site(site), outer(site.frame)
{
    site.frame = site.ToWorld(spot);
    const Mat4 transform = Compose(spot.position, spot.Rotation());
    for (MeshBuilder* builder : site.Builders())
        builder->Push(transform);
}

// Scopes must close in reverse order, with every extra Push already popped. A scope that isn't
// kept in a variable ends at once and moves nothing.
Site::Scope::~Scope()
{
    site.frame = outer;
    for (MeshBuilder* builder : site.Builders())
        builder->Pop();
}

// A builder missing from this list would ignore every entered frame.
std::array<MeshBuilder*, 10> Site::Builders()
{
    return {&ground, &skyline, &large, &medium, &small, &lightPool, &shade, &tallGrass, &water, &hull};
}

Site::Scope Site::Visit(Place place)
{
    // A place is given in world terms, so the current frame is taken out before Enter puts it
    // back. With a frame at x = 10 and no yaw, a place at x = 30 becomes local x = 20.
    const Spot spot = SpotOf(place);
    return Enter(Inverse(frame.Rotation()) * (spot.position - frame.position), spot.yaw - frame.yaw);
}

OrientedBox Site::BoxOn(Vec3 base, Vec3 size) const
{
    return {frame.Moved(base + kUp * (size.y / 2)).position, size, frame.Rotation()};
}

void Site::Cover(Color color, Vec2 center, Vec2 size, int coat)
{
    ground.Paint(color).Tile({center.x, CoatHeight(coat), center.y}, size);
}

void Site::Pave(Color color, Vec2 center, Vec2 size, float slab, int coat)
{
    const int columns = CountIn(size.x, slab);
    const int rows = CountIn(size.y, slab);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Alternate slabs are 0.03 darker, so their tones run from 0.94 to 0.99 instead of
            // 0.97 to 1.02.
            const float tone = rng.Range(0.97f, 1.02f) - ((row + column) % 2 == 0 ? 0.0f : 0.03f);
            const Vec2 offset{Share(column, columns, size.x), Share(row, rows, size.y)};
            Cover(color.Shaded(tone), center + offset, size / Vec2(columns, rows), coat);
        }
    }
}

void Site::Mottle(Color color, Vec2 center, Vec2 size)
{
    constexpr float kFacet = 7.0f;
    const int columns = CountIn(size.x, kFacet);
    const int rows = CountIn(size.y, kFacet);
    const auto corner = [&](int column, int row) {
        Vec2 point = center + size * (Vec2(column, row) / Vec2(columns, rows) - 0.5f);
        // Neighbouring facets work out shared corners separately. Noise depends only on the
        // position, so they agree, where a draw from rng would tear gaps. Corners on the border
        // stay put to keep the edge straight.
        if (column % columns != 0 && row % rows != 0)
            point += (Vec2{Noise(point.x, point.y), Noise(point.y, point.x)} - 0.5f) * (kFacet * 0.6f);
        return Vec3{point.x, 0, point.y};
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 from = corner(column, row);
            const Vec3 to = corner(column + 1, row + 1);
            ground.Paint(color.Shaded(rng.Range(0.93f, 1))).Tri(from, corner(column, row + 1), to);
            ground.Paint(color.Shaded(rng.Range(0.93f, 1))).Tri(from, to, corner(column + 1, row));
        }
    }
}

void Site::ShadeRound(Vec3 base, Vec3 size)
{
    // One unit long and wide, dark along z = 0.
    static const MeshPtr strip = [] {
        MeshPtr mesh = MeshBuilder().Tile({0, 0, 0.5f}, {1, 1}).Build();
        for (Vertex& vertex : mesh->vertices)
            vertex.color = kShade.WithAlpha(kShade.a * (1 - vertex.position.z));
        return mesh;
    }();
    // The height must match exactly, so a crate stacked on others casts no shade here. Neither
    // does anything under 1 in both width and depth.
    if (ToWorld({base}).position.y != kStreetLevel || std::max(size.x, size.z) < 1.0f)
        return;
    // A wall 2.7 high shades 1.08 outward; from 4.5 up the reach stays at 1.8.
    const float reach = std::min(size.y * 0.4f, 1.8f);
    for (const auto& [middle, length] : WallsOf(size.x, size.z, base + kUp * kShadeHeight))
        shade.Push(middle.position, {0, middle.yaw, 0}, {length, 1, reach}).Append(*strip).Pop();
}

void Site::Solid(Vec3 base, Vec3 size)
{
    fittings.solids.push_back(BoxOn(base, size));
}

void Site::Structure(Color color, Vec3 base, Vec3 size)
{
    if (base.y > 0.0f)
        skyline.Paint(color).Box(base + kUp * (size.y / 2), size);
    else
        skyline.Paint(color).Block(base, size);
    ShadeRound(base, size);
    Solid(base, size);
}

void Site::Fitting(Color color, Vec3 base, Vec3 size)
{
    medium.Paint(color).Block(base, size);
    ShadeRound(base, size);
    Solid(base, size);
}

void Site::Ramp(Color color, Vec3 base, Vec3 size)
{
    // No box is added, as it would also fill the space above the slope; hull gets the same wedge
    // instead.
    const Vec3 center = base + kUp * (size.y / 2);
    skyline.Paint(color).Wedge(center, size);
    hull.Wedge(center, size);
}

void Site::Indoors(Vec3 base, Vec3 size)
{
    fittings.rooms.push_back(BoxOn(base, size));
}

void Site::Tree(TreeKind kind, Vec3 position, float scale)
{
    static const MeshPtr patch = SoftDisc(kShade, kShade.WithAlpha(0));
    shade.Push(position + kUp * kShadeHeight, {}, Vec3{3 * scale}).Append(*patch).Pop();
    fittings.trees.push_back({kind, ToWorld({position, rng.Range(0, 360)}), scale * rng.Range(0.85f, 1.15f)});
}

void Site::Fence(FenceKind kind, Vec3 from, Vec3 to)
{
    const float length = Distance(from, to);
    // YawOf gives the heading of the line, and the quarter turn lays each panel's x axis along it.
    const Spot middle{(from + to) / 2.0f, YawOf(to - from) - 90};
    const int panels = CountIn(length + kFencePanelLength / 2, kFencePanelLength);
    for (int i = 0; i < panels; ++i) {
        const Spot panel = middle.Moved({Share(i, panels, length), 0, 0});
        fittings.fences.push_back({kind, ToWorld(panel), length / static_cast<float>(panels)});
    }
}

Vec3 OnCircle(int index, int count, float radius)
{
    // Index 0 lies toward +Z and the next ones turn toward +X: index 1 of 4 is at x = radius.
    const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

MeshPtr SoftDisc(Color centre, Color rim)
{
    // The centre is raised a hair, or the inner ring would be closed by a lid with no vertex there.
    MeshPtr mesh = MeshBuilder().Lathe({}, {{1, 0}, {0.55f, 0}, {0, 0.001f}}, Along::Y, 8).Build();
    // Squaring keeps the middle strong: the ring at 0.55 is only about 30% of the way to the rim
    // colour.
    for (Vertex& vertex : mesh->vertices)
        vertex.color = Lerp(centre, rim, Square(Length(vertex.position)));
    return mesh;
}

std::array<Frontage, 4> WallsOf(float width, float depth, Vec3 center)
{
    auto walls = SidesOf({-width / 2, -depth / 2, width / 2, depth / 2});
    for (Frontage& wall : walls)
        wall.middle.position = Flat(wall.middle.position) + center;
    return walls;
}

} // namespace vex
