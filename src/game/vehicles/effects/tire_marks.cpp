/*
 * Lays a strip mesh on the ground under a slipping wheel, then lets it fade. OnFrame starts a mark
 * when the slip passes the threshold, places the tyre's edge points in the mark's axes, and has
 * UpdateMark build the mesh from them. EndMark hands the mesh and colors to the TireMark, which
 * from then on counts down, fades and destroys its own object. When the surface or the tyre's
 * popped state changes, one mark ends and a later frame begins another.
 */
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
constexpr int kClearEdges = 5; ///< The first vertices of a mark, which fade it in.

} // namespace

float ExcessSlip(const Wheel& wheel, float slipThreshold)
{
    const bool isScraping = wheel.grounded && wheel.Ground().alwaysScrape;
    // At 300 raw rpm with no slip, scraping ground gives 0.3 above the threshold; speed adds 0.5
    // at most.
    const float scrape = isScraping ? slipThreshold + std::min(std::abs(wheel.rawRPM * 0.001f), 0.5f) : 0.0f;
    return std::abs(F::MaxAbs({wheel.sidewaysSlip, wheel.forwardSlip, scrape})) - slipThreshold;
}

void TireMark::OnFrame()
{
    if (!fading) {
        if (fadeTime > 0.0f)
            fadeTime = std::max(fadeTime - FrameTime(), 0.0f);
        // A fadeTime that starts negative is never 0, so a mark still being laid doesn't fade.
        fading = fadeTime == 0.0f;
        return;
    }
    // A clock for the whole mark: it runs for one second, by when vertices of alpha 1 or less have
    // cleared too.
    alpha -= FrameTime();
    // A vertex that has faded out, or was clear from the start, stays as it is.
    bool isFading = false;
    for (std::size_t i = 0; i < colors.size() && i < mesh->vertices.size(); ++i) {
        if (colors[i].a == 0.0f)
            continue;
        colors[i].a = std::max(colors[i].a - FrameTime(), 0.0f);
        mesh->vertices[i].color = colors[i];
        isFading = true;
    }
    if (isFading)
        mesh->MarkChanged();
    if (alpha <= 0.0f)
        Destroy(Owner());
}

void TireMarkCreate::OnStart()
{
    w = Get<Wheel>();
    // Comes before the rates are read because it may replace debrisParticles.
    MakeSkidParticles();
    for (const Ref<ParticleSystem>& debris : debrisParticles)
        initialEmissionRates.push_back(debris->rate.max);
    // Pushed even without sparks, so that the last entry is never a debris rate.
    initialEmissionRates.push_back(sparks ? sparks->rate.max : zeroEmission);
    MakeTarget();
}

void TireMarkCreate::MakeSkidParticles()
{
    const Vec3 corner = Owner().Parent()->LocalPosition();
    if (corner.z >= 0.0f || !FxManager::Instance)
        return;
    Object& smoke = Clone(*FxManager::Instance->skidPs, Owner());
    smoke.SetLocalPose(kSkidParticlesOffset, Euler(0.0f, corner.x > 0.0f ? 90.0f : -90.0f, 0.0f));
    // One entry is left, so UpdateParticles throws this smoke on surface type 0 alone.
    debrisParticles = {smoke.Get<ParticleSystem>()};
}

void TireMarkCreate::MakeTarget()
{
    Owner().tag = tag::kWheel;
    Owner().SetLayer(layer::kWheel);
    Owner().Add<SphereCollider>(kTargetRadius, kTargetCenter).SetTrigger(true);
}

float TireMarkCreate::Slip() const
{
    return F::MaxAbs({w->sidewaysSlip, w->forwardSlip, alwaysScrape});
}

