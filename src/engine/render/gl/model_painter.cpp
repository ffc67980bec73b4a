/*
 * Draws lists of models into the current target, choosing for each model a shader variant that has
 * just the features it needs. Each pass starts by setting the depth and blend state and moving the
 * pass count on, which tells every shader to take the pass's uniforms afresh when it is next used.
 * Solid models go nearest first and feed the occlusion test as they are drawn; see-through ones go
 * farthest first. Each model is then drawn batch by batch, skipping what faces away, lies out of
 * view, is hidden or is too small to matter.
 */
#include "engine/render/gl/model_painter.h"

#include "engine/base/time.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/texture.h"

namespace vex::gl {
namespace {

// Unit 0 is left for the material's texture.
constexpr int kShadowUnit = 1;
constexpr float kOutlineWidth = 0.05f;
constexpr float kOutlineSetBack = 0.3f;
constexpr float kSpecularGloss = 0.3f;
constexpr float kOccluderReach = 200.0f;
constexpr int kFirstFlush = 3000; ///< Triangles.

constexpr unsigned kCommonFeatures[] = {0, kBones, kBlended, kLampLit, kBones | kLampLit};

const Material& MaterialOf(const Model& model)
{
    static const Material kPlain;
    return model.material ? *model.material : kPlain;
}

bool IsMirrored(const Model& model)
{
    // A scale of (-1, 1, 1) has determinant -1: it turns triangles inside out, so their winding is
    // reversed.
    return glm::determinant(Mat3(model.toWorld)) < 0.0f;
}

bool HidesWhatIsBehind(const Model& model)
{
    // Occluders are placed by `toWorld` alone, so they wouldn't follow a mesh that its bones bend.
    // Cutout and blended surfaces let things behind them show.
    const Material& material = MaterialOf(model);
    return material.blend == Blend::Opaque && !material.isNightOnly && model.bones.empty() && !IsMirrored(model);
}

/// A texture of one texel is only a colour, which is far cheaper to multiply in than to sample.
bool HasSwatch(const Material& material)
{
    return material.texture && material.texture->Width() == 1 && material.texture->Height() == 1;
}

unsigned FeaturesOf(const Pass& pass, const Model& model)
{
    const Material& material = MaterialOf(model);
    const unsigned shape = (model.bones.empty() ? 0u : kBones) | (material.blend == Blend::Cutout ? kCutout : 0u);
    const unsigned texture = material.texture && !HasSwatch(material) ? kTextured : 0u;
    // Depth needs the texture only where it cuts holes.
    if (pass.isDepthOnly)
        return shape | kDepthOnly | (shape & kCutout ? texture : 0u);
    if (ModelPainter::IsSeeThrough(model))
        return shape | texture | kBlended;

    const Bounds bounds = model.WorldBounds();
    // Lamps and shadows cost time per pixel, so they are left out for models beyond their reach.
    const bool isLampLit =
        std::ranges::any_of(pass.lamps, [&](const Lamp& lamp) { return lamp.reach.Overlaps(bounds); });
    const bool isShadowed = pass.shadows && pass.shadows->view.Sees(bounds);
    return shape | texture | (isLampLit ? kLampLit : 0u) | (isShadowed ? kShadowed : 0u);
}

Vec4 FogPlane(const Pass& pass)
{
    if (!pass.hasFog)
        return {};
    const View& view = pass.view;
    const float start = view.lens.farClip * pass.environment.fogStart;
    // The dot product with a world position gives the fog directly. With a far clip of 1000 and a
    // start of 0.3, a depth of 300 gives 0, 650 gives 0.5 and 1000 gives 1. The start must stay
    // below the far clip, or this divides by zero.
    return Vec4{view.forward, -Dot(view.forward, view.position) - start} / (view.lens.farClip - start);
}

void SetShadows(const Program& program, const Shadows& shadows)
{
    const float depthScale = HasFullDepthRange() ? 1.0f : 0.5f;
    // Clip x and y from -1 to 1 become 0 to 1. Depth is kept as it is in full range, and otherwise
    // mapped to 0.5 to 1, to match what the depth buffer stores.
    const Mat4 clipToTexture = Compose({0.5f, 0.5f, 1.0f - depthScale}, {}, {0.5f, 0.5f, depthScale});
    program.Set("worldToShadow", clipToTexture * shadows.view.worldToClip);
    program.Set("shadowTexel", shadows.texelSize);
    program.Set("shadowMap", kShadowUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows.depthTexture);
    glActiveTexture(GL_TEXTURE0);
}

void SetLamps(const Program& program, const std::vector<Lamp>& lamps)
{
    // These match the fixed array size of the uniforms, so a pass may carry at most kMaxLamps
    // lamps.
    std::array<Vec4, kMaxLamps> places;
    std::array<Vec4, kMaxLamps> aims;
    std::array<Vec3, kMaxLamps> colors;
    for (size_t i = 0; i < lamps.size(); ++i) {
        places[i] = lamps[i].place;
        aims[i] = lamps[i].aim;
        colors[i] = lamps[i].color;
    }
    glUniform4fv(program.Uniform("lampPlaces"), kMaxLamps, &places[0].x);
    glUniform4fv(program.Uniform("lampAims"), kMaxLamps, &aims[0].x);
    glUniform3fv(program.Uniform("lampColors"), kMaxLamps, &colors[0].x);
}

void SetPass(const Program& program, const Pass& pass)
{
    const Environment& environment = pass.environment;
    program.Set("worldToClip", pass.view.worldToClip);
    program.Set("eye", pass.view.position);
    program.Set("fogPlane", FogPlane(pass));
    program.Set("fogColor", FogColor(environment).Rgb());
    program.Set("towardsLight", environment.towardsLight);
    program.Set("light", environment.light.Rgb());
    program.Set("ambient", environment.ambient.Rgb());
    program.Set("zenith", environment.zenith.Rgb());
    program.Set("horizon", environment.horizon.Rgb());
    program.Set("night", environment.night);
    program.Set("time", GameTime());
    SetLamps(program, pass.lamps);
    if (pass.shadows)
        SetShadows(program, *pass.shadows);
}

/// Unlit, gloss, translucency, wind.
Vec4 StyleOf(const Material& material)
{
    const Shader shader = material.shader;
    const bool isWindy = shader == Shader::WindyFoliage;
    return {shader == Shader::Unlit || material.blend == Blend::Additive,
            shader == Shader::Specular ? kSpecularGloss : 0.0f, isWindy || shader == Shader::Foliage, isWindy};
}

void SetModel(const SurfaceShader& shader, const Model& model, float night)
{
    const Material& material = MaterialOf(model);
    // Bones take the place of the model's matrix: both go to the same uniform, and bone matrices
    // must already lead to world space. Bones past kMaxBones are not sent.
    if (model.bones.empty())
        SetUniform(shader.toWorld, model.toWorld);
    else
        glUniformMatrix4fv(shader.toWorld, std::min<GLsizei>(model.bones.size(), kMaxBones), GL_FALSE,
                           &model.bones[0][0].x);

    std::array<Color, kTintCount + 1> tints;
    const Color color = HasSwatch(material) ? material.color * material.texture->ColorAt(0, 0) : material.color;
    // The last slot is the material's own colour and must be set before the tints, which are
    // multiplied by it. A night-only material with alpha 0.8 has 0.4 when night is at 0.5.
    tints.back() = color.WithAlpha(color.a * (material.isNightOnly ? night : 1.0f));
    std::ranges::transform(model.tints, tints.begin(), [&](Color tint) { return tint * tints.back(); });
    glUniform4fv(shader.tints, tints.size(), &tints[0].r);

    SetUniform(shader.emission, material.emission.Rgb());
    SetUniform(shader.style, StyleOf(material));
    SetUniform(shader.uvTransform, Vec4{material.textureScale, material.textureOffset});
    SetUniform(shader.coverage, material.blend == Blend::Additive ? 0.0f : 1.0f);
}

/// The indices of the models that pass the test, by their distance from the eye.
template <class Wanted>
std::vector<std::pair<float, size_t>> NearestFirst(const View& view, const std::vector<Model>& models, Wanted wanted)
{
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < models.size(); ++i) {
        if (wanted(models[i]))
            order.emplace_back(Distance(view.position, models[i].WorldBounds().Center()), i);
    }
    // Equal distances fall back on the index, so the order doesn't flicker between frames.
    std::ranges::sort(order);
    return order;
}

} // namespace

