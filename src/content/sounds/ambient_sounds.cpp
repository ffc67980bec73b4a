/*
 * Makes the yard's weather, wildlife and firework sounds from tones, hisses and thumps, with no
 * recordings. Small helpers shape one voice each, and the public functions mix them and hand the
 * recipe to Drone for a loop, Once for a single clip or Takes for a set of variants.
 */
#include "content/sounds/ambient_sounds.h"

#include "content/sounds/synth/wave.h"
#include "engine/math/random.h"

namespace vex::sounds {

using namespace synth;

namespace {

Wave Birdsong(float seconds)
{
    Rng rng(4);
    Wave song;
    for (float time = 0.2f; time < seconds - 1.0f; time += rng.Range(0.7f, 1.9f)) {
        const float pitch = rng.Range(2300, 4200);
        const float loudness = rng.Range(0.3f, 1.0f);
        const Wave chirp = Tone(0.09f, {pitch, pitch * rng.Range(1.1f, 1.4f), pitch * 0.9f}).Swell(0.02f, 0.04f);
        for (int i = rng.Int(1, 5); i > 0; --i)
            song.Add(chirp * loudness, time + 0.13f * static_cast<float>(i));
    }
    return song;
}

// Two throbs are stacked: the fast one gives the buzz, and the slower chirpRate breaks it into
// separate chirps.
Wave Cricket(float seconds, float pitch, float chirpRate)
{
    return Tone(seconds, pitch).Throb(32, 1, 2).Throb(chirpRate, 1, 5);
}

Wave Hoot(float seconds)
{
    return Tone(seconds, {370, 400, 350}).Swell(0.06f, 0.15f);
}

Wave SpookyNoise(float seconds, int take)
{
    switch (take) {
    case 0: return Tone(2.2f, Glide{300, 560, 600, 580, 380}.Shaking(5, 0.01f), Shape::Triangle).Swell(0.4f, 0.8f);
    case 1: return Hoot(0.3f) + Hoot(0.2f).At(0.6f) + Hoot(0.7f).At(0.9f);
    case 2: return Tone(1.6f, Glide{18, 45, 30, 70}, Shape::Saw).Band({700, 1100}, 9).Swell(0.1f, 0.3f);
    default: return Tone(seconds, Glide{420, 640, 330}.Shaking(6, 0.05f)).Swell(0.6f, 1.5f);
    }
}

} // namespace

SoundClip DayAmbienceLoop()
{
    return Drone("Day ambience loop", 12, 0.9f,
                 [](float s) { return Hiss(s).Low(320).Throb(0.25f, 0.4f).Peaking(1) + Birdsong(s); });
}

SoundClip NightAmbienceLoop()
{
    return Drone("Night ambience loop", 6, 0.5f, [](float s) {
        // The two crickets differ in pitch and rate, so their chirps drift apart and meet again
        // instead of sounding like one.
        return Cricket(s, 4300, 2) + Cricket(s, 4750, 1.5f) * 0.5f + Hiss(s).Low(200).Peaking(0.6f);
    });
}

SoundClip Crickets()
{
    return Once("Crickets", 2.4f, 0.3f, [](float s) { return Cricket(s, 4300, 1.7f); });
}

SoundClip Wind()
{
    return Once("Wind", 6, 0.55f, [](float s) { return Hiss(s).Band({250, 700, 420, 850, 300}, 2.5f).Swell(1, 2); });
}

SoundClip Thunder()
{
    return Once("Thunder", 4.5f, 0.85f, [](float s) {
        return (Hiss(s).Low({2500, 300, 160, 110, 70}).Decay(1.3f) +
                Scatter(2, 14, 1, [](float r) { return Thump(35 + 30 * r, 0.9f) * 0.2f; }))
            .Drive(2.5f)
            .Swell(0.02f, 1.5f);
    });
}

std::vector<SoundClip> SpookyNoises()
{
    return Takes("Spooky noises", 4, 3, 0.4f, [](float s, int take) {
        // Lasting comes first because the takes differ in length; the echo and final fade then
        // work on the same span for all.
        return SpookyNoise(s, take).Lasting(s).Echo(0.27f, 0.35f).Swell(0.01f, 0.6f);
    });
}

std::vector<SoundClip> FireworkLaunches()
{
    return Takes("Firework launches", 2, 1.2f, 0.4f, [](float s, int take) {
        return Thump(110, 0.15f) + Hiss(s).Band({1500, 4000}).Decay(0.4f) +
               Tone(s, {1100.0f + 500 * take, 2900}).Swell(0.1f, 0.7f) * 0.3f;
    });
}

std::vector<SoundClip> FireworkBursts()
{
    return Takes("Firework bursts", 3, 1.8f, 0.75f, [](float s, int take) {
        // Take seeds both the hiss and the crackle, so the bursts differ in more than pitch. The
        // crackle is added after Drive and stays undistorted.
        return (Thump(70.0f + 15 * take, 0.5f) + Hiss(s, take).Low({5000, 300}).Decay(0.16f)).Drive(2) +
               Scatter(1.3f, 45, take, [](float r) { return Click(2500 + 4000 * r, 0.02f) * 0.3f; }).At(0.25f);
    });
}

} // namespace vex::sounds
