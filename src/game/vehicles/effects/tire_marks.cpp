#include "game/vehicles/effects/tire_marks.h"

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/tags.h"
#include "game/vehicles/effects/emission.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {
namespace {

constexpr float kTargetRadius = 0.4f;
constexpr Vec3 kTargetCenter{0.0f, -0.2f, 0.0f};
constexpr Vec3 kSkidParticlesOffset{0.0f, -0.5f, 0.0f};
constexpr int kClearVertices = 6; ///< At the start of a mark.

/// The index of the first vertex of a mark's newest edge.
int CurrentEdge(const Mesh& mark)
{
    return static_cast<int>(mark.vertices.size()) - 2;
}

} // namespace

float ExcessSlip(const Wheel& wheel, float slipThreshold)
{
    const bool isScraping = wheel.grounded && wheel.Ground().alwaysScrape;
    const float scrape = isScraping ? slipThreshold + std::min(std::abs(wheel.rawRPM * 0.001f), 0.5f) : 0.0f;
    return std::abs(F::MaxAbs({wheel.sidewaysSlip, wheel.forwardSlip, scrape})) - slipThreshold;
}

void TireMark::OnFrame()
{
    if (fadeTime != 0.0f) {
        if (fadeTime > 0.0f)
            fadeTime = std::max(fadeTime - FrameTime(), 0.0f);
        return;
    }
    if (opacities.empty()) {
        for (const Vertex& vertex : mesh->vertices)
            opacities.push_back(static_cast<float>(vertex.color.a) / 255.0f);
    }
    alpha -= FrameTime();
    for (std::size_t i = 0; i < opacities.size(); ++i)
        mesh->vertices[i].color = kWhite.WithAlpha(Clamp01(opacities[i] - (1.0f - alpha)));
    mesh->MarkChanged();
    if (alpha <= 0.0f)
        Destroy(Owner());
}

void TireMarkCreate::OnStart()
{
    w = Get<Wheel>();
    MakeSkidParticles();
    for (const Ref<ParticleSystem>& debris : debrisParticles)
        initialEmissionRates.push_back(debris->rate.max);
    if (sparks)
        initialSparkRate = sparks->rate.max;
    MakeTarget();
}

void TireMarkCreate::MakeSkidParticles()
{
    const Vec3 corner = Owner().Parent()->LocalPosition();
    if (corner.z >= 0.0f || !FxManager::Instance)
        return;
    Object& smoke = Clone(*FxManager::Instance->skidPs, Owner());
    smoke.SetLocalPose(kSkidParticlesOffset, Euler(0.0f, corner.x > 0.0f ? 90.0f : -90.0f, 0.0f));
    debrisParticles = {smoke.Get<ParticleSystem>()};
}

void TireMarkCreate::MakeTarget()
{
    Owner().tag = tag::kWheel;
    Owner().SetLayer(layer::kWheel);
    Owner().Add<SphereCollider>(kTargetRadius, kTargetCenter).SetTrigger(true);
}

void TireMarkCreate::OnFrame()
{
    const float excess = w->connected ? ExcessSlip(*w, slipThreshold) : 0.0f;
    if (excess > 0.0f && w->contactPoint.col)
        FollowSlide();
    else if (curMark)
        EndMark();
    if (curMark)
        UpdateMark(Clamp01(excess));
    UpdateParticles(Clamp01(excess));
}

void TireMarkCreate::OnDisable()
{
    if (curMark)
        EndMark();
}

void TireMarkCreate::FollowSlide()
{
    const bool hasChanged = popped != w->popped || curSurface != w->contactPoint.surfaceType;
    popped = w->popped;
    curSurface = w->contactPoint.surfaceType;
    edge = EdgeUnderTire();
    if (!curMark)
        StartMark();
    else if (hasChanged)
        EndMark();
}

TireMarkCreate::Edge TireMarkCreate::EdgeUnderTire() const
{
    const WheelContact& contact = w->contactPoint;
    const float width =
        (popped ? w->rimWidth : w->tireWidth) * w->suspensionParent->flippedSideFactor * Sign(w->rawRPM);
    const Vec3 across = AngleAxis(90.0f, contact.normal) * Right() * width;
    const Vec3 middle = contact.point + contact.normal * GlobalControl::tireMarkHeightStatic;
    return {middle + across, middle - across};
}

void TireMarkCreate::StartMark()
{
    // It lies on the ground, so it moves and goes with it.
    Object& mark = w->contactPoint.col->Owner().AddChild("Tire Mark");
    curMark = mark.Add<TireMark>();
    curMark->mesh = std::make_shared<Mesh>();

    const std::vector<MaterialPtr>& materials = popped ? rimMarkMaterials : tireMarkMaterials;
    MeshRenderer& renderer = mark.Add<MeshRenderer>();
    renderer.mesh = curMark->mesh;
    renderer.material = materials.at(std::min<std::size_t>(curSurface, materials.size() - 1));
    renderer.castsShadow = false;

    const Edge here = std::exchange(edge, lastEdge.value_or(edge));
    AddEdge(0.0f);
    edge = here;
    AddEdge(0.0f);
}

void TireMarkCreate::AddEdge(float opacity)
{
    Mesh& mesh = *curMark->mesh;
    const Object& mark = curMark->Owner();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const float along = static_cast<float>(first) * 0.5f;
    const Color color = kWhite.WithAlpha(opacity);
    mesh.vertices.push_back({.position = mark.PointToLocal(edge.left), .color = color, .uv = {0.0f, along}});
    mesh.vertices.push_back({.position = mark.PointToLocal(edge.right), .color = color, .uv = {1.0f, along}});
    if (first > 0)
        mesh.indices.insert(mesh.indices.end(), {first - 2, first + 1, first - 1, first - 2, first, first + 1});
    gapDelay = GlobalControl::tireMarkGapStatic;
}

void TireMarkCreate::UpdateMark(float excess)
{
    Mesh& mesh = *curMark->mesh;
    const int curEdge = CurrentEdge(mesh);
    const int length = GlobalControl::tireMarkLengthStatic;
    if (curEdge >= length)
        return EndMark();

    if (gapDelay == 0.0f) {
        const bool isAtAnEnd = curEdge < kClearVertices || curEdge >= length - 2;
        AddEdge(isAtAnEnd ? 0.0f : Random().Range(excess * 0.9f, excess));
    } else {
        gapDelay = std::max(gapDelay - FrameTime(), 0.0f);
        mesh.vertices[curEdge].position = curMark->Owner().PointToLocal(edge.left);
        mesh.vertices[curEdge + 1].position = curMark->Owner().PointToLocal(edge.right);
    }
    mesh.MarkChanged();
}

void TireMarkCreate::EndMark()
{
    lastEdge = w && w->grounded ? std::optional(edge) : std::nullopt;
    curMark->fadeTime = GlobalControl::tireFadeTimeStatic;
    curMark = nullptr;
}

void TireMarkCreate::UpdateParticles(float excess)
{
    const bool isSparking = w->popped && w->Ground().leaveSparks;
    for (int type = 0; type < std::ssize(debrisParticles); ++type) {
        const bool isThrown = type == w->contactPoint.surfaceType && !isSparking;
        SetEmissionRate(*debrisParticles[type], isThrown ? initialEmissionRates[type] * excess : 0.0f);
    }
    if (sparks)
        SetEmissionRate(*sparks, isSparking ? initialSparkRate * excess : 0.0f);
}

} // namespace vex
