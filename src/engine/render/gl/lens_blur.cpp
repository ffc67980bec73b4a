/*
 * Blurs a finished scene by shrinking it, smearing the small copy along one axis at a time, and
 * mixing that copy back into the sharp picture. The smears pass the picture back and forth between
 * two small targets, because a pass can't read the target it writes. The mix weighs each pixel by
 * the overall blur or by its distance from the focus, whichever asks for more.
 */
#include "engine/render/gl/lens_blur.h"

namespace vex::gl {
namespace {

constexpr int kBlurHeight = 180; ///< Fixed, so that the blur looks the same at every resolution.

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3) in clip space: one triangle that
// covers the screen, with uv running from 0 to 1 across the visible part.
constexpr std::string_view kCoverScreen = R"(
out vec2 uv;
void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.5, 1.0);
}
)";

// A nine-texel bell curve in five samples, each but the first falling between two texels.
constexpr std::string_view kSmear = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
vec4 Pair(float offset) { return texture(picture, uv + stride * offset) + texture(picture, uv - stride * offset); }
void main() { result = texture(picture, uv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703; }
)";

// With `outOfFocus` at 1.2, a pixel twice as far as the focus has nearness 0.5, so 0.5 * 1.2 =
// 0.6, which smoothstep turns into an even mix.
constexpr std::string_view kBlend = R"(
uniform sampler2D sharp;
uniform sampler2D blurred;
uniform highp sampler2D depths;
uniform vec2 depthToNearness; // Gives the focus distance divided by the pixel's distance.
uniform float everywhere;
uniform float outOfFocus;
in vec2 uv;
out vec4 result;
void main()
{
    float nearness = texture(depths, uv).r * depthToNearness.x + depthToNearness.y;
    float amount = max(everywhere, smoothstep(0.2, 1.0, abs(nearness - 1.0) * outOfFocus));
    result = mix(texture(sharp, uv), texture(blurred, uv), amount);
}
)";

void BindSampler(const Program& program, const char* name, int unit, GLuint texture)
{
    program.Set(name, unit);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

Vec2 DepthToNearness(const Lens& lens, float focusDistance)
{
    // Depth runs from 1 at the near clip to 0 at the far clip, in step with one over the distance.
    // For clips 1 and 100 and focus 10 this gives (9.9, 0.1): depth 1 reads as 10, depth 0 as 0.1.
    const Vec2 fromFullRange = Vec2{1 / lens.nearClip - 1 / lens.farClip, 1 / lens.farClip} * focusDistance;
    // Otherwise the buffer holds 0.5 + depth / 2. Undoing that turns the example into (19.8,
    // -9.8), and a stored 0.5 again reads as 0.1.
    return HasFullDepthRange() ? fromFullRange : Vec2{2 * fromFullRange.x, fromFullRange.y - fromFullRange.x};
}

} // namespace

LensBlur::LensBlur() : smear(kCoverScreen, kSmear), blend(kCoverScreen, kBlend) {}

const Target& LensBlur::Apply(const Target& scene, const Lens& lens, const BlurSettings& settings)
{
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST})
        glDisable(capability);
    glBindVertexArray(noVertices.Id());

    const TargetFormat& full = scene.Format();
    // A 1920 by 1080 scene becomes 320 by 180. The lower limit keeps a very narrow scene from
    // rounding to a width of zero.
    small = {.width = std::max(kBlurHeight * full.width / full.height, 1), .height = kBlurHeight};
    // The first smear also shrinks the picture.
    Smear(scene, across, {0.0f, 0.25f});
    Smear(across, blurred, {0.5f, 0.0f});
    Smear(blurred, across, {0.0f, 0.4f});
    // The third smear ended in `across`; after the swap `blurred` holds the newest picture, as the
    // code below expects.
    std::swap(across, blurred);
    if (settings.everywhere > 0.0f) {
        Smear(blurred, across, {settings.everywhere, 0.0f});
        Smear(across, blurred, {0.0f, settings.everywhere});
    }
    // The mix would show nothing of the sharp picture, so the small target is handed out as it is.
    // Either result is overwritten by the next call.
    if (settings.everywhere >= 1.0f)
        return blurred;

    result.Begin({.width = full.width, .height = full.height});
    blend.Use();
    blend.Set("everywhere", settings.everywhere);
    blend.Set("outOfFocus", settings.outOfFocus);
    blend.Set("depthToNearness", DepthToNearness(lens, settings.focusDistance));
    // Unit 0 comes last so that it is left active.
    BindSampler(blend, "depths", 2, scene.DepthTexture());
    BindSampler(blend, "blurred", 1, blurred.ColorTexture());
    BindSampler(blend, "sharp", 0, scene.ColorTexture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return result;
}

void LensBlur::Smear(const Target& from, Target& to, Vec2 step)
{
    to.Begin(small);
    smear.Use();
    // Steps are in texels of the small picture: a step of 0.25 puts the outermost samples about
    // 0.8 of a small texel away.
    smear.Set("stride", step / Vec2{small.width, small.height});
    BindSampler(smear, "picture", 0, from.ColorTexture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace vex::gl
