/*
 * Sums the offsets of the running shakes and poses the object at its rest pose plus that sum.
 * OnFrame first ages the shakes, then drops the finished ones, and only then asks the others for
 * their offsets.
 */
#include "engine/render/camera_shake.h"

#include "engine/math/random.h"

namespace vex {
namespace {

constexpr float kBumpsPerRoughness = 3.0f; ///< A second.

} // namespace

Vec3 CameraShake::Shake::Offset() const
{
    // With a fadeIn of 1 and a fadeOut of 2, strength is 0.5 at age 0.5, 1 at age 1 and 0.5 again
    // at age 2. A fadeIn of 0 never reaches the division.
    const float strength = age < fadeIn ? age / fadeIn : InverseLerp(fadeIn + fadeOut, fadeIn, age);
    const float along = phase + age * roughness * kBumpsPerRoughness;
    const Vec3 noise{Noise(along, 0.3f), Noise(along, 17.6f), Noise(along, 41.4f)};
    return (noise * 2.0f - 1.0f) * magnitude * strength;
}

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut)
{
    // Adding the count gives shakes begun in the same frame different stretches of noise.
    shakes.push_back({magnitude, roughness, fadeIn, fadeOut, GameTime() + static_cast<float>(shakes.size())});
}

void CameraShake::Settle() const
{
    if (IsShaking() && cameraToShake)
        cameraToShake->SetLocalPose(restPosition, Euler(restAngles));
}

void CameraShake::OnFrame()
{
    if (shakes.empty())
        return;
    for (Shake& shake : shakes)
        shake.age += FrameTime();
    // A shake of no length goes here, before its Offset is asked for.
    std::erase_if(shakes, [](const Shake& shake) { return shake.age >= shake.fadeIn + shake.fadeOut; });

    Vec3 offset;
    for (const Shake& shake : shakes)
        offset += shake.Offset();
    if (cameraToShake)
        cameraToShake->SetLocalPose(restPosition + offset * positionInfluence,
                                    Euler(restAngles + offset * rotationInfluence));
}

} // namespace vex
