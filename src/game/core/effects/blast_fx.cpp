/*
 * Plays a blast's particles and shakes a camera according to its distance. The two functions are
 * independent, and both work on objects the caller hands in.
 */
#include "game/core/effects/blast_fx.h"

#include "game/core/tags.h"

namespace vex {
namespace {

constexpr float kStrongestShake = 4.0f;
constexpr float kShakeRoughness = 4.0f;
constexpr float kShakeFadeIn = 0.75f;
constexpr float kShakeFadeOut = 1.0f;

} // namespace

void PlayBlast(ParticleSystem& blast, Vec3 pos, float copyLife)
{
    // A system still playing stays where it is, so the earlier blast is not cut off or moved. The
    // copy is destroyed after its time, so copies don't pile up.
    if (blast.IsPlaying()) {
        Object& copy = Clone(blast.Owner(), pos, Quat{});
        copy.Get<ParticleSystem>()->Play();
        Destroy(copy, copyLife);
    } else {
        blast.Owner().SetPosition(pos);
        blast.Play();
    }
}

void ShakeForBlast(CameraShake& shaker, Object& camera, float distance)
{
    // Returns before Settle, so a far blast leaves a running shake alone.
    if (distance >= kBlastShakeReach)
        return;
    // A pose taken in mid-shake would leave the camera askew for good.
    shaker.Settle();
    // The parent is part of the test because the next line dereferences it.
    const bool eyes = camera.name == named::kPlayerCamera && camera.Parent();
    Object& shaken = eyes ? *camera.Parent() : camera;
    shaker.cameraToShake = shaken;
    shaker.restPosition = shaken.LocalPosition();
    shaker.restAngles = eyes ? Vec3{} : shaken.LocalEulerAngles();
    // Strength falls off evenly: 4 at the blast, 3 at a distance of 25, 2 at 50.
    shaker.ShakeOnce(kStrongestShake * (1.0f - distance / kBlastShakeReach), kShakeRoughness, kShakeFadeIn,
                     kShakeFadeOut);
}

} // namespace vex
