/*
 * Shapes the land round the flat city, the islets and the sea. TerrainHeight gives the ground's
 * height from x and z alone; RaiseTerrain samples it at the corners of a grid, and LandTriangle
 * turns the samples into hull, coloured ground and pines. The hillside sign takes its footing from
 * the same function. SeaMesh and WaterMaterial need no Site and can be used on their own.
 */
#include "content/scenes/city/terrain.h"

#include "engine/render/texture.h"

namespace vex {
namespace {

using namespace palette;

struct Hill {
    Vec2 center;
    float radius;
    float height;
};

// Where hills overlap, their heights add up. Each fades out at its radius and has half its height
// halfway there: the first gives 40 of its 80 at 85 from its centre, before roughness.
constexpr Hill kHills[] = {
    {{-310, 370}, 170, 80},  {{-90, 400}, 200, 115},  {{110, 370}, 160, 65},   {{270, 340}, 130, 42},
    {{-490, -310}, 120, 55}, {{-510, -480}, 160, 88}, {{-400, -660}, 120, 40}, {{-200, -690}, 110, 26},
};

constexpr Plot kTerrain{-700, -820, 440, 620}; ///< On the same grid as kFlatLand.
// The bounds of kTerrain must be whole cells apart, now 57 by 72, and in step with the edges of
// kFlatLand, or cells would overlap the city or leave gaps beside it.
constexpr float kCell = 20.0f;
constexpr float kTreeLine = 58.0f;
constexpr float kSnowLine = 92.0f;

float TerrainHeight(float x, float z)
{
    const Vec2 point{x, z};
    // The distance to the nearest point of the flat land, and 0 on its edge. There the shore has
    // not begun to fall and the hills count for nothing, so the terrain meets the city at exactly
    // kStreetLevel.
    const float out =
        Distance(point, glm::clamp(point, {kFlatLand.west, kFlatLand.south}, {kFlatLand.east, kFlatLand.north}));
    const bool isHarbour = kQuay.Inset(-kCell).Contains({x, 0, z});
    // Along the quay the ground drops to the sea bed within a single cell and no hills rise.
    const float shoreWidth = isHarbour ? kCell : 22 + 45 * Noise(x / 110 + 20, z / 110 + 20);
    float hills = 0.0f;
    for (const Hill& hill : kHills)
        hills += hill.height * SmoothStep(1 - Distance(point, hill.center) / hill.radius);
    const float roughness = 0.75f + 0.5f * Noise(x / 37 + 40, z / 37 + 40);
    return Lerp(kStreetLevel, kSeaBedLevel, out / shoreWidth) +
           (isHarbour ? 0 : hills * roughness * SmoothStep(out / 70));
}

Color LandColor(Vec3 point, Rng& rng)
{
    const float height = point.y;
    const bool isBeach = height < kStreetLevel - 0.05f || (point.x > kFlatLand.east - 2 * kCell && height < 2);
    if (isBeach)
        return kSand;
    // Rock starts at 66, 8 above the last pines. Below that the green darkens with height and is
    // halfway to kForest at 58.
    const Color color = height > kSnowLine       ? kSnow
                        : height > kTreeLine + 8 ? kGrey
                                                 : Lerp(kGrass, kForest, height / (2 * kTreeLine));
    return color.Shaded(rng.Range(0.95f, 1.04f));
}

/// Seen from afar, so a bare cone will do.
void DistantPine(Site& site, Vec3 position)
{
    const float height = site.rng.Range(8, 14);
    site.skyline.Paint(kForest.Shaded(site.rng.Range(0.85f, 1.25f)));
    // The foot is sunk by 1, so that no gap shows under it on a slope.
    site.skyline.Lathe(position, {{height * 0.3f, -1}, {0, height}}, Along::Y, 5);
}

void LandTriangle(Site& site, Vec3 a, Vec3 b, Vec3 c)
{
    if (std::max({a.y, b.y, c.y}) <= kSeaBedLevel + 0.01f)
        return;
    const Vec3 middle = (a + b + c) / 3.0f;
    // The hull takes the slopes under water too, while only triangles with a corner above the sea
    // are painted.
    site.hull.Tri(a, b, c);
    if (std::max({a.y, b.y, c.y}) > kSeaLevel)
        site.ground.Paint(LandColor(middle, site.rng)).Tri(a, b, c);
    if (middle.y > 2 && middle.y < kTreeLine && site.rng.Chance(0.5f))
        DistantPine(site, middle);
}

void HillsideSign(Site& site)
{
    constexpr float kX = -40.0f;
    constexpr float kZ = 300.0f;
    constexpr std::string_view kName = "VEXMOOR";
    constexpr int kLetters = static_cast<int>(kName.size());
    const auto frame = site.Enter({kX, TerrainHeight(kX - 50, kZ) + 12, kZ}, 180);
    for (int i = 0; i < kLetters; ++i) {
        // The sign faces south, so its readers have west on their left, which is +X in this frame.
        // Hence the minus: V stands at x = 48 and R at -48, 16 apart.
        const float x = -Share(i, kLetters, 112);
        site.skyline.Glow(kSnow).Text(kName.substr(static_cast<size_t>(i), 1), {x, 0, 0}, 18);
        // The legs go 50 down from the letters' base, to reach ground that falls away beneath a
        // level sign.
        for (const float leg : {-4.5f, 4.5f})
            site.skyline.Paint(kSlate).Block({x + leg, -50, -0.6f}, {0.5f, 52, 0.5f});
    }
}

Bitmap Ripples()
{
    constexpr int kSize = 64;
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 angle = Vec2(x, y) * (2 * kPi / kSize);
            // The angles are multiplied by whole numbers only, so the pattern joins up at the
            // edges when the texture repeats.
            const float wave = std::sin(2 * angle.x + 1.3f * std::sin(angle.y)) * std::sin(angle.x + 3 * angle.y);
            bitmap.At(x, y) = Lerp(kWater, kSky, InverseLerp(0.55f, 1.2f, wave));
        }
    }
    return bitmap;
}

} // namespace

