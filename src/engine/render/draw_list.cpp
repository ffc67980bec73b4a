/*
 * Chooses what a frame draws from the rosters of meshes, model sources and lights. GatherModels
 * sorts models into world, foreground and shadow casters, and GatherLamps returns the lamps that
 * matter most, up to the limit that GL code sets. Both measure distance from the view's position.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_source.h"

namespace vex {
namespace {

constexpr float kLampFadeStart = 40.0f; ///< Distances between the camera and what a lamp can reach.
constexpr float kLampFadeEnd = 60.0f;

float DistanceTo(const View& view, const Bounds& bounds)
{
    return Distance(view.position, bounds.ClosestPoint(view.position));
}

gl::Lamp LampOf(const Light& light)
{
    // For a light without a cone, zero xyz and a w of 1 give 1 in every direction.
    gl::Lamp lamp{.place = {light.Position(), 1.0f / Square(light.range)},
                  .aim = {0, 0, 0, 1},
                  .color = light.color.Rgb() * light.intensity,
                  .reach = Bounds::Around(light.Position(), Vec3{2 * light.range})};
    if (light.coneAngle < 180.0f) {
        const float edge = std::cos(Radians(light.coneAngle / 2));
        const float core = std::cos(Radians(light.coneAngle / 4));
        // The dot product of xyz with a unit direction, plus w, is 0 at the cone's edge and 1 at
        // half that angle. For a cone of 60 degrees these lie 30 and 15 degrees off the axis.
        lamp.aim = Vec4{light.Forward(), -edge} / (core - edge);
        const float width = 2 * light.range * std::sin(Radians(light.coneAngle / 2));
        // The box starts at the light and runs one range ahead. With a range of 10 and a cone of
        // 60 degrees it is 10 wide.
        lamp.reach = Bounds::Around(kForward * light.range / 2.0f, {width, width, light.range})
                         .Transformed(Compose(light.Position(), light.Rotation()));
    }
    return lamp;
}

} // namespace

DrawList GatherModels(const Camera& camera, const View& view, const std::optional<View>& sun)
{
    DrawList list;
    const auto isInFront = [&](const Component& part) {
        return (camera.foregroundLayers & MaskOf(part.Owner().Layer())) != 0;
    };
    drawables.meshes.ForEach([&](const MeshRenderer& renderer) {
        const Bounds bounds = renderer.RoughBounds();
        if (bounds.IsEmpty())
            return;
        const bool isSeen = view.Sees(bounds);
        // A caster out of view is kept, as its shadow may still fall into view. Foreground parts
        // cast none.
        const bool isCaster = sun && renderer.castsShadow && sun->Sees(bounds) && !isInFront(renderer);
        if ((!isSeen && !isCaster) || !renderer.IsInRange(camera, DistanceTo(view, bounds)))
            return;
        // One renderer can enter two lists, once as seen and once as a caster.
        if (isSeen)
            (isInFront(renderer) ? list.foreground : list.world).push_back(renderer.ToModel());
        if (isCaster)
            list.shadowCasters.push_back(renderer.ToModel());
    });
    drawables.sources.ForEach([&](ModelSource& source) {
        // Only layer and distance are tested here; the view is passed on so that a source can test
        // its own bounds, as BlobShadow does.
        if (camera.Shows(source.Owner().Layer(), Distance(view.position, source.Position())))
            source.AddModels(view, isInFront(source) ? list.foreground : list.world);
    });
    return list;
}

std::vector<gl::Lamp> GatherLamps(const View& view, float night)
{
    std::vector<gl::Lamp> lamps;
    drawables.lights.ForEach([&](const Light& light) {
        gl::Lamp lamp = LampOf(light);
        // Halfway through the fade, at 50, half the colour is left.
        lamp.color *= InverseLerp(kLampFadeEnd, kLampFadeStart, DistanceTo(view, lamp.reach));
        lamp.color *= light.isNightOnly ? night : 1.0f;
        // A lamp faded to black would only take a place from another.
        if (lamp.color != Vec3{} && view.Sees(lamp.reach))
            lamps.push_back(lamp);
    });
    // Distance in units of the lamp's range.
    std::ranges::sort(lamps, {}, [&](const gl::Lamp& lamp) {
        // place.w is 1 / range², so a lamp of range 30 at distance 30 scores 1 and goes before one
        // of range 10 at distance 20, which scores 4.
        return LengthSquared(Vec3{lamp.place} - view.position) * lamp.place.w;
    });
    // Cutting after the sort drops the lamps that are relatively farthest.
    lamps.resize(std::min<size_t>(lamps.size(), gl::kMaxLamps));
    return lamps;
}

} // namespace vex
