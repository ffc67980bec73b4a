#pragma once

#include "engine/render/gl/gl.h"

namespace vex::gl {

constexpr int kMaxLamps = 2;

/// The costly abilities of the surface shader. Each combination is a program of its own, so that a draw pays only for
/// what it uses.
enum SurfaceFeature : unsigned {
    kBones = 1 << 0,
    kTextured = 1 << 1,
    kCutout = 1 << 2,
    kBlended = 1 << 3,
    kShadowed = 1 << 4,
    kLampLit = 1 << 5,
    kDepthOnly = 1 << 6,
};

/// The one shader that draws every mesh, with the locations of the uniforms that change from draw to draw.
struct SurfaceShader {
    explicit SurfaceShader(unsigned features);

    Program program;
    GLint toWorld = program.Uniform("toWorld");
    GLint tints = program.Uniform("tints");
    GLint emission = program.Uniform("emission");
    GLint style = program.Uniform("style");
    GLint uvTransform = program.Uniform("uvTransform");
    GLint coverage = program.Uniform("coverage");
    int pass = -1; ///< The pass whose view and lighting the program holds.
};

} // namespace vex::gl
