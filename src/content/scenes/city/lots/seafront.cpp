/*
 * Builds the whole seafront in one pass: promenade, beach, huts, towers and lighthouse, and
 * separately the pier with the supports of its Ferris wheel. The wheel and its seats are returned
 * as meshes of their own, while FerrisAxle gives the point that ties them to the pier. Pier
 * derives its length and Seafront the gap in its palms from that same point, so moving
 * Place::FerrisWheel carries these along. Helpers work in local frames that last as long as the
 * variable holding them.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

constexpr float kPromenadeWest = kAvenues.back() + kLotOffset;
constexpr float kPromenadeWidth = 10.0f;
constexpr float kSandWest = kPromenadeWest + kPromenadeWidth;
constexpr float kPierWidth = 12.0f;
constexpr Vec2 kPierHead{48, 52};
// The rim's lowest point is 3.6 above the boarding level. A seat hung there reaches 3.1 down,
// which leaves 0.5 of clearance, so a deeper seat needs a higher axle.
constexpr float kAxleHeight = kFerrisRadius + 3.6f;

void BeachHut(Site& site, const Spot& front)
{
    const auto frame = site.Enter(front);
    const Color color = site.rng.Pick(props::kBrightPaints);
    site.Structure(color, {0, 0, -1.8f}, {3.4f, 3, 3.6f});
    GableRoof(site, {0, 3, -1.8f}, {3.4f, 3.6f}, 1.2f, kSnow, color);
    // The stripes are 0.04 wider than the hut, so they stand 0.02 proud of each side wall instead
    // of lying in the same plane.
    for (const float z : {-3.0f, -1.8f, -0.6f})
        site.medium.Paint(kSnow).Block({0, 0, z}, {3.44f, 2.9f, 0.4f});
    Door(site, 0, color.Shaded(0.7f));
}

void Sunbathing(Site& site, Vec3 position)
{
    // Placed before the frame is entered, so the random turn applies to the towels and not to the
    // parasol.
    props::Parasol(site, position);
    const auto frame = site.Enter(position, site.rng.Range(60, 120));
    for (const float x : {-1.1f, 1.1f})
        site.medium.Paint(site.rng.Pick(props::kBrightPaints)).Tile({x, Site::CoatHeight(2), 0.8f}, {1.1f, 2.3f});
    if (site.rng.Chance(0.4f)) {
        site.small.Paint(kTan).Block({3, 0, 3}, {1.1f, 0.4f, 1.1f});
        site.small.Lathe({3, 0.4f, 3}, {{0.3f, 0}, {0.3f, 0.4f}, {0, 0.8f}}, Along::Y, 6);
    }
}

void Surfboard(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    // The tilt pushed here stays on the shared builder until the Pop below, so every path through
    // this function must reach it.
    site.medium.Paint(site.rng.Pick(props::kBrightPaints)).Push({}, {8, 0, 0});
    site.medium.Extrude(
        {}, {{-0.25f, -0.1f}, {-0.4f, 1.1f}, {-0.3f, 2}, {0, 2.6f}, {0.3f, 2}, {0.4f, 1.1f}, {0.25f, -0.1f}}, 0.1f);
    // At 0.12 deep against the board's 0.1, the stripe shows on both faces.
    site.medium.Paint(kSnow).Block({}, {0.14f, 2.3f, 0.12f}).Pop();
}

void LifeguardTower(Site& site, Vec3 position)
{
    const auto frame = site.Enter(position, 90);
    // Odd eighths of a circle put the legs on the diagonals, about 1.41 out along x and z, under
    // the cabin's half width of 1.9.
    for (int i = 0; i < 4; ++i)
        site.Structure(kSnow, OnCircle(2 * i + 1, 8, 2), {0.25f, 2.5f, 0.25f});
    site.Structure(kRed, {0, 2.5f, 0}, {3.8f, 3.2f, 3.8f});
    WindowsAllRound(site, {0, 2.4f, 0}, {3.8f, 3.8f}, 1, {kRed, kSnow, kSnow, WindowStyle::Wide});
    HippedRoof(site, {0, 5.7f, 0}, {3.8f, 3.8f}, 1.1f, kYellow);
}

void Lighthouse(Site& site, Vec3 position)
{
    constexpr int kBands = 5;
    constexpr float kBand = 5.0f;
    constexpr float kTop = kBands * kBand;
    const auto frame = site.Enter(position);
    for (int i = 0; i < kBands; ++i) {
        const auto step = static_cast<float>(i);
        // Each band's top radius is the next one's bottom radius: band 0 narrows from 4 to 3.65,
        // band 1 from 3.65 to 3.3. Changing one figure alone would leave a step between bands.
        site.skyline.Paint(i % 2 == 0 ? kRed : kSnow)
            .Lathe({0, kBand * step, 0}, {{4 - 0.35f * step, 0}, {3.65f - 0.35f * step, kBand}});
    }
    site.skyline.Paint(kCharcoal).Cylinder({0, kTop, 0}, 3.4f, 0.5f).Paint(kRed).Cone({0, kTop + 4, 0}, 2.8f, 2);
    site.Solid({}, {6, kTop, 6});
    MeshBuilder lamp;
    lamp.Paint(kSteel)
        .Cylinder({}, 1.5f, 3, Along::Y, 6)
        .Paint(kLamplight, Finish::Unlit)
        .Cylinder({}, 1.1f, 3.8f, Along::Z, 8);
    // The lamp turns, so it is a mesh of its own and not part of the skyline. Its spot is
    // converted to world terms because the frame entered here ends with this function.
    site.fittings.rotors.push_back({lamp.Build(), site.ToWorld({{0, kTop + 1.6f, 0}}), kUp, 45});
    for (int i = 0; i < 6; ++i)
        props::Rock(site, OnCircle(i, 9, 6.5f), site.rng.Range(1.2f, 2.4f));
}

/// Planks over the water, at street level.
void Deck(Site& site, Vec3 center, Vec2 size)
{
    const auto frame = site.Enter(center);
    // The count comes first and the width is then the deck's size divided by it, so the planks
    // fill the deck exactly and are only about 1.5 wide.
    const int planks = CountIn(size.x, 1.5f);
    for (int i = 0; i < planks; ++i) {
        site.Cover(kWood.Shaded(i % 2 == 0 ? 1.1f : 1.02f), {Share(i, planks, size.x), 0},
                   {size.x / static_cast<float>(planks), size.y}, 2);
    }
    // Half a unit thick and starting half a unit down, so its top is level with the street.
    site.Structure(kBrown, {0, -0.5f, 0}, {size.x, 0.5f, size.y});
    const int piles = CountIn(size.x, 7);
    for (int i = 0; i < piles; ++i) {
        for (const float z : {-size.y / 2, size.y / 2})
            site.large.Paint(kBrown).Block({Share(i, piles, size.x), -2, z}, {0.6f, 2.2f, 0.6f});
    }
}

} // namespace

Spot FerrisAxle()
{
    // The wheel's spot is where riders board, facing away from it, so the axle is 7 behind them:
    // from x = 408 with a yaw of 270 it comes to x = 415.
    return SpotOf(Place::FerrisWheel).Moved({0, kAxleHeight, -7});
}

MeshPtr FerrisWheelMesh()
{
    // OnCircle lies flat, so its z becomes the height here to stand the wheel upright, with its
    // axle along z. The index after the last seat comes round to the first, which closes the rims.
    const auto rim = [](int seat, float radius, float z) {
        const Vec3 point = OnCircle(seat, kFerrisSeats, radius);
        return Vec3{point.x, point.z, z};
    };
    MeshBuilder m;
    m.Glow(kYellow).Cylinder({}, 1.6f, 4, Along::Z);
    for (int i = 0; i < kFerrisSeats; ++i) {
        for (const float z : {-1.5f, 1.5f}) {
            m.Glow(kSnow).Rod({0, 0, z}, rim(i, kFerrisRadius, z), 0.14f, 3);
            m.Glow(kPink).Rod(rim(i, kFerrisRadius, z), rim(i + 1, kFerrisRadius, z), 0.26f, 4);
            m.Glow(kSky).Rod(rim(i, kFerrisRadius * 0.6f, z), rim(i + 1, kFerrisRadius * 0.6f, z), 0.2f, 3);
        }
        m.Paint(kSteel).Rod(rim(i, kFerrisRadius, -1.5f), rim(i, kFerrisRadius, 1.5f), 0.12f, 3);
    }
    return m.Build();
}

MeshPtr FerrisSeatMesh()
{
    MeshBuilder m;
    m.Tint(0, kWhite, Finish::Lamp).Cone({0, -0.45f, 0}, 1.35f, 0.6f, 0, Along::Y, 8);
    // The profile runs up the outside, over the edge and down to a floor at 0.2, so one lathe
    // gives the tub both its faces. The origin is the point it hangs from.
    m.Lathe({0, -3.1f, 0}, {{0, 0}, {1, 0}, {1.3f, 1}, {1.15f, 1}, {0.9f, 0.2f}, {0, 0.2f}}, Along::Y, 8);
    return m.Paint(kSnow).Block({0, -3, 0}, {0.1f, 3, 0.1f}).Build();
}

void Pier(Site& site)
{
    const Vec3 axle = FerrisAxle().position;
    // Stops the walkway half a head short of the axle, so that the head's centre is right under
    // the wheel. With the axle at x = 415 the head begins at 391.
    const float length = axle.x - kPierHead.x / 2 - kSandWest;
    const auto root = site.Enter(OnStreet(kSandWest, axle.z));
    Deck(site, {length / 2, 0, 0}, {length, kPierWidth});
    props::Signpost(site, {{1, 0, 0}, 270}, "PIER PRESSURE", kPink, {kPierWidth, 1.8f}, 5);
    for (const float side : {-1.0f, 1.0f}) {
        Railing(site, kSnow, {length / 2, 0, side * kPierWidth / 2}, {length, 0, side * kPierWidth / 2});
        for (int i = 0; i < 4; ++i)
            props::Lantern(site, {length / 2 + Share(i, 4, length), 0, side * (kPierWidth / 2 - 0.6f)});
    }

    const auto head = site.Enter({length + kPierHead.x / 2, 0, 0});
    Deck(site, {}, kPierHead);
    const Vec2 half = kPierHead / 2.0f;
    Railing(site, kSnow, {half.x, 0, -half.y}, {half.x, 0, half.y});
    for (const float side : {-1.0f, 1.0f}) {
        Railing(site, kSnow, {-half.x, 0, side * half.y}, {half.x, 0, side * half.y});
        // Together with its twin this leaves an opening as wide as the walkway: the rails run from
        // 26 in to 6 on each side.
        Railing(site, kSnow, {-half.x, 0, side * half.y}, {-half.x, 0, side * kPierWidth / 2});
        props::Stall(site, {{-16, 0, side * 15}, side > 0 ? 180.0f : 0.0f}, side > 0 ? "CANDY FLUFF" : "WIN A SOCK",
                     side > 0 ? kPink : kTeal);
        props::Bench(site, {{half.x - 2, 0, side * 8}, 90});
        props::Lantern(site, {-10, 0, side * 8});
        for (const float z : {-9.0f, 9.0f}) {
            // The legs meet the axle at 2.3 from the centre, outside the rims at 1.5, so the wheel
            // turns between them.
            site.skyline.Paint(kSnow).Rod({side * 3.4f, 0, z}, {side * 2.3f, kAxleHeight, 0}, 0.45f, 5);
            site.Solid({side * 3.4f, 0, z}, {1, 2.5f, 1});
        }
    }
}

void Seafront(Site& site)
{
    // From here on x and z are the city's own coordinates, with heights measured from the street.
    const auto level = site.Enter(OnStreet(0, 0));
    const float length = kFlatLand.Size().y;
    const float middle = kFlatLand.Center().z;
    const int slabs = CountIn(length, 6);
    for (int i = 0; i < slabs; ++i) {
        site.Cover(i % 2 == 0 ? kCream : kPeach,
                   {kPromenadeWest + kPromenadeWidth / 2, middle + Share(i, slabs, length)},
                   {kPromenadeWidth, length / static_cast<float>(slabs)});
    }
    site.Mottle(kSand, {(kSandWest + kFlatLand.east) / 2, middle}, {kFlatLand.east - kSandWest, length});

    const float pier = FerrisAxle().position.z;
    for (float z = -290; z < 200; z += 16) {
        // With the pier at z = -100 this drops one row, the one at -98. The rows at -114 and -82
        // stay.
        if (std::abs(z - pier) < kPierWidth)
            continue;
        site.Tree(TreeKind::Palm, {kSandWest + 1.5f, 0, z}, 1.2f);
        if (site.rng.Chance(0.5f))
            props::Bench(site, {{kSandWest - 1, 0, z + 4}, 90});
        else
            props::Lantern(site, {kSandWest - 0.6f, 0, z + 5});
        // These x ranges are plain numbers, as are those of the towers and the lighthouse, and do
        // not follow kSandWest when the promenade changes.
        Sunbathing(site, {site.rng.Range(324, 329), 0, z + site.rng.Range(-4, 0)});
        Sunbathing(site, {site.rng.Range(333, 338), 0, z + site.rng.Range(4, 8)});
        Surfboard(site, {{site.rng.Range(314, 318), 0, z + 9}, site.rng.Range(0, 180)});
    }
    for (int i = 0; i < 7; ++i) {
        for (const float z : {10.0f, -160.0f})
            BeachHut(site, {{kSandWest + 9, 0, z + Share(i, 7, 38)}, 90});
        // The frame is at street level, so the sea's height has to be taken relative to it.
        SailingBoat(site, {{site.rng.Range(390, 470), kSeaLevel - kStreetLevel, 70 + Share(i, 7, 240)},
                           site.rng.Range(0, 360)});
    }
    for (const float z : {-60.0f, 60.0f, -220.0f})
        LifeguardTower(site, {320, 0, z});
    props::Stall(site, {{kSandWest + 3, 0, -74}, 270}, "ICE CREAM", kPink);
    props::Stall(site, {{kSandWest + 3, 0, 102}, 270}, "NOT A FRONT", kRed);
    Lighthouse(site, {330, 0, 216});
}

} // namespace vex::lots
