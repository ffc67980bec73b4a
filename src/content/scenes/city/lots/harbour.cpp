/*
 * Builds the dock side of the city: warehouse lots, container yards and the long quay with its
 * cranes, ship and boats. The lot functions place helpers such as the crane or a container stack
 * by handing them a Spot. The helper enters a frame there and works in local coordinates, which
 * hold for as long as the frame object is in scope. Variety comes from the shared site.rng, so
 * adding or removing a draw changes what later draws yield.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

constexpr Vec3 kContainer{3, 3, 9};
constexpr Color kContainerPaints[] = {kRust, kBlue, kGreen, kOrange, kMaroon, kTeal, kGold};
constexpr std::string_view kCargoes[] = {"STUFF", "THINGS", "MISC", "DUCKS", "NOT BEES"};
constexpr std::string_view kFirms[] = {"BOX & BOX",    "CRATE EXPECTATIONS", "FISHY BUSINESS",
                                       "SHIP HAPPENS", "ROPE & HOPE",        "NOTHING TO SEE LTD"};

// Gives each level its own frame, one container height (3) above the last, and its own paint. With
// a count of 3 the bases stand at 0, 3 and 6; a count of 0 builds nothing.
void ContainerStack(Site& site, const Spot& spot, int count)
{
    for (int i = 0; i < count; ++i) {
        const auto frame = site.Enter(spot.Moved(kUp * (kContainer.y * static_cast<float>(i))));
        const Color color = site.rng.Pick(kContainerPaints);
        site.Structure(color, {}, kContainer);
        for (const Frontage& wall : WallsOf(kContainer.x, kContainer.z)) {
            const auto side = site.Enter(wall.middle);
            const int ribs = CountIn(wall.length, 0.9f);
            for (int rib = 0; rib < ribs; ++rib)
                site.small.Paint(color.Shaded(0.82f)).Panel({Share(rib, ribs, wall.length), 1.5f, 0.02f}, {0.3f, 2.6f});
            // Cargo names go on the long walls of the bottom container. The exact float comparison
            // needs WallsOf to hand back the lengths it was given unrounded.
            if (wall.length == kContainer.z && i == 0)
                site.medium.Paint(kSnow).Text(site.rng.Pick(kCargoes), {0, 1.7f, 0.04f}, 0.9f);
        }
    }
}

void Warehouse(Site& site, const Spot& front, std::string_view name)
{
    constexpr Color kWalls[] = {kBrick, kSteel, kRust, kStone, kTeal};
    const auto frame = site.Enter(front);
    const Vec3 size{23, site.rng.Range(8, 10), 42};
    const Vec3 middle{0, 0, -size.z / 2};
    const Color wall = site.rng.Pick(kWalls);
    site.Structure(wall, middle, size);
    GableRoof(site, middle + kUp * size.y, {size.x, size.z}, 4, kSlate, wall);
    for (const Frontage& face : WallsOf(size.x, size.z, middle)) {
        const auto side = site.Enter(face.middle);
        // The 42 long sides get windows, a darker base band and a small door, while the 23 wide
        // ends go on to the roller doors. Telling them apart by length works only while width and
        // depth differ.
        if (face.length == size.z) {
            WindowRows(site, face.length, 4, 1, {wall, kSilver, kSlate, WindowStyle::Wide});
            site.medium.Paint(wall.Shaded(0.75f)).Panel({0, 0.7f, 0.02f}, {face.length, 1.4f});
            Door(site, 8, kSlate);
            continue;
        }
        for (const float x : {-5.5f, 5.5f})
            RollerDoor(site, x, {7, 5}, kGold);
        SignBoard(site, name, {0, 6.8f, 0}, {18, 1.8f}, kNavy);
        props::Crates(site, {{0, 0, 2.5f}, site.rng.Range(-20, 20)});
    }
    props::Barrels(site, {10, 0, 4});
}

/// Its jib reaches out along +Z.
void Crane(Site& site, const Spot& spot)
{
    constexpr float kHeight = 22.0f;
    const auto frame = site.Enter(spot);
    for (const float x : {-5.0f, 5.0f}) {
        for (const float z : {-6.0f, 6.0f})
            site.Structure(kOrange, {x, 0, z}, {1.1f, kHeight, 1.1f});
        site.skyline.Rod({x, 8, -6}, {x, kHeight, 6}, 0.35f, 4).Rod({x, 8, -6}, {x, 8, 6}, 0.45f, 4);
    }
    site.Structure(kOrange, {0, kHeight, 0}, {11.4f, 1.2f, 13.4f});
    // Centred at z = 10 and 46 long, the jib runs from -13 to 33. It rests on the 1.2 thick frame
    // laid across the legs.
    site.Structure(kYellow, {0, kHeight + 1.2f, 10}, {2.4f, 1.6f, 46});
    site.Structure(kSnow, {0, kHeight + 1.2f, -7}, {6, 4, 7});
    const Vec3 peak{0, kHeight + 12, 2};
    // The closing Paint(kCharcoal) colours nothing in this statement; it sets the paint for the
    // cables drawn in the next two.
    site.skyline.Paint(kOrange).Rod({0, kHeight, 2}, peak, 0.5f, 4).Paint(kCharcoal);
    site.skyline.Rod(peak, {0, kHeight + 2.8f, 31}, 0.12f, 3).Rod(peak, {0, kHeight + 5, -9}, 0.12f, 3);
    site.skyline.Rod({0, kHeight + 1.2f, 22}, {0, 18, 22}, 0.12f, 3);
    // The hanging container: its base at 15 plus its height of 3 meets the end of the hoist cable
    // at 18.
    ContainerStack(site, {{0, 15, 22}, 90}, 1);
}

void CargoShip(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    // One level slice of the hull at height y. The slices share the same seven points in the same
    // order, so that Loft can join them one to one.
    const auto deck = [](float y, float scale) {
        MeshBuilder::Points outline;
        for (const Vec2 p :
             {Vec2{-7, -45}, Vec2{-9, -38}, Vec2{-9, 30}, Vec2{0, 50}, Vec2{9, 30}, Vec2{9, -38}, Vec2{7, -45}})
            outline.emplace_back(p.x * scale, y, p.y * scale);
        return outline;
    };
    // The red and navy parts both use the slice at 0.6 with scale 0.9, which keeps the seam
    // between them closed.
    site.skyline.Paint(kRed)
        .Loft({deck(-2, 0.86f), deck(0.6f, 0.9f)})
        .Paint(kNavy)
        .Loft({deck(0.6f, 0.9f), deck(5, 1)});
    site.hull.Loft({deck(-2, 0.86f), deck(5, 1)});
    site.Structure(kSnow, {0, 5, -35}, {14, 11, 10});
    WindowsAllRound(site, {0, 8.5f, -35}, {14, 10}, 2, {kSnow, kSilver, kNavy, WindowStyle::Wide});
    site.skyline.Paint(kRed).Cylinder({0, 18.5f, -36}, 2, 5).Paint(kInk).Cylinder({0, 21.4f, -36}, 2.05f, 0.8f);
    // Spread over 52 by 13.6 on the deck at y = 5, a container gets 10.4 by 3.4 for its 9 by 3.
    // The field ends at z = -26, clear of the cabin, whose front is at -30.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column)
            ContainerStack(site, {{Share(column, 4, 13.6f), 5, Share(row, 5, 52)}}, site.rng.Int(1, 3));
    }
}

void FishMarket(Site& site, const Spot& spot)
{
    constexpr std::string_view kCatches[] = {"FRESH FISH", "OTHER FISH", "OLD BOOTS"};
    const auto frame = site.Enter(spot);
    for (int i = 0; i < 3; ++i)
        props::Stall(site, {{Share(i, 3, 18), 0, 0}}, kCatches[i], i == 1 ? kTeal : kBlue);
    props::Barrels(site, {11, 0, 0});
    props::Lantern(site, {3, 0, 3});
}

} // namespace

void SailingBoat(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.large.Paint(site.rng.Pick(props::kBrightPaints));
    site.large.Extrude({0, 0.3f, 0}, {{-1, -2.6f}, {-1.25f, 0.8f}, {0, 3.4f}, {1.25f, 0.8f}, {1, -2.6f}}, 0.9f,
                       Along::Y);
    site.large.Paint(kWood)
        .Block({0, 0.7f, 0.6f}, {0.14f, 6.5f, 0.14f})
        .Tile({0, 0.77f, -0.7f}, {1.7f, 3.2f})
        .Paint(kSnow);
    site.large.Extrude({}, {{0.45f, 1.5f}, {0.45f, 7}, {-2.6f, 1.5f}}, 0.05f, Along::X);
    site.large.Extrude({}, {{0.8f, 1.3f}, {0.8f, 6}, {3.1f, 1.3f}}, 0.05f, Along::X);
    // Reaches 0.75, the top of the extruded hull; the mast and sails add no Solid of their own.
    site.Solid({}, {2.2f, 0.75f, 5.4f});
}

void Warehouses(Site& site, const CityBlock& block)
{
    site.Pave(kConcrete, {}, block.Lot().Size(), 7);
    // Neighbouring entries give the two warehouses different names. If first is 5, the second
    // wraps round to 0.
    const size_t first = site.rng.Bits() % std::size(kFirms);
    Warehouse(site, {{-21, 0, 14.5f}, 270}, kFirms[first]);
    Warehouse(site, {{-21, 0, -14.5f}, 270}, kFirms[(first + 1) % std::size(kFirms)]);
}

void Containers(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    site.Pave(kGrey, {}, size);
    // The stacks line up on a rectangle 7 inside the lot edge. Shifted 1 outwards, a 9 long
    // container reaches 5.5 past that line and stops 1.5 short of the edge. The jump from -8 to 8
    // leaves a way in on each side.
    for (const Frontage& side : WallsOf(size.x - 14, size.y - 14)) {
        for (const float x : {-15.0f, -11.5f, -8.0f, 8.0f, 11.5f})
            ContainerStack(site, side.middle.Moved({x, 0, 1}), site.rng.Int(1, 4));
        props::Barrels(site, side.middle.Moved({10, 0, -7}).position);
        props::Crates(site, side.middle.Moved({-9, 0, -8}, 15));
    }
    props::Floodlight(site, {{15, 0, 15}, 225});
}

void Quay(Site& site)
{
    const Vec2 size = kQuay.Size();
    const auto middle = site.Enter(kQuay.Center());
    site.Pave(kConcrete, {}, size, 7, 1);
    for (const Frontage& wall : WallsOf(size.x, size.y)) {
        const auto side = site.Enter(wall.middle);
        site.skyline.Paint(kSteel).Panel({0, -1, 0}, {wall.length, 2});
    }
    // Crane rails. The cranes below stand at x = -19 turned by 270, which puts their legs, 6
    // either way, at -25 and -13. Move rails and cranes together.
    for (const float x : {-25.0f, -13.0f})
        site.Cover(kSlate, {x, 5}, {0.4f, 110}, 2);
    FishMarket(site, {{14, 0, -120}, 90});
    site.Cover(kYellow, {1.5f - size.x / 2, 0}, {0.5f, size.y}, 2);
    Helipad(site, Place::HarbourHelipad);
    for (int i = 0; i < 24; ++i)
        site.Fitting(kCharcoal, {0.7f - size.x / 2, 0, Share(i, 24, size.y)}, {0.6f, 0.7f, 0.6f});
    for (const float z : {-20.0f, 30.0f})
        Crane(site, {{-19, 0, z}, 270});
    CargoShip(site, {{-size.x / 2 - 11, 0, 10}});
    for (const float z : {-110.0f, -85.0f, 0.0f, 65.0f, 135.0f}) {
        for (const float x : {-4.0f, -0.5f, 3.0f})
            ContainerStack(site, {{x, 0, z}}, site.rng.Int(1, 4));
        ContainerStack(site, {{-16, 0, z + 12}, 90}, 2);

        props::Barrels(site, {17, 0, z + 11});
        props::TrafficCones(site, {6.5f, 0, z - 5}, {6.5f, 0, z + 5});
        props::Crates(site, {{12, 0, z + 8}, 70});
        props::Floodlight(site, {{8, 0, z - 8}, 100});
    }
    // The ship covers z = -35 to 60 in the same strip of water, so boats and slipways have to stay
    // outside that range. Heights in this frame count from street level, hence the subtraction.
    for (const float z : {-130.0f, -105.0f, 95.0f, 120.0f, 150.0f})
        SailingBoat(site, {{-size.x / 2 - 7, kSeaLevel - kStreetLevel, z}, site.rng.Range(70, 110)});

    // Slipways, for whoever falls in.
    for (const float z : {-70.0f, 80.0f}) {
        const auto slip = site.Enter({-size.x / 2 - 5, kSeaBedLevel - kStreetLevel, z}, 90);
        site.Ramp(kStone, {}, {8, kStreetLevel - kSeaBedLevel, 10});
    }
}

} // namespace vex::lots
