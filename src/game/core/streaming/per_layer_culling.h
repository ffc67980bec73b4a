#pragma once

#include "engine/render/layer_culling.h"

namespace vex {

/// How far off things are drawn at one quality level, in world units.
struct CustomCulling {
    int all = 0; ///< Every layer but the four cull classes, which follow from the nearest to the farthest.
    int lowest = 0;
    int medium = 0;
    int high = 0;
    int highest = 0;
};

/// Sets its camera's cull distances from the quality level.
class PerLayerCulling : public LayerCulling {
public:
    CustomCulling low;
    CustomCulling medium;
    CustomCulling high;
    CustomCulling Ultra;

    void OnStart() override;
    void SetMyDistances();
};

} // namespace vex
