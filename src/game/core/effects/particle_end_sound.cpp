/*
 * Runs fireworks as a loop of timers: ScheduleShow waits, StartFireworks turns the rockets on, and
 * StopFireworks turns them off and schedules the next show. Meanwhile OnLateFrame looks through
 * the live particles for births and deaths to sound. The sound objects come from the queues of
 * SharedInstance, filled in OnStart, and the display that asked for one turns it off again through
 * LateCall.
 */
#include "game/core/effects/particle_end_sound.h"

#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "game/core/audio/audio_manager.h"

namespace vex {
namespace {

constexpr Spread kRocketsPerSecond{4, 6};
constexpr float kShowLength = 15.0f;
constexpr int kShortestInterval = 180;
constexpr int kIntervalEnd = 300;

void Vary(SoundSource& source, std::span<const SoundClip> clips, Spread volume, Spread pitch)
{
    source.clip = AudioManager::GetRandomFromArray(clips);
    source.volume = Random().Range(volume.min, volume.max);
    source.pitch = Random().Range(pitch.min, pitch.max);
}

} // namespace

void ParticleEndSound::OnStart()
{
    for (const Pool& pool : pools)
        FillPool(pool);
    ScheduleShow();
}

void ParticleEndSound::OnLateFrame()
{
    for (const Particle& rocket : Get<ParticleSystem>()->Particles()) {
        // Less than a frame left means the rocket dies before the next look: with frames of 0.02
        // s, 0.01 left sounds now and 0.03 waits.
        if (!audioExplosion.empty() && rocket.remainingLifetime < FrameTime())
            Sound(kExplosionPool, rocket.position);
        // Likewise, an age of at most one frame marks a birth.
        if (!audioShot.empty() && rocket.remainingLifetime >= rocket.startLifetime - FrameTime())
            Sound(kShotPool, rocket.position);
    }
}

void ParticleEndSound::Activate()
{
    yes = !yes;
    Get<ParticleSystem>()->rate = yes ? kRocketsPerSecond : Spread();
}

void ParticleEndSound::StartFireworks()
{
    // Activate flips the flag, so setting it first gives the wanted state even if the rockets were
    // switched by hand meanwhile.
    yes = false;
    Activate();
    LogInfo("start fw");
    After(kShowLength, &ParticleEndSound::StopFireworks);
}

void ParticleEndSound::StopFireworks()
{
    yes = true;
    Activate();
    LogInfo("stop fw");
    ScheduleShow();
}

Ref<Object> ParticleEndSound::SpawnFromPool(std::string_view tag, Vec3 position)
{
    const auto found = poolDictionary.find(tag);
    if (found == poolDictionary.end()) {
        LogWarning("Pool with tag{} does not excist.", tag);
        return {};
    }
    std::deque<Ref<Object>>& queue = found->second;
    if (queue.empty())
        return {};
    const Ref<Object> sound = queue.front();
    queue.pop_front();
    // Goes to the back at once, so objects are reused in turn: in a pool of three, the fourth
    // sound takes the first object again.
    queue.push_back(sound);
    sound->SetActive(true);
    sound->SetPosition(position);
    return sound;
}

void ParticleEndSound::FillPool(const Pool& pool)
{
    // Made even for a size of 0, so SpawnFromPool then gives nothing without a warning.
    std::deque<Ref<Object>>& queue = poolDictionary[pool.tag];
    for (int i = 0; i < pool.size; ++i) {
        Object& copy = Clone(*pool.soundTemplate, Owner());
        copy.SetActive(false);
        // Clip, volume and pitch are drawn once per copy, so the pool's size limits the variety
        // heard.
        SoundSource& source = *copy.Get<SoundSource>();
        if (pool.tag == kExplosionPool)
            Vary(source, audioExplosion, {explosionMinVolume, explosionMaxVolume},
                 {explosionPitchMin, explosionPitchMax});
        else if (pool.tag == kShotPool)
            Vary(source, audioShot, {shootMinVolume, shootMaxVolume}, {shootPitchMin, shootPitchMax});
        queue.emplace_back(copy);
    }
}

void ParticleEndSound::ScheduleShow()
{
    After(static_cast<float>(Random().Int(kShortestInterval, kIntervalEnd)), &ParticleEndSound::StartFireworks);
}

void ParticleEndSound::Sound(std::string_view tag, Vec3 position)
{
    if (!SharedInstance)
        return;
    if (const Ref<Object> sound = SharedInstance->SpawnFromPool(tag, position))
        Run(LateCall(sound));
}

Sequence ParticleEndSound::LateCall(Ref<Object> soundInstance) const
{
    co_await Seconds(poolReturnTimer);
    if (soundInstance)
        soundInstance->SetActive(false);
}

} // namespace vex
