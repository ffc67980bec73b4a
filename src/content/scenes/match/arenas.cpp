/*
 * Builds the three match arenas as templates, and the airship that serves as the waiting area. An
 * arena is made in the local space of its root: ArenaGrounds takes what is drawn and collided as
 * plain boxes, Site takes the dressing, and the two are finished onto children of the root,
 * followed by portals and spawn points. Nothing may be added to either builder after it is
 * finished. Fixed seeds drive the random choices, so the order of calls that draw from one
 * generator is part of the layout.
 */
#include "content/scenes/match/arenas.h"

#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/scenes/city/kit/props.h"
#include "content/scenes/match/arena_kit.h"
#include "content/scenes/match/match_world.h"
#include "engine/math/random.h"

#include <fmt/format.h>

namespace vex {
namespace {

// Each arena stands around its point; the victory stage and the power-up of maps 0 and 2 are on their highest roofs.
constexpr Vec3 kTownSquare{1000, 0, 1000};
constexpr Vec3 kJackStreet{0, 0, 1500};
constexpr Vec3 kPlayground{1620, 0, 1560};
// In world space. Less the arena's own point it becomes {3, 5.15, -1.8}, from which the tower, its
// ramp and the spawn on top are placed.
constexpr Vec3 kTowerRoof{1003, 5.15f, 998.2f};
// Local to the playground this is {-15.4, 10.6, -0.7}.
constexpr Vec3 kSummit{1604.6f, 10.6f, 1559.3f};

constexpr float kWallHeight = 6.0f;

/// The grass all round, and the floor of the arena, which `site` paints.
void AddGround(ArenaGrounds& grounds, Vec2 floor)
{
    // The top of the grass is at -0.02, just under the floor, so that the two do not flicker where
    // they overlap.
    grounds.Solid(palette::kGrass, {0, -1.02f, 0}, {1200, 2, 1200});
    // Collided but not drawn, since the site paints it. Its top is at y = 0, the level the rest of
    // the arena stands on.
    grounds.solids.push_back({{0, -0.5f, 0}, {floor.x, 1, floor.y}, {}});
}

/// Calls `cover` with the centre and size of each of the four strips that ring a plot of size `inner` out to `outer`.
template <class Cover>
void AroundPlot(Vec2 inner, Vec2 outer, Cover&& cover)
{
    // The strips along x run the full outer width and so take the corners; the other two fill the
    // gap between them. An inner plot of 80 by 80 in an outer one of 140 by 140 gives a band of
    // 30: two strips of 140 by 30 and two of 30 by 80, centred 55 out.
    const float band = (outer.y - inner.y) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        cover(Vec2{0, side * (inner.y + band) / 2}, Vec2{outer.x, band});
        cover(Vec2{side * (inner.x + outer.x) / 4, 0}, Vec2{(outer.x - inner.x) / 2, inner.y});
    }
}

/// Mown grass from a plot of size `inner` out to the distant town.
void LawnsAround(Site& site, Vec2 inner)
{
    // Reaches 160 out from the middle, so the inner plot must stay smaller than 320 either way.
    constexpr Vec2 kLawns{320, 320};
    AroundPlot(inner, kLawns, [&](Vec2 center, Vec2 size) { props::Lawn(site, center, size); });
}

/// Terraces of shops round a square plot, their fronts facing in; each also closes the corner on its left.
void WallInWithTerraces(Site& site, float half, float depth, int seed)
{
    // With half 40 and depth 10 a row runs from -50 to 40. The extra 10 fills one corner, and the
    // row on the next side fills the next, so the four close the square without overlapping.
    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * static_cast<float>(side);
        const auto frame = site.Enter(Euler(0, yaw, 0) * Vec3(0, 0, -half), yaw);
        // A seed of its own for each side, or the four rows would be alike.
        Terrace(site, -half - depth, half, depth, seed + side);
    }
}

// The inner face of a wall lies exactly at half, since the wall is 1 thick and centred 0.5 beyond
// it. For half 36 a wall is 74 long and reaches 37 either way, so the walls overlap at the corners
// and leave no gap.
void AddBoundary(ArenaGrounds& grounds, Color color, float half)
{
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 side = Euler(0, yaw, 0) * Vec3(0, kWallHeight / 2, half + 0.5f);
        grounds.Solid(color, side, {2 * half + 2, kWallHeight, 1}, yaw);
        // The coping is drawn but not collided. It is centred on the top edge, so it shows 0.15
        // above the wall.
        grounds.mesh.Paint(color.Shaded(0.8f))
            .Push(side, {0, yaw, 0})
            .Box({0, kWallHeight / 2, 0}, {2 * half + 2.4f, 0.3f, 1.3f})
            .Pop();
    }
}

