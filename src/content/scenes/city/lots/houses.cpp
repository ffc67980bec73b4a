/*
 * Fills residential lots with two rows of houses back to back, and adds the enterable homes and
 * the garage where they belong. Houses turns the lot by 0 and 180 degrees and steps through the
 * plots along the edge. The garden is built in a frame at the pavement, the house in one set back
 * by kSetback. Plots near an enterable place are skipped, because the buildings there are added
 * after the loop.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

constexpr Color kHouseWalls[] = {kCream, kSky, kButter, kRose, kMint, kSnow, kPeach, kLilac};
constexpr Color kCottageWalls[] = {kCream, kBrick, kWood, kSnow, kTan};
constexpr Color kRoofs[] = {kMaroon, kSlate, kRust, kNavy, kBrown, kForest};
constexpr TreeKind kGardenTrees[] = {TreeKind::Round, TreeKind::Blossom, TreeKind::Round, TreeKind::Autumn,
                                     TreeKind::Poplar};
constexpr int kHousesPerSide = 3;
constexpr float kSetback = 7.0f;

void Porch(Site& site, Color roof)
{
    site.large.Paint(roof).TaperBox({0, 3.4f, 1}, {3.6f, 0.9f, 2}, {0, 2});
    for (const float x : {-1.5f, 1.5f})
        site.Fitting(kSnow, {x, 0, 1.7f}, {0.22f, 2.95f, 0.22f});
}

// Expects the frame's origin at the foot of the front door, with the house running 9 back along
// -Z.
void House(Site& site, bool isCottage)
{
    // Both wall choices cost one draw, so the kind of house does not shift the random draws that
    // follow.
    const WallStyle style{isCottage ? site.rng.Pick(kCottageWalls) : site.rng.Pick(kHouseWalls), kSnow,
                          site.rng.Pick(props::kBrightPaints).Shaded(0.8f),
                          site.rng.Chance(0.6f) ? WindowStyle::Shuttered : WindowStyle::Plain};
    const int storeys = site.rng.Chance(isCottage ? 0.25f : 0.65f) ? 2 : 1;
    const Vec2 plan{site.rng.Range(10.5f, 12.5f), 9};
    const Vec3 middle{0, 0, -plan.y / 2};
    const Vec3 top = middle + kUp * (kStorey * static_cast<float>(storeys) + 0.3f);
    const Color roof = site.rng.Pick(kRoofs);

    site.Structure(style.wall, middle, {plan.x, top.y, plan.y});
    site.medium.Paint(kStone).Block(middle, {plan.x + 0.12f, 0.5f, plan.y + 0.12f});
    for (const Frontage& wall : WallsOf(plan.x, plan.y, middle)) {
        const auto frame = site.Enter(wall.middle);
        // The front wall skips its ground floor, where the door and two windows are placed by hand
        // below. A house of one storey therefore asks for no rows there.
        const int ground = wall.middle.yaw == 0.0f ? 1 : 0;
        WindowRows(site, wall.length, kStorey * static_cast<float>(ground), storeys - ground, style);
    }
    Door(site, 0, style.accent);
    Porch(site, roof);
    for (const float x : {-3.5f, 3.5f}) {
        Window(site, {x, 1.85f, 0}, style);
        props::FlowerBed(site, {x, 0, 0.7f}, {2.6f, 0.9f});
    }

    if (site.rng.Chance(0.55f)) {
        GableRoof(site, top, plan, 3.8f, roof, style.wall);
        PaintPane(site).Disc({0, top.y + 1.5f, 0.06f}, 0.6f, Along::Z, 8);
    } else {
        HippedRoof(site, top, plan, 3.4f, roof);
    }
    // Starts at eaves height, so the roof hides its lower part. At 4 high it still clears the
    // ridge, which is 3.8 or 3.4 up.
    site.large.Paint(kBrick)
        .Block(top + Vec3{3, 0, -1}, {1, 4, 1})
        .Paint(kStone)
        .Block(top + Vec3{3, 4, -1}, {1.2f, 0.2f, 1.2f});
}

void BackGarden(Site& site, Vec3 center)
{
    const auto frame = site.Enter(center);
    // A pool, a shed or, for other values, a table.
    switch (site.rng.Int(0, 3)) {
    case 0:
        site.Cover(kSnow, {}, {8, 5}, 1);
        site.water.Tile({0, Site::CoatHeight(2), 0}, {7, 4});
        break;
    case 1:
        site.Structure(kWood, {}, {3.4f, 2.4f, 3});
        GableRoof(site, {0, 2.4f, 0}, {3.4f, 3}, 1, kForest, kWood);
        break;
    default: props::CafeTable(site, {});
    }
}

/// In a frame at the middle of the plot's edge along the pavement.
void Garden(Site& site, float width, bool isCottage)
{
    const FenceKind fence = isCottage ? FenceKind::Rail : FenceKind::Picket;
    const bool hasHedge = site.rng.Chance(0.3f);
    for (const float side : {-1.0f, 1.0f}) {
        // Both kinds of boundary leave a gap for the path. On a plot 18 wide a hedge runs from 1.6
        // to 8.8 and a fence from 1.4 to 9.
        if (hasHedge)
            site.Fitting(kLeaf.Shaded(0.85f), {side * (width / 4 + 0.7f), 0, -0.7f}, {width / 2 - 1.8f, 1, 0.9f});
        else
            site.Fence(fence, {side * 1.4f, 0, -0.4f}, {side * width / 2, 0, -0.4f});
        props::Bush(site, {side * (width / 2 - 1.6f), 0, -kSetback - 1}, site.rng.Range(0.8f, 1.4f));
    }
    site.Cover(kPaving, {0, -kSetback / 2}, {1.8f, kSetback}, 1);
    site.small.Paint(kBrown).Block({2, 0, -1.4f}, {0.1f, 1.2f, 0.1f});
    site.small.Paint(site.rng.Pick(props::kBrightPaints)).Box({2, 1.35f, -1.3f}, {0.35f, 0.35f, 0.65f});
    site.Tree(site.rng.Pick(kGardenTrees), {site.rng.Chance(0.5f) ? 7.0f : -7.0f, 0, -3.5f}, 0.85f);
    site.Tree(isCottage ? TreeKind::Pine : TreeKind::Round, {-6.5f, 0, -22});
    // The house takes up -7 to -16 in this frame, so -22 lies behind it.
    BackGarden(site, {2, 0, -22});
}

void GarageProperty(Site& site)
{
    const auto middle = site.Visit(Place::Garage);
    // Adds a wall's thickness on each side in plan but not in height. The roof uses this outer
    // size too, to meet the walls.
    const Vec3 size = kGarageSize + Vec3{2, 0, 2} * kWallThickness;
    GableRoof(site, kUp * size.y, {size.x, size.z}, 2.6f, kSlate, kBrick);
    site.Fitting(kRed, {2, 0, -5.5f}, {3, 1.1f, 0.8f});
    props::Barrels(site, {-6.5f, 0, 4});

    const auto front = site.Enter({0, 0, size.z / 2});
    Room(site, size, 0, {7.4f, 3.9f}, {kBrick, kSilver, kGrey});
    SignBoard(site, "GARAGE", {0, 5.1f, 0}, {4.6f, 1}, kNavy);
    site.Cover(kConcrete, {0, 4.8f}, {8, 9.6f}, 1);
}

// Takes a world position, like the places it is compared with. The margin of 12 allows for doors
// that do not line up with the middle of a plot.
bool IsTaken(Vec3 houseFront)
{
    return std::ranges::any_of(std::array{Place::FirstHome, Place::SecondHome, Place::Garage},
                               [&](Place place) { return Distance(SpotOf(place).position, houseFront) < 12.0f; });
}

} // namespace

void Houses(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    const bool isCottage = block.district == District::SmallTown;
    props::Lawn(site, {}, size);
    for (const float yaw : {0.0f, 180.0f}) {
        const auto side = site.Enter({}, yaw);
        for (int i = 0; i < kHousesPerSide; ++i) {
            const auto plot = site.Enter({Share(i, kHousesPerSide, size.x), 0, size.y / 2});
            // Measures from where the house front would stand, and does so before the garden is
            // planted, so a taken plot stays plain lawn.
            if (IsTaken(site.ToWorld({{0, 0, -kSetback}}).position))
                continue;
            Garden(site, size.x / kHousesPerSide, isCottage);
            const auto front = site.Enter({0, 0, -kSetback});
            House(site, isCottage);
        }
        // Runs once per turn of the lot, on the right-hand edge, so the two passes close both
        // ends.
        site.Fence(isCottage ? FenceKind::Rail : FenceKind::Picket, {size.x / 2 - 0.4f, 0, -12},
                   {size.x / 2 - 0.4f, 0, 12});
    }

    // The garage is built along with the first home, so both places must lie on the same lot.
    if (block.bounds.Contains(SpotOf(Place::FirstHome).position)) {
        Home(site, Place::FirstHome, Place::FirstBed, {kYellow, kSnow, kBlue, WindowStyle::Shuttered});
        site.Cover(kPaving, {-19.5f, -26.5f}, {2.2f, 3}, 1);
        GarageProperty(site);
    }
    if (block.bounds.Contains(SpotOf(Place::SecondHome).position))
        Home(site, Place::SecondHome, Place::SecondBed, {kLilac, kSnow, kPurple, WindowStyle::Shuttered});
}

} // namespace vex::lots
