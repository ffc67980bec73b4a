#pragma once

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace vex {

class ParticleSystem;
class Wheel;

/// A finished skid mark, which fades and goes.
class TireMark : public Component {
public:
    float fadeTime = -1.0f; ///< Seconds until it starts to fade. Negative for never.
    bool fading = false;
    float alpha = 1.0f;
    MeshPtr mesh;
    std::vector<Color> colors; ///< By vertex of `mesh`.

    void OnFrame() override;
};

/// Lays the skid marks of the Wheel beside it and throws up its smoke and sparks. It also makes the tyre a target.
///
/// A mark is a strip of fixed length, two vertices to an edge across the tyre's track. Edges are laid up to vertex
/// `tireMarkLengthStatic`; the vertices after the newest edge follow the tyre, so the strip's open end keeps up with
/// it.
class TireMarkCreate : public Component {
public:
    float slipThreshold = 0.0f;
    std::vector<MaterialPtr> tireMarkMaterials; ///< By surface type; the last serves for the rest.
    std::vector<MaterialPtr> rimMarkMaterials;
    std::vector<Ref<ParticleSystem>> debrisParticles; ///< By surface type.
    Ref<ParticleSystem> sparks;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void MakeSkidParticles();
    void MakeTarget();
    /// The largest of the slips and the scrape, with its sign.
    float Slip() const;
    void PlaceEdgePoints();
    void StartMark();
    void UpdateMark();
    void EndMark();
    void UpdateParticles();

    Ref<Wheel> w;
    MeshPtr mesh; ///< Of the mark being laid.
    std::vector<std::uint32_t> tris;
    std::vector<Vec3> verts;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    Vec3 leftPoint; ///< The tyre's edges on the ground, in the mark's axes.
    Vec3 rightPoint;
    Vec3 leftPointPrev; ///< Where the last mark ended, in the world, for the next to carry on from.
    Vec3 rightPointPrev;
    bool creatingMark = false;
    bool continueMark = false; ///< The next mark joins the last one.
    Ref<TireMark> curMark;
    Ref<Object> curMarkTr;
    int curEdge = 0; ///< The first vertex of the newest edge.
    float gapDelay = 0.0f;
    int curSurface = -1; ///< -1 when it is off the ground.
    int prevSurface = -1;
    bool popped = false;
    bool poppedPrev = false;
    float alwaysScrape = 0.0f;               ///< The slip that ground which always scrapes adds.
    std::vector<float> initialEmissionRates; ///< By entry of `debrisParticles`, and last the sparks'.
    static constexpr float zeroEmission = 0.0f;
};

/// How far a wheel's slip is beyond `slipThreshold`; not above 0 while it grips. On loose ground it always slips a
/// little.
float ExcessSlip(const Wheel& wheel, float slipThreshold);

} // namespace vex
