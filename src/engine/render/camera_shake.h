#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace vex {

/// Trembles an object about a rest pose. The object is left alone while no shake is running.
class CameraShake : public Component {
public:
    Ref<Object> cameraToShake;
    Vec3 restPosition{};           ///< Local.
    Vec3 restAngles{};             ///< Local, degrees.
    Vec3 positionInfluence{0.04f}; ///< World units for each unit of magnitude.
    Vec3 rotationInfluence{0.6f};  ///< Degrees for each unit of magnitude.

    /// Adds one shake that swells for `fadeIn` seconds and dies away over `fadeOut`. The rougher, the quicker.
    void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
    /// Puts a shaken object back at rest for now. Call it before choosing another object or rest pose.
    void Settle() const;
    bool IsShaking() const { return !shakes.empty(); }

    void OnFrame() override;

private:
    struct Shake {
        float magnitude;
        float roughness;
        float fadeIn;
        float fadeOut;
        float phase;
        float age = 0.0f;

        Vec3 Offset() const;
    };

    std::vector<Shake> shakes;
};

} // namespace vex
