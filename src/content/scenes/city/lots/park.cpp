/*
 * Lays out the city park. Park puts down the lawn and paths, calls one helper for each attraction,
 * lets ParkTrees plant the ground that is left, and ends with the gates and the lemonade stall.
 * The attraction helpers keep the frame they enter in a local variable, and the coordinates below
 * it are relative to that frame until the variable goes out of scope. Random draws come from the
 * shared site.rng, so adding or dropping one changes those that follow.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

void Lake(Site& site)
{
    const auto frame = site.Visit(Place::Lake);
    // The sand is a ring whose hole is the water's radius, so the two can share a height without
    // overlapping. Both need the same 18 sides for their edges to meet.
    site.ground.Paint(kSand).Disc(kUp * Site::CoatHeight(3), kLakeRadius + 2, Along::Y, 18, kLakeRadius);
    site.water.Disc(kUp * Site::CoatHeight(3), kLakeRadius, Along::Y, 18);
    for (int i = 0; i < 14; ++i) {
        // Steps of 5 in 37 go round the shore almost twice, and as 37 is prime no two of the 14
        // rocks share a place: rock 8 is at 40, which wraps to 3.
        props::Rock(site, OnCircle(i * 5, 37, kLakeRadius + 0.5f), site.rng.Range(0.5f, 1.2f));
        site.medium.Paint(kGreen).Disc(OnCircle(i, 14, site.rng.Range(12, 19)) + kUp * 0.06f, 0.7f, Along::Y, 6);
    }
    site.ground.Paint(kGrass).Dome({}, {6, 0.25f, 6});
    site.Tree(TreeKind::Blossom, {}, 1.6f);
    SailingBoat(site, {{11, 0, -6}, 30});
}

void Bandstand(Site& site, Vec3 position)
{
    constexpr int kPosts = 8;
    const auto frame = site.Enter(position);
    site.ground.Paint(kCream).Disc(kUp * Site::CoatHeight(3), 6.5f, Along::Y, kPosts);
    for (int i = 0; i < kPosts; ++i)
        site.Structure(kSnow, OnCircle(2 * i + 1, 2 * kPosts, 5.6f), {0.3f, 4.2f, 0.3f});
    site.skyline.Paint(kTeal).Lathe({0, 4.2f, 0}, {{0, 0}, {7, 0}, {7, 0.3f}, {2, 2}, {0, 4}}, Along::Y, kPosts);
    site.large.Glow(kLamplight).Sphere({0, 3.9f, 0}, 0.4f, 6);
    props::LightPool(site, {}, 8);
}

void Playground(Site& site, Vec3 position)
{
    const auto frame = site.Enter(position);
    site.ground.Paint(kSand).Disc(kUp * Site::CoatHeight(3), 10, Along::Y, 14);
    site.Structure(kBlue, {-4, 0, 3}, {2, 2.2f, 2});
    // The slide is 5 long about z = -0.5, so it ends at z = 2, where the block of the same height
    // has its face.
    site.Ramp(kYellow, {-4, 0, -0.5f}, {1.3f, 2.2f, 5});
    site.large.Paint(kRed).Rod({1, 3.2f, 0}, {7, 3.2f, 0}, 0.1f);
    for (const float x : {1.0f, 7.0f})
        site.large.Rod({x, 0, -1.4f}, {x, 3.2f, 0}, 0.1f, 4).Rod({x, 0, 1.4f}, {x, 3.2f, 0}, 0.1f, 4);
    for (const float x : {2.8f, 5.2f}) {
        // The steel set last here is the paint for the chains below, which rise 2.5 from the seat
        // at 0.7 to the bar at 3.2.
        site.medium.Paint(kGreen).Box({x, 0.7f, 0}, {1, 0.1f, 0.4f}).Paint(kSteel);
        site.medium.Block({x - 0.45f, 0.7f, 0}, {0.04f, 2.5f, 0.04f}).Block({x + 0.45f, 0.7f, 0}, {0.04f, 2.5f, 0.04f});
    }
}

void ParkTrees(Site& site, Vec2 size, std::span<const Vec3> clearings)
{
    constexpr TreeKind kKinds[] = {TreeKind::Round, TreeKind::Round, TreeKind::Blossom, TreeKind::Autumn,
                                   TreeKind::Pine};
    constexpr int kRows = 11;
    for (int i = 0; i < kRows * kRows; ++i) {
        const Vec3 spot = Vec3{Share(i % kRows, kRows, size.x), 0, Share(i / kRows, kRows, size.y)} +
                          Flat(site.rng.InSphere()) * 4.0f;
        // The straight paths are 5 wide and the ring runs from 58 to 62, so trunks keep 2.5 clear
        // of the first and 2 of the second.
        const bool isOnPath = std::abs(spot.x) < 5 || std::abs(spot.z) < 5 || std::abs(Length(spot) - 60) < 4;
        // A clearing's y is its radius.
        const auto isWithin = [spot](Vec3 clearing) { return Distance(Flat(clearing), spot) < clearing.y; };
        if (isOnPath || std::ranges::any_of(clearings, isWithin))
            continue;
        site.Tree(site.rng.Pick(kKinds), spot, 1.3f);
        props::Bush(site, spot + Vec3{2.5f, 0, 1.5f}, site.rng.Range(0.6f, 1.3f));
    }
}

} // namespace

void Park(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    props::Lawn(site, {}, size);
    site.Cover(kTan, {}, {5, size.y}, 1);
    site.Cover(kTan, {}, {size.x, 5}, 1);
    // No colour is given for the ring, so it takes the paint that site.ground holds at this point.
    // Keep it after the path covers.
    site.ground.Disc(kUp * Site::CoatHeight(1), 62, Along::Y, 32, 58)
        .Paint(kPaving)
        .Disc(kUp * Site::CoatHeight(2), 9, Along::Y, 16);
    props::Fountain(site, {});
    Lake(site);
    Bandstand(site, {-26, 0, 26});
    Playground(site, {26, 0, 26});
    // These are relative to the lot and are not derived from the calls above, so moving the
    // bandstand or playground means moving its entry too.
    constexpr Vec3 kClearings[] = {{22, 28, -22}, {-26, 13, 26}, {26, 14, 26}, {0, 14, 0}, {22, 8, 64}, {-25, 16, -25}};
    ParkTrees(site, size, kClearings);

    for (const Frontage& side : WallsOf(size.x, size.y)) {
        const auto gate = site.Enter(side.middle);
        props::Signpost(site, {{0, 0, -1}}, "DAWDLE PARK", kForest, {8, 1.2f}, 4);
        for (const float z : {-16.0f, -36.0f})
            props::Lantern(site, {3.2f, 0, z});
        props::Bench(site, {{-3.4f, 0, -22}, 90});
        props::Bin(site, {{-3.4f, 0, -25}});
        for (const float hand : {-1.0f, 1.0f}) {
            props::FlowerBed(site, {hand * 9.5f, 0, -2}, {8, 1.8f});
            site.Fitting(kLeaf.Shaded(0.85f), {hand * 47, 0, -1}, {36, 0.9f, 1.1f});
        }
    }
    const auto stand = site.Visit(Place::LemonadeStand);
    props::Stall(site, {}, "LEMONADE", kYellow);
}

} // namespace vex::lots
