#include "engine/render/gl/shadow_map.h"

namespace vex::gl {
namespace {

constexpr float kReach = 250.0f; ///< How far towards the sun, and away from it, things cast and take shadows.
constexpr float kWidthPerDistance = 1.4f;
constexpr float kCentreAhead = 0.42f;   ///< Fraction of the shadow distance.
constexpr float kSunStep = 1.0f / 256;  ///< The sun moves in small jumps, or the edges of shadows would crawl.
constexpr float kSmallestCaster = 2.0f; ///< Texels.

} // namespace

View ShadowMap::SunView(const View& camera, Vec3 towardsLight, const Quality& quality)
{
    const Quat facing = LookRotation(-glm::round(towardsLight / kSunStep));
    const float width = quality.shadowDistance * kWidthPerDistance;
    const float texel = width / static_cast<float>(quality.shadowMapSize);
    const Vec3 centre = camera.position + camera.forward * quality.shadowDistance * kCentreAhead;
    // Moving by whole texels keeps the edges still while the camera moves.
    const Vec3 eye = glm::round(Inverse(facing) * centre / texel) * texel - kForward * kReach;
    return {facing * eye, facing, {.orthoHeight = width, .nearClip = 0.0f, .farClip = 2 * kReach}, 1.0f};
}

Shadows ShadowMap::Draw(const View& sun, const Environment& environment, int size, const std::vector<Model>& casters)
{
    target.Begin({.width = size, .height = size, .hasColor = false, .hasDepth = true});
    ModelPainter& painter = ModelPainter::Shared();
    painter.Clear(kClear);
    painter.DrawSolid({.view = sun,
                       .environment = environment,
                       .isDepthOnly = true,
                       .smallestDetail = kSmallestCaster / static_cast<float>(size)},
                      casters);

    glBindTexture(GL_TEXTURE_2D, target.DepthTexture());
    SetSampling(GL_LINEAR, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    return {sun, target.DepthTexture(), sun.lens.orthoHeight / static_cast<float>(size)};
}

} // namespace vex::gl
