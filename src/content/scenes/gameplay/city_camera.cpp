/*
 * Gives an object a camera and the culling distances for each quality level.
 */
#include "content/scenes/gameplay/city_camera.h"

#include "game/core/streaming/per_layer_culling.h"

namespace vex {

Camera& AddCityCamera(Object& object)
{
    auto& culling = object.Add<PerLayerCulling>();
    culling.low = {700, 25, 50, 100, 180};
    culling.medium = {700, 35, 70, 130, 240};
    culling.high = {750, 45, 90, 170, 300};
    culling.Ultra = {800, 70, 140, 250, 420};

    auto& camera = object.Add<Camera>();
    // The far plane comes from the Ultra set, whose distances are the longest throughout, so it
    // never cuts a lower level short.
    camera.farClip = static_cast<float>(culling.Ultra.all);
    return camera;
}

} // namespace vex
