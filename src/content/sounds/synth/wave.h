#pragma once

#include "engine/audio/sound_clip.h"

#include <initializer_list>

namespace vex::synth {

/// A frequency in hertz that slides through its values, evenly spaced over a wave's length.
class Glide {
public:
    Glide(float hertz) : Glide({hertz}) {}
    Glide(std::initializer_list<float> hertz);

    /// Adds a vibrato of `depth` times the frequency.
    Glide Shaking(float rate, float depth) const;
    float At(std::size_t sample, std::size_t length) const;

private:
    std::vector<float> logHertz;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
};

/// Mono samples. Each operation returns the changed wave, so that a sound is one expression. Times are seconds.
struct Wave {
    std::vector<float> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }

    /// Strikes at once and dies away, to a third in `time`.
    Wave Decay(float time) const;
    Wave Swell(float rise, float fall) const;
    /// Pulses the loudness. A higher `sharpness` leaves more silence between the pulses.
    Wave Throb(const Glide& rate, float depth, float sharpness = 1.0f) const;

    Wave Low(const Glide& cutoff, float resonance = 0.7f) const;
    Wave High(const Glide& cutoff) const;
    Wave Band(const Glide& center, float resonance = 2.0f) const;

    /// Soft clipping, which thickens a sound.
    Wave Drive(float amount) const;
    /// Repeats within the wave's own length.
    Wave Echo(float delay, float feedback) const;
    /// Starts this much later.
    Wave At(float time) const;
    Wave Lasting(float seconds) const;
    Wave Peaking(float level) const;
    /// Turns the wave down, never up, until its loudest tenth of a second has at most this RMS.
    Wave NoLouderThan(float rms) const;

    void Add(const Wave& other, float time = 0.0f);
};

Wave operator+(Wave a, const Wave& b);
Wave operator*(Wave wave, float gain);

enum class Shape { Sine, Triangle, Saw, Square };

Wave Tone(float seconds, const Glide& pitch, Shape shape = Shape::Sine);
/// White noise; the same for the same seed.
Wave Hiss(float seconds, int seed = 0);

/// A struck thing with a clear note.
Wave Bell(float pitch, float seconds);
/// A struck thing with none: sheet metal, glass.
Wave Clang(float pitch, float seconds, int seed = 0);
/// A short dry knock: a latch, a bolt, a twig.
Wave Click(float pitch, float seconds = 0.05f);
/// A heavy soft blow.
Wave Thump(float pitch, float seconds);
/// `count` sounds at random times within `seconds`, thinning and fading. `make` is given a random number from 0 to 1.
Wave Scatter(float seconds, int count, int seed, const std::function<Wave(float)>& make);

/// Makes a wave for a clip of the given seconds.
using Recipe = std::function<Wave(float)>;

/// A clip whose loudest sample is `level`, and that starts and ends without a click. Like the loops below, it comes
/// out lower if it is so dense that it would sound much louder than others of its level.
SoundClip Once(std::string_view name, float seconds, float level, Recipe recipe);
/// A steady sound that joins up with its own start. Give tones whole numbers of cycles in `seconds`.
SoundClip Drone(std::string_view name, float seconds, float level, Recipe recipe);
/// A loop of separate notes: whatever rings on past the end is heard at the start.
SoundClip Round(std::string_view name, float seconds, float level, Recipe recipe);

/// `count` takes of one sound. `make` is given the clip's seconds and the take's number.
std::vector<SoundClip> Takes(std::string_view name, int count, float seconds, float level,
                             const std::function<Wave(float, int)>& make);

} // namespace vex::synth