// Makes the points as children of the arena, so their positions are local to it and they move with
// it. Names count from 1 within a list. The callers give the east list as the west one turned half
// round the middle, so neither team starts nearer to it.
MapSpawnPoints AddPoints(Object& arena, const std::vector<Vec3>& open, const std::vector<Vec3>& west,
                         const std::vector<Vec3>& east, float westYaw, float eastYaw)
{
    MapSpawnPoints points;
    // Open points look at the arena's middle: from {14, 0, -20} the yaw is atan2(-14, 20), about
    // -35 degrees. A point on the middle itself has no such direction, but atan2 still returns an
    // angle for it, so it needs no special case.
    for (std::size_t i = 0; i < open.size(); ++i)
        points.randomPoints.push_back(
            AddSpawnPoint(arena, fmt::format("Spawn {}", i + 1), open[i], Degrees(std::atan2(-open[i].x, -open[i].z))));
    // Team points share one yaw per side instead, so a team starts out facing the other's end.
    for (std::size_t i = 0; i < west.size(); ++i)
        points.teamOnePoints.push_back(AddSpawnPoint(arena, fmt::format("Team 1 spawn {}", i + 1), west[i], westYaw));
    for (std::size_t i = 0; i < east.size(); ++i)
        points.teamTwoPoints.push_back(AddSpawnPoint(arena, fmt::format("Team 2 spawn {}", i + 1), east[i], eastYaw));
    return points;
}

