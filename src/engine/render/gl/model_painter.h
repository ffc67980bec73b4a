#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/surface_shader.h"
#include "engine/render/model.h"
#include "engine/render/occlusion.h"
#include "engine/render/view.h"

#include <map>
#include <optional>

namespace vex::gl {

/// A Light, as the shader wants it.
struct Lamp {
    Vec4 place;
    Vec4 aim;
    Vec3 color;
    Bounds reach;
};

struct Shadows {
    View view; ///< The sun's.
    GLuint depthTexture;
    float texelSize; ///< World units.
};

/// What all the models of one pass have in common.
struct Pass {
    const View& view;
    const Environment& environment;
    bool hasFog = false;
    bool isDepthOnly = false;
    /// Pieces of meshes that would be narrower than this fraction of the view's height are left out.
    float smallestDetail = 0.0f;
    std::optional<Shadows> shadows{};
    std::vector<Lamp> lamps{};
    OcclusionMap* occlusion = nullptr; ///< When given, it collects the walls drawn and skips what they hide.
};

/// Draws models into the bound framebuffer.
class ModelPainter {
public:
    /// The painter of the current context, whose shaders every picture shares.
    static ModelPainter& Shared();

    /// Clears the colour and depth of the bound framebuffer.
    static void Clear(Color color);
    static bool IsSeeThrough(const Model& model);

    /// Each sets the GL state it needs. Solid models go nearest first, and see-through ones farthest first.
    void DrawSolid(const Pass& pass, const std::vector<Model>& models);
    void DrawSeeThrough(const Pass& pass, const std::vector<Model>& models);
    /// Draws in the order given, behind everything that is already there.
    void DrawBackdrop(const Pass& pass, const std::vector<Model>& models);

    /// Readies one more of the shaders that a game soon needs, so that a driver which compiles them on first use does
    /// so in the first frames and not at nightfall. Call it with the pass's framebuffer bound.
    void WarmUp(const Pass& pass);

    /// Gives the triangles drawn since the last call.
    int TakeTriangleCount() { return std::exchange(triangles, 0); }

private:
    void BeginPass(bool writesDepth);
    void Draw(const Pass& pass, const Model& model);
    SurfaceShader& Use(const Pass& pass, unsigned features);
    void DrawBatches(const Pass& pass, const Model& model);
    void DrawOutline(const Pass& pass, const Model& model);

    std::map<unsigned, SurfaceShader> shaders;
    int passCount = 0;
    int triangles = 0;
};

/// The colour that distant things fade to.
Color FogColor(const Environment& environment);

} // namespace vex::gl