void RaiseTerrain(Site& site)
{
    const auto corner = [](float x, float z) { return Vec3{x, TerrainHeight(x, z), z}; };
    for (float z = kTerrain.south; z < kTerrain.north; z += kCell) {
        for (float x = kTerrain.west; x < kTerrain.east; x += kCell) {
            // Testing the middle of the cell avoids doubt about corners that lie right on the
            // border.
            if (kFlatLand.Contains({x + kCell / 2, 0, z + kCell / 2}))
                continue;
            const Vec3 southWest = corner(x, z);
            const Vec3 northEast = corner(x + kCell, z + kCell);
            LandTriangle(site, southWest, corner(x, z + kCell), northEast);
            LandTriangle(site, southWest, northEast, corner(x + kCell, z));
        }
    }
    HillsideSign(site);
}

void RaiseIslet(Site& site, Vec3 base, float radius)
{
    constexpr int kSides = 7;
    const auto frame = site.Enter(base, site.rng.Range(0, 360));
    // A radius above 10 keeps the shoulder higher than the shore, which is at 2, even at the
    // lowest factor of 0.2.
    const float height = radius * site.rng.Range(0.2f, 0.5f);
    const Vec2 shore{radius * 0.75f, 2};
    const Vec2 shoulder{radius * 0.35f, height};
    site.skyline.Paint(kSand).Lathe({}, {{radius * 1.3f, 0}, shore}, Along::Y, kSides);
    site.skyline.Paint(kGrass).Lathe({}, {shore, shoulder, {0, height + 2}}, Along::Y, kSides);
    site.hull.Lathe({}, {{radius * 1.3f, 0}, shore, shoulder, {0, height + 2}}, Along::Y, kSides);
    // The pines keep within 0.3 of the radius, inside the shoulder at 0.35, so they stand on the
    // cap.
    for (int i = 0; i < 4; ++i)
        DistantPine(site, OnCircle(i, 4, site.rng.Range(0.1f, 0.3f) * radius) + kUp * height);
}

MeshPtr SeaMesh()
{
    constexpr float kTile = 200.0f;
    constexpr Plot kSea = kWorld.Inset(-4 * kTile);
    MeshBuilder m;
    m.Paint(kWhite, Finish::Glossy);
    for (float z = kSea.south + kTile / 2; z < kSea.north; z += kTile) {
        for (float x = kSea.west + kTile / 2; x < kSea.east; x += kTile) {
            // Leaves out just the tiles that lie wholly under the flat land; those that cross its
            // edge are kept.
            if (!kFlatLand.Inset(kTile / 2).Contains({x, 0, z}))
                m.Tile({x, kSeaLevel, z}, Vec2{kTile});
        }
    }
    return m.Build();
}

MaterialPtr WaterMaterial(float repeats)
{
    auto texture = std::make_shared<Texture>(Ripples());
    texture->repeats = true;
    return MakeMaterial({.texture = texture, .textureScale = Vec2{repeats}});
}

} // namespace vex
