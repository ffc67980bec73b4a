/*
 * Draws the city's roads, pavements and street furniture, and the causeway that leaves the city to
 * the south. Site::Enter shifts drawing into a local frame for as long as its result is in scope,
 * so each helper works round its own origin. Roads run along z in their frames; pavements run
 * along x, with z = 0 at the edge away from the road and +Z toward it. LayRoads, LayPavements and
 * LayCauseway combine the same helpers. Random touches draw on site.rng, so adding or moving a
 * draw changes those that follow.
 */
#include "content/scenes/city/streets.h"

#include "content/scenes/city/kit/facades.h"
#include "content/scenes/city/kit/props.h"
#include "content/scenes/city/terrain.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kPavementWidth = kLotOffset - kKerbOffset;
constexpr float kRoadWidth = 2 * kKerbOffset;

/// A kerb stone along the road's edge from `a` to `b`. Its top falls back to the pavement, which lies toward
/// `inward`, so that it looks like a step although road and pavement are level.
void Kerb(Site& site, Vec3 a, Vec3 b, Vec3 inwardA, Vec3 inwardB)
{
    constexpr Vec3 kLip{0, 0.13f, 0};
    constexpr float kWidth = 0.45f;
    // With the road at +Z, `a` must be the -X end and `b` the +X end. Swapping them reverses the
    // winding and turns both quads over.
    site.large.Paint(kGrey).Quad(b, b + kLip, a + kLip, a);
    // Each end has its own inward direction, so that neighbouring stones on a rounded corner end
    // on the same radius and leave no gap.
    site.large.Paint(kSnow.Shaded(0.92f)).Quad(b + kLip, b + inwardB * kWidth, a + inwardA * kWidth, a + kLip);
}

/// Slabs from z = 0 out to the kerb, along the x axis.
void Pavement(Site& site, float length)
{
    const int slabs = CountIn(length, kPavementWidth);
    for (int i = 0; i < slabs; ++i) {
        site.Cover(kPaving.Shaded(i % 2 == 0 ? 1.0f : 0.955f), {Share(i, slabs, length), kPavementWidth / 2},
                   {length / static_cast<float>(slabs), kPavementWidth});
    }
    Kerb(site, {-length / 2, 0, kPavementWidth}, {length / 2, 0, kPavementWidth}, -kForward, -kForward);
}

/// A quarter round from +Z to +X, and the asphalt that squares it off.
void PavementCorner(Site& site)
{
    constexpr int kSteps = 3;
    for (int i = 0; i < kSteps; ++i) {
        // One step of a twelve-point circle is 30 degrees, so three steps make the quarter round.
        const Vec3 a = OnCircle(i, 4 * kSteps, 1);
        const Vec3 b = OnCircle(i + 1, 4 * kSteps, 1);
        site.ground.Paint(kPaving.Shaded(0.92f)).Tri({}, a * kPavementWidth, b * kPavementWidth);
        site.ground.Paint(kAsphalt).Tri(a * kPavementWidth, {kPavementWidth, 0, kPavementWidth}, b * kPavementWidth);
        Kerb(site, a * kPavementWidth, b * kPavementWidth, -a, -b);
    }
}

/// Along the z axis.
void CentreLine(Site& site, float length)
{
    const int dashes = CountIn(length, 7);
    for (int i = 0; i < dashes; ++i)
        site.Cover(kYellow, {0, Share(i, dashes, length)}, {0.28f, 3.6f}, 1);
    // Each lane is 2 * kLaneOffset wide and starts at the middle of the road, which puts these
    // lines between the lanes and the parking strips.
    for (const float side : {-1.0f, 1.0f})
        site.Cover(kSilver, {side * 2 * kLaneOffset, 0}, {0.16f, length}, 1);
}