Color FogColor(const Environment& environment)
{
    return (environment.horizon * environment.skyMaterial->color).WithAlpha(1.0f);
}

ModelPainter& ModelPainter::Shared()
{
    static ModelPainter painter;
    // The painter outlives contexts, and its shaders die with theirs. Checking one is enough,
    // since this drops them all together before any new one is made.
    if (!painter.shaders.empty() && !painter.shaders.begin()->second.program.IsAlive())
        painter.shaders.clear();
    return painter;
}

void ModelPainter::Clear(Color color)
{
    glDisable(GL_SCISSOR_TEST);
    // Clearing obeys the scissor and the depth mask, so a see-through pass that left depth writes
    // off would otherwise keep the old depth.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    // Zero is the farthest depth here, since BeginPass lets greater values win.
    glClearDepthf(0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool ModelPainter::IsSeeThrough(const Model& model)
{
    const Blend blend = MaterialOf(model).blend;
    return blend == Blend::Alpha || blend == Blend::Additive;
}

void ModelPainter::DrawSolid(const Pass& pass, const std::vector<Model>& models)
{
    BeginPass(true);
    const int before = triangles;
    int nextFlush = kFirstFlush;
    for (const auto& [distance, index] : NearestFirst(pass.view, models, std::not_fn(IsSeeThrough))) {
        const Model& model = models[index];
        // Tested before it is added below, so a model can't be hidden by its own occluders.
        if (pass.occlusion && pass.occlusion->Hides(model.WorldBounds()))
            continue;
        Draw(pass, model);
        if (pass.occlusion && distance < kOccluderReach && HidesWhatIsBehind(model))
            pass.occlusion->Add(MeshBuffers::Bind(*model.mesh).occluders, model.toWorld);
        // A software driver fills pixels on other threads, but only once it is told to start. The nearest things
        // fill the most, and each start has its price, so the starts grow rarer.
        if (IsSoftware() && triangles - before > nextFlush) {
            // Flushes come after about 3000, 9000 and then 27000 triangles of this call.
            glFlush();
            nextFlush *= 3;
        }
    }
}

void ModelPainter::DrawSeeThrough(const Pass& pass, const std::vector<Model>& models)
{
    BeginPass(false);
    const auto order = NearestFirst(pass.view, models, IsSeeThrough);
    // Blending needs what lies behind to be there already. Depth is tested but not written, so
    // overlapping see-through models don't cut each other off.
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry)
        Draw(pass, models[entry->second]);
}

void ModelPainter::DrawBackdrop(const Pass& pass, const std::vector<Model>& models)
{
    BeginPass(false);
    // Squeezes everything to the farthest depth, so the backdrop shows only where nothing nearer
    // has written depth. Models keep their order in the list, later ones over earlier. The range
    // must be restored, or later passes would be flat too.
    glDepthRangef(0.0f, 0.0f);
    for (const Model& model : models)
        Draw(pass, model);
    glDepthRangef(0.0f, 1.0f);
}

void ModelPainter::WarmUp(const Pass& pass)
{
    // Builds at most one missing variant per call, so calling it over several frames spreads out
    // the cost of compiling.
    for (unsigned features : kCommonFeatures) {
        const bool isBlended = features == kBlended;
        features |= pass.shadows && !isBlended ? kShadowed : 0u;
        if (shaders.contains(features))
            continue;
        BeginPass(!isBlended);
        SetEnabled(GL_BLEND, isBlended);
        Use(pass, features);
        Mesh speck;
        speck.vertices.resize(1);
        // All three corners are the same vertex, so the draw covers no pixels, yet it makes the
        // driver finish work that it may put off until a shader's first draw.
        speck.indices = {0, 0, 0};
        MeshBuffers::Bind(speck);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        return;
    }
}

void ModelPainter::BeginPass(bool writesDepth)
{
    // Marks the uniforms of every shader as out of date; see Use.
    ++passCount;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_GEQUAL);
    glDepthMask(writesDepth);
    // Expects colours already multiplied by their alpha. An alpha of 0 then adds light without
    // dimming what is behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ModelPainter::Draw(const Pass& pass, const Model& model)
{
    const Material& material = MaterialOf(model);
    if (model.mesh->indices.empty() || (material.isNightOnly && pass.environment.night <= 0.0f))
        return;
    // First, because painting a texture may itself draw models.
    if (material.texture)
        Bind(*material.texture);

    const SurfaceShader& shader = Use(pass, FeaturesOf(pass, model));

    SetModel(shader, model, pass.environment.night);
    SetEnabled(GL_BLEND, IsSeeThrough(model));
    SetEnabled(GL_CULL_FACE, !material.isTwoSided);
    // Clockwise is the front for ordinary models. Mirrored ones are reversed, or culling would
    // remove the wrong side.
    glFrontFace(IsMirrored(model) ? GL_CCW : GL_CW);
    DrawBatches(pass, model);
    // The outline comes back through Draw with an unlit material, so it doesn't outline itself
    // again.
    if (material.shader == Shader::Outlined && !pass.isDepthOnly)
        DrawOutline(pass, model);
}

// Flat-shaded meshes come apart when swollen along their normals, so the rim is four silhouettes just behind the model.
void ModelPainter::DrawOutline(const Pass& pass, const Model& model)
{
    const View& view = pass.view;
    // Growing about the eye moves it back without changing how it looks.
    const float growth = 1 + kOutlineSetBack / std::max(Distance(model.WorldBounds().Center(), view.position), 1.0f);
    const Vec3 away = view.position * (1 - growth);
    Model silhouette = model;
    silhouette.material =
        MakeMaterial({.shader = Shader::Unlit, .color = kBlack, .emission = model.material->outlineColor});
    for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Mat4 shift = Compose(away + (view.right * side.x + view.up * side.y) * kOutlineWidth, {}, Vec3{growth});
        silhouette.toWorld = shift * model.toWorld;
        // Skinned models are placed by their bones alone, so shifting only `toWorld` would leave
        // the rim where the model is.
        std::ranges::transform(model.bones, silhouette.bones.begin(), [&](const Mat4& bone) { return shift * bone; });
        Draw(pass, silhouette);
    }
}

