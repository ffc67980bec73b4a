#pragma once

#include "engine/render/gl/model_painter.h"

namespace vex {

class Camera;

/// What a camera has to draw in one frame.
struct DrawList {
    std::vector<Model> world;
    std::vector<Model> foreground;
    std::vector<Model> shadowCasters;
};

/// `sun` is the view of the shadow map, if there is one.
DrawList GatherModels(const Camera& camera, const View& view, const std::optional<View>& sun);

/// The few lights that matter most to a view.
std::vector<gl::Lamp> GatherLamps(const View& view, float night);

} // namespace vex
