/*
 * Builds four lots: a park, a sports ground, a bowling alley and a golf course. Each public
 * function lays its lot's ground first, then adds the pieces through local helpers that all write
 * into the same Site and its mesh builders. Positions are relative to a current frame, which lasts
 * as long as the object that Enter or Visit returns, so that object has to be kept in a local.
 * Builders also keep their last paint, so the order of calls settles some colours.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

constexpr float kLakeRadius = 22.0f;
constexpr float kLineWidth = 0.2f;

// The lines are centred on the rectangle's edges. The two that run along z are longer by one line
// width to fill the corners: on a 14 by 24 court they are 24.2 long.
void PaintedOutline(Site& site, Vec2 center, Vec2 size)
{
    for (const float side : {-0.5f, 0.5f}) {
        site.Cover(kSnow, center + Vec2{side * size.x, 0}, {kLineWidth, size.y + kLineWidth}, 3);
        site.Cover(kSnow, center + Vec2{0, side * size.y}, {size.x, kLineWidth}, 3);
    }
}

void PaintedCircle(Site& site, Vec2 center, float radius)
{
    site.ground.Paint(kSnow).Disc({center.x, Site::CoatHeight(3), center.y}, radius, Along::Y, 20, radius - kLineWidth);
}

void Lake(Site& site)
{
    const auto frame = site.Visit(Place::Lake);
    // The sand ring's inner radius and side count match the water's, and both lie at one height,
    // so they meet without overlapping.
    site.ground.Paint(kSand).Disc(kUp * Site::CoatHeight(3), kLakeRadius + 2, Along::Y, 18, kLakeRadius);
    site.water.Disc(kUp * Site::CoatHeight(3), kLakeRadius, Along::Y, 18);
    for (int i = 0; i < 14; ++i) {
        // Stepping by 5 round 37 places gives 0, 5, up to 35, then 3, 8, up to 28: fourteen
        // different places, unevenly spaced.
        props::Rock(site, OnCircle(i * 5, 37, kLakeRadius + 0.5f), site.rng.Range(0.5f, 1.2f));
        site.medium.Paint(kGreen).Disc(OnCircle(i, 14, site.rng.Range(12, 19)) + kUp * 0.06f, 0.7f, Along::Y, 6);
    }
    site.ground.Paint(kGrass).Dome({}, {6, 0.25f, 6});
    site.Tree(TreeKind::Blossom, {}, 1.6f);
    SailingBoat(site, {{11, 0, -6}, 30});
}

void Bandstand(Site& site, Vec3 position)
{
    // Floor, posts and roof all take their number of sides from here, so they change together.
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
    // The high end meets the tower: 5 long about z = -0.5, the ramp ends at z = 2, at the tower's
    // face, and both are 2.2 tall.
    site.Ramp(kYellow, {-4, 0, -0.5f}, {1.3f, 2.2f, 5});
    site.large.Paint(kRed).Rod({1, 3.2f, 0}, {7, 3.2f, 0}, 0.1f);
    for (const float x : {1.0f, 7.0f})
        site.large.Rod({x, 0, -1.4f}, {x, 3.2f, 0}, 0.1f, 4).Rod({x, 0, 1.4f}, {x, 3.2f, 0}, 0.1f, 4);
    for (const float x : {2.8f, 5.2f}) {
        // The paint that ends this statement is for the hangers in the next one, which rise 2.5
        // from the seat's 0.7 to the bar at 3.2.
        site.medium.Paint(kGreen).Box({x, 0.7f, 0}, {1, 0.1f, 0.4f}).Paint(kSteel);
        site.medium.Block({x - 0.45f, 0.7f, 0}, {0.04f, 2.5f, 0.04f}).Block({x + 0.45f, 0.7f, 0}, {0.04f, 2.5f, 0.04f});
    }
}

// Moves each spot of an 11 by 11 grid at random by up to 4, and only then tests it, so no tree can
// drift onto a path. A skipped spot draws fewer random numbers, so changing a clearing also
// changes what later draws from site.rng give.
void ParkTrees(Site& site, Vec2 size, std::span<const Vec3> clearings)
{
    constexpr TreeKind kKinds[] = {TreeKind::Round, TreeKind::Round, TreeKind::Blossom, TreeKind::Autumn,
                                   TreeKind::Pine};
    constexpr int kRows = 11;
    for (int i = 0; i < kRows * kRows; ++i) {
        const Vec3 spot = Vec3{Share(i % kRows, kRows, size.x), 0, Share(i / kRows, kRows, size.y)} +
                          Flat(site.rng.InSphere()) * 4.0f;
        // The margins fit the paths that Park lays: the straight ones reach 2.5 from the middle
        // and trees keep 5 away; the ring runs from 58 to 62 and trees keep out from 56 to 64.
        const bool isOnPath = std::abs(spot.x) < 5 || std::abs(spot.z) < 5 || std::abs(Length(spot) - 60) < 4;
        // A clearing's y is its radius.
        const auto isWithin = [spot](Vec3 clearing) { return Distance(Flat(clearing), spot) < clearing.y; };
        if (isOnPath || std::ranges::any_of(clearings, isWithin))
            continue;
        site.Tree(site.rng.Pick(kKinds), spot, 1.3f);
        props::Bush(site, spot + Vec3{2.5f, 0, 1.5f}, site.rng.Range(0.6f, 1.3f));
    }
}

// Expects a frame on the goal line with z pointing off the pitch: the net slopes back to z = 2,
// and the painted area runs from z = -7 to 0.
void Goal(Site& site)
{
    constexpr Vec3 kMouth{7, 2.8f, 2};
    for (const float x : {-kMouth.x / 2, kMouth.x / 2}) {
        site.Fitting(kSnow, {x, 0, 0}, {0.2f, kMouth.y, 0.2f});
        site.Solid({x, 0, kMouth.z / 2}, {0.1f, kMouth.y, kMouth.z});
    }
    site.Fitting(kSnow, {0, kMouth.y, 0}, {kMouth.x + 0.2f, 0.2f, 0.2f});
    site.Solid({0, 0, kMouth.z}, {kMouth.x, kMouth.y, 0.1f});
    for (int i = 0; i < 12; ++i) {
        const float x = Share(i, 12, kMouth.x + 0.6f);
        site.medium.Rod({x, kMouth.y, 0}, {x, 0, kMouth.z}, 0.025f, 3);
    }
    PaintedOutline(site, {0, -3.5f}, {14, 7});
}

void FootballPitch(Site& site)
{
    const auto frame = site.Visit(Place::FootballPitch);
    PaintedOutline(site, {}, kPitchSize);
    site.Cover(kSnow, {}, {kPitchSize.x, kLineWidth}, 3);
    PaintedCircle(site, {}, 4.5f);
    for (const float yaw : {0.0f, 180.0f}) {
        // Turning before moving makes 0 and 180 degrees give opposite ends, each with its z
        // pointing outwards.
        const auto end = site.Enter(Spot{{}, yaw}.Moved({0, 0, kPitchSize.y / 2}));
        Goal(site);
        props::Floodlight(site, {{15.5f, 0, 2}, 220});
        props::Floodlight(site, {{-15.5f, 0, 2}, 140});
    }
}

void BasketballCourt(Site& site)
{
    const auto frame = site.Visit(Place::BasketballCourt);
    site.Cover(kBlue, {0, -3.5f}, {17, 28}, 1);
    PaintedOutline(site, {0, -3.5f}, {14, 24});
    site.Cover(kSnow, {0, -3.5f}, {14, kLineWidth}, 3);
    PaintedCircle(site, {0, -3.5f}, 2);
    // Each key is 6 deep and ends on a baseline: 5.5 + 3 = 8.5 and -12.5 - 3 = -15.5.
    for (const float z : {5.5f, -12.5f})
        site.Cover(kOrange, {0, z}, {4.5f, 6}, 2);
    site.Fence(FenceKind::Wire, {-8.5f, 0, 10.5f}, {8.5f, 0, 10.5f});
    for (const float z : {-10.0f, 3.0f})
        props::Bench(site, {{-9.5f, 0, z}, 90});

    site.Fitting(kSlate, {0, 0, -15.5f}, {0.25f, 3.8f, 0.25f});
    site.medium.Paint(kSnow)
        .Box({0, 3.9f, -15.3f}, {2.2f, 1.4f, 0.1f})
        .Paint(kRed)
        .Torus({0, 3.4f, -14.8f}, 0.45f, 0.04f, Along::Y, 10, 3);
}

// The profiles describe a pin of height 1 and the Push scales them, so one shape serves both the
// 0.9 pins on the lanes and the 13 tall one outside. The Pop keeps that scale from reaching
// whatever the builder draws next.
void Pin(MeshBuilder& m, Vec3 base, float height)
{
    m.Push(base, {}, Vec3{height}).Paint(kSnow, Finish::Lamp);
    m.Lathe({}, {{0.08f, 0}, {0.16f, 0.3f}, {0.06f, 0.64f}}, Along::Y, 7)
        .Lathe({}, {{0.06f, 0.72f}, {0.09f, 0.88f}, {0, 1}}, Along::Y, 7);
    m.Glow(kRed).Lathe({}, {{0.06f, 0.64f}, {0.06f, 0.72f}}, Along::Y, 7).Pop();
}

void Lanes(Site& site)
{
    constexpr float kSpacing = 5.0f;
    const auto frame = site.Visit(Place::BowlingLane);
    for (int lane = -2; lane <= 2; ++lane) {
        const auto one = site.Enter({kSpacing * static_cast<float>(lane), 0, 0});
        site.medium.Paint(kInk).Tile({0, Site::CoatHeight(4), kLaneLength / 2}, {3.8f, kLaneLength});
        // The boards start 4 in front of the red line and still end at kLaneLength, because the
        // centre moves back by 2 while the length grows by 4.
        site.medium.Paint(kTan, Finish::Glossy)
            .Tile({0, Site::CoatHeight(5), kLaneLength / 2 - 2}, {2.8f, kLaneLength + 4});
        site.medium.Paint(kRed).Tile({0, Site::CoatHeight(6), 0}, {2.8f, 0.12f});
        for (const float x : {-2.1f, 2.1f})
            site.Fitting(kTeal, {x, 0, kLaneLength / 2}, {0.4f, 0.35f, kLaneLength});
        if (lane != 0)
            props::Bench(site, {{0, 0, -8}});
        // Five pins form a V that points at the bowler: pin 2 is nearest, and pins 0 and 4 stand
        // 1.2 farther back. The middle lane gets none.
        for (int pin = 0; lane != 0 && pin < 5; ++pin)
            Pin(site.small, {Share(pin, 5, 2.4f), 0, kLaneLength - 2.5f + 0.6f * static_cast<float>(std::abs(pin - 2))},
                0.9f);
    }
    const auto end = site.Enter({0, 0, kLaneLength + 1.5f}, 180);
    site.medium.Paint(kInk).Panel({0, 0.9f, 0}, {25, 1.8f});
    SignBoard(site, "SPARE US", {0, 3.2f, 0}, {25, 2.8f}, kPink, kYellow);
}

} // namespace

void Park(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    props::Lawn(site, {}, size);
    site.Cover(kTan, {}, {5, size.y}, 1);
    site.Cover(kTan, {}, {size.x, 5}, 1);
    // The ring names no paint, so it takes the colour the ground builder already holds. The paved
    // disc lies one coat higher and covers the crossing of the paths.
    site.ground.Disc(kUp * Site::CoatHeight(1), 62, Along::Y, 32, 58)
        .Paint(kPaving)
        .Disc(kUp * Site::CoatHeight(2), 9, Along::Y, 16);
    props::Fountain(site, {});
    Lake(site);
    Bandstand(site, {-26, 0, 26});
    Playground(site, {26, 0, 26});
    // The second and third entries belong to the bandstand and playground placed above, and the
    // fourth to the fountain; move them together.
    constexpr Vec3 kClearings[] = {{22, 28, -22}, {-26, 13, 26}, {26, 14, 26}, {0, 14, 0}, {22, 8, 64}, {-25, 16, -25}};
    ParkTrees(site, size, kClearings);

    // In a gate's frame the path into the park runs along negative z, so lanterns at x = 3.2 and
    // benches at -3.4 stand just off its edges at 2.5.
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

void SportsGround(Site& site, const CityBlock& block)
{
    props::Lawn(site, {}, block.Lot().Size());
    FootballPitch(site);
    BasketballCourt(site);
    props::Signpost(site, {{18, 0, 26}}, "GOOD SPORTS", kBlue, {8, 1.3f});
    for (const float x : {12.0f, 24.0f})
        site.Tree(TreeKind::Round, {x, 0, -23});
}

void BowlingAlley(Site& site, const CityBlock& block)
{
    constexpr Vec3 kHall{30, 7, 36};
    site.Pave(kPaving, {}, block.Lot().Size());
    Lanes(site);
    for (const float x : {-22.0f, 22.0f}) {
        for (const float z : {-22.0f, -8.0f, 6.0f})
            site.Tree(TreeKind::Poplar, {x, 0, z});
    }
    Pin(site.skyline, {18, 0, 21}, 13);
    site.Solid({18, 0, 21}, {3, 12, 3});
    site.skyline.Paint(kPurple, Finish::Glossy).Sphere({13, 2.2f, 23}, 2.2f, 12);
    site.Solid({13, 0, 23}, Vec3{3.4f});

    // From here z = 0 is the hall's front wall, and the hall reaches back 36, to z = -21 on the
    // lot.
    const auto front = site.Enter({0, 0, 15});
    Room(site, kHall, 0, {6, 3.6f}, {kPurple, kNavy, kLilac});
    PostersOnSideWalls(site, kHall);
    site.Indoors({0, 0, -kHall.z / 2}, kHall - 2.0f);
    BarrelRoof(site, {0, kHall.y, -kHall.z / 2}, {kHall.x, kHall.z}, 4, kPink);
    SignBoard(site, "BOWL OVER", {0, 6.4f, 0.1f}, {20, 3.2f}, kNavy, kYellow);
    Awning(site, {0, 4.5f, 0}, {28, 2.2f}, kPink);
    for (const float x : {-9.0f, 9.0f})
        ShopWindow(site, x, 9, kNavy);
}

void GolfCourse(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    site.Mottle(kGrass.Shaded(0.9f), {}, size);
    const auto tee = site.Visit(Place::GolfTee);
    props::Lawn(site, {0, 92}, {26, 190}, 1);
    site.Cover(kLime, {}, {7, 6}, 2);
    for (int i = 1; i <= 3; ++i) {
        const Vec3 green{i % 2 == 0 ? -6.0f : 5.0f, Site::CoatHeight(3), 55.0f * static_cast<float>(i)};
        // The sand's x comes to -1.2 times the green's: a green at 5 has its sand at -6, and 9
        // nearer the tee. Their centres are then 14.2 apart against radii of 7 and 4.5, so the two
        // discs, at one height, don't overlap.
        site.ground.Paint(kLime).Disc(green, 7).Paint(kSand).Disc(green + Vec3{-green.x * 2.2f, 0, -9}, 4.5f, Along::Y,
                                                                  9);
        props::Flag(site, Flat(green), props::kBrightPaints[i - 1]);
    }
    for (int i = 0; i < 13; ++i) {
        for (const float x : {-19.0f, 19.0f})
            site.Tree(i % 3 == 0 ? TreeKind::Pine : TreeKind::Round,
                      {x + site.rng.Range(-2, 2), 0, 92 + Share(i, 13, 190)});
    }
    const auto club = site.Enter({13, 0, -10});
    site.Structure(kSnow, {0, 0, -4}, {12, kShopStorey, 8});
    HippedRoof(site, {0, kShopStorey, -4}, {12, 8}, 3, kForest);
    ShopFront(site, 12, "NO HOLES BARRED");
}

} // namespace vex::lots
