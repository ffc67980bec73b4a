#include "content/scenes/match/arenas.h"

#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/scenes/match/arena_kit.h"
#include "engine/math/random.h"

#include <fmt/format.h>

namespace vex {
namespace {

// Each arena stands around its point; the victory stage and the power-up of maps 0 and 2 are on their highest roofs.
constexpr Vec3 kTownSquare{1000, 0, 1000};
constexpr Vec3 kJackStreet{0, 0, 1500};
constexpr Vec3 kPlayground{1620, 0, 1560};
constexpr Vec3 kTowerRoof{1003, 5.15f, 998.2f};
constexpr Vec3 kSummit{1604.6f, 10.6f, 1559.3f};

constexpr float kWallHeight = 6.0f;

void AddGround(ArenaGrounds& grounds, Color floor, float half)
{
    grounds.Solid(palette::kGrass, {0, -1.02f, 0}, {1200, 2, 1200});
    grounds.Solid(floor, {0, -0.5f, 0}, {2 * half, 1, 2 * half});
    for (float x = -half + 4; x < half; x += 8)
        for (float z = -half + 4; z < half; z += 8)
            grounds.mesh.Paint(floor.Shaded(Repeat(x + z, 16) == 0 ? 1.0f : 0.93f)).Tile({x, 0.01f, z}, {8, 8});
}

void AddBoundary(ArenaGrounds& grounds, Color color, float half)
{
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 side = Euler(0, yaw, 0) * Vec3(0, kWallHeight / 2, half + 0.5f);
        grounds.Solid(color, side, {2 * half + 2, kWallHeight, 1}, yaw);
        grounds.mesh.Paint(color.Shaded(0.8f))
            .Push(side, {0, yaw, 0})
            .Box({0, kWallHeight / 2, 0}, {2 * half + 2.4f, 0.3f, 1.3f})
            .Pop();
    }
}

MapSpawnPoints AddPoints(Object& arena, const std::vector<Vec3>& open, const std::vector<Vec3>& west,
                         const std::vector<Vec3>& east, float westYaw, float eastYaw)
{
    MapSpawnPoints points;
    for (std::size_t i = 0; i < open.size(); ++i)
        points.randomPoints.push_back(
            AddSpawnPoint(arena, fmt::format("Spawn {}", i + 1), open[i], Degrees(std::atan2(-open[i].x, -open[i].z))));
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
    AddGround(grounds, palette::kPaving, kHalf);
    AddBoundary(grounds, palette::kBrick, kHalf);

    const Vec3 roof = kTowerRoof - kTownSquare;
    grounds.Solid(palette::kCream, {roof.x, roof.y / 2, roof.z}, {9, roof.y, 9});
    grounds.Solid(palette::kRust, {roof.x, roof.y + 0.3f, roof.z}, {9.6f, 0.6f, 9.6f});
    grounds.mesh.Paint(palette::kSnow).Cylinder({roof.x, roof.y - 1.6f, roof.z - 4.55f}, 1.4f, 0.1f, Along::Z, 16);
    grounds.mesh.Paint(palette::kInk).Box({roof.x, roof.y - 1.2f, roof.z - 4.62f}, {0.12f, 0.9f, 0.05f});
    grounds.Ramp(palette::kStone, {roof.x, 0, roof.z - 4.5f - 13}, 3, roof.y, 13, 0);

    const Color houses[] = {palette::kCoral, palette::kSky, palette::kButter, palette::kMint};
    int house = 0;
    for (const float x : {-28.0f, 28.0f})
        for (const float z : {-28.0f, 28.0f}) {
            const float height = 7.0f + 2.0f * static_cast<float>(house);
            grounds.Solid(houses[house++], {x, height / 2, z}, {12, height, 12});
            grounds.mesh.Paint(palette::kSlate).TaperBox({x, height + 1.2f, z}, {13, 2.4f, 13}, {13, 0});
        }
    for (const auto& [at, yaw] : std::vector<std::pair<Vec3, float>>{
             {{-12, 0, 10}, 0}, {{12, 0, -12}, 0}, {{-16, 0, -8}, 90}, {{16, 0, 10}, 90}, {{0, 0, 22}, 0}}) {
        grounds.Solid(palette::kStone, at + Vec3(0, 0.6f, 0), {6, 1.2f, 0.6f}, yaw);
    }
    Rng rng(11);
    for (const Vec3 at : {Vec3(-8, 0, -14), Vec3(9, 0, 15), Vec3(-22, 0, 4), Vec3(22, 0, -4), Vec3(-4, 0, 30),
                          Vec3(6, 0, -30), Vec3(-30, 0, -12), Vec3(30, 0, 14)}) {
        grounds.Crate(at, 1.4f, rng.Range(0, 90));
        if (rng.Value() < 0.5f)
            grounds.Crate(at + Vec3(0, 1.4f, 0), 1.0f, rng.Range(0, 90));
    }
    grounds.Finish(arena.AddChild("Grounds"));

    Arena built{arena, AddPoints(arena,
                                 {{-18, 0, 0},
                                  {18, 0, 4},
                                  {0, 0, 18},
                                  {-6, 0, -24},
                                  {14, 0, -20},
                                  {-20, 0, 22},
                                  {roof.x, roof.y + 0.6f, roof.z + 2}},
                                 {{-35, 0, -10}, {-35, 0, 0}, {-35, 0, 10}, {-33, 0, 18}},
                                 {{35, 0, 10}, {35, 0, 0}, {35, 0, -10}, {33, 0, -18}}, 90, -90)};
    return built;
}

void AddParkedCar(ArenaGrounds& grounds, Vec3 at, float yaw, Color color)
{
    grounds.Solid(color, at + Vec3(0, 0.75f, 0), {1.9f, 1.1f, 4.4f}, yaw);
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
    grounds.Solid(palette::kAsphalt, {0, -0.5f, 0}, {24, 1, 2 * kHalfLength});
    for (const float side : {-1.0f, 1.0f}) {
        grounds.Solid(palette::kConcrete, {side * 14, 0.1f, 0}, {4, 0.2f, 2 * kHalfLength});
        for (float z = -kHalfLength + 6; z < kHalfLength; z += 12)
            grounds.mesh.Paint(palette::kSnow).Tile({side * 0.0f, 0.02f, z}, {0.25f, 4});
    }
    const Color blocks[] = {palette::kBrick, palette::kTan, palette::kStone, palette::kPeach, palette::kLilac};
    Rng rng(5);
    int block = 0;
    for (const float side : {-1.0f, 1.0f})
        for (float z = -kHalfLength + 10; z < kHalfLength; z += 20) {
            const float height = rng.Range(12, 26);
            grounds.Solid(blocks[block++ % 5], {side * 24, height / 2, z}, {16, height, 19});
            for (float y = 3; y < height - 1; y += 3.5f)
                grounds.mesh.Paint(palette::kGlass).Box({side * 15.95f, y, z}, {0.1f, 1.6f, 15});
        }
    for (const float end : {-1.0f, 1.0f})
        grounds.Solid(palette::kSteel, {0, kWallHeight / 2, end * (kHalfLength + 0.5f)}, {34, kWallHeight, 1});

    // The footbridge, with a ramp up on each side of the street.
    grounds.Solid(palette::kTeal, {0, kBridgeHeight - 0.25f, 0}, {26, 0.5f, 3});
    for (const float side : {-1.0f, 1.0f}) {
        grounds.Solid(palette::kSteel, {side * 6, (kBridgeHeight - 0.5f) / 2, 0}, {0.5f, kBridgeHeight - 0.5f, 0.5f});
        grounds.Solid(palette::kTeal, {0, kBridgeHeight + 0.5f, side * 1.4f}, {26, 1, 0.15f});
    }
    grounds.Ramp(palette::kTeal, {-11, 0, -1.5f - 12}, 2.5f, kBridgeHeight - 0.5f, 12, 0);
    grounds.Ramp(palette::kTeal, {11, 0, 1.5f + 12}, 2.5f, kBridgeHeight - 0.5f, 12, 180);

    const Color cars[] = {palette::kRed, palette::kBlue, palette::kYellow, palette::kGreen, palette::kSilver};
    int car = 0;
    for (const auto& [at, yaw] : std::vector<std::pair<Vec3, float>>{{{-9, 0, -40}, 0},
                                                                     {{8.5f, 0, -24}, 180},
                                                                     {{-3, 0, -12}, 35},
                                                                     {{4, 0, 14}, -20},
                                                                     {{-9, 0, 30}, 0},
                                                                     {{9, 0, 44}, 180}})
        AddParkedCar(grounds, at, yaw, cars[car++ % 5]);
    for (const Vec3 at : {Vec3(6, 0, -50), Vec3(-6, 0, 52), Vec3(10, 0, 2), Vec3(-10, 0, -2)})
        grounds.Crate(at, 1.3f, rng.Range(0, 90));
    grounds.Finish(arena.AddChild("Grounds"));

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
    AddGround(grounds, palette::kSand, kHalf);
    AddBoundary(grounds, palette::kOrange, kHalf);

    const Vec3 summit = kSummit - kPlayground;
    grounds.Solid(palette::kPurple, {summit.x, summit.y / 2, summit.z}, {8, summit.y, 8});
    const Color steps[] = {palette::kLime, palette::kYellow, palette::kOrange, palette::kPink, palette::kSky};
    // Round the tower, clockwise from its south side, each pad a jump up from the last.
    constexpr int kPads = 8;
    for (int i = 0; i < kPads; ++i) {
        const float height = summit.y - kStep * static_cast<float>(kPads - i);
        const float yaw = 180.0f + 55.0f * static_cast<float>(i);
        const Vec3 at = Vec3(summit.x, 0, summit.z) + Euler(0, yaw, 0) * Vec3(0, 0, 7.6f);
        grounds.Solid(steps[i % 5], {at.x, height / 2, at.z}, {3.2f, height, 3.2f}, yaw);
    }
    // The deck: up a ramp, then pillars to jump along.
    constexpr float kDeck = 4.0f;
    grounds.Solid(palette::kTeal, {14, kDeck / 2, 10}, {14, kDeck, 10});
    grounds.Ramp(palette::kTeal, {14, 0, -12}, 4, kDeck, 17, 0);
    for (int i = 0; i < 4; ++i)
        grounds.Solid(steps[(i + 2) % 5],
                      {20.0f - 4.5f * static_cast<float>(i), kDeck + 1 + kStep * static_cast<float>(i), 20},
                      {2.6f, 2, 2.6f});
    Rng rng(7);
    for (const Vec3 at :
         {Vec3(-2, 0, -20), Vec3(4, 0, 26), Vec3(24, 0, -20), Vec3(-28, 0, -24), Vec3(-26, 0, 24), Vec3(26, 0, -2)}) {
        grounds.Solid(palette::kConcrete, at + Vec3(0, 1.5f, 0), {1.2f, 3, 1.2f});
        grounds.Crate(at + Vec3(2, 0, 0), 1.4f, rng.Range(0, 90));
    }
    grounds.Finish(arena.AddChild("Grounds"));

    return {
        arena,
        AddPoints(arena,
                  {{0, 0, 0}, {14, kDeck, 10}, {-24, 0, 0}, {10, 0, -26}, {0, 0, 28}, {summit.x, summit.y, summit.z}},
                  {{-32, 0, -12}, {-32, 0, 0}, {-32, 0, 12}, {-30, 0, 24}},
                  {{32, 0, 12}, {32, 0, 0}, {32, 0, -12}, {30, 0, -24}}, 90, -90)};
}

} // namespace

