/*
 * Turns the districts into streamed parts, each known by its name and by its number in District.
 * Registration stores a builder per name without running it, while DescribeCityParts measures the
 * parts, which needs the city model and so builds it if nothing has yet.
 */
#include "content/scenes/city/chunk_objects.h"
#include "content/scenes/city/city.h"
#include "engine/scene/scenes.h"
#include "game/core/streaming/my_scene_manager.h"
#include "game/world/police/military_scene.h"

namespace vex {
namespace {

// The order must follow District.
constexpr std::array<const char*, kDistrictCount> kPartNames{
    "Centre", "Suburb", "Small town", "Beach", "Airfield", "Military base", "Harbour", "Park", "Country"};
static_assert(static_cast<int>(District::SmallTown) == MySceneManager::kSmallTown);
static_assert(static_cast<int>(District::MilitaryBase) == MySceneManager::kMilitaryBase);

/// How far outside its farthest corner a part is loaded, so that its detail is small when it appears.
constexpr float kLoadMargin = 130.0f;

void BuildPart(int part)
{
    Object& root = NewObject(kPartNames[static_cast<size_t>(part)]);
    if (part == MySceneManager::kMilitaryBase)
        root.Add<MilitaryScene>();
    for (const CityChunk& chunk : TheCityModel().chunks) {
        if (chunk.district == static_cast<District>(part))
            AddChunkDetail(root, chunk);
    }
}

Bounds BoundsOfPart(int part)
{
    Bounds bounds;
    for (const CityChunk& chunk : TheCityModel().chunks) {
        if (chunk.district == static_cast<District>(part))
            bounds.Include(chunk.large->LocalBounds());
    }
    return bounds;
}

} // namespace

void RegisterCityParts()
{
    for (int part = 0; part < kDistrictCount; ++part)
        scenes::RegisterPart(kPartNames[static_cast<size_t>(part)], [part] { BuildPart(part); });
}

void DescribeCityParts(MySceneManager& streaming)
{
    for (int part = 0; part < kDistrictCount; ++part) {
        const Bounds bounds = BoundsOfPart(part);
        const std::string name = kPartNames[static_cast<size_t>(part)];
        // Each pass adds one entry to all three lists, which keeps them in step, in the order of
        // part numbers.
        streaming.sceneNames.push_back(name);
        // Half the flat diagonal plus the margin: extents of 30 by 40 give 50 + 130 = 180, with
        // any fraction dropped.
        streaming.distance.push_back(static_cast<int>(Length(Flat(bounds.Extents())) + kLoadMargin));
        streaming.scenePositions.emplace_back(&streaming.Owner().AddChild(name + " centre", Flat(bounds.Center())));
    }
}

} // namespace vex
