#pragma once

#include "engine/audio/sound_source.h"

namespace vex {

/// The city's shared sound bank: named clips, lists to choose from, one source for one-shots and a few loops.
class AudioManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<AudioManager> Instance;

    using Clips = std::vector<SoundClip>;

    // Weapons and blows.
    SoundClip grenadeSound, shoot, rocketLaunch, missileLaunch, heliBullet, machineGunStart, machineGunEnd;
    SoundClip RocketLockBlip, throwSound, slap, punch, woosh, wooshLong, zap, golfHit, cycleJump;

    // The interface. `blip` and `Dun` switch the world marker on and off; `orderSound` delivers a vehicle.
    SoundClip DigiButton, tick, blip, Dun, error, msg, cash, orderSound, shutter;

    // Stings and tunes. `wasted` is the player's death, and `runMusic` a crowd's panic.
    SoundClip wasted, shockSound, jumpScare, zombieModeStart, missionComplete, taskComplete, jingle;
    SoundClip happySong, beatBox, runMusic;

    // The world and its people. `thisCarCan` is the car salesman's line, which one of `carMemes` finishes.
    SoundClip door, thunder, plane, wind, crickets, pizza, thisCarCan;

    Clips manScream, fearSounds, zombieScream, happyCheers, gestureSounds, popoStopScreams;
    Clips taxiGreetings, taxiByes, carMemes;
    Clips carManHits, collisionHits, horns, spookySounds;

    Ref<SoundSource> aud; ///< For one-shots: the source on the manager's own object.

    // Loops. All but the ambience are switched by whoever wants them.
    Ref<SoundSource> dayAmb, nightAmb;
    Ref<SoundSource> driftMusic, crazyTaxiMusic, danceMusic, gangMusic;

    void OnCreate() override;
    void OnFrame() override;

    void PlayGlobalAudio(SoundClip clip) { aud->PlayOneShot(clip); }
    void PlayBlip() { PlayGlobalAudio(RocketLockBlip); }
    void PlayGrenadeSound() { PlayGlobalAudio(grenadeSound); }
    void PlayZap() { PlayGlobalAudio(zap); }
    void PlayRandomSpooky() { PlayGlobalAudio(GetRandomFromArray(spookySounds)); }
    void PlayRandomCarAHit() { PlayGlobalAudio(GetRandomFromArray(carManHits)); }
    void PlayCarMeme() { PlayGlobalAudio(GetRandomFromArray(carMemes)); }
    void PlayRandomTaxiGreeting() { PlayGlobalAudio(GetRandomFromArray(taxiGreetings)); }
    void PlayRandomTaxiGoodByes() { PlayGlobalAudio(GetRandomFromArray(taxiByes)); }
    void PlayRandomHappyCheer() { PlayGlobalAudio(GetRandomFromArray(happyCheers)); }
    void PlayCarSalesman();

    /// An empty list gives an empty clip.
    static SoundClip GetRandomFromArray(std::span<const SoundClip> clips);
    SoundClip GetRandomScream() const { return GetRandomFromArray(manScream); }
    SoundClip GetZombieScream() const { return GetRandomFromArray(zombieScream); }
    SoundClip GetRandomCollision() const { return GetRandomFromArray(collisionHits); }
    /// Any of `carManHits` but the last.
    SoundClip GetRandomThud() const;
};

} // namespace vex
