#include "content/scenes/city/kit/site.h"

namespace vex {

Site::Scope::Scope(Site& site, const Spot& spot) : site(site), outer(site.frame)
{
    site.frame = site.ToWorld(spot);
    const Mat4 transform = Compose(spot.position, spot.Rotation());
    for (MeshBuilder* builder : site.Builders())
        builder->Push(transform);
}

Site::Scope::~Scope()
{
    site.frame = outer;
    for (MeshBuilder* builder : site.Builders())
        builder->Pop();
}

std::array<MeshBuilder*, 9> Site::Builders()
{
    return {&ground, &skyline, &large, &medium, &small, &lightPool, &tallGrass, &water, &hull};
}

Site::Scope Site::Visit(Place place)
{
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
    Solid(base, size);
}

void Site::Fitting(Color color, Vec3 base, Vec3 size)
{
    medium.Paint(color).Block(base, size);
    Solid(base, size);
}

void Site::Ramp(Color color, Vec3 base, Vec3 size)
{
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
    fittings.trees.push_back({kind, ToWorld({position, rng.Range(0, 360)}), scale * rng.Range(0.85f, 1.15f)});
}

void Site::Fence(FenceKind kind, Vec3 from, Vec3 to)
{
    const float length = Distance(from, to);
    const Spot middle{(from + to) / 2.0f, YawOf(to - from) - 90};
    const int panels = CountIn(length + kFencePanelLength / 2, kFencePanelLength);
    for (int i = 0; i < panels; ++i) {
        const Spot panel = middle.Moved({Share(i, panels, length), 0, 0});
        fittings.fences.push_back({kind, ToWorld(panel), length / static_cast<float>(panels)});
    }
}

Vec3 OnCircle(int index, int count, float radius)
{
    const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

std::array<Frontage, 4> WallsOf(float width, float depth, Vec3 center)
{
    auto walls = SidesOf({-width / 2, -depth / 2, width / 2, depth / 2});
    for (Frontage& wall : walls)
        wall.middle.position = Flat(wall.middle.position) + center;
    return walls;
}

} // namespace vex