/// Along the z axis: two lanes laid in stretches of slightly different age, between paler parking strips.
void Asphalt(Site& site, float length)
{
    constexpr float kLane = 2 * kLaneOffset;
    const int stretches = CountIn(length, 14);
    for (const float side : {-1.0f, 1.0f}) {
        // The strip fills the space from lane to kerb exactly only while kParkingOffset lies
        // halfway between the two.
        site.Cover(kAsphalt.Shaded(1.12f), {side * kParkingOffset, 0}, {kKerbOffset - kLane, length});
        for (int i = 0; i < stretches; ++i) {
            site.Cover(kAsphalt.Shaded(site.rng.Range(0.95f, 1.04f)), {side * kLaneOffset, Share(i, stretches, length)},
                       {kLane, length / static_cast<float>(stretches)});
        }
    }
}

void Manhole(Site& site, Vec2 center)
{
    const Vec3 lid{center.x, Site::CoatHeight(1), center.y};
    site.small.Paint(kSlate.Shaded(0.8f))
        .Disc(lid, 0.55f, Along::Y, 8)
        .Paint(kSteel)
        .Disc(lid, 0.7f, Along::Y, 8, 0.55f);
}

void MarkedRoad(Site& site, const Road& road)
{
    constexpr int kStripes = 9;
    const float length = Distance(road.from, road.to);
    const auto middle = site.Enter((road.from + road.to) / 2.0f, YawOf(road.to - road.from));
    // The length runs between junction centres. Half a road width is left out at each end for the
    // square of asphalt that LayRoads puts there.
    Asphalt(site, length - kRoadWidth);
    // The crossing is centred kWalkOffset short of the junction's centre, so this lies half a
    // crossing's width before its near edge.
    const float stopLine = length / 2 - kWalkOffset - kCrossingWidth;
    CentreLine(site, 2 * stopLine);
    for (const float end : {-1.0f, 1.0f}) {
        for (int i = 0; i < kStripes; ++i)
            site.Cover(kSnow, {Share(i, kStripes, kRoadWidth - 1), end * (length / 2 - kWalkOffset)},
                       {0.85f, kCrossingWidth}, 1);
        // Only the right-hand lane arriving at this end gets the line, hence `end` in x as well.
        // It goes one coat above the other markings.
        site.Cover(kSnow, {end * kLaneOffset, end * stopLine}, {2 * kLaneOffset, 0.45f}, 2);
    }
}

/// The ring road has no block on its far side, so it gets a pavement of its own there, and a verge out to the edge of
/// the flat land.
void OuterPavements(Site& site)
{
    // A negative inset grows the plot, so its sides lie kLotOffset outside the centre lines of the
    // ring road.
    constexpr Plot kRing =
        Plot{kAvenues.front(), kStreets.front(), kAvenues.back(), kStreets.back()}.Inset(-kLotOffset);
    // Measured on the north side and used for the others too, so the flat land has to reach
    // equally far beyond the ring wherever a verge is laid.
    constexpr float kVerge = kFlatLand.north - kRing.north;
    for (const auto& [middle, length] : SidesOf(kRing)) {
        // SidesOf faces outward. The half turn puts the ring road at +Z, as Pavement expects, and
        // the verge at negative z.
        const auto inward = site.Enter(middle.Moved({}, 180));
        const auto stretch = [&](float from, float to) {
            const auto frame = site.Enter({(from + to) / 2, 0, 0});
            Pavement(site, to - from);
            const int lamps = CountIn(to - from, 60);
            for (int i = 0; i < lamps; ++i)
                props::StreetLamp(site, {{Share(i, lamps, to - from), 0, kPavementWidth - 0.8f}});
        };
        const float end = length / 2 - kPavementWidth;
        // The south side, where the causeway joins. Yaws are compared exactly here and below, so
        // SidesOf has to give 0, 90, 180 and 270; a west side given as -90 would be missed.
        if (middle.yaw == 180.0f) {
            // The inward frame of the south side has no turn left, so local x runs the same way as
            // world x and a plain difference will do.
            const float gap = kCausewayX - middle.position.x;
            stretch(-end, gap - kKerbOffset);
            stretch(gap + kKerbOffset, end);
            site.Cover(kAsphalt, {gap, (kPavementWidth - kVerge) / 2}, {kRoadWidth, kPavementWidth + kVerge}, 1);
        } else {
            stretch(-end, end);
        }
        // One corner square for each side; the square at the -X end comes from the neighbouring
        // side.
        site.Cover(kPaving, {end + kPavementWidth / 2, kPavementWidth / 2}, Vec2{kPavementWidth});
        if (middle.yaw != 90.0f) {
            // The north and south verges reach kVerge farther west to fill the corners there. The
            // north frame is turned by 180, so west is +X in it and -X in the south one, hence the
            // signs. The east side has no verge.
            const float overhang = middle.yaw == 270.0f ? 0.0f : (middle.yaw == 0.0f ? kVerge : -kVerge);
            site.Cover(kGrass, {overhang / 2, -kVerge / 2}, {length + std::abs(overhang), kVerge});
        }
    }
}

