/*
 * Builds street and garden furniture from simple shapes added to the site's mesh builders, plus
 * boxes for the parts that are solid. Entering a spot makes coordinates local, with the front
 * toward +Z, and the scope held in a local variable puts the old frame back on return. A builder
 * keeps its last paint across calls and frames, so many shapes depend on the call before them.
 * Random choices come from site.rng, so an added or reordered draw changes the ones after it.
 */
#include "content/scenes/city/kit/facades.h"
#include "content/scenes/city/kit/props.h"

namespace vex::props {

using namespace palette;

void Bench(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.medium.Paint(kWood).Block({0, 0.45f, 0}, {2.2f, 0.1f, 0.6f}).Block({0, 0.7f, -0.3f}, {2.2f, 0.4f, 0.08f});
    site.small.Paint(kCharcoal).Mirrored([&] {
        site.small.Block({0.9f, 0, 0}, {0.1f, 0.45f, 0.5f}).Block({0.9f, 0, -0.38f}, {0.1f, 1.05f, 0.08f});
    });
    site.Solid({}, {2.2f, 0.55f, 0.7f});
}

void Bin(Site& site, const Spot& spot)
{
    // No frame is entered here, so the spot's yaw has no effect on the bin or its box.
    site.small.Paint(kForest).Lathe(spot.position, {{0.32f, 0}, {0.42f, 0.95f}}, Along::Y, 6);
    site.small.Paint(kCharcoal).Lathe(spot.position, {{0.46f, 0.9f}, {0.3f, 1.15f}, {0, 1.15f}}, Along::Y, 6);
    site.Solid(spot.position, {0.6f, 1.1f, 0.6f});
}

void Hydrant(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.small.Paint(kRed).Lathe({}, {{0.2f, 0}, {0.18f, 0.66f}, {0.27f, 0.68f}, {0, 0.95f}}, Along::Y, 6);
    site.small.Paint(kSilver).Box({0, 0.48f, 0}, {0.6f, 0.15f, 0.15f});
}

void PostBox(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.Fitting(kBlue, {}, {0.7f, 1.1f, 0.6f});
    // Fitting left medium painted blue. The axis lies level with the body's top at 1.1, so the
    // lower half is buried and the upper half makes a rounded lid.
    site.medium.Cylinder({0, 1.1f, 0}, 0.31f, 0.72f, Along::X, 8);
    site.small.Paint(kInk).Panel({0, 1, 0.32f}, {0.5f, 0.08f}).Paint(kSnow).Text("POST", {0, 0.7f, 0.31f}, 0.16f);
}

void PhoneBox(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.Fitting(kRed, {}, {1.1f, 2.7f, 1.1f});
    site.medium.TaperBox({0, 2.82f, 0}, {1.25f, 0.25f, 1.25f}, {0.7f, 0.7f}).Paint(kSky, Finish::Window);
    // Walls 0.02 wider than the box put each pane 0.01 in front of the red, so the surfaces don't
    // fight for the same depth. The window paint set above carries into each side's frame.
    for (const Frontage& wall : WallsOf(1.12f, 1.12f)) {
        const auto side = site.Enter(wall.middle);
        site.medium.Panel({0, 1.95f, 0}, {0.8f, 0.8f}).Panel({0, 1.05f, 0}, {0.8f, 0.8f});
    }
}

void BusShelter(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.Fitting(kTeal, {0, 0, -0.5f}, {4, 2.7f, 0.1f});
    site.medium.Box({0, 2.75f, 0.1f}, {4.3f, 0.16f, 1.5f}).Block({0, 0.45f, -0.25f}, {3, 0.1f, 0.45f});
    site.medium.Paint(kSky, Finish::Glossy).Panel({-0.7f, 1.6f, -0.43f}, {2.2f, 1.7f});
    site.medium.Glow(kButter).Panel({1.2f, 1.6f, -0.43f}, {1.2f, 1.7f});
    site.small.Paint(kMaroon).Text("BUS", {1.2f, 2, -0.41f}, 0.35f).Text("MAYBE", {1.2f, 1.45f, -0.41f}, 0.3f, 1);
}

void Planter(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.Fitting(kStone, {}, {2.4f, 0.55f, 1});
    FlowerBed(site, {0, 0.55f, 0}, {2.1f, 0.75f});
}

void Parasol(Site& site, Vec3 position)
{
    constexpr int kPanels = 8;
    const auto frame = site.Enter(position);
    const Color color = site.rng.Pick(kBrightPaints);
    site.medium.Paint(kSilver).Block({}, {0.08f, 3, 0.08f});
    for (int i = 0; i < kPanels; ++i) {
        // Panel 7 ends at point 8 of 8, which is point 0 again and closes the ring. The even count
        // keeps the colours alternating across that seam.
        const Vec3 a = OnCircle(i, kPanels, 1.8f) + kUp * 2.5f;
        const Vec3 b = OnCircle(i + 1, kPanels, 1.8f) + kUp * 2.5f;
        // Both windings are drawn, so the cloth shows from above and below.
        site.large.Paint(i % 2 == 0 ? color : kSnow).Tri(a, b, kUp * 3.1f).Tri(b, a, kUp * 3.1f);
    }
}

void CafeTable(Site& site, Vec3 position)
{
    // The parasol closes its own frame before the random turn below, which moves only the table
    // and seats. Its pole runs up the middle and carries the table top.
    Parasol(site, position);
    const auto frame = site.Enter(position, site.rng.Range(0, 90));
    site.small.Paint(kSnow).Cylinder({0, 0.85f, 0}, 0.7f, 0.08f, Along::Y, 8).Paint(kWood).Mirrored([&] {
        site.small.Block({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}).Block({1.38f, 0, 0}, {0.08f, 1.05f, 0.5f});
    });
    site.Solid({}, {1, 0.9f, 1});
}

void Stall(Site& site, const Spot& spot, std::string_view name, Color color)
{
    const auto frame = site.Enter(spot);
    // The counter spans z = 0.65 to 1.55, which leaves the spot itself free behind it. Its wood
    // paint also serves the posts.
    site.Fitting(kWood, {0, 0, 1.1f}, {3.8f, 1, 0.9f});
    site.medium.Mirrored([&] {
        site.medium.Block({1.8f, 0, -0.7f}, {0.12f, 3.3f, 0.12f}).Block({1.8f, 1, 1.2f}, {0.12f, 1.7f, 0.12f});
    });
    for (int i = 0; i < 4; ++i)
        site.small.Paint(i % 2 == 0 ? color : kButter).Sphere({Share(i, 4, 3.2f), 1.15f, 1.4f}, 0.16f, 5);
    site.medium.Paint(color).Panel({0, 0.5f, 1.57f}, {3.5f, 0.7f});
    Awning(site, {0, 3.4f, -0.8f}, {4.2f, 2.6f}, color);
    SignBoard(site, name, {0, 3.7f, -0.1f}, {4, 0.8f}, color.Shaded(0.75f));
}

void Fountain(Site& site, Vec3 position)
{
    constexpr int kJets = 6;
    const auto frame = site.Enter(position);
    site.large.Paint(kStone).Lathe({}, {{4.6f, 0}, {4.6f, 0.7f}, {4, 0.7f}, {4, 0.4f}}, Along::Y, 12);
    site.large.Lathe({}, {{0.9f, 0.4f}, {0.4f, 2}, {1.9f, 2.6f}, {0.3f, 2.6f}, {0.2f, 3.7f}}, Along::Y, 8);
    site.water.Disc({0, 0.5f, 0}, 4, Along::Y, 12);
    site.large.Paint(kSky.Shaded(1.2f), Finish::Lamp).Sphere({0, 4, 0}, 0.45f, 6);
    for (int i = 0; i < kJets; ++i) {
        const Vec3 top = OnCircle(i, kJets, 1.6f) + kUp * 3.8f;
        site.large.Rod(kUp * 3.9f, top, 0.08f, 3).TaperRod(top, OnCircle(i, kJets, 3) + kUp * 0.5f, 0.08f, 0.2f, 3);
    }
    // Solid adds only boxes, so the round basin goes into hull as a full drum, from the ground to
    // the rim at 0.7.
    site.hull.Cylinder({0, 0.35f, 0}, 4.6f, 0.7f, Along::Y, 12);
    site.Solid({}, {1.2f, 3.6f, 1.2f});
}

void Bush(Site& site, Vec3 position, float radius)
{
    GrassTufts(site, position, radius + 0.3f);
    site.medium.Paint(kLeaf.Shaded(site.rng.Range(0.75f, 1.05f))).Dome(position, {radius, radius * 1.2f, radius}, 6);
}

void FlowerBed(Site& site, Vec3 center, Vec2 size)
{
    const Color petals = site.rng.Pick(kBrightPaints);
    site.medium.Paint(kForest).Block(center, {size.x, 0.16f, size.y});
    // One flower for each 0.5 of area, plus three so that a tiny bed isn't bare: 4 by 2 gives 16 +
    // 3 = 19.
    for (int i = 0; i < CountIn(size.x * size.y, 0.5f) + 3; ++i) {
        // Braces evaluate from left to right, so these two draws keep a fixed order.
        const Vec3 offset{site.rng.Range(-0.45f, 0.45f) * size.x, 0.16f, site.rng.Range(-0.4f, 0.4f) * size.y};
        site.small.Paint(i % 3 == 0 ? kSnow : petals);
        site.small.Lathe(center + offset, {{0, 0}, {0.2f, 0.24f}, {0, 0.24f}}, Along::Y, 4);
    }
}

void Rock(Site& site, Vec3 position, float radius)
{
    const auto frame = site.Enter(position, site.rng.Range(0, 360));
    site.large.Paint(kGrey.Shaded(site.rng.Range(0.85f, 1.15f))).Dome({}, Vec3{1.25f, 0.9f, 1} * radius, 5);
    site.Solid({}, Vec3{1.4f, 0.6f, 1.1f} * radius);
}

void Lawn(Site& site, Vec2 center, Vec2 size, int coat)
{
    // A lawn 18 deep gets 4 stripes of 4.5; at other depths their width adjusts to fill the plot
    // exactly.
    const int stripes = CountIn(size.y, 4.5f);
    for (int i = 0; i < stripes; ++i) {
        site.Cover(kGrass.Shaded(i % 2 == 0 ? 1.0f : 0.95f), center + Vec2{0, Share(i, stripes, size.y)},
                   {size.x, size.y / static_cast<float>(stripes)}, coat);
    }
}

void GrassTufts(Site& site, Vec3 center, float radius)
{
    constexpr int kTufts = 5;
    site.tallGrass.Paint(kLeaf);
    for (int i = 0; i < kTufts; ++i) {
        // The radius is only ever scaled up, so tufts stay outside the foot they surround.
        const Vec3 root = center + OnCircle(i, kTufts, radius * site.rng.Range(1, 1.5f));
        for (const float lean : {-0.2f, 0.2f})
            site.tallGrass.TaperRod(root, root + Vec3{lean, 0.45f, lean}, 0.09f, 0, 3);
    }
}

void TrafficCones(Site& site, Vec3 from, Vec3 to)
{
    const int gaps = CountIn(Distance(from, to), 3);
    // Both ends get a cone, so a distance of 12 makes 4 gaps and 5 cones. The division below needs
    // at least one gap.
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 foot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps));
        site.medium.Paint(kOrange).Lathe(foot, {{0.42f, 0.04f}, {0.26f, 0.08f}, {0.03f, 0.85f}}, Along::Y, 6);
        site.small.Paint(kSnow).Lathe(foot, {{0.19f, 0.38f}, {0.14f, 0.54f}}, Along::Y, 6);
    }
}