SurfaceShader& ModelPainter::Use(const Pass& pass, unsigned features)
{
    // Compiles the variant only if it isn't there yet, which can stall the first frame that needs
    // it.
    SurfaceShader& shader = shaders.try_emplace(features, features).first->second;
    shader.program.Use();
    // Sends the pass's uniforms once per shader and pass, however many models share the shader.
    if (std::exchange(shader.pass, passCount) != passCount)
        SetPass(shader.program, pass);
    return shader;
}

void ModelPainter::DrawBatches(const Pass& pass, const Model& model)
{
    constexpr float kFarAway = 1e5f;
    const View& view = pass.view;
    const Mat4& toWorld = model.toWorld;
    // An orthographic view has no single eye point, so a very distant one stands in, from which
    // all lines of sight are almost parallel.
    const Vec3 eye = view.IsOrthographic() ? view.position - view.forward * kFarAway : view.position;
    const Vec3 localEye = TransformPoint(glm::inverse(toWorld), eye);
    // The largest axis scale, so that a stretched mesh isn't simplified more than its longest axis
    // allows.
    const float scale = std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
    const bool hasBones = !model.bones.empty();

    for (const MeshBatch& batch : MeshBuffers::Bind(*model.mesh).batches) {
        // Bones can turn a batch any way, and two-sided materials show their backs, so neither can
        // be skipped by facing.
        if (!MaterialOf(model).isTwoSided && !hasBones && !batch.Faces(localEye))
            continue;
        // A batch's own bounds don't follow the bones, so the whole model's bounds are used.
        const Bounds bounds = hasBones ? model.WorldBounds() : batch.bounds.Transformed(toWorld);
        if (!view.Sees(bounds))
            continue;
        const float viewHeight = 2 * view.HalfSizeAt(Distance(view.position, bounds.ClosestPoint(view.position))).y;
        // Turns a fraction of the view's height into mesh units at the batch's nearest point. A
        // detail of 0.002, a view height of 10 and a scale of 2 give 0.01.
        const uint32_t count = batch.CountDownTo(pass.smallestDetail * viewHeight / scale);
        if (count == 0 || (pass.occlusion && pass.occlusion->Hides(bounds)))
            continue;
        // The offset is in bytes: a batch starting at index 300 begins at byte 1200.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first * sizeof(uint32_t)));
        triangles += count / 3;
    }
}

} // namespace vex::gl