bool IsBuiltUp(const CityBlock& block)
{
    return block.use == LandUse::Towers || block.use == LandUse::Shops || block.use == LandUse::Hotels ||
           block.use == LandUse::Park;
}

/// In the frame of one side of the lot. Everything stands by the kerb, and leaves the walking line clear.
void Furnish(Site& site, const CityBlock& block, float length)
{
    constexpr float kByKerb = kPavementWidth - 0.85f;
    const bool isRural = block.district == District::Country || block.district == District::Airfield;
    // The middle of the road is kLotOffset from the lot, so this z is the middle of the nearer
    // lane.
    Manhole(site, {site.rng.Range(-20, 20), kLotOffset - kLaneOffset});
    const int bays = CountIn(length, 56);
    for (int bay = 0; bay < bays; ++bay) {
        const auto frame = site.Enter({Share(bay, bays, length), 0, kByKerb});
        // In a bay of 56 the lamps stand 28.5 and 27.5 apart in turn, so the row looks even across
        // bays. Outside built-up blocks the loop stops after the first, leaving one lamp to a bay.
        for (const float x : {-9.0f, 19.5f}) {
            if (block.district == District::SmallTown)
                props::Lantern(site, {x, 0, 0});
            else
                props::StreetLamp(site, {{x, 0, 0}});
            if (!IsBuiltUp(block))
                break;
        }
        if (!IsBuiltUp(block))
            continue;

        const TreeKind kind = block.district == District::Beach ? TreeKind::Palm
                              : site.rng.Chance(0.2f)           ? TreeKind::Blossom
                                                                : TreeKind::Round;
        for (const float x : {-17.0f, 10.0f}) {
            site.Tree(kind, {x, 0, 0}, 0.85f);
            site.medium.Paint(kSoil).Tile({x, Site::CoatHeight(1), -0.2f}, {1.4f, 1.2f});
        }
        constexpr void (*kPieces[])(Site&, const Spot&) = {props::Bench,    props::Planter, props::PostBox,
                                                           props::PhoneBox, props::Bench,   props::BusShelter};
        site.rng.Pick(kPieces)(site, {{16.5f, 0, -0.1f}, 180});
        props::Bin(site, {{-10.5f, 0, 0}});
        props::Hydrant(site, {{6, 0, 0}});
    }

    // Traffic on this side of the road comes from -X and meets the junction at the +X end.
    const Spot signal{{length / 2 - 2.5f, 0, kByKerb}, -90};
    // The flag is true on sides facing east or west, whose roads run north and south, and false on
    // the others. Forward().x is about 1 or 0 in size there, so 0.5 tells them apart despite
    // rounding.
    if (block.district == District::Centre || block.district == District::Park)
        props::TrafficLight(site, signal, std::abs(site.ToWorld({}).Forward().x) > 0.5f);
    else if (!isRural)
        props::StopSign(site, signal);
}

