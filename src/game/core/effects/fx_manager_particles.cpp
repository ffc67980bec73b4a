#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "game/core/effects/fx_manager.h"

namespace vex {
namespace {

constexpr float kExplosionCopyLife = 5.0f;

constexpr float kShakeReach = 100.0f;
constexpr float kStrongestShake = 4.0f;
constexpr float kShakeRoughness = 4.0f;
constexpr float kShakeFadeIn = 0.75f;
constexpr float kShakeFadeOut = 1.0f;

/// The player's look turns this camera, so its parent is shaken in its place.
constexpr std::string_view kEyesName = "FirstPersonCharacter_Cam";
constexpr Vec3 kEyesRestPosition{0.0f, 1.8f, 0.0f};

} // namespace

void FxManager::PlayGloabalPs(ParticleSystem& ps, Vec3 pos)
{
    ps.Owner().SetPosition(pos);
    ps.Play();
}

void FxManager::PlayHit(Vec3 pos)
{
    PlayGloabalPs(*hitPs, pos);
}

void FxManager::PlayBloodPs(Vec3 pos)
{
    if (showblood)
        PlayGloabalPs(*bloodPs, pos);
}

void FxManager::PlayFencePs(Vec3 pos, Vec3 eulerRot)
{
    fencePs->Owner().SetEulerAngles(eulerRot);
    PlayGloabalPs(*fencePs, pos);
}

void FxManager::PlayExplposionPs(Vec3 pos)
{
    if (explosionPs->IsPlaying()) {
        Object& copy = Clone(explosionPs->Owner(), pos, Quat{});
        copy.Get<ParticleSystem>()->Play();
        Destroy(copy, kExplosionCopyLife);
    } else {
        PlayGloabalPs(*explosionPs, pos);
    }
    if (const Camera* camera = Camera::Main())
        ShakeCam(camera->Owner(), Distance(camera->Position(), pos));
}

void FxManager::ShakeCam(Object& t, float dist)
{
    if (dist >= kShakeReach)
        return;
    CameraShake& shaker = *Get<CameraShake>();
    // A pose taken in mid-shake would leave the camera askew for good.
    shaker.Settle();
    if (t.name == kEyesName) {
        shaker.cameraToShake = t.Parent();
        shaker.restPosition = kEyesRestPosition;
        shaker.restAngles = {};
    } else {
        shaker.cameraToShake = t;
        shaker.restPosition = t.LocalPosition();
        shaker.restAngles = t.LocalEulerAngles();
    }
    shaker.ShakeOnce(kStrongestShake * (1.0f - dist / kShakeReach), kShakeRoughness, kShakeFadeIn, kShakeFadeOut);
}

} // namespace vex