/// Map 0: a walled town square round a clock tower whose roof is reached by a ramp.
Arena BuildTownSquare()
{
    constexpr float kHalf = 40.0f;
    Object& arena = NewTemplate("Town square");
    arena.SetPosition(kTownSquare);
    ArenaGrounds grounds;
    AddGround(grounds, {2 * kHalf, 2 * kHalf});
    Site site(11);
    // The asphalt ring is 30 wide: the terraces stand on its inner 10, and the lawns begin at its
    // outer edge.
    constexpr Vec2 kStreets{2 * kHalf + 60, 2 * kHalf + 60};
    site.Pave(palette::kPaving, {}, {2 * kHalf, 2 * kHalf}, 4);
    AroundPlot({2 * kHalf, 2 * kHalf}, kStreets,
               [&](Vec2 center, Vec2 size) { site.Cover(palette::kAsphalt, center, size); });
    LawnsAround(site, kStreets);
    WallInWithTerraces(site, kHalf, 10, 20);
    DistantTown(site, 100, 16);

    // The clock tower in the middle, its roof the highest point of the square.
    const Vec3 roof = kTowerRoof - kTownSquare;
    // A box is placed by its centre, so half the roof's height puts the foot of the tower on the
    // ground.
    grounds.Solid(palette::kCream, {roof.x, roof.y / 2, roof.z}, {9, roof.y, 9});
    // The slab overhangs the walls by 0.3 and raises the floor on top to roof.y + kVictoryFloor,
    // the height that the last open spawn point uses.
    grounds.Solid(palette::kRust, {roof.x, roof.y + kVictoryFloor / 2, roof.z}, {9.6f, kVictoryFloor, 9.6f});
    for (const Frontage& face : WallsOf(9, 9, Flat(roof))) {
        const auto frame = site.Enter(face.middle);
        ClockFace(site, {0, roof.y - 1.8f, 0.02f}, 1.3f);
    }
    // The foot is set back by half the tower, 4.5, and the run, 13, so the upper end meets the
    // tower's wall at the height of the roof. Change the run in both places, and in the railings
    // below.
    grounds.Ramp(palette::kStone, {roof.x, 0, roof.z - 4.5f - 13}, 3, roof.y, 13, 0);
    for (const float side : {-1.0f, 1.0f})
        Railing(site, palette::kNavy, {roof.x + side * 1.5f, 0, roof.z - 4.5f - 13},
                {roof.x + side * 1.5f, roof.y, roof.z - 4.5f});

    // Low walls, planters, stalls and crates to hide behind.
    for (const auto& [at, yaw] : std::vector<std::pair<Vec3, float>>{
             {{-12, 0, 10}, 0}, {{12, 0, -12}, 0}, {{-16, 0, -8}, 90}, {{16, 0, 10}, 90}, {{0, 0, 22}, 0}}) {
        // Cover 1.2 high. The bench is set 1.2 out from it along the same yaw, so the pair turns
        // together.
        grounds.Solid(palette::kStone, at + Vec3(0, 0.6f, 0), {6, 1.2f, 0.6f}, yaw);
        props::Bench(site, {at + Euler(0, yaw, 0) * Vec3(0, 0, 1.2f), yaw});
    }
    props::Fountain(site, {-22, 0, -24});
    props::Stall(site, {{24, 0, 26}, 180}, "HOT-ISH DOGS", palette::kRed);
    props::Stall(site, {{-26, 0, 8}, 90}, "LEMONS?", palette::kYellow);
    props::Stall(site, {{26, 0, -26}, -90}, "FIZZ", palette::kBlue);
    for (const Vec3 at : {Vec3(-30, 0, 30), Vec3(30, 0, -6), Vec3(-8, 0, 32), Vec3(8, 0, -32), Vec3(-32, 0, -30)}) {
        site.Tree(TreeKind::Blossom, at);
        props::Planter(site, {at + Vec3(2.5f, 0, 0)});
    }
    for (const Vec3 at : {Vec3(-20, 0, -14), Vec3(20, 0, 18), Vec3(-10, 0, -30), Vec3(12, 0, 32)})
        props::StreetLamp(site, {at, YawOf(-at)});
    int flag = 0;
    for (const Vec3 at : {Vec3(-37, 0, -20), Vec3(37, 0, 20), Vec3(20, 0, -37), Vec3(-20, 0, 37)})
        props::Flag(site, at, props::kBrightPaints[flag++]);
    // Separate from site.rng, so changes to the dressing do not turn or restack the crates. The
    // draws still depend on the order of the crates here, and a second crate uses up one more.
    Rng rng(11);
    for (const Vec3 at : {Vec3(-8, 0, -14), Vec3(9, 0, 15), Vec3(-22, 0, 4), Vec3(22, 0, -4), Vec3(-4, 0, 30),
                          Vec3(6, 0, -30), Vec3(-30, 0, -12), Vec3(30, 0, 14)}) {
        grounds.Crate(at, 1.4f, rng.Range(0, 90));
        // About half the stacks get a smaller crate on top, standing at 1.4, the height of the
        // lower one, for 2.4 in all.
        if (rng.Value() < 0.5f)
            grounds.Crate(at + Vec3(0, 1.4f, 0), 1.0f, rng.Range(0, 90));
    }
    FinishSite(arena.AddChild("Square"), site);
    grounds.Finish(arena.AddChild("Grounds"));
    AddPortals(arena, {-30, 0, -20}, {30, 0, 22});

    // The seventh open point is on the tower's slab; the others are on the ground.
    Arena built{arena, AddPoints(arena,
                                 {{-18, 0, 0},
                                  {18, 0, 4},
                                  {0, 0, 18},
                                  {-6, 0, -24},
                                  {14, 0, -20},
                                  {-20, 0, 22},
                                  {roof.x, roof.y + kVictoryFloor, roof.z + 2}},
                                 {{-35, 0, -10}, {-35, 0, 0}, {-35, 0, 10}, {-33, 0, 18}},
                                 {{35, 0, 10}, {35, 0, 0}, {35, 0, -10}, {33, 0, -18}}, 90, -90)};
    return built;
}

// The body, from 0.2 to 1.3 above the ground, is the part that collides. The glass, which starts
// at 1.3 where the body ends, and the wheels go into the mesh alone.
void AddParkedCar(ArenaGrounds& grounds, Vec3 at, float yaw, Color color)
{
    grounds.Solid(color, at + Vec3(0, 0.75f, 0), {1.9f, 1.1f, 4.4f}, yaw);
    // This frame stays open until the Pop after the wheels, so the wheels are placed relative to
    // the car and turn with it.
    grounds.mesh.Paint(palette::kGlass)
        .Push(at, {0, yaw, 0})
        .TaperBox({0, 1.65f, -0.2f}, {1.7f, 0.7f, 2.4f}, {1.5f, 1.6f});
    for (const float x : {-0.95f, 0.95f})
        for (const float z : {-1.4f, 1.4f})
            grounds.mesh.Paint(palette::kRubber).Cylinder({x, 0.35f, z}, 0.35f, 0.25f, Along::X, 10);
    grounds.mesh.Pop();
}

