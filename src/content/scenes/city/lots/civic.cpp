/*
 * Builds the civic lots: a plaza with a lookout tower, the city hall, a green with a church, and
 * the police station with its jail. The public functions take the lot's frame with its centre at
 * the origin, lay the ground, then place props and buildings. Parts tied to gameplay spots enter a
 * Place's frame instead, and everything after that in the same block is measured from there.
 * Buildings are stacked from a solid body, windows, a roof and sometimes a clock tower, with
 * offsets that must agree from one call to the next.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

void PavedSquare(Site& site, Vec2 size)
{
    // Makes 14 by 14 slabs of equal size that together fill the lot, whatever its proportions.
    constexpr int kSlabs = 14;
    for (int row = 0; row < kSlabs; ++row) {
        for (int column = 0; column < kSlabs; ++column) {
            site.Cover((row + column) % 2 == 0 ? kPaving : Lerp(kPaving, kPeach, 0.5f),
                       {Share(column, kSlabs, size.x), Share(row, kSlabs, size.y)}, size / float{kSlabs});
        }
    }
}

/// Flights of stairs wind round a core, up to a deck with a diving board and no pool.
void LookoutTower(Site& site)
{
    constexpr float kCore = 7.0f;
    constexpr float kWidth = 3.0f;
    constexpr float kRise = 4.0f;
    // Stairs and landings are centred 5 m from the axis, midway between the core's face at 3.5 and
    // the outer edge at 6.5.
    constexpr float kMid = (kCore + kWidth) / 2;
    constexpr float kOuter = kCore / 2 + kWidth;
    const Vec3 top = SpotOf(Place::LookoutTop).position;
    const float height = top.y - kStreetLevel;
    const auto deck = site.Visit(Place::LookoutTop);
    // Goes from the deck straight down to the street, so the tower always ends at its Place, and
    // its height follows from that.
    const auto foot = site.Enter({0, -height, 0}, -90);

    // Flights are counted in whole rises, so the height should be a multiple of 4: a height of 18
    // would give 4 flights and stop at 16.
    for (int flight = 0; flight < CountIn(height, kRise); ++flight) {
        // A quarter turn per flight puts the foot of the next stairs beside the landing that ends
        // this one.
        const auto turn = site.Enter(kUp * (kRise * static_cast<float>(flight)), -90.0f * static_cast<float>(flight));
        site.Structure(flight % 2 == 0 ? kSnow : kRed, {}, {kCore, kRise, kCore});
        Stairs(site, kSilver, {kMid, 0, 0}, {kWidth, kRise, kCore});
        // The slab hangs below kRise, which leaves the landing's surface level with the head of
        // the stairs and the top of the core.
        site.Structure(kSilver, {kMid, kRise - 0.3f, kMid}, {kWidth, 0.3f, kWidth});
        // The first railing climbs with the stairs; the next two guard the landing's outer sides.
        Railing(site, kNavy, {kOuter, 0, -kCore / 2}, {kOuter, kRise, kCore / 2});
        Railing(site, kNavy, {kOuter, kRise, kCore / 2}, {kOuter, kRise, kOuter});
        Railing(site, kNavy, {kOuter, kRise, kOuter}, {kCore / 2, kRise, kOuter});
    }
    // This walkway uses the foot's frame, where a flight after every fourth would begin. It meets
    // the last landing when the number of flights is a multiple of four.
    site.Structure(kSilver, {kMid, height - 0.3f, 0}, {kWidth, 0.3f, kCore});
    site.Structure(kYellow, {kOuter + 2.5f, height - 0.2f, 0}, {5, 0.2f, 1.4f});
    props::Flag(site, {-2.5f, height, -2.5f}, kYellow);
    props::Signpost(site, {{0, height, 3}, 180}, "NO POOL YET", kRed, {4.5f, 0.9f}, 1.4f);
    props::Signpost(site, {{kMid, 0, -kOuter}, 180}, "LOOKOUT", kNavy, {3.6f, 0.9f}, 3);
}

void DuckStatue(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.Structure(kStone, {}, {4, 2, 5});
    site.skyline.Paint(kYellow, Finish::Glossy)
        .Ellipsoid({0, 3.5f, 0}, {2, 1.7f, 2.7f}, 10)
        .Sphere({0, 5.9f, 1.4f}, 1.35f, 10);
    site.skyline.TaperRod({0, 3.8f, -1.8f}, {0, 5.2f, -3.3f}, 1, 0.1f)
        .Paint(kOrange)
        .Ellipsoid({0, 5.6f, 2.8f}, {0.75f, 0.25f, 0.8f});
    site.large.Paint(kInk).Mirrored([&] { site.large.Sphere({0.7f, 6.3f, 2.4f}, 0.2f, 6); });
    // The plinth's front is at z = 2.5; the letters stand 0.02 before it.
    site.medium.Paint(kSlate).Text("OUR FOUNDER", {0, 1.1f, 2.52f}, 0.5f, 3.6f);
    site.Solid({0, 2, 0}, {3, 4.5f, 4});
}

void ClockTower(Site& site, Vec3 base, float width, float height, Color wall, Color roof)
{
    site.Structure(wall, base, {width, height, width});
    // A square plan turns the hipped roof into a pyramid.
    HippedRoof(site, base + kUp * height, {width, width}, width * 1.4f, roof);
    for (const Frontage& face : WallsOf(width, width, base)) {
        const auto frame = site.Enter(face.middle);
        // Sizes follow the width: for 8 by 17 the centre is at 12.6 and the radius 2.64, which
        // leaves 1.76 of wall above the dial.
        ClockFace(site, {0, height - width * 0.55f, 0}, width * 0.33f);
    }
}

void Jail(Site& site)
{
    constexpr Vec3 kCell{14, 4, 10};
    constexpr float kTerrace = 6.0f;
    const auto door = site.Visit(Place::JailDoor);
    const float height = SpotOf(Place::JailDoor).position.y - kStreetLevel;
    // The Place marks the doorway, which is at x = -4 once the frame has moved 4 to the right.
    const auto front = site.Enter({4, 0, 0});
    // A plinth from the street up to the door's level. It spans z = -10 to 6, under both the cell
    // and the terrace before it.
    site.Structure(kStone, {0, -height, (kTerrace - kCell.z) / 2}, {kCell.x, height, kCell.z + kTerrace});
    Room(site, kCell, -2, {9, 3}, {kGrey, kSilver, kSteel});
    FlatRoof(site, {0, kCell.y, -kCell.z / 2}, {kCell.x, kCell.z}, kSlate);
    SignBoard(site, "GUEST SUITE", {-2, 3.5f, 0}, {7, 0.9f}, kNavy);
    site.Fitting(kOlive, {4, 0, -8.6f}, {3.4f, 0.6f, 1.5f});

    // The room's front opening runs from -2 - 4.5 = -6.5 to 2.5. Bars fill it on both sides of the
    // doorway at -4, which must be less than 5 m wide for the left span to stay positive.
    for (const Vec2 span : {Vec2{-6.5f, -4 - kDoorwaySize.x / 2}, Vec2{-4 + kDoorwaySize.x / 2, 2.5f}}) {
        const Vec3 base{(span.x + span.y) / 2, 0, -0.2f};
        const int bars = CountIn(span.y - span.x, 0.4f);
        for (int i = 0; i < bars; ++i)
            site.medium.Paint(kCharcoal).Block(base + kRight * Share(i, bars, span.y - span.x), {0.08f, 3, 0.08f});
        // One box stops the player for a whole span, so the bars themselves need no collision.
        site.Solid(base, {span.y - span.x, 3, 0.15f});
    }
    Railing(site, kNavy, {-7, 0, kTerrace}, {7, 0, kTerrace});
    Railing(site, kNavy, {7, 0, 0}, {7, 0, kTerrace});
    // Turned by 90, the stairs climb toward +X. Being 10 long about x = -12, they end at -7, the
    // plinth's edge.
    const auto steps = site.Enter({-12, -height, kTerrace / 2}, 90);
    Stairs(site, kStone, {}, {kTerrace, height, 10});
    for (const float side : {-kTerrace / 2, kTerrace / 2})
        Railing(site, kNavy, {side, 0, -5}, {side, height, 5});
    // Fills the space beneath the steps, which are drawn as separate slabs. It is slightly
    // narrower and lower, to stay under the treads.
    site.Ramp(kGrey, {0, 0, 0.2f}, {kTerrace - 0.05f, height - 0.3f, 9.6f});
}

} // namespace

void Plaza(Site& site, const CityBlock& block)
{
    PavedSquare(site, block.Lot().Size());
    LookoutTower(site);
    props::Fountain(site, {10, 0, 8});
    DuckStatue(site, {{-12, 0, -10}, 110});
    props::Stall(site, {{8, 0, 24}, 180}, "HOT-ISH DOGS", kRed);
    props::Stall(site, {{15, 0, 24}, 180}, "PRETZELS", kOrange);
    for (int i = 0; i < 4; ++i) {
        // Benches stand on the diagonals 8 m from the fountain and are turned toward it. The
        // fountain's position is repeated here, so the two must be changed together.
        const Vec3 offset = OnCircle(2 * i + 1, 8, 8);
        props::Bench(site, {Vec3{10, 0, 8} + offset, YawOf(-offset)});
        props::Planter(site, {{Share(i, 4, 36), 0, -26.5f}});
    }
    for (const Vec3 corner : {Vec3{25, 0, 25}, Vec3{25, 0, -25}, Vec3{-25, 0, -25}, Vec3{-25, 0, -2}, Vec3{0, 0, 25}}) {
        site.Tree(TreeKind::Blossom, corner);
        props::Lantern(site, corner * 0.8f);
    }
    props::CafeTable(site, {-22, 0, -14});
    props::CafeTable(site, {-21, 0, 4});
    props::Signpost(site, {{30.5f, 0, 5}, 90}, "TAXI", kGold, {2.4f, 0.9f}, 2.8f);

    // From here on positions are relative to the taxi rank, not the lot.
    const auto rank = site.Visit(Place::TaxiRank);
    site.medium.Paint(kYellow).Tile({0, Site::CoatHeight(2), 0}, {2.2f, 14});
    site.medium.Paint(kInk).Push({0, Site::CoatHeight(3), 0}, {-90, -90, 0}).Text("TAXI      TAXI", {}, 1.2f).Pop();
}

void CityHall(Site& site, const CityBlock& block)
{
    constexpr Vec2 kPlan{44, 18};
    constexpr float kHeight = 11.5f;
    const Vec2 size = block.Lot().Size();
    props::Lawn(site, {}, size);
    // Everything below is turned by 180, so +Z, the side of the door and forecourt, points to the
    // lot's -Z.
    const auto facingSouth = site.Enter({}, 180);
    site.Cover(kPaving, {0, 14}, {20, 28}, 1);
    const Vec3 middle{0, 0, -kPlan.y / 2};
    site.Structure(kCream, middle, {kPlan.x, kHeight, kPlan.y});
    WindowsAllRound(site, middle + kUp * 0.4f, kPlan, 3, {kCream, kSnow, kTeal, WindowStyle::Arched});
    HippedRoof(site, middle + kUp * kHeight, kPlan, 4, kTeal);
    // The tower starts at the wall top and passes through the roof: 17 high against a rise of 4,
    // it shows 13 m above the ridge.
    ClockTower(site, middle + kUp * kHeight, 8, 17, kCream, kTeal);

    constexpr int kColumns = 6;
    for (int i = 0; i < kColumns; ++i) {
        // Six shares of 21 are 3.5 apart. The middle pair stands at -1.75 and 1.75 and leaves the
        // door between them.
        const Vec3 foot{Share(i, kColumns, 21), 0, 4};
        site.skyline.Paint(kSnow).Lathe(foot, {{0.9f, 0}, {0.9f, 0.5f}, {0.62f, 0.6f}, {0.52f, 8.4f}, {0.9f, 9}},
                                        Along::Y, 8);
        site.Solid(foot, {1.1f, 9, 1.1f});
    }
    // The slab sits on the columns at 9 and ends at 10.8, where the gable begins. Its front at z =
    // 5 carries the lettering.
    site.Structure(kSnow, {0, 9, 2.5f}, {20, 1.8f, 5});
    GableRoof(site, {0, 10.8f, 2.5f}, {20, 5}, 3.4f, kTeal, kSnow);
    site.large.Paint(kNavy).Text("VEXMOOR CITY HALL", {0, 9.9f, 5.03f}, 1.1f);
    Door(site, 0, kBrown);
    props::Fountain(site, {0, 0, 17});
    for (const float side : {-1.0f, 1.0f}) {
        props::Flag(site, {side * 12, 0, 8}, side < 0 ? kRed : kBlue);
        props::Lantern(site, {side * 9, 0, 25});
        props::FlowerBed(site, {side * 19, 0, 22}, {9, 2.5f});
        for (const float z : {-24.0f, 6.0f, 14.0f})
            site.Tree(TreeKind::Poplar, {side * 25, 0, z});
    }
}

void TownGreen(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    props::Lawn(site, {}, size);
    site.Cover(kTan, {0, 12}, {4, 42}, 1);
    // A higher coat than the first path, since the two cross.
    site.Cover(kTan, {0, 10}, {size.x, 4}, 2);
    props::Fountain(site, {0, 0, 10});
    props::WaterTower(site, {19, 0, -22}, 4, "H2O");
    props::Stall(site, {{-10, 0, 24}, 90}, "BIG TURNIPS", kPurple);
    props::Stall(site, {{-10, 0, 17}, 90}, "SMALL TALK", kGreen);
    props::Signpost(site, {{-19, 0, 31}}, "LITTLE VEXING", kForest, {8, 1.3f}, 1.2f);
    for (const float side : {-1.0f, 1.0f}) {
        props::Bench(site, {{side * 14, 0, 7}});
        props::Lantern(site, {side * 8, 0, 6});
        props::FlowerBed(site, {side * 20, 0, 14}, {7, 1.6f});
        site.Tree(TreeKind::Autumn, {side * 23, 0, 22}, 1.2f);
        site.Tree(TreeKind::Round, {side * 20, 0, -3}, 1.3f);
    }

    const Vec3 nave{0, 0, -22};
    site.Structure(kSnow, nave, {11, 6, 16});
    GableRoof(site, nave + kUp * 6.0f, {11, 16}, 5, kMaroon, kSnow);
    WindowsAllRound(site, nave + kUp * 1.2f, {11, 16}, 1, {kSnow, kStone, kMaroon, WindowStyle::Arched});
    // The nave's front is at -22 + 8 = -14. A tower 5 deep centred at -11.5 touches it there and
    // has its own front, with the door, at -9.
    ClockTower(site, {0, 0, -11.5f}, 5, 15, kSnow, kMaroon);
    const auto porch = site.Enter({0, 0, -9});
    Door(site, 0, kMaroon);
}

void PoliceStation(Site& site, const CityBlock& block)
{
    constexpr Vec2 kPlan{36, 16};
    constexpr float kHeight = kShopStorey + 2 * kStorey;
    site.Pave(kConcrete, {}, block.Lot().Size());
    // Jail enters its own Place and restores the lot's frame on return, so the calls after it are
    // placed in the lot again.
    Jail(site);
    for (int bay = 0; bay < 5; ++bay)
        site.Cover(kSnow, {Share(bay, 5, 22) - 12, -6}, {0.2f, 6}, 1);
    site.Fence(FenceKind::Wire, {-27.5f, 0, -12}, {-27.5f, 0, 32.5f});
    site.Fence(FenceKind::Wire, {-27.5f, 0, 32.5f}, {27.5f, 0, 32.5f});
    site.Fence(FenceKind::Wire, {27.5f, 0, 32.5f}, {27.5f, 0, 8});
    props::Floodlight(site, {{24, 0, 28}, 225});
    props::TrafficCones(site, {26, 0, 6}, {17, 0, 6});
    props::Stall(site, {{18, 0, 24}, 180}, "DONUT RESERVE", kPink);
    props::Signpost(site, {{26.5f, 0, -10.5f}, 90}, "NO CRIME PLEASE", kNavy, {6, 1}, 1.6f);

    const auto door = site.Visit(Place::PoliceStation);
    // The station's Place lies 3 m in front of the facade. Calls that need lot coordinates must
    // come before these two frames.
    const auto front = site.Enter({0, 0, -3});
    const Vec3 middle{0, 0, -kPlan.y / 2};
    site.Structure(kSnow, middle, {kPlan.x, kHeight, kPlan.y});
    // A navy band 0.02 proud of the walls on every side. Doors and windows on the ground floor are
    // therefore set out by 0.02 too.
    site.skyline.Paint(kNavy).Block(middle, {kPlan.x + 0.04f, kShopStorey - 0.4f, kPlan.y + 0.04f});
    WindowsAllRound(site, middle + kUp * kShopStorey, kPlan, 2, {kSnow, kSky, kNavy, WindowStyle::Wide});
    FlatRoof(site, middle + kUp * kHeight, kPlan, kNavy);
    Door(site, 0, kBlue);
    site.Structure(kBlue, {0, 3.3f, 1.2f}, {10, 0.3f, 2.4f});
    SignBoard(site, "POLICE", {0, 4.4f, 2.1f}, {10, 1.7f}, kBlue);
    for (const float side : {-1.0f, 1.0f}) {
        {
            // The braces end this side wall's frame before the windows and props below, which are
            // placed from the front.
            const auto wall = site.Enter({side * (kPlan.x / 2 + 0.02f), 0, middle.z}, side * 90);
            RollerDoor(site, 0, {7, 3.6f}, kSilver);
        }
        for (const float x : {5.0f, 9.5f, 14.0f})
            Window(site, {side * x, 2, 0.02f}, {kNavy, kSnow, kNavy, WindowStyle::Wide});
        props::Planter(site, {{side * 7, 0, 2}});
        props::Flag(site, {side * 21, 0, 2}, kBlue);
        props::Lantern(site, {side * 3.4f, 0, 3.4f});
    }
}

} // namespace vex::lots