void BridgeTower(Site& site, float span)
{
    constexpr float kHeight = 42.0f;
    // Half the leg's 2.4 is added, so that its inner face stands at the outer edge of the
    // pavement.
    constexpr float kSide = kLotOffset + 1.2f;
    constexpr int kStays = 5;
    for (const float x : {-kSide, kSide}) {
        site.Structure(kRed, {x, -2, 0}, {2.4f, kHeight + 2, 2.4f});
        site.skyline.Glow(kSnow);
        for (int i = 0; i < 2 * kStays; ++i)
            site.skyline.Rod({x, kHeight - 2, 0}, {x * 0.9f, 1, Share(i, 2 * kStays, span)}, 0.14f, 3);
    }
    for (const float y : {16.0f, kHeight - 5})
        site.Structure(kRed, {0, y, 0}, {2 * kSide, 2.4f, 1.8f});
}

} // namespace

void LayRoads(Site& site)
{
    for (const Road& road : CityRoads())
        MarkedRoad(site, road);
    for (const Vec3 junction : CityJunctions()) {
        const auto middle = site.Enter(junction);
        site.Pave(kAsphalt, {}, Vec2{kRoadWidth}, kKerbOffset);
    }
    OuterPavements(site);
}

void LayPavements(Site& site, const CityBlock& block)
{
    for (const auto& [middle, length] : SidesOf(block.Lot())) {
        const auto side = site.Enter(middle);
        Pavement(site, length);
        Furnish(site, block, length);
        // This frame is nested in the side's own. Each side rounds off only its +X end, so the
        // sides together cover every corner once.
        const auto corner = site.Enter({length / 2, 0, 0});
        PavementCorner(site);
    }
}

void LayCauseway(Site& site, int stretch)
{
    // `stretch` must lie from 0 to kCausewayStretches - 1. Stretch 0 is the southernmost, so a
    // driver leaving the city meets these from last to first, and LAST WARNING just before the
    // base.
    constexpr std::string_view kNotices[kCausewayStretches] = {
        "LAST WARNING",     "WE MEAN IT",           "STILL NOTHING",         "TURN BACK",
        "ARE WE THERE YET", "NO SECRET BASE AHEAD", "LONG BRIDGE TO NOWHERE"};
    const Vec2 whole = kCauseway.Size();
    const float length = whole.y / kCausewayStretches;
    const auto middle = site.Enter(kCauseway.Center() + kForward * Share(stretch, kCausewayStretches, whole.y));
    Asphalt(site, length);
    CentreLine(site, length);
    props::Signpost(site, {{0, 0, length / 2 - 30}}, kNotices[stretch], kForest, {21, 2.2f}, 7);
    if (stretch % 2 == 1)
        BridgeTower(site, length * 0.7f);

    for (const float yaw : {90.0f, 270.0f}) {
        // Stepping back from the middle puts the origin at the outer edge with the road at +Z, the
        // frame that Pavement needs.
        const auto side = site.Enter(Spot{{}, yaw}.Moved({0, 0, -kLotOffset}));
        Pavement(site, length);
        // A gap in the parapet, with a slipway, lets anyone who went over the side back up.
        constexpr float kGap = 8.0f;
        // The parapet runs from x = 8 - length / 2 to length / 2, and the ramp takes the 8 left
        // over, rising from -2 to the level of the pavement.
        site.Structure(kStone, {kGap / 2, -2, 0}, {length - kGap, 2.9f, 0.7f});
        site.Ramp(kStone, {(kGap - length) / 2, -2, -4}, {kGap, 2, 8});
        for (int i = 0; i < 4; ++i)
            props::StreetLamp(site, {{Share(i, 4, length), 0, kPavementWidth - 0.8f}});
        // The widest islet has a foot of 1.3 * 50 = 65, and its centre is at least 70 out, so it
        // stays clear of the causeway.
        RaiseIslet(site, {site.rng.Range(-80, 80), kSeaBedLevel - kStreetLevel, -site.rng.Range(70, 220)},
                   site.rng.Range(22, 50));
    }
}

} // namespace vex
