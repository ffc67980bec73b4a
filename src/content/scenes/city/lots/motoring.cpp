/*
 * Builds four lots about cars: a studio with a turntable, a dealer's showroom, a petrol station
 * and a stunt park. Each public function covers its lot's ground first, then sets out the pieces
 * in frames entered one inside another or, at the dealer's, one after another. Buildings are
 * placed from a frame at their front, with the body behind it along negative z. The small helpers
 * draw in whatever frame their caller has entered.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

// Each tyre is 0.4 tall, so three of them reach the 1.2 of the Solid box.
void TyreStack(Site& site, Vec3 position)
{
    for (int i = 0; i < 3; ++i) {
        site.medium.Paint(i == 1 ? kSnow : kRubber);
        site.medium.Lathe(position + kUp * (0.4f * static_cast<float>(i)),
                          {{0.55f, 0}, {0.7f, 0.2f}, {0.55f, 0.4f}, {0, 0.3f}}, Along::Y, 7);
    }
    site.Solid(position, {1.1f, 1.2f, 1.1f});
}

void Turntable(Site& site, Color rim)
{
    site.medium.Paint(kSilver).Disc(kUp * Site::CoatHeight(4), 4.2f, Along::Y, 20);
    site.medium.Glow(rim).Disc(kUp * Site::CoatHeight(4), 4.6f, Along::Y, 20, 4.2f);
}

// The string sags by 4t(1 - t): nothing at the poles, 0.75 a quarter of the way along and 1 in the
// middle. Neighbouring flags share a point because each runs from at(i) to at(i + 1). With no
// flags the loop doesn't run, so at never divides by zero.
void Bunting(Site& site, Vec3 from, Vec3 to)
{
    for (const Vec3 end : {from, to})
        site.Fitting(kSilver, Flat(end), {0.14f, end.y, 0.14f});
    const int flags = CountIn(Distance(from, to), 1.1f);
    const auto at = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(flags);
        return Lerp(from, to, t) - kUp * (4 * t * (1 - t));
    };
    for (int i = 0; i < flags; ++i) {
        const Vec3 tip = (at(i) + at(i + 1)) / 2.0f - kUp * 0.8f;
        site.medium.Paint(props::kBrightPaints[static_cast<size_t>(i) % std::size(props::kBrightPaints)]);
        // Drawn in both windings so that a flag shows from either side.
        site.medium.Tri(at(i), at(i + 1), tip).Tri(at(i + 1), at(i), tip);
    }
}

/// Its lip is at the spot, and it is driven up along the spot's forward axis.
void StuntRamp(Site& site, const Spot& lip, Vec3 size, Color color)
{
    const auto frame = site.Enter(lip);
    site.Ramp(color, {0, 0, -size.z / 2}, size);
    const float slope = Degrees(std::atan2(size.y, size.z));
    // Lays the arrows on the slope: a rise of 3.5 over 16 is 12.3 degrees, so they tip by -102.3,
    // and 0.03 lifts them off the surface. The second Push turns them to point along the ramp.
    // Both need their Pop below.
    site.large.Paint(kSnow).Push({0, size.y / 2 + 0.03f, -size.z / 2}, {-90 - slope, 0, 0}).Push({}, {0, 0, 90});
    site.large.Text(">>>", {}, size.x * 0.6f, size.z * 0.85f).Pop().Pop();
    for (const float side : {-1.0f, 1.0f})
        TyreStack(site, {side * (size.x / 2 + 1), 0, -1});
}

} // namespace

void Studio(Site& site, const CityBlock& block)
{
    site.Pave(kConcrete, {}, block.Lot().Size());
    props::Billboard(site, {{0, 0, -24}, 180});
    for (const float x : {-22.0f, 22.0f}) {
        props::Barrels(site, {x, 0, -6});
        site.Tree(TreeKind::Round, {x, 0, -22});
        for (const float z : {2.0f, 3.5f, 6.0f})
            TyreStack(site, {x * 0.66f, 0, z});
    }
    const auto stage = site.Visit(Place::Studio);
    Turntable(site, kOrange);
    // 8 squared is 64 and 4 squared is 16, so the outer pair is red and the inner pair blue.
    for (const float x : {-8.0f, -4.0f, 4.0f, 8.0f})
        site.Fitting(x * x > 20 ? kRed : kBlue, {x, 0, -11}, {3, 1.3f, 0.9f});
    site.medium.Paint(kOrange, Finish::Unlit).Text("FASTER IN RED", {0, 4.5f, -11.5f}, 1.2f);
    // The roof is drawn from the turntable's frame but the room from the door's, so moving one
    // place without the other takes the roof off the walls.
    FlatRoof(site, kUp * kStudioSize.y, {kStudioSize.x, kStudioSize.z}, kOrange);

    const auto door = site.Visit(Place::StudioDoor);
    Room(site, kStudioSize, 0, kStudioDoorSize, {kSlate, kSilver, kSteel});
    PostersOnSideWalls(site, kStudioSize);
    SignBoard(site, "WHEELY SHINY", {0, 6.8f, 0}, {20, 2}, kOrange);
    site.Cover(kAsphalt, {0, 9}, {10, 18}, 1);
    for (const float x : {-8.2f, 8.2f})
        ShopWindow(site, x, 5.5f, kOrange);
    // The hub's radius of 1.8 is more than that of the tyre's hole, 2.5 - 1 = 1.5, so no gap shows
    // between them.
    site.skyline.Paint(kRubber)
        .Torus({0, 12, -3}, 2.5f, 1, Along::Z, 14)
        .Paint(kSilver)
        .Cylinder({0, 12, -3}, 1.8f, 1, Along::Z);
}

void Dealer(Site& site, const CityBlock& block)
{
    constexpr Vec3 kShowroom{36, 7, 16};
    site.Pave(kAsphalt.Shaded(1.3f), {}, block.Lot().Size());
    for (int bay = 0; bay < 5; ++bay) {
        for (const float x : {-23.0f, 23.0f})
            site.Cover(kSnow, {x, 10 + Share(bay, 5, 22)}, {7, 0.2f}, 1);
    }
    for (const float side : {-1.0f, 1.0f}) {
        Bunting(site, {side * 27, 6.5f, 27}, {side * 7, 6.5f, 27});
        Bunting(site, {side * 27, 6.5f, 27}, {side * 27, 6.5f, -4});
        props::Floodlight(site, {{side * 21, 0, -6}, side * -40});
    }
    props::Signpost(site, {{-17, 0, 25}}, "WE BUY ANY WRECK", kRed, {11, 1.6f}, 3);
    {
        // The braces end this frame before the showroom's is entered, so that its z of -8 is
        // measured from the middle of the lot.
        const auto stage = site.Visit(Place::Dealer);
        Turntable(site, kYellow);
    }
    const auto front = site.Enter({0, 0, -8});
    const Vec3 middle{0, 0, -kShowroom.z / 2};
    site.Structure(kSnow, middle, kShowroom);
    FlatRoof(site, middle + kUp * kShowroom.y, {kShowroom.x, kShowroom.z}, kRed);
    for (const Frontage& wall : WallsOf(kShowroom.x, kShowroom.z, middle)) {
        const auto side = site.Enter(wall.middle);
        WindowRows(site, wall.length, 0, 1, {kSnow, kRed, kRed, WindowStyle::Wide});
        SignBoard(site, "HONEST-ISH AUTOS", {0, 5.2f, 0}, {wall.length - 4, 2.4f}, kBlue, kYellow);
    }
    Door(site, 0, kRed);
}

void PetrolStation(Site& site, const CityBlock& block)
{
    site.Pave(kConcrete, {}, block.Lot().Size());
    // Everything below is placed in this turned frame. The paving comes before it because the
    // lot's size is measured unturned.
    const auto facingRoad = site.Enter({}, 90);
    site.Structure(kRed, {0, 5.6f, 11}, {24, 1.3f, 14});
    // The lit panel is centred at 5.55 and 0.1 thick, so its top touches the canopy's underside at
    // 5.6.
    site.skyline.Glow(kCream).Box({0, 5.55f, 11}, {23, 0.1f, 13});
    SignBoard(site, "FUEL HARDY", {0, 6.25f, 18}, {14, 1.3f}, kRed, kYellow);
    props::LightPool(site, {0, 0, 11}, 15);
    for (const float x : {-6.0f, 6.0f}) {
        site.Structure(kSnow, {x, 0, 11}, {0.6f, 5.6f, 0.6f});
        for (const float z : {9.0f, 13.0f}) {
            site.Fitting(kRed, {x, 0, z}, {0.8f, 1.9f, 1.2f});
            site.medium.Glow(kCream).Block({x, 1.2f, z}, {0.84f, 0.5f, 0.9f});
        }
    }
    props::Signpost(site, {{19, 0, 24}, 90}, "FUEL", kRed, {5, 2.2f}, 8);
    props::Barrels(site, {13, 0, -14});

    const auto shop = site.Enter({0, 0, -8});
    site.Structure(kCream, {0, 0, -6}, {20, kShopStorey + 0.2f, 12});
    FlatRoof(site, {0, kShopStorey + 0.2f, -6}, {20, 12}, kRed);
    ShopFront(site, 20, "SNACKS OF UNKNOWN AGE");
}

void StuntPark(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    site.Mottle(kTan, {}, size);
    for (const float x : {-7.0f, 7.0f})
        props::TrafficCones(site, {x, 0, 32}, {x, 0, 50});
    site.ground.Paint(kSoil.Shaded(1.2f)).Disc(kUp * Site::CoatHeight(1), 54, Along::Y, 28, 44);
    site.Cover(kAsphalt, {}, {12, size.y}, 2);
    // This ramp and the next face each other with their lips 24 apart. The glowing ring stands
    // midway between them, its opening reaching from about 1 to 14 high.
    StuntRamp(site, {{0, 0, 12}, 180}, {10, 3.5f, 16}, kRed);
    StuntRamp(site, {{0, 0, -12}}, {10, 3.5f, 16}, kRed);
    StuntRamp(site, {{-30, 0, 0}}, {9, 7, 24}, kBlue);
    StuntRamp(site, {{30, 0, 0}, 180}, {8, 2, 10}, kGreen);
    StuntRamp(site, {{22, 0, 36}, 90}, {8, 3, 12}, kOrange);
    StuntRamp(site, {{-22, 0, -38}, 270}, {8, 3, 12}, kPurple);
    site.skyline.Glow(kOrange).Torus({0, 7.5f, 0}, 7, 0.45f, Along::Z, 18, 4);
    props::Signpost(site, {{0, 0, size.y / 2 - 2}}, "BAD IDEA PARK", kRed, {18, 2.2f}, 7);
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner = OnCircle(2 * i + 1, 8, 74);
        props::Floodlight(site, {corner, YawOf(-corner)});
        // No stack goes at 0, where the floodlight stands.
        for (const float along : {-3.0f, -1.5f, 1.5f, 3.0f})
            TyreStack(site, corner + kRight * along);
        // Four steps rise outwards from 0.6 to 2.4 high, set 1.6 apart to match their width.
        site.Structure(i % 2 == 0 ? kYellow : kBlue, {58 + 1.6f * static_cast<float>(i), 0, 0},
                       {1.6f, 0.6f * static_cast<float>(i + 1), 30});
    }
    props::Billboard(site, {{-64, 0, 20}, 90});
}

} // namespace vex::lots
