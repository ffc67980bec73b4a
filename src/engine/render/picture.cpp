/*
 * Draws models into a texture of their own, away from the scene. MakePicture only stores a
 * function in the texture; when that runs, Photograph places the camera with Framed, lights the
 * models with Studio, draws them into a target and reads the pixels back. ModelsOf gathers such
 * models from a tree of objects, with their matrices as they are at the time of the call.
 */
#include "engine/render/picture.h"

#include "engine/base/fatal_error.h"
#include "engine/render/display.h"
#include "engine/render/gl/model_painter.h"
#include "engine/render/gl/target.h"
#include "engine/render/mesh_renderer.h"

namespace vex {
namespace {

// The limit is included, so a picture of 1024 by 1024 is still smoothed.
constexpr int kMostSmoothedPixels = 1024 * 1024; ///< Larger pictures would need too much memory for their samples.

void Collect(const Object& object, std::vector<Model>& models)
{
    for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
        // A renderer with a least distance above 0 is a coarser level of detail. Taking it too
        // would draw the same thing twice in one place.
        if (renderer->IsEnabled() && renderer->mesh && renderer->minDistance <= 0.0f)
            models.push_back(renderer->ToModel());
    }
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf())
            Collect(*child, models);
    }
}

/// The models' corners along the axes of a camera at the origin.
std::vector<Vec3> PointsSeenFrom(Quat rotation, const std::vector<Model>& models)
{
    std::vector<Vec3> points;
    for (const Model& model : models) {
        for (const Vertex& vertex : model.mesh->vertices) {
            // A bone index beyond the model's bones falls back to the model's own matrix, which
            // also covers models without bones.
            const Mat4& toWorld = vertex.bone < model.bones.size() ? model.bones[vertex.bone] : model.toWorld;
            points.push_back(Inverse(rotation) * TransformPoint(toWorld, vertex.position));
        }
    }
    return points;
}

View Framed(const PictureSetup& setup, const std::vector<Model>& models)
{
    const float aspect = static_cast<float>(setup.width) / static_cast<float>(setup.height);
    View asGiven(setup.position, setup.rotation, setup.lens, aspect);
    if (setup.fill <= 0.0f || models.empty())
        return asGiven;

    // From here on, points and eye are measured along the camera's axes, with z pointing forward;
    // the return turns the eye back into the world. The position in the setup is not used.
    const std::vector<Vec3> points = PointsSeenFrom(setup.rotation, models);
    Bounds bounds;
    for (const Vec3 point : points)
        bounds.Include(point);
    Lens lens = setup.lens;
    Vec3 eye{Vec2{bounds.Center()}, bounds.min.z - 2 * lens.nearClip};
    if (asGiven.IsOrthographic()) {
        // Models 8 wide and 3 high, at an aspect of 2 and a fill of 0.8, need a height of max(3,
        // 4) / 0.8 = 5.
        lens.orthoHeight = std::max(bounds.Size().y, bounds.Size().x / aspect) / setup.fill;
    } else {
        for (const Vec3 point : points) {
            // How far behind the point the eye must be for it to fall within the filled part. With
            // a half size of 0.5 at depth 1 and a fill of 0.8, a point 2 to the side needs 2 / 0.4
            // = 5. The point that needs the most decides.
            const Vec2 depthNeeded = glm::abs(Vec2{point - eye}) / (asGiven.HalfSizeAt(1.0f) * setup.fill);
            eye.z = std::min(eye.z, point.z - std::max(depthNeeded.x, depthNeeded.y));
        }
    }
    lens.farClip = std::max(lens.farClip, 2 * (bounds.max.z - eye.z));
    return {setup.rotation * eye, setup.rotation, lens, aspect};
}

/// A fine day, with the sun over the camera's left shoulder.
Environment Studio(const View& view)
{
    Environment studio;
    studio.towardsLight = Normalized(view.up * 0.65f - view.right * 0.4f - view.forward * 0.75f);
    return studio;
}

/// Drawing leaves colours multiplied by their alpha; bitmaps hold them plain.
Bitmap Unmultiplied(Bitmap bitmap)
{
    for (Pixel& pixel : bitmap.pixels) {
        // At alpha 0 there is no colour to recover, and the division would fail; at 1 nothing
        // changes. A channel of 0.4 at alpha 0.5 goes back to 0.8.
        if (const Color color = pixel.ToColor(); color.a > 0.0f && color.a < 1.0f)
            pixel = color.Shaded(1.0f / color.a);
    }
    return bitmap;
}

Bitmap Photograph(const PictureSetup& setup, const std::vector<Model>& models)
{
    if (!Display::Current())
        throw FatalError("A picture cannot be drawn without a display.");
    Display::Current()->RequireContext();

    // A picture is drawn when its texture is first shown, which may be in the middle of another
    // drawing. Declared before the targets, this is destroyed after them.
    const gl::SavedState savedState;
    const View view = Framed(setup, models);
    const Environment studio = Studio(view);
    const gl::Pass pass{view, studio};
    const bool isSmoothed = setup.width * setup.height <= kMostSmoothedPixels;
    gl::Target target;
    target.Begin({.width = setup.width, .height = setup.height, .hasDepth = true, .isMultisampled = isSmoothed});
    gl::ModelPainter& painter = gl::ModelPainter::Shared();
    // The background is multiplied by its alpha as drawn colours are, so that Unmultiplied can
    // treat every pixel alike.
    painter.Clear(setup.background.Shaded(setup.background.a));
    painter.DrawSolid(pass, models);
    painter.DrawSeeThrough(pass, models);
    if (!isSmoothed)
        return Unmultiplied(target.Read());
    // Samples cannot be read back directly; they must first be resolved into a plain target.
    gl::Target plain;
    target.ResolveTo(plain);
    return Unmultiplied(plain.Read());
}

} // namespace

std::vector<Model> ModelsOf(const Object& root)
{
    std::vector<Model> models;
    Collect(root, models);
    return models;
}

TexturePtr MakePicture(const PictureSetup& setup, std::function<std::vector<Model>()> models)
{
    return std::make_shared<Texture>(setup.width, setup.height,
                                     [setup, models = std::move(models)] { return Photograph(setup, models()); });
}

TexturePtr MakePicture(const PictureSetup& setup, std::vector<Model> models)
{
    // The stored models share their meshes, which therefore live at least as long as this function
    // does.
    return MakePicture(setup, [models = std::move(models)] { return models; });
}

} // namespace vex