std::vector<Arena> BuildArenas()
{
    return {BuildTownSquare(), BuildJackStreet(), BuildPlayground()};
}

WaitingArea BuildWaitingArea()
{
    // Authored over the origin; the hub moves it over the chosen arena.
    constexpr Vec3 kAuthored{0, 60, 0};
    Object& area = NewObject("Waiting area", kAuthored);
    Object& party = area.AddChild("Party dressing");
    MeshBuilder bunting;
    for (float x = -7; x <= 7; x += 1)
        bunting.Paint(Repeat(x, 3) < 1 ? palette::kPink : palette::kYellow)
            .TaperBox({x, 3.6f, 0}, {0.6f, 0.5f, 0.05f}, {0.05f, 0.05f});
    ShowMesh(party, bunting.Build());
    party.SetActive(false);

    Object& interior = area.AddChild("Airship interior");
    ArenaGrounds gondola;
    gondola.Solid(palette::kWood, {0, -0.25f, 0}, {16, 0.5f, 24});
    for (const float side : {-1.0f, 1.0f}) {
        gondola.Solid(palette::kCream, {side * 8.25f, 0.6f, 0}, {0.5f, 1.2f, 24});
        gondola.Solid(palette::kCream, {side * 8.25f, 3.6f, 0}, {0.5f, 1.2f, 24});
        gondola.Solid(palette::kCream, {0, 2.1f, side * 12.25f}, {17, 4.2f, 0.5f});
        gondola.mesh.Paint(palette::kGlass).Box({side * 8.25f, 2.1f, 0}, {0.1f, 1.8f, 23.5f});
        gondola.solids.push_back({{side * 8.25f, 2.1f, 0}, {0.5f, 1.8f, 24}, {}});
        for (float z = -9; z <= 9; z += 4.5f)
            gondola.Solid(palette::kMaroon, {side * 6.5f, 0.3f, z}, {1.6f, 0.6f, 3});
    }
    gondola.Solid(palette::kCream, {0, 4.45f, 0}, {17, 0.5f, 24.5f});
    gondola.Finish(interior);

    MeshBuilder balloon;
    balloon.Paint(palette::kRed).Ellipsoid({0, 14, 0}, {13, 8, 22}, 18);
    balloon.Paint(palette::kSnow).Box({0, 14, 0}, {26.2f, 1.2f, 2});
    for (const float side : {-1.0f, 1.0f})
        balloon.Paint(palette::kSteel).Rod({side * 7, 4.6f, 0}, {side * 9, 8, 0}, 0.1f);
    ShowMesh(area.AddChild("Balloon"), balloon.Build());

    WaitingArea made{interior, {}};
    for (int i = 0; i < 8; ++i) {
        const float x = (i % 2 == 0 ? -3.0f : 3.0f);
        const float z = -9.0f + 2.6f * static_cast<float>(i);
        made.spawnPoints.push_back(
            AddSpawnPoint(area, fmt::format("Wait spawn {}", i + 1), {x, 0.05f, z}, x < 0 ? 90 : -90));
    }
    return made;
}

} // namespace vex
