/*
 * Runs what the engines share. Each physics step drains the tank, decides whether boost is on and
 * plays its sounds; each frame updates the engine's pitch and volume, the flames and the smoke. A
 * derived class sets targetPitch before it calls OnFrame here, which reads it for the sound.
 */
#include "game/vehicles/drivetrain/motor.h"

#include "engine/audio/sound_source.h"
#include "game/core/game_manager.h"
#include "game/vehicles/effects/emission.h"

namespace vex {
namespace {

constexpr float kBurnPerReferenceStep = 0.05f;
constexpr float kSoundFollowRate = 20.0f;
constexpr float kIdleVolume = 0.3f;
constexpr float kSmokesBelow = 0.7f; ///< Health.

} // namespace

void Motor::OnStart()
{
    snd = Get<SoundSource>();
    if (snd)
        snd->pitch = minPitch;
    if (boostLoopSnd) {
        Object& loop = boostLoopSnd->Owner();
        // A copy of the loop's source plays the start and end clips, so they can overlap the loop.
        boostSnd = Clone(loop, loop.Position(), loop.Rotation(), loop).Get<SoundSource>();
        boostSnd->loops = false;
    }
    if (smoke) {
        // Kept because SetEmissionRate later overwrites the rate.
        initialSmokeEmission = smoke->rate.max;
        smoke->Stop();
    }
}

void Motor::OnPhysicsStep()
{
    health = Clamp01(health);
    BurnBoost();
    boostPrev = boosting;
    // A button held through an empty tank must be let go before it works again.
    boosting = MayBoost() && vp->boostButton && (boosting || boostReleased);
    // Boosting clears the flag and only a step with the button up sets it, so a tank refilled
    // under a held button stays off.
    if (boosting || !vp->boostButton)
        boostReleased = !boosting;
    if (boostLoopSnd && boostSnd)
        PlayBoostSounds();
}

void Motor::BurnBoost()
{
    if (!GameManager::Instance || GameManager::Instance->UnlimitedNos)
        return;
    // At the default rate of 0.01 a reference step takes 0.0005, so a tank of 1 lasts 2000 of
    // them.
    if (boosting)
        boost -= boostBurnRate * kBurnPerReferenceStep * ReferenceSteps();
    boost = Clamp(boost, 0.0f, maxBoost);
}

bool Motor::MayBoost() const
{
    const bool isUnderWay = vp->hover ? vp->accelInput != 0.0f || std::abs(vp->localVelocity.z) > 1.0f
                                      : vp->accelInput > 0.0f || vp->localVelocity.z > 1.0f;
    return canBoost && ignition && health > 0.0f && !vp->crashing && boost > 0.0f && isUnderWay;
}

void Motor::PlayBoostSounds()
{
    if (boosting && !boostLoopSnd->IsPlaying())
        boostLoopSnd->Play();
    else if (!boosting && boostLoopSnd->IsPlaying())
        boostLoopSnd->Stop();
    if (boosting != boostPrev) {
        boostSnd->clip = boosting ? boostStart : boostEnd;
        boostSnd->Play();
    }
}

void Motor::OnFrame()
{
    if (!ignition)
        targetPitch = 0.0f;
    if (snd)
        UpdateSound();
    for (const Ref<ParticleSystem>& flame : boostParticles)
        SetEmitting(*flame, boosting);
    // At health 0.6 it smokes at 0.4 of its initial rate; from 0.7 up it stops.
    if (smoke)
        SetEmissionRate(*smoke, health < kSmokesBelow ? (1.0f - health) * initialSmokeEmission : 0.0f);
}

void Motor::UpdateSound()
{
    snd->SetEnabled(ignition && health > 0.0f);
    if (!snd->IsEnabled())
        return;
    const float blend = FrameTime() * kSoundFollowRate;
    const float harm = 1.0f - health;
    // Damage both deepens the wobble and quickens it; at full health it is 0.
    const float wiggle = damagePitchWiggle * harm * std::sin(GameTime() * 200.0f * harm) * 0.1f;
    snd->pitch = Lerp(snd->pitch, Lerp(minPitch, maxPitch, targetPitch), blend) + wiggle;
    snd->volume = Lerp(snd->volume, kIdleVolume + (1.0f - kIdleVolume) * targetPitch, blend);
}

} // namespace vex