/// Map 1: a street between tall blocks, parked cars for cover and a footbridge across the middle.
Arena BuildJackStreet()
{
    constexpr float kHalfLength = 70.0f;
    constexpr float kBridgeHeight = 5.0f;
    Object& arena = NewTemplate("Jack Street");
    arena.SetPosition(kJackStreet);
    ArenaGrounds grounds;
    grounds.Solid(palette::kGrass, {0, -1.02f, 0}, {1200, 2, 1200});
    // Drawn as well as collided, unlike the floor that AddGround lays, so the site has no roadway
    // to paint here.
    grounds.Solid(palette::kAsphalt, {0, -0.5f, 0}, {24, 1, 2 * kHalfLength});
    for (const float side : {-1.0f, 1.0f}) {
        // The pavements cover x from 12 to 16 on both sides, with their tops at 0.2. Street
        // furniture below is therefore placed at y = 0.2.
        grounds.Solid(palette::kConcrete, {side * 14, 0.1f, 0}, {4, 0.2f, 2 * kHalfLength});
        // The kerb rises 0.02 above the pavement it overlaps, so their tops do not flicker.
        grounds.Solid(palette::kSilver, {side * 12.1f, 0.11f, 0}, {0.3f, 0.22f, 2 * kHalfLength});
    }
    // Dashes are centred from z = -64 to z = 68, twelve in all, and lifted 0.02 off the asphalt.
    for (float z = -kHalfLength + 6; z < kHalfLength; z += 12)
        grounds.mesh.Paint(palette::kSnow).Tile({0, 0.02f, z}, {0.25f, 4});
    Site site(5);
    constexpr Vec2 kStreet{24, 2 * kHalfLength};
    constexpr Vec2 kYards{90, 2 * kHalfLength + 40};
    AroundPlot(kStreet, kYards, [&](Vec2 center, Vec2 size) { site.Pave(palette::kConcrete, center, size, 6); });
    LawnsAround(site, kYards);
    // Shops down both sides, and one across each end, facing the street.
    for (const float side : {-1.0f, 1.0f}) {
        // The fronts stand at 16, the outer edge of the pavement, and the yaw turns them to the
        // street: -90 on the east side, 90 on the west.
        const auto frame = site.Enter({side * 16, 0, 0}, side * -90);
        // The rows run 14 past both ends of the street, more than the 12 of the end rows' depth,
        // so no gap opens behind the corners.
        Terrace(site, -kHalfLength - 14, kHalfLength + 14, 16, side < 0 ? 30 : 40);
    }
    for (const float end : {-1.0f, 1.0f}) {
        const auto frame = site.Enter({0, 0, end * kHalfLength}, end < 0 ? 0.0f : 180.0f);
        // From -16 to 16 the row exactly spans the space between the two side rows.
        Terrace(site, -16, 16, 12, end < 0 ? 50 : 60);
    }
    DistantTown(site, 120, 18);
    for (const float side : {-1.0f, 1.0f})
        for (float z = -kHalfLength + 14; z < kHalfLength - 10; z += 18) {
            // Lamps stand 18 apart from z = -56, and a tree 9 further on falls halfway to the next
            // lamp.
            props::StreetLamp(site, {{side * 12.6f, 0.2f, z}, side * -90});
            site.Tree(TreeKind::Round, {side * 13.4f, 0.2f, z + 9});
        }
    props::BusShelter(site, {{13.8f, 0.2f, -33}, -90});
    props::Hydrant(site, {{-12.5f, 0.2f, 20}, 90});
    props::PostBox(site, {{-13, 0.2f, -18}, 90});
    props::PhoneBox(site, {{14, 0.2f, 36}, -90});
    props::Bin(site, {{12.6f, 0.2f, 9}, -90});
    props::TrafficLight(site, {{-12.4f, 0.2f, -56}, 180}, true);
    props::TrafficLight(site, {{12.4f, 0.2f, 56}, 0}, false);
    props::TrafficCones(site, {-4, 0, 48}, {4, 0, 52});
    // The footbridge, with a ramp up on each side of the street.
    grounds.Solid(palette::kTeal, {0, kBridgeHeight - 0.25f, 0}, {26, 0.5f, 3});
    for (const float side : {-1.0f, 1.0f}) {
        // The pillars are 4.5 high and end at the underside of the deck, which is 0.5 thick with
        // its top at kBridgeHeight.
        grounds.Solid(palette::kSteel, {side * 6, (kBridgeHeight - 0.5f) / 2, 0}, {0.5f, kBridgeHeight - 0.5f, 0.5f});
        grounds.Solid(palette::kTeal, {0, kBridgeHeight + 0.5f, side * 1.4f}, {26, 1, 0.15f});
    }
    grounds.Ramp(palette::kTeal, {-11, 0, -1.5f - 12}, 2.5f, kBridgeHeight - 0.5f, 12, 0);
    grounds.Ramp(palette::kTeal, {11, 0, 1.5f + 12}, 2.5f, kBridgeHeight - 0.5f, 12, 180);

    const Color cars[] = {palette::kRed, palette::kBlue, palette::kYellow, palette::kGreen, palette::kSilver};
    // There are six cars and five colours, so the modulo gives the last car the red of the first.
    int car = 0;
    for (const auto& [at, yaw] : std::vector<std::pair<Vec3, float>>{{{-9, 0, -40}, 0},
                                                                     {{8.5f, 0, -24}, 180},
                                                                     {{-3, 0, -12}, 35},
                                                                     {{4, 0, 14}, -20},
                                                                     {{-9, 0, 30}, 0},
                                                                     {{9, 0, 44}, 180}})
        AddParkedCar(grounds, at, yaw, cars[car++ % 5]);
    // These turns come from site.rng, so they change if anything before them, such as the distant
    // town, draws a different number of values. The terraces do not matter here, as they have
    // generators of their own.
    for (const Vec3 at : {Vec3(6, 0, -50), Vec3(-6, 0, 52), Vec3(10, 0, 2), Vec3(-10, 0, -2)})
        grounds.Crate(at, 1.3f, site.rng.Range(0, 90));
    grounds.Finish(arena.AddChild("Grounds"));
    FinishSite(arena.AddChild("Street"), site);
    AddPortals(arena, {0, 0, -48}, {0, 0, 40});

    // The fifth open point is on the footbridge, at the level of its deck; the teams start at
    // opposite ends of the street, facing along it.
    return {arena,
            AddPoints(arena, {{-6, 0, -30}, {6, 0, -6}, {-6, 0, 8}, {6, 0, 30}, {0, kBridgeHeight, 0}, {-10, 0, 20}},
                      {{-6, 0, -64}, {0, 0, -64}, {6, 0, -64}, {-10, 0, -58}},
                      {{6, 0, 64}, {0, 0, 64}, {-6, 0, 64}, {10, 0, 58}}, 0, 180)};
}

