#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

/// A kind of ground, with the sounds and sparks of sliding on it.
struct GroundSurface {
    std::string name = "Surface";
    bool useColliderFriction = false;
    float friction = 0.0f;
    bool alwaysScrape = false; ///< Loose ground, on which even a rolling tyre leaves marks.
    bool leaveSparks = false;
    SoundClip tireSnd;
    SoundClip rimSnd;
    SoundClip tireRimSnd; ///< When some of the sliding tyres have burst.
};

/// The grip that a collider offers a tyre.
float GripOf(const Collider& ground);

/// Publishes the scene's kinds of ground. Wheels report the first for every contact.
class GroundSurfaceMaster : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline std::vector<GroundSurface> surfaceTypesStatic;

    std::vector<GroundSurface> surfaceTypes;

    void OnStart() override { surfaceTypesStatic = surfaceTypes; }
};

/// Names the kind of ground of the collider on its object.
class GroundSurfaceInstance : public Component {
public:
    int surfaceType = 0;
    float friction = 0.0f;

    void OnStart() override;
};

/// Names the kinds of ground of a collider that is painted in layers.
class TerrainSurface : public Component {
public:
    /// How strongly one layer is painted at a point in the world.
    using Paint = std::function<float(Vec3)>;

    std::vector<Paint> layers;
    std::vector<int> surfaceTypes; ///< By layer.
    std::vector<float> frictions;  ///< By layer.

    void OnStart() override;

    int GetDominantSurfaceTypeAtPoint(Vec3 point) const;
    /// 1 for a type that no layer has.
    float GetFriction(int surfaceType) const;
};

} // namespace vex