void Crates(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    // The lower crates stop at x = -0.1 and start at 0.1; the third spans -0.95 to 0.55 at height
    // 1.5 and rests on both.
    for (const Vec3 base : {Vec3{-0.85f, 0, 0}, Vec3{0.85f, 0, 0.2f}, Vec3{-0.2f, 1.5f, 0.1f}}) {
        site.Fitting(kWood.Shaded(site.rng.Range(0.9f, 1.1f)), base, Vec3{1.5f});
        site.small.Paint(kBrown).Block(base + kUp * 0.6f, {1.54f, 0.3f, 1.54f});
    }
}

void Barrels(Site& site, Vec3 position)
{
    const Color color = site.rng.Pick(kBrightPaints).Shaded(0.8f);
    for (int i = 0; i < 3; ++i)
        site.medium.Paint(color).Cylinder(position + OnCircle(i, 3, 0.65f) + kUp * 0.65f, 0.5f, 1.3f, Along::Y, 7);
    site.Solid(position, {1.9f, 1.3f, 1.9f});
}

void WaterTower(Site& site, Vec3 position, float scale, std::string_view name)
{
    MeshBuilder& m = name.empty() ? site.large : site.skyline;
    // This moves and scales m alone and leaves site.frame as it was, so the box at the end has to
    // apply position and scale itself.
    m.Push(position, {}, Vec3{scale}).Paint(kSlate);
    for (int i = 0; i < 4; ++i)
        m.Rod(OnCircle(i, 4, 1.4f), OnCircle(i, 4, 1) + kUp * 3.0f, 0.08f, 3);
    m.Paint(name.empty() ? kWood : kSky).Cylinder({0, 4, 0}, 1.5f, 2, Along::Y, 8);
    m.Paint(kMaroon).Cone({0, 5.4f, 0}, 1.7f, 0.8f, 0, Along::Y, 8).Paint(kNavy);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        m.Push({}, {0, yaw, 0}).Text(name, {0, 4, 1.4f}, 0.5f, 1.1f).Pop();
    m.Pop();
    // The box starts at the tank's underside, 3 times the scale, which leaves the space between
    // the legs open.
    site.Solid(position + kUp * (3 * scale), Vec3{2.6f, 2.2f, 2.6f} * scale);
}

} // namespace vex::props
