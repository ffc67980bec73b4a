/*
 * Places particle systems where something happened and plays them, tints the sky material and
 * shakes the camera at a blast. Each effect is optional: an unset reference means the call shows
 * nothing. OnStart reads the player's settings once, so blood and material quality stay as they
 * were when the match began. Other methods then work on these shared systems and materials, moving
 * a system before playing it.
 */
#include "game/multiplayer/match/mp_fx_manager.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/core/effects/blast_fx.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

constexpr float kDoorOpenAngle = 130.0f;
constexpr float kDoorSlack = 1.0f;

} // namespace

void MPFxManager::OnStart()
{
    Every(kEnvironmentPeriod, kEnvironmentPeriod, &MPFxManager::UpdateEnvironment);
    if (const Camera* camera = Camera::Main())
        look = camera->Get<Look>();
    if (hitPs)
        defaultHitColor = hitPs->startColor;
    const ProgressManager* run = ProgressManager::Instance.Ptr();
    showblood = run && run->enableBlood;
    const bool isUltra = run && run->qualityLevel == ProgressManager::kHighestQuality;
    // The exchange empties UltraMats and hands its contents to the loop, so the manager's own
    // references to these materials end here.
    for (const MaterialPtr& material : std::exchange(UltraMats, {}))
        material->shader = FindShader(isUltra ? "Mobile/Bumped Specular" : "Mobile/Diffuse");
    MakeSkyBlue();
}

void MPFxManager::OnDestroy()
{
    // The sky is shared with every scene after this one.
    MakeSkyBlue();
}

void MPFxManager::MakeSkyBlue()
{
    if (skyMat)
        skyMat->color = kBlueSky;
}

void MPFxManager::MakeSkyRed()
{
    if (skyMat)
        skyMat->color = kRedSky;
}

void MPFxManager::PlayExplosionPs(Vec3 pos)
{
    if (!explosionPs)
        return;
    PlayBlast(*explosionPs, pos, kExplosionCopyLife);
    // Without a main camera the blast still shows, but nothing shakes.
    if (Camera* camera = Camera::Main())
        ShakeCam(camera->Owner(), Distance(camera->Position(), pos));
}

void MPFxManager::ShakeCam(Object& t, float dist)
{
    if (const Ref<CameraShake> shaker = Get<CameraShake>())
        ShakeForBlast(*shaker, t, dist);
}

void MPFxManager::PlayHit(Vec3 pos)
{
    if (!hitPs)
        return;
    hitPs->Owner().SetPosition(pos);
    hitPs->Emit(1);
}

void MPFxManager::PlayBloodPs(Vec3 pos)
{
    if (showblood && bloodPs)
        PlayGloabalPs(*bloodPs, pos);
}

void MPFxManager::PlayFencePs(Vec3 pos, Vec3 euler)
{
    if (!fencePs)
        return;
    // The angle is set first because the shared helper sets only the position before it plays.
    fencePs->Owner().SetEulerAngles(euler);
    PlayGloabalPs(*fencePs, pos);
}

void MPFxManager::PlayGloabalPs(ParticleSystem& ps, Vec3 pos)
{
    ps.Owner().SetPosition(pos);
    ps.Play();
}

TexturePtr MPFxManager::GetRandomSuit() const
{
    return clotheTextures.empty() ? TexturePtr() : Random().Pick(clotheTextures);
}

void MPFxManager::OpenDoor(Object& door)
{
    doorToOpen = door;
    // DeltaAngle measures the short way round, so a yaw of 359.5 is 0.5 from 0 and counts as
    // closed within the slack of 1.
    const auto standsAt = [&](float yaw) { return std::abs(DeltaAngle(door.LocalEulerAngles().y, yaw)) <= kDoorSlack; };
    if (standsAt(0.0f))
        doorTargetRot = kDoorOpenAngle;
    else if (standsAt(kDoorOpenAngle))
        doorTargetRot = 0.0f;
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->door);
}

} // namespace vex