/// Map 2: platforms that climb in jumps round a tower, with the summit at the top and a deck reached by a ramp.
Arena BuildPlayground()
{
    constexpr float kHalf = 36.0f;
    constexpr float kStep = 1.2f; ///< Each platform this much above the last: a jump clears it.
    Object& arena = NewTemplate("Parkour playground");
    arena.SetPosition(kPlayground);
    ArenaGrounds grounds;
    AddGround(grounds, {2 * kHalf, 2 * kHalf});
    AddBoundary(grounds, palette::kOrange, kHalf);
    Site site(7);
    // Paints the floor that AddGround made solid but did not draw, so the two sizes must agree.
    site.Mottle(palette::kSand, {}, {2 * kHalf, 2 * kHalf});
    LawnsAround(site, {2 * kHalf, 2 * kHalf});
    DistantTown(site, 105, 14);
    // A park outside the walls, with the tops of its trees above them.
    for (int i = 0; i < 20; ++i) {
        const Vec3 at = OnCircle(i, 20, kHalf + site.rng.Range(8, 22));
        site.Tree(i % 2 == 0 ? TreeKind::Pine : TreeKind::Autumn, at, site.rng.Range(1.0f, 1.4f));
    }
    props::WaterTower(site, {-kHalf - 14, 0, kHalf + 10}, 1.6f, "JUMP!");
    // The four flags take paints 0, 2, 4 and 6, and the murals below take 1, 3, 5 and 7, so none
    // is used twice.
    int flag = 0;
    for (const Vec3 at : {Vec3(-kHalf + 1.5f, 0, -kHalf + 1.5f), Vec3(kHalf - 1.5f, 0, -kHalf + 1.5f),
                          Vec3(kHalf - 1.5f, 0, kHalf - 1.5f), Vec3(-kHalf + 1.5f, 0, kHalf - 1.5f)})
        props::Flag(site, at, props::kBrightPaints[flag++ * 2]);
    for (const Vec3 at : {Vec3(-20, 0, 14), Vec3(-12, 0, -30), Vec3(28, 0, 24)}) {
        props::Parasol(site, at);
        props::Bush(site, at + Vec3(3, 0, 2), 1.2f);
    }
    props::Barrels(site, {-30, 0, -30});
    props::Crates(site, {{30, 0, 30}, 45});
    constexpr std::string_view kMurals[] = {"PARKOUR PARK", "MIND THE GAP", "NO RUNNING (KIDDING)", "JUMP HIGHER"};
    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * static_cast<float>(side);
        // The frame sits on the inner face of the boundary wall, at kHalf, and is turned so that
        // the sign faces into the arena.
        const auto wall = site.Enter(Euler(0, yaw, 0) * Vec3(0, 0, -kHalf), yaw);
        SignBoard(site, kMurals[side], {0, 3.2f, 0}, {18, 2.2f}, props::kBrightPaints[2 * side + 1]);
    }

    const Vec3 summit = kSummit - kPlayground;
    grounds.Solid(palette::kPurple, {summit.x, summit.y / 2, summit.z}, {8, summit.y, 8});
    grounds.Solid(palette::kGold, {summit.x, summit.y + kVictoryFloor / 2, summit.z}, {6, kVictoryFloor, 6});
    // Bands at 2, 4.5, 7 and 9.5, drawn but not collided. They stand 0.05 out from the tower's
    // sides.
    for (float y = 2; y < summit.y - 1; y += 2.5f)
        grounds.mesh.Paint(palette::kButter).Box({summit.x, y, summit.z}, {8.1f, 0.4f, 8.1f});
    const Color steps[] = {palette::kLime, palette::kYellow, palette::kOrange, palette::kPink, palette::kSky};
    // Round the tower, clockwise from its south side, each pad a jump up from the last.
    constexpr int kPads = 8;
    // The pads are solid columns that reach the ground, so there is no way beneath them.
    for (int i = 0; i < kPads; ++i) {
        // Counted down from the top of the tower, so that the last pad is one step below it: with
        // the summit at 10.6 the first pad is 1.0 high and the eighth 9.4. A change to the summit
        // or to kPads moves the first pad, which must stay within a jump of the ground.
        const float height = summit.y - kStep * static_cast<float>(kPads - i);
        // Steps of 55 degrees at 7.6 from the tower's axis put neighbouring pads about 7 apart,
        // centre to centre. The eighth is at 565 degrees, which is 205, so the ring goes a little
        // more than once round.
        const float yaw = 180.0f + 55.0f * static_cast<float>(i);
        const Vec3 at = Vec3(summit.x, 0, summit.z) + Euler(0, yaw, 0) * Vec3(0, 0, 7.6f);
        grounds.Solid(steps[i % 5], {at.x, height / 2, at.z}, {3.2f, height, 3.2f}, yaw);
        grounds.mesh.Paint(palette::kSnow)
            .Push({at.x, height, at.z}, {0, yaw, 0})
            .Box({0, -0.08f, 0}, {3.3f, 0.16f, 3.3f})
            .Pop();
    }
    // The deck: up a ramp, then pillars to jump along.
    constexpr float kDeck = 4.0f;
    // Covers x from 7 to 21 and z from 5 to 15, with its top at kDeck.
    grounds.Solid(palette::kTeal, {14, kDeck / 2, 10}, {14, kDeck, 10});
    // From z = -12 a run of 17 ends at z = 5, the near edge of the deck, at the deck's own height.
    // A move of the deck needs a new foot or run.
    grounds.Ramp(palette::kTeal, {14, 0, -12}, 4, kDeck, 17, 0);
    // The tops are at 6, 7.2, 8.4 and 9.6, rising by kStep as x falls from 20 to 6.5. Starting two
    // colours in keeps the first one unlike the first pad.
    for (int i = 0; i < 4; ++i)
        grounds.Solid(steps[(i + 2) % 5],
                      {20.0f - 4.5f * static_cast<float>(i), kDeck + 1 + kStep * static_cast<float>(i), 20},
                      {2.6f, 2, 2.6f});
    Rng rng(7);
    int post = 0;
    // Posts 3 high give cover, with a crate 2 to the side of each. The white bands stand 0.025 out
    // and are drawn but not collided.
    for (const Vec3 at :
         {Vec3(-2, 0, -20), Vec3(4, 0, 26), Vec3(24, 0, -20), Vec3(-28, 0, -24), Vec3(-26, 0, 24), Vec3(26, 0, -2)}) {
        const Color paint = steps[post++ % 5];
        grounds.Solid(paint, at + Vec3(0, 1.5f, 0), {1.2f, 3, 1.2f});
        for (const float y : {0.7f, 1.9f})
            grounds.mesh.Paint(palette::kSnow).Box(at + Vec3(0, y, 0), {1.25f, 0.3f, 1.25f});
        grounds.Crate(at + Vec3(2, 0, 0), 1.4f, rng.Range(0, 90));
    }
    // A painted band round the deck, 0.05 proud of its sides. It ends at 3.85, below the deck's
    // top, so it does not show on the floor.
    grounds.mesh.Paint(palette::kButter).Box({14, kDeck - 0.3f, 10}, {14.1f, 0.3f, 10.1f});
    for (const Vec3 at : {Vec3(31, 0, -31), Vec3(-31, 0, 31)})
        site.Tree(TreeKind::Blossom, at);
    for (const float end : {-1.0f, 1.0f}) {
        props::Bench(site, {{-8, 0, end * (kHalf - 1)}, end < 0 ? 0.0f : 180.0f});
        props::Bin(site, {{-5.5f, 0, end * (kHalf - 0.8f)}, end < 0 ? 0.0f : 180.0f});
    }
    grounds.Finish(arena.AddChild("Grounds"));
    FinishSite(arena.AddChild("Park"), site);
    AddPortals(arena, {-24, 0, -12}, {26, 0, -12});

    // The second open point is on the deck and the last on the summit's slab, so both heights
    // follow their constants.
    return {arena, AddPoints(arena,
                             {{0, 0, 0},
                              {14, kDeck, 10},
                              {-24, 0, 0},
                              {10, 0, -26},
                              {0, 0, 28},
                              {summit.x, summit.y + kVictoryFloor, summit.z}},
                             {{-32, 0, -12}, {-32, 0, 0}, {-32, 0, 12}, {-30, 0, 24}},
                             {{32, 0, 12}, {32, 0, 0}, {32, 0, -12}, {30, 0, -24}}, 90, -90)};
}

