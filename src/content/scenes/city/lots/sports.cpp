/*
 * Builds three sports lots: a ground with football and basketball, a bowling alley and a golf
 * course. Each public function first covers its lot in the frame it is called in, then visits
 * named places, whose origins are marks of play such as the centre spot, the foul line or the tee.
 * Distances in those parts are measured from the mark, so they must agree with the sizes in
 * places.h. Markings are stacked by coat number, the higher over the lower.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

constexpr float kLineWidth = 0.2f;

void PaintedOutline(Site& site, Vec2 center, Vec2 size)
{
    for (const float side : {-0.5f, 0.5f}) {
        // The side lines are longer by one line width to fill the corners: an outline 24 long gets
        // side lines of 24.2.
        site.Cover(kSnow, center + Vec2{side * size.x, 0}, {kLineWidth, size.y + kLineWidth}, 3);
        site.Cover(kSnow, center + Vec2{0, side * size.y}, {size.x, kLineWidth}, 3);
    }
}

void PaintedCircle(Site& site, Vec2 center, float radius)
{
    site.ground.Paint(kSnow).Disc({center.x, Site::CoatHeight(3), center.y}, radius, Along::Y, 20, radius - kLineWidth);
}

void Goal(Site& site)
{
    // The mouth is at z = 0 and the net goes back to z = 2, so the frame must be entered with +z
    // pointing off the pitch.
    constexpr Vec3 kMouth{7, 2.8f, 2};
    for (const float x : {-kMouth.x / 2, kMouth.x / 2}) {
        site.Fitting(kSnow, {x, 0, 0}, {0.2f, kMouth.y, 0.2f});
        site.Solid({x, 0, kMouth.z / 2}, {0.1f, kMouth.y, kMouth.z});
    }
    site.Fitting(kSnow, {0, kMouth.y, 0}, {kMouth.x + 0.2f, 0.2f, 0.2f});
    site.Solid({0, 0, kMouth.z}, {kMouth.x, kMouth.y, 0.1f});
    for (int i = 0; i < 12; ++i) {
        // Spreading the strands over 0.6 more than the mouth brings the outermost to about 3.48
        // from the centre, just inside the posts at 3.5.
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
        // The frame ends with each turn of the loop, so both goals are measured from the centre
        // spot, one at 23 ahead and the other 23 behind.
        const auto end = site.Enter(Spot{{}, yaw}.Moved({0, 0, kPitchSize.y / 2}));
        Goal(site);
        props::Floodlight(site, {{15.5f, 0, 2}, 220});
        props::Floodlight(site, {{-15.5f, 0, 2}, 140});
    }
}

void BasketballCourt(Site& site)
{
    const auto frame = site.Visit(Place::BasketballCourt);
    // The origin is the shooter's mark, not the middle of the court, so everything is centred on z
    // = -3.5. The outline then runs from -15.5 to 8.5, and the two orange areas end exactly on
    // those lines.
    site.Cover(kBlue, {0, -3.5f}, {17, 28}, 1);
    PaintedOutline(site, {0, -3.5f}, {14, 24});
    site.Cover(kSnow, {0, -3.5f}, {14, kLineWidth}, 3);
    PaintedCircle(site, {0, -3.5f}, 2);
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

void Lanes(Site& site)
{
    constexpr float kSpacing = 5.0f;
    const auto frame = site.Visit(Place::BowlingLane);
    for (int lane = -2; lane <= 2; ++lane) {
        const auto one = site.Enter({kSpacing * static_cast<float>(lane), 0, 0});
        // Ink 3.8 wide under wood 2.8 wide leaves a dark gutter of 0.5 on each side.
        site.medium.Paint(kInk).Tile({0, Site::CoatHeight(4), kLaneLength / 2}, {3.8f, kLaneLength});
        // Four longer than the lane and moved back by 2, so it still ends at the pins but starts 4
        // before the foul line.
        site.medium.Paint(kTan, Finish::Glossy)
            .Tile({0, Site::CoatHeight(5), kLaneLength / 2 - 2}, {2.8f, kLaneLength + 4});
        site.medium.Paint(kRed).Tile({0, Site::CoatHeight(6), 0}, {2.8f, 0.12f});
        for (const float x : {-2.1f, 2.1f})
            site.Fitting(kTeal, {x, 0, kLaneLength / 2}, {0.4f, 0.35f, kLaneLength});
        if (lane != 0)
            props::Bench(site, {{0, 0, -8}});
        // The middle lane is left without pins or a bench. On the others the pins form a V, with
        // pin 2 nearest at 17.5 and the outer two at 18.7.
        for (int pin = 0; lane != 0 && pin < 5; ++pin)
            Pin(site.small, {Share(pin, 5, 2.4f), 0, kLaneLength - 2.5f + 0.6f * static_cast<float>(std::abs(pin - 2))},
                0.9f);
    }
    // Turned round so that the board faces the players.
    const auto end = site.Enter({0, 0, kLaneLength + 1.5f}, 180);
    site.medium.Paint(kInk).Panel({0, 0.9f, 0}, {25, 1.8f});
    SignBoard(site, "SPARE US", {0, 3.2f, 0}, {25, 2.8f}, kPink, kYellow);
}

} // namespace

void Pin(MeshBuilder& m, Vec3 base, float height)
{
    // The profile is one unit tall and scaled by the height, which lets the same shape serve as a
    // 0.9 pin on a lane and the 13 high one outside. The Pop at the end must match this Push.
    m.Push(base, {}, Vec3{height}).Paint(kSnow, Finish::Lamp);
    m.Lathe({}, {{0.08f, 0}, {0.16f, 0.3f}, {0.06f, 0.64f}}, Along::Y, 7)
        .Lathe({}, {{0.06f, 0.72f}, {0.09f, 0.88f}, {0, 1}}, Along::Y, 7);
    m.Glow(kRed).Lathe({}, {{0.06f, 0.64f}, {0.06f, 0.72f}}, Along::Y, 7).Pop();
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

    // Entered only now because the trees, the giant pin and the ball above are placed from the
    // middle of the lot. The hall reaches back from this front towards -z.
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
    // All that follows is measured from the tee, with z running down the fairway.
    const auto tee = site.Visit(Place::GolfTee);
    props::Lawn(site, {0, 92}, {26, 190}, 1);
    site.Cover(kLime, {}, {7, 6}, 2);
    for (int i = 1; i <= 3; ++i) {
        const Vec3 green{i % 2 == 0 ? -6.0f : 5.0f, Site::CoatHeight(3), 55.0f * static_cast<float>(i)};
        // The bunker is across the fairway and 9 nearer the tee: a green at x = 5 has its sand at
        // x = -6. That is about 14 between centres, more than the two radii together, so discs of
        // equal height do not overlap.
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
