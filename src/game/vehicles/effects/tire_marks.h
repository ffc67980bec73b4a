#pragma once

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
    MeshPtr mesh;

    void OnFrame() override;

private:
    float alpha = 1.0f;
    std::vector<float> opacities; ///< By vertex, when it began to fade.
};

/// Lays the skid marks of the Wheel beside it and throws up its smoke and sparks. It also makes the tyre a target.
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
    struct Edge {
        Vec3 left;
        Vec3 right;
    };

    void MakeSkidParticles();
    void MakeTarget();
    void FollowSlide();
    void StartMark();
    Edge EdgeUnderTire() const;
    void UpdateMark(float excess);
    void AddEdge(float opacity);
    void EndMark();
    void UpdateParticles(float excess);

    Ref<Wheel> w;
    Ref<TireMark> curMark;
    Edge edge;                    ///< In the world.
    std::optional<Edge> lastEdge; ///< Of the previous mark, if the next is to join it.
    float gapDelay = 0.0f;
    int curSurface = -1;
    bool popped = false;
    std::vector<float> initialEmissionRates; ///< By entry of `debrisParticles`.
    float initialSparkRate = 0.0f;
};

/// How far a wheel's slip is beyond `slipThreshold`; not above 0 while it grips. On loose ground it always slips a
/// little.
float ExcessSlip(const Wheel& wheel, float slipThreshold);

} // namespace vex