void TireMarkCreate::OnFrame()
{
    const bool isScraping = w->grounded && w->Ground().alwaysScrape;
    alwaysScrape = isScraping ? slipThreshold + std::min(std::abs(w->rawRPM * 0.001f), 0.5f) : 0.0f;
    if (std::abs(Slip()) > slipThreshold || alwaysScrape > 0.0f) {
        prevSurface = curSurface;
        curSurface = w->grounded ? w->contactPoint.surfaceType : -1;
        poppedPrev = std::exchange(popped, w->popped);
        if (!creatingMark) {
            prevSurface = curSurface;
            StartMark();
        } else if (popped != poppedPrev || curSurface != prevSurface) {
            // Leaving the ground counts as a change too, to surface -1. The next mark can start
            // only in a later frame, now that creatingMark is cleared.
            EndMark();
        }
        if (curMark)
            PlaceEdgePoints();
    } else if (creatingMark) {
        EndMark();
    }
    if (curMark) {
        // A full strip ends here. If the wheel goes on slipping on the ground, the next frame
        // starts another that joins it.
        if (curEdge < GlobalControl::tireMarkLengthStatic)
            UpdateMark();
        else
            EndMark();
    }
    UpdateParticles();
}

void TireMarkCreate::OnDisable()
{
    // Ending the mark sets its fadeTime; left at the default, it would never fade.
    if (creatingMark)
        EndMark();
}

void TireMarkCreate::PlaceEdgePoints()
{
    const WheelContact& contact = w->contactPoint;
    const Vec3 across = AngleAxis(90.0f, contact.normal) * Right();
    // The sign swaps left and right when the wheel rolls backwards, so the strip's triangles keep
    // facing the same way.
    const float width = (popped ? w->rimWidth : w->tireWidth) * w->suspensionParent->flippedSideFactor *
                        (w->rawRPM >= 0.0f ? 1.0f : -1.0f);
    const Vec3 lift = contact.normal * GlobalControl::tireMarkHeightStatic;
    leftPoint = curMarkTr->PointToLocal(contact.point + across * width + lift);
    rightPoint = curMarkTr->PointToLocal(contact.point - across * width + lift);
}

void TireMarkCreate::StartMark()
{
    // It lies on the ground, so it moves and goes with it. Off the ground there is nothing to lay it on.
    if (!w->contactPoint.col || curSurface < 0)
        return;
    creatingMark = true;
    Object& mark = w->contactPoint.col->Owner().AddChild("Tire Mark");
    curMarkTr = mark;
    curMark = mark.Add<TireMark>();
    mesh = std::make_shared<Mesh>();
    const std::vector<MaterialPtr>& materials = popped ? rimMarkMaterials : tireMarkMaterials;
    MeshRenderer& renderer = mark.Add<MeshRenderer>();
    renderer.mesh = mesh;
    // The list must not be empty, or at() throws.
    renderer.material = materials.at(std::min<std::size_t>(curSurface, materials.size() - 1));
    renderer.castsShadow = false;

    const std::size_t length = GlobalControl::tireMarkLengthStatic;
    verts.assign(2 * length, Vec3{});
    // Six indices for each edge after the first: at length 20, the edge at vertex 20 fills 54 to
    // 59, the last of 60.
    tris.assign(3 * length, 0);
    uvs.assign(verts.size(), Vec2{});
    // Clear until an edge is laid, so that neither the start nor the tail shows.
    colors.assign(verts.size(), kWhite.WithAlpha(0.0f));
    // Otherwise the first quad's indices stay 0 and draw nothing.
    if (continueMark) {
        verts[0] = mark.PointToLocal(leftPointPrev);
        verts[1] = mark.PointToLocal(rightPointPrev);
        std::ranges::copy(std::initializer_list<std::uint32_t>{0, 3, 1, 0, 2, 3}, tris.begin());
    }
    std::ranges::copy(std::initializer_list<Vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, uvs.begin());
    curEdge = 2;
    gapDelay = GlobalControl::tireMarkGapStatic;
}

