/*
 * Draws a frame, to the window or into a bitmap. Draw and Capture both call Prepare, which needs
 * the graphics context and makes the passes once, and then DrawInto. That has DrawWorld paint the
 * main camera's picture in a target of its own, copies it to the framebuffer at full size, and
 * lets `drawOnScreen` paint over it.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/lens_blur.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/sky.h"
#include "engine/scene/pose_smoothing.h"

namespace vex {
namespace {

constexpr float kSmallestPiecePixels = 1.6f;
/// The world hardly uses depths above this, which are nearer than twice the near clip distance.
constexpr float kForegroundDepth = 0.9f;

// Set by the constructor and not owned. Current may be called only while a Renderer exists.
Renderer* current = nullptr;

gl::BlurSettings BlurOf(const Camera& camera, const View& view)
{
    gl::BlurSettings settings{.everywhere = Clamp01(camera.blur)};
    if (const Ref<DepthOfField> effect = camera.Get<DepthOfField>(); effect && effect->IsEnabled()) {
        const float distance = effect->focus ? view.DepthOf(effect->focus->Position()) : effect->focusDistance;
        // An object behind the camera has a negative depth, so the focus is held at the near plane
        // or beyond.
        settings.focusDistance = std::max(distance, view.lens.nearClip);
        settings.outOfFocus = effect->strength;
    }
    return settings;
}

} // namespace

/// Everything that needs the graphics context.
struct Renderer::Passes {
    /// Draws a camera's picture at a size, and gives the target that holds it.
    const gl::Target& DrawWorld(const Camera& camera, glm::ivec2 size, const std::function<void(const View&)>& extras);
    void DrawSky(const Camera& camera, const View& view);

    Sky sky;
    OcclusionMap occlusion;
    gl::ShadowMap shadowMap;
    gl::LensBlur lensBlur;
    gl::Target scene;
    gl::Target resolved;
    int triangles = 0;
};

const gl::Target& Renderer::Passes::DrawWorld(const Camera& camera, glm::ivec2 size,
                                              const std::function<void(const View&)>& extras)
{
    const Environment& environment = TheEnvironment();
    const Quality& quality = TheQuality();
    const View view = camera.CurrentView();
    std::optional<View> sun;
    if (quality.hasShadows)
        sun = gl::ShadowMap::SunView(view, environment.towardsLight, quality);
    const DrawList list = GatherModels(camera, view, sun);

    gl::Pass pass{.view = view,
                  .environment = environment,
                  .hasFog = !view.IsOrthographic(),
                  .smallestDetail = kSmallestPiecePixels / (ScreenSize().y * quality.lodBias),
                  .lamps = GatherLamps(view, environment.night)};
    if (sun)
        pass.shadows = shadowMap.Draw(*sun, environment, quality.shadowMapSize, list.shadowCasters);

    // The map compares 1 / clip.w, which is the same at every depth in an orthographic view and
    // could not tell near from far.
    if (!view.IsOrthographic()) {
        occlusion.Reset(view.worldToClip);
        pass.occlusion = &occlusion;
    }

    gl::ModelPainter& painter = gl::ModelPainter::Shared();
    scene.Begin({.width = size.x, .height = size.y, .hasDepth = true, .isMultisampled = !gl::IsSoftware()});
    painter.Clear(gl::FogColor(environment));
    // Solid models come first and the sky next, because see-through ones blend with whatever is
    // already behind them.
    painter.DrawSolid(pass, list.world);
    painter.WarmUp(pass);
    DrawSky(camera, view);
    painter.DrawSeeThrough(pass, list.world);
    if (extras)
        extras(view);
    // The foreground is drawn over the world, so the world's walls must not hide it.
    pass.occlusion = nullptr;
    // Depth 1 is the near end here. Squeezing the foreground into 0.9 to 1 puts it in front of
    // nearly all of the world while its own parts still sort correctly. The full range must be
    // restored afterwards.
    glDepthRangef(kForegroundDepth, 1.0f);
    painter.DrawSolid(pass, list.foreground);
    painter.DrawSeeThrough(pass, list.foreground);
    glDepthRangef(0.0f, 1.0f);
    // A scissor box also limits blits, so one left on could cut the copies that follow.
    glDisable(GL_SCISSOR_TEST);
    triangles = painter.TakeTriangleCount();

    if (scene.Format().isMultisampled)
        scene.ResolveTo(resolved);
    const gl::Target& picture = scene.Format().isMultisampled ? resolved : scene;
    const gl::BlurSettings blur = BlurOf(camera, view);
    return blur.IsSharp() ? picture : lensBlur.Apply(picture, view.lens, blur);
}

void Renderer::Passes::DrawSky(const Camera& camera, const View& view)
{
    // The eye stays at the origin and only turns with the camera, so no amount of travel brings
    // the sky nearer.
    const View fromOrigin({}, camera.Rotation(), {.fieldOfView = view.lens.fieldOfView, .farClip = 2.0f}, view.aspect);
    gl::ModelPainter::Shared().DrawBackdrop({fromOrigin, TheEnvironment()}, sky.Models(TheEnvironment(), GameTime()));
}

Renderer::Renderer()
{
    current = this;
    // Both go back to their defaults, so settings must be applied after the renderer is made, or
    // they are lost.
    TheEnvironment() = {};
    TheQuality() = {};
}

Renderer::~Renderer()
{
    current = nullptr;
}

Renderer& Renderer::Current()
{
    return *current;
}

void Renderer::Draw()
{
    Prepare();
    DrawInto(0, ScreenSize());
}

Bitmap Renderer::Capture(int scale)
{
    Prepare();
    const glm::ivec2 size = glm::ivec2(ScreenSize()) * scale;
    gl::Target target;
    target.Begin({.width = size.x, .height = size.y});
    DrawInto(target.Framebuffer(), size);
    Bitmap bitmap = target.Read();
    // Blending may leave any alpha behind, but a screenshot should be opaque, so each pixel gets
    // the default of 255.
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = Pixel{}.a;
    return bitmap;
}

int Renderer::TriangleCount() const
{
    return passes ? passes->triangles : 0;
}

void Renderer::Prepare()
{
    Display::Current()->RequireContext();
    if (!passes)
        passes = std::make_unique<Passes>();
}

void Renderer::DrawInto(unsigned framebuffer, glm::ivec2 size)
{
    if (const Camera* camera = Camera::Main()) {
        // A 1920 by 1080 window at a scale of 0.5 draws the world at 960 by 540. The least size of
        // 1 keeps a scale of 0 from asking for an empty target.
        const glm::ivec2 sceneSize = glm::max(Vec2(size) * Clamp01(TheQuality().renderScale), Vec2{1.0f});
        passes->DrawWorld(*camera, sceneSize, drawInWorld).CopyTo(framebuffer, size.x, size.y);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl::ModelPainter::Clear(kBlack);
        passes->triangles = 0;
    }
    // Drawing the world binds other targets and sizes, so the framebuffer and the full viewport
    // are set again for what goes on top.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST})
        glDisable(capability);
    if (drawOnScreen)
        drawOnScreen();
}

Bitmap CaptureScreen(int scale)
{
    // A named local, so that it lasts until the capture is done.
    const PoseSmoothing smoothing;
    return Renderer::Current().Capture(scale);
}

} // namespace vex
