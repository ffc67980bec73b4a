/*
 * Draws the maps of the island and the base from straight above, out of the city model's own
 * meshes. MapOf hands the picture a function instead of a list, so that the models need not be
 * gathered before the picture is drawn; the island's function first has the base drawn too.
 */
#include "content/scenes/city/city.h"
#include "content/scenes/city/city_model.h"
#include "engine/render/picture.h"

namespace vex {
namespace {

constexpr float kPixelsPerUnit = 1.285f; ///< The minimap's scale, which is the larger of the two.

std::vector<Model> ModelsOfCity()
{
    std::vector<Model> models;
    for (const CityChunk& chunk : TheCityModel().chunks) {
        // Medium and small meshes are left out; they hold detail such as window frames.
        for (const MeshPtr& mesh : {chunk.ground, chunk.skyline, chunk.large}) {
            if (mesh)
                models.push_back({.mesh = mesh});
        }
        if (chunk.water)
            models.push_back({.mesh = chunk.water, .material = TheCityModel().lakeMaterial});
        for (const auto& tree : chunk.fittings.trees)
            models.push_back(
                {.mesh = TreeMesh(tree.kind), .toWorld = Compose(tree.spot.position, {}, Vec3{tree.scale})});
    }
    // Flat and in the background's colour, so the edge of the sea does not show.
    models.push_back(
        {.mesh = TheCityModel().sea, .material = MakeMaterial({.shader = Shader::Unlit, .color = palette::kWater})});
    return models;
}

CityMap MapOf(const Plot& plot, std::function<std::vector<Model>()> models)
{
    constexpr float kAboveEverything = 200.0f;
    // The base grounds, 180 square, grow by 60 on every side to 300, which at 1.285 gives 385.5
    // and, cut to whole pixels, 385.
    const Vec2 pixels = plot.Size() * kPixelsPerUnit;
    const PictureSetup setup{.width = static_cast<int>(pixels.x),
                             .height = static_cast<int>(pixels.y),
                             .position = plot.Center() + kUp * kAboveEverything,
                             .rotation = Euler(90, 0, 0),
                             .lens = {.orthoHeight = plot.Size().y},
                             .background = palette::kWater};
    return {MakePicture(setup, std::move(models)), plot};
}

} // namespace

CityMap IslandMap()
{
    static const CityMap map = MapOf({-680, -800, 520, 600}, [] {
        // Now, behind the loading screen: later it would stall the frame in which the base comes onto the minimap.
        BaseMap().picture->Pixels();
        return ModelsOfCity();
    });
    return map;
}

CityMap BaseMap()
{
    static const CityMap map = MapOf(kBaseGrounds.Inset(-60), ModelsOfCity);
    return map;
}

} // namespace vex
