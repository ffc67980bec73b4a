/*
 * Refreshes the Camera's cull distance for each layer on a timer, so changes to the settings take
 * effect without a call.
 */
#include "engine/render/layer_culling.h"

namespace vex {

void LayerCulling::OnStart()
{
    constexpr float kPeriod = 0.1f;
    Every(0.0f, kPeriod, &LayerCulling::Refresh);
}

void LayerCulling::Refresh()
{
    const Ref<Camera> camera = Get<Camera>();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const float distance = layerCullInfos[layer].cullDistance;
        // With a default of 100 and a multiplier of 0.5, a layer at 0 gets 50 and one at 40 gets
        // 20.
        camera->cullDistances[layer] = (distance > 0.0f ? distance : defaultCullDistance) * multiplier;
    }
}

} // namespace vex
