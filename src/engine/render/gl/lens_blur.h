#pragma once

#include "engine/render/gl/target.h"
#include "engine/render/view.h"

namespace vex::gl {

struct BlurSettings {
    float everywhere = 0.0f; ///< 0 to 1.
    float outOfFocus = 0.0f; ///< See DepthOfField::strength.
    float focusDistance = 1.0f;

    bool IsSharp() const { return everywhere <= 0.0f && outOfFocus <= 0.0f; }
};

/// The pause blur and depth of field: both blend the picture with a small blurred copy of itself.
class LensBlur {
public:
    LensBlur();

    /// Gives the target that holds the blurred picture, which may be smaller than the scene.
    const Target& Apply(const Target& scene, const Lens& lens, const BlurSettings& settings);

private:
    void Smear(const Target& from, Target& to, Vec2 step);

    Program smear;
    Program blend;
    Handle noVertices{Kind::VertexArray};
    Target across;
    Target blurred;
    Target result;
    TargetFormat small;
};

} // namespace vex::gl
