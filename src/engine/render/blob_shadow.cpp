/*
 * Adds a flat translucent patch to the models where the ground lies under the object. The tests
 * for quality, distance and visibility come first, so that the ray is cast only for a patch that
 * may be seen. The ray's hit then gives the patch its place, tilt and strength.
 */
#include "engine/render/blob_shadow.h"

#include "engine/physics/queries.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace vex {
namespace {

constexpr float kDrawDistance = 70.0f;
constexpr float kProbeLift = 0.5f;  ///< The object's origin may lie at ground level, or just below it.
constexpr float kClearance = 0.05f; ///< Enough to lie over road markings.
constexpr Color kShade{0.02f, 0.03f, 0.1f, 0.42f};

/// A rounded square one unit wide, with a soft edge.
MeshPtr Patch()
{
    constexpr uint32_t kCorners = 12;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.push_back({});
    for (uint32_t corner = 0; corner < kCorners; ++corner) {
        const Vec3 round = Euler(0, 360.0f * (corner + 0.5f) / kCorners, 0) * kForward;
        // The power pushes the diagonals outwards, which squares the circle: 0.71 becomes 0.77,
        // while 1 stays 1.
        const Vec3 edge = glm::sign(round) * glm::pow(glm::abs(round), Vec3{0.75f});
        mesh->vertices.push_back({.position = edge * 0.38f});
        mesh->vertices.push_back({.position = edge * 0.56f, .color = kWhite.WithAlpha(0.0f)});
        // Vertex 0 is the centre, and each corner adds an inner and an outer one. Corner 11 has 23
        // and 24, and its next wraps round to 1.
        const uint32_t inner = 1 + 2 * corner;
        const uint32_t next = 1 + 2 * ((corner + 1) % kCorners);
        mesh->indices.insert(mesh->indices.end(), {0, inner, next, inner, inner + 1, next, next, inner + 1, next + 1});
    }
    return mesh;
}

std::optional<RayHit> GroundBelow(Object& object, float reach)
{
    for (const RayHit& hit :
         CastRayAll(object.Position() + kUp * kProbeLift, -kUp, reach + kProbeLift, kAllLayers, Triggers::Ignore)) {
        // Whatever has a body is passed over, and so are the object's own colliders, which the ray
        // may cross on its way down.
        if (!hit.body && !hit.collider->Owner().IsWithin(object))
            return hit;
    }
    return std::nullopt;
}

} // namespace

void BlobShadow::AddModels(const View& view, std::vector<Model>& models)
{
    static const MeshPtr kPatch = Patch();
    if (TheQuality().hasShadows || Distance(view.position, Position()) > kDrawDistance)
        return;
    const Vec3 scale = glm::abs(Owner().WorldScale()) * Vec3{size.x, 1.0f, size.y};
    const float width = std::max(scale.x, scale.z);
    if (!view.Sees(Bounds::Around(Position(), {width, 2 * reach, width})))
        return;
    const std::optional<RayHit> ground = GroundBelow(Owner(), reach);
    if (!ground)
        return;

    // The ray started kProbeLift higher, so that much comes off. With a reach of 8 and the ground
    // 4 below, half of the 0.42 alpha is left.
    const Color color = kShade.WithAlpha(kShade.a * InverseLerp(reach, 0.0f, ground->distance - kProbeLift));
    const Quat facing = LookRotation(ProjectOnPlane(Forward(), ground->normal), ground->normal);
    models.push_back({kPatch, MakeMaterial({.shader = Shader::Unlit, .blend = Blend::Alpha, .color = color}),
                      Compose(ground->point + ground->normal * kClearance, facing, scale)});
}

} // namespace vex
