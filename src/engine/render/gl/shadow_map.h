#pragma once

#include "engine/render/gl/model_painter.h"
#include "engine/render/gl/target.h"
#include "engine/render/quality.h"

namespace vex::gl {

/// The depths of the things ahead of the camera, as the sun or moon sees them.
class ShadowMap {
public:
    static View SunView(const View& camera, Vec3 towardsLight, const Quality& quality);

    Shadows Draw(const View& sun, const Environment& environment, int size, const std::vector<Model>& casters);

private:
    Target target;
};

} // namespace vex::gl
