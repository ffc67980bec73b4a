/*
 * Checks synthesised sounds by their raw 16-bit samples. One-shots must be loud enough and end
 * near zero, loops must join end to start, and a short score must come out at the right length and
 * pitch. Loudness serves the first two tests, and clip names label their failures.
 */
#include "content/sounds/ambient_sounds.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/synth/band.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/sounds/voice_sounds.h"
#include "content/sounds/weapon_sounds.h"

#include <gtest/gtest.h>

namespace vex::sounds {
namespace {

// Root mean square as a fraction of full scale. Needs at least one sample, since the sum is
// divided by their number.
double Loudness(std::span<const std::int16_t> samples)
{
    double energy = 0.0;
    for (const double sample : samples)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size())) / 32768.0;
}

TEST(Sounds, OneShotsAreAudibleAndEndInSilence)
{
    for (const SoundClip& clip :
         {Shot(GunSound::Pistol), Shot(GunSound::RayGun), Reload(GunSound::PumpShotgun), Explosion(), Slap(),
          GlassShatter(), Crashes()[0], Thunder(), Cash(), MissionComplete(), Screams()[0], Greetings()[1]}) {
        EXPECT_GT(Loudness(clip.Samples()), 0.015) << clip.Name();
        EXPECT_LT(std::abs(clip.Samples().back()), 50) << clip.Name();
    }
}

TEST(Sounds, LoopsJoinWithoutAClickOrAGap)
{
    for (const SoundClip& clip : {EngineLoop(EngineVoice::Muscle), SirenLoop(), RotorLoop(), ScreechLoop(), MenuMusic(),
                                  ChaseMusic(), FolkMusic()}) {
        const auto samples = clip.Samples();
        // The largest jump between neighbours within the clip sets the bar: a smaller one at the
        // seam does not stand out.
        int steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LT(std::abs(samples.back() - samples.front()), steepest) << clip.Name();
        // A loop that fades out would leave a gap at each repeat.
        EXPECT_GT(Loudness(samples.last(kSampleRate / 2)), 0.25 * Loudness(samples)) << clip.Name();
    }
}

TEST(Sounds, AScoreIsPlayedInTuneAndInTime)
{
    const synth::Wave wave =
        synth::Play([](float pitch, float seconds) { return synth::Tone(seconds, pitch); }, 0.5f, ". | A#4 -");
    // Each upward zero crossing is one cycle. The score rests for one step of 0.5 s and holds the
    // note for two, so one second of A#4, at 466.16 Hz, gives about 466.
    int cycles = 0;
    for (std::size_t i = 1; i < wave.samples.size(); ++i)
        cycles += wave.samples[i - 1] < 0 && wave.samples[i] >= 0;
    EXPECT_FLOAT_EQ(wave.Seconds(), 1.5f);
    EXPECT_NEAR(cycles, 466, 1);
}

} // namespace
} // namespace vex::sounds
