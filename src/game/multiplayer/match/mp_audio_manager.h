#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

#include <span>
#include <vector>

namespace vex {

class SoundSource;

/// The match's sound bank: every clip that a match plays for all to hear, on the bank's own source, and the loops of
/// its music.
class MPAudioManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MPAudioManager> Instance;
    static constexpr float kCarMemeDelay = 2.8f;

    using Clips = std::vector<SoundClip>;

    // Single clips.
    SoundClip grenadeSound, slap, bonk, punch, woosh, DigiButton, shoot, wasted, happySong, beatBox, shockSound;
    SoundClip runMusic, cash, orderSound, shutter, tick, rocketLaunch, throwSound, blip, Dun, cycleJump, door;
    SoundClip golfHit, jumpScare, thunder, plane, wind, wooshLong, missionComplete, pizza, thisCarCan, crickets;
    SoundClip machineGunStart, machineGunEnd, RocketLockBlip, heliBullet, missileLaunch, join, leave;
    SoundClip targetDestroyed, pickup, switchGunSound, fleshHit, badgeSound, danceClip, victory, defeat, nani, pop;
    SoundClip oof;

    // Clip sets.
    Clips manScream, fearSounds, carManHits, collisionHits, spookySounds, horns, carMemes, happyCheers;
    Clips gestureSounds, popoStopScreams;

    // Sources.
    Ref<SoundSource> aud; ///< The bank's own, for every one-shot.
    Ref<SoundSource> dayAmb, nightAmb, driftMusic, danceMusic;
    Ref<SoundSource> gangMusic; ///< On an object of its own, inactive until the last minute.

    void OnCreate() override;

    void PlayGlobalAudio(const SoundClip& clip);
    void PlayGrenadeSound() { PlayGlobalAudio(grenadeSound); }
    void PlayFleshHit() { PlayGlobalAudio(fleshHit); }
    void PlayBlip() { PlayGlobalAudio(RocketLockBlip); }
    void PlayRandomSpooky() { PlayGlobalAudio(GetRandomFromArray(spookySounds)); }
    void PlayRandomCarAHit() { PlayGlobalAudio(GetRandomFromArray(carManHits)); }
    void PlayRandomHappyCheer() { PlayGlobalAudio(GetRandomFromArray(happyCheers)); }
    void PlayCarMeme() { PlayGlobalAudio(GetRandomFromArray(carMemes)); }
    /// The pitch, and its punchline a moment later.
    void PlayCarSalesman();

    /// An empty set gives an empty clip.
    static SoundClip GetRandomFromArray(std::span<const SoundClip> clips);
    /// A yelp on the day of pranks, else a scream.
    SoundClip GetRandomScream() const;
    /// Any of `carManHits` but the last.
    SoundClip GetRandomThud() const;
    SoundClip GetRandomCollision() const { return GetRandomFromArray(collisionHits); }
};

} // namespace vex
