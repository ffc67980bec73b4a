#pragma once

#include "engine/render/camera.h"

namespace vex {

/// Keeps the cull distances of the Camera on its object up to date, ten times a second.
class LayerCulling : public Component {
public:
    struct LayerCullInfo {
        float cullDistance = 0.0f; ///< 0 takes the default.
    };

    std::array<LayerCullInfo, kLayerCount> layerCullInfos{};
    float defaultCullDistance = 0.0f; ///< 0 leaves it to the camera's far clip distance.
    float multiplier = 1.0f;

    void OnStart() override;

private:
    void Refresh();
};

} // namespace vex