void TireMarkCreate::UpdateMark()
{
    const int length = GlobalControl::tireMarkLengthStatic;
    if (gapDelay == 0.0f) {
        // Here curEdge is still the edge before. At length 20 the edges at 8 to 18 can show, while
        // those at 4, 6 and 20 stay clear.
        const float opacity = curEdge > kClearEdges && curEdge < length - 2 ? 1.0f : 0.0f;
        const float strength = Clamp01(std::abs(Slip()) - slipThreshold);
        // A clear edge needs no random shade.
        const float alpha = opacity > 0.0f ? Random().Range(strength * 0.9f, strength) : 0.0f;
        curEdge += 2;
        gapDelay = GlobalControl::tireMarkGapStatic;
        verts[curEdge] = leftPoint;
        verts[curEdge + 1] = rightPoint;
        const auto last = static_cast<std::uint32_t>(verts.size() - 1);
        const auto edge = static_cast<std::uint32_t>(curEdge);
        const std::array<std::uint32_t, 6> quad{edge - 2, edge + 1, edge - 1, edge - 2, edge, edge + 1};
        for (std::size_t i = 0; i < quad.size(); ++i)
            tris[std::min<std::size_t>(3 * (curEdge - 2) + i, tris.size() - 1)] = std::min(quad[i], last);
        // One unit along the texture per edge: the edge at 6 gets 3.
        uvs[curEdge] = {0.0f, static_cast<float>(curEdge) * 0.5f};
        uvs[curEdge + 1] = {1.0f, static_cast<float>(curEdge) * 0.5f};
        colors[curEdge] = colors[curEdge + 1] = kWhite.WithAlpha(opacity * alpha);
    } else {
        // Until the gap runs out, the newest edge moves with the tyre; then it stays put and
        // another is added.
        gapDelay = std::max(gapDelay - FrameTime(), 0.0f);
        verts[curEdge] = leftPoint;
        verts[curEdge + 1] = rightPoint;
    }
    // EndMark relies on this: its verts[end] holds the tyre's place even if the strip stopped
    // short.
    for (std::size_t i = curEdge + 2; i < verts.size(); ++i)
        verts[i] = i % 2 == 0 ? leftPoint : rightPoint;

    mesh->vertices.resize(verts.size());
    for (std::size_t i = 0; i < verts.size(); ++i)
        mesh->vertices[i] = {.position = verts[i], .color = colors[i], .uv = uvs[i]};
    mesh->indices = tris;
    mesh->MarkChanged();
}

void TireMarkCreate::EndMark()
{
    creatingMark = false;
    if (!curMark)
        return;
    const std::size_t end = GlobalControl::tireMarkLengthStatic;
    // In world axes, since the next mark may lie on another object.
    leftPointPrev = curMarkTr->PointToWorld(verts[end]);
    rightPointPrev = curMarkTr->PointToWorld(verts[end + 1]);
    continueMark = w && w->grounded;
    curMark->fadeTime = GlobalControl::tireFadeTimeStatic;
    // StartMark makes a new mesh for each mark, so laying the next one leaves this one alone.
    curMark->mesh = mesh;
    curMark->colors = colors;
    curMark = nullptr;
    curMarkTr = nullptr;
}

void TireMarkCreate::UpdateParticles()
{
    const float strength = Clamp01(std::abs(Slip()) - slipThreshold);
    const bool isSparking = w->popped && w->Ground().leaveSparks;
    for (int type = 0; type < std::ssize(debrisParticles); ++type) {
        const bool isThrown = w->connected && type == w->contactPoint.surfaceType && !isSparking;
        // Indexes the rates read in OnStart, so debrisParticles must not grow after that.
        SetEmissionRate(*debrisParticles[type], isThrown ? initialEmissionRates[type] * strength : zeroEmission);
    }
    if (sparks) {
        const bool isShowering = w->connected && isSparking;
        SetEmissionRate(*sparks, isShowering ? initialEmissionRates.back() * strength : zeroEmission);
    }
}

} // namespace vex
