/*
 * Hit, blood and fence effects each reuse one particle system, which is moved to the spot and
 * played. An explosion goes through PlayBlast, then shakes the main camera, if there is one, by
 * its distance from the blast.
 */
#include "engine/render/camera.h"
#include "game/core/effects/blast_fx.h"
#include "game/core/effects/fx_manager.h"

namespace vex {
namespace {

constexpr float kExplosionCopyLife = 5.0f;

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
    // Turned before it plays, so that the first particles already leave in the new direction.
    fencePs->Owner().SetEulerAngles(eulerRot);
    PlayGloabalPs(*fencePs, pos);
}

void FxManager::PlayExplposionPs(Vec3 pos)
{
    PlayBlast(*explosionPs, pos, kExplosionCopyLife);
    if (const Camera* camera = Camera::Main())
        ShakeCam(camera->Owner(), Distance(camera->Position(), pos));
}

void FxManager::ShakeCam(Object& t, float dist)
{
    ShakeForBlast(*Get<CameraShake>(), t, dist);
}

} // namespace vex
