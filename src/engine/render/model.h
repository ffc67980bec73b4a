#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vex {

using Tints = std::array<Color, kTintCount>;

/// A mesh with its place and looks: all that one draw needs, free of any scene.
struct Model {
    MeshPtr mesh{};
    MaterialPtr material{}; ///< Null for plain vertex colours.
    Mat4 toWorld{};
    Tints tints{};
    std::vector<Mat4> bones{}; ///< Bone to world. When there are any, they place the vertices instead of `toWorld`.

    Bounds WorldBounds() const;
};

} // namespace vex