/// Planks, a runner, window frames, lamps and notices in the airship's cabin, which is 16 wide, 24 long and 4.2 high.
void FurnishCabin(Object& interior)
{
    // Works in the local space of the interior, so the sizes here must match the walls that
    // BuildWaitingArea gives the gondola.
    Site site(3);
    site.Pave(palette::kWood, {}, {16, 24}, 2, 1);
    site.Cover(palette::kMaroon, {}, {3.2f, 22}, 2);
    for (const float side : {-1.0f, 1.0f}) {
        // Eight frames, just inside the walls' inner faces at 8. They run from 1.15 to 3.05 and so
        // overlap the edges of the window opening, which is from 1.2 to 3.0.
        for (float z = -10.5f; z <= 10.5f; z += 3)
            site.medium.Paint(palette::kWood).Box({side * 7.95f, 2.1f, z}, {0.15f, 1.9f, 0.2f});
        site.medium.Paint(palette::kGold).Box({side * 7.95f, 1.15f, 0}, {0.25f, 0.12f, 23.5f});
    }
    // The ceiling beams use the same z values as the window frames, so the ribs seem to run on
    // across the cabin. Their tops meet the ceiling at 4.2.
    for (float z = -10.5f; z <= 10.5f; z += 3)
        site.medium.Paint(palette::kWood).Box({0, 4.12f, z}, {16, 0.16f, 0.25f});
    // Lamps at -9, -3, 3 and 9 fall midway between two beams, where a beam does not cut through
    // them.
    for (float z = -9; z <= 9; z += 6)
        site.medium.Glow(palette::kButter).Box({0, 4.15f, z}, {1.6f, 0.1f, 0.8f});
    {
        // The braces end the bow's frame before the stern's is entered; otherwise the stern would
        // be placed relative to the bow.
        const auto bow = site.Enter({0, 0, -12});
        SignBoard(site, "NEXT STOP: TROUBLE", {0, 3.1f, 0}, {9, 1.2f}, palette::kNavy);
        Door(site, 5, palette::kRed);
    }
    {
        // The half turn makes the sign at this end face back into the cabin.
        const auto stern = site.Enter({0, 0, 12}, 180);
        SignBoard(site, "NO PARACHUTES, NO REFUNDS", {0, 3.1f, 0}, {11, 1.2f}, palette::kRed);
    }
    FinishSite(interior.AddChild("Cabin fittings"), site);
}

} // namespace

