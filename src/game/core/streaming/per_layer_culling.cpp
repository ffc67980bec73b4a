/*
 * Copies the distances of the current quality level into the fields inherited from LayerCulling,
 * before that class's own OnStart runs.
 */
#include "game/core/streaming/per_layer_culling.h"

#include "game/core/layers.h"
#include "game/core/state/progress_manager.h"

namespace vex {

void PerLayerCulling::OnStart()
{
    SetMyDistances();
    LayerCulling::OnStart();
}

void PerLayerCulling::SetMyDistances()
{
    const int level = ProgressManager::Instance->qualityLevel;
    // The array index below relies on this check: the lowest level gives index 0, which is `low`.
    // A level that fails it leaves the inherited distances as they were.
    if (!ProgressManager::IsQualityLevel(level))
        return;
    const CustomCulling set = std::array{low, medium, high, Ultra}[level - ProgressManager::kLowestQuality];
    const std::pair<int, int> distanceByLayer[] = {
        {layer::kDefault, set.all},  {layer::kCullNearest, set.lowest},   {layer::kCullNear, set.medium},
        {layer::kCullFar, set.high}, {layer::kCullFarthest, set.highest},
    };
    defaultCullDistance = static_cast<float>(set.all);
    for (const auto& [layer, distance] : distanceByLayer)
        layerCullInfos[layer].cullDistance = static_cast<float>(distance);
}

} // namespace vex