// The order is the map number: 0 the square, 1 the street, 2 the playground. A new arena goes at
// the end, or the numbers of the others shift.
std::vector<Arena> BuildArenas()
{
    return {BuildTownSquare(), BuildJackStreet(), BuildPlayground()};
}

// Hangs the dressing, cabin, balloon and spawn points under one object, so that moving that object
// takes them all along. The interior is returned separately from the spawn points, which are
// children of the area and not of the interior.
WaitingArea BuildWaitingArea()
{
    // Authored over the origin; the hub moves it over the chosen arena.
    constexpr Vec3 kAuthored{0, 60, 0};
    Object& area = NewObject("Waiting area", kAuthored);
    Object& party = area.AddChild("Party dressing");
    MeshBuilder bunting;
    // Repeat wraps negative values upwards too, so x = -7 gives 2 and is yellow while x = -6 gives
    // 0 and is pink: one flag in three is pink along the whole line.
    for (float x = -7; x <= 7; x += 1)
        bunting.Paint(Repeat(x, 3) < 1 ? palette::kPink : palette::kYellow)
            .TaperBox({x, 3.6f, 0}, {0.6f, 0.5f, 0.05f}, {0.05f, 0.05f});
    ShowMesh(party, bunting.Build());
    party.SetActive(false);

    Object& interior = area.AddChild("Airship interior");
    ArenaGrounds gondola;
    gondola.Solid(palette::kWood, {0, -0.25f, 0}, {16, 0.5f, 24});
    for (const float side : {-1.0f, 1.0f}) {
        // This wall ends at 1.2 and the one above it starts at 3.0, which leaves the band between
        // them for the windows.
        gondola.Solid(palette::kCream, {side * 8.25f, 0.6f, 0}, {0.5f, 1.2f, 24});
        gondola.Solid(palette::kCream, {side * 8.25f, 3.6f, 0}, {0.5f, 1.2f, 24});
        // The end walls are 17 wide, the cabin's 16 and both side walls of 0.5, so the corners are
        // closed.
        gondola.Solid(palette::kCream, {0, 2.1f, side * 12.25f}, {17, 4.2f, 0.5f});
        gondola.mesh.Paint(palette::kGlass).Box({side * 8.25f, 2.1f, 0}, {0.1f, 1.8f, 23.5f});
        // Fills the window band with a collider as thick as the wall. The drawn pane is thinner
        // and a little shorter, and has no collider of its own, so without this line one could
        // fall out.
        gondola.solids.push_back({{side * 8.25f, 2.1f, 0}, {0.5f, 1.8f, 24}, {}});
        for (float z = -9; z <= 9; z += 4.5f)
            gondola.Solid(palette::kMaroon, {side * 6.5f, 0.3f, z}, {1.6f, 0.6f, 3});
    }
    // The underside is at 4.2, the top of the walls.
    gondola.Solid(palette::kCream, {0, 4.45f, 0}, {17, 0.5f, 24.5f});
    gondola.Finish(interior);
    FurnishCabin(interior);

    // Goes into a plain mesh, not into the gondola's grounds, so the balloon has no collision. One
    // fin drawn 7 above the long axis is rolled by quarter turns to make the four.
    MeshBuilder balloon;
    balloon.Paint(palette::kRed).Ellipsoid({0, 14, 0}, {13, 8, 22}, 18);
    balloon.Paint(palette::kSnow).Box({0, 14, 0}, {26.2f, 1.2f, 2});
    // Tail fins at the stern, and the line's name along both flanks.
    for (const float roll : {0.0f, 90.0f, 180.0f, 270.0f})
        balloon.Paint(palette::kSnow)
            .Push({0, 14, 19}, {0, 0, roll})
            .TaperBox({0, 7, 0}, {0.4f, 5, 7}, {0.2f, 3}, {0, 2})
            .Pop();
    for (const float side : {-1.0f, 1.0f})
        balloon.Paint(palette::kButter)
            .Push({side * 12.4f, 15, 0}, {0, side * 90, 0})
            .Text("SKY TAXI", {}, 3.2f, 30)
            .Pop();
    for (const float side : {-1.0f, 1.0f})
        balloon.Paint(palette::kSteel).Rod({side * 7, 4.6f, 0}, {side * 9, 8, 0}, 0.1f);
    ShowMesh(area.AddChild("Balloon"), balloon.Build());

    WaitingArea made{interior, {}};
    // Eight points zigzag down the cabin at x = -3 and x = 3, from z = -9 to z = 9.2, clear of the
    // seats, whose inner edges are at 5.7. They face the aisle, and stand 0.05 up so as not to
    // start inside the floor.
    for (int i = 0; i < 8; ++i) {
        const float x = (i % 2 == 0 ? -3.0f : 3.0f);
        const float z = -9.0f + 2.6f * static_cast<float>(i);
        made.spawnPoints.push_back(
            AddSpawnPoint(area, fmt::format("Wait spawn {}", i + 1), {x, 0.05f, z}, x < 0 ? 90 : -90));
    }
    return made;
}

} // namespace vex
