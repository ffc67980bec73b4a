/*
 * Synthesises mono sound by passing sample buffers through oscillators, noise, filters and
 * envelopes, then wraps a recipe for such a wave into a SoundClip. Operations return a new wave,
 * except Add, which mixes into its own. Once, Drone and Round differ in how they treat the ends of
 * the clip, and all of them pass through Finished, which sets the loudness. Noise and random
 * choices come from seeded generators, so a recipe gives the same samples on each run.
 */
#include "content/sounds/synth/wave.h"

#include "engine/math/random.h"

namespace vex::synth {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kShortestRise = 0.001f;
constexpr float kEndFade = 0.02f;
constexpr float kLoopOverlap = 0.1f;
constexpr float kLowestAudible = 25.0f;
constexpr float kLoudnessWindow = 0.1f;

/// The most RMS that a clip may have for each unit of its level: about that of an explosion.
constexpr float kDensest = 0.45f;

/// Glides and filters are retuned this many samples apart.
constexpr std::size_t kControlPeriod = 16;

// Rounds to the nearest sample, so that a length which float arithmetic leaves just under a whole
// number does not lose one. `seconds` must not be negative, as the result is unsigned.
std::size_t SamplesIn(float seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// `change` takes a sample and its time.
template <class Change>
Wave Mapped(Wave wave, Change change)
{
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = change(wave.samples[i], static_cast<float>(i) * kSampleTime);
    return wave;
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast its cutoff moves.
Wave Filtered(Wave wave, Pass pass, const Glide& cutoff, float resonance)
{
    const float damping = 1.0f / resonance;
    float tuning = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The cutoff is capped at 0.45 of the sample rate because the tangent runs off to infinity
        // at half of it. Sample 0 passes this test, so `tuning` is set before its first use.
        if (i % kControlPeriod == 0)
            tuning = std::tan(kPi * std::min(cutoff.At(i, wave.samples.size()) * kSampleTime, 0.45f));
        const float high =
            (wave.samples[i] - (damping + tuning) * bandState - lowState) / (1.0f + tuning * (tuning + damping));
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        bandState = tuning * high + band;
        lowState = tuning * band + low;
        // The band output peaks at 1 / damping at its centre, so multiplying by `damping` keeps
        // the centre's level the same for any resonance.
        wave.samples[i] = pass == Pass::Low ? low : (pass == Pass::Band ? band * damping : high);
    }
    return wave;
}

/// A saw with its jump rounded over two samples, so that high notes do not alias.
float SoftSaw(float phase, float step)
{
    // Both sides of the jump are bent to meet at 0: phase 0 gives -1 + 1, and a phase just below 1
    // gives 1 - 1. `step` is the phase covered by one sample.
    const float rounding = phase < step ? Square(1.0f - phase / step)
                                        : (phase > 1.0f - step ? -Square(1.0f - (1.0f - phase) / step) : 0.0f);
    return 2.0f * phase - 1.0f + rounding;
}

float Oscillate(Shape shape, float phase, float step)
{
    switch (shape) {
    case Shape::Sine: return std::sin(2.0f * kPi * phase);
    // The shift by 0.75 makes the triangle start at 0 and rise like the sine: phase 0 gives 0 and
    // phase 0.25 gives 1.
    case Shape::Triangle: return 4.0f * std::abs(Repeat(phase + 0.75f, 1.0f) - 0.5f) - 1.0f;
    case Shape::Saw: return SoftSaw(phase, step);
    // Two saws half a cycle apart cancel their slopes and leave -1 for the first half and 1 for
    // the second, with both edges rounded.
    case Shape::Square: return SoftSaw(phase, step) - SoftSaw(Repeat(phase + 0.5f, 1.0f), step);
    }
    return 0.0f;
}

SoundClip Finished(std::string_view name, float seconds, float level, Recipe recipe)
{
    return {name, seconds, [level, recipe = std::move(recipe)](float length) {
                // Peaking comes first since it may turn the wave up; run last, it would undo the
                // RMS limit. At a level of 0.5 the limit is 0.225.
                return recipe(length).Peaking(level).NoLouderThan(level * kDensest).samples;
            }};
}

} // namespace

// Stores logarithms so that a slide covers equal musical intervals in equal times: halfway from
// 100 to 400 Hz it is at 200. At least one value is needed, and all must be above zero.
Glide::Glide(std::initializer_list<float> hertz)
{
    for (const float value : hertz)
        logHertz.push_back(std::log(value));
}

Glide Glide::Shaking(float rate, float depth) const
{
    Glide shaking = *this;
    shaking.vibratoRate = rate;
    shaking.vibratoDepth = depth;
    return shaking;
}

// With {400, 1800, 300}, a quarter of the way through is place 0.5, between the first two values:
// about 849 Hz. A single value gives `last` 0 and so a constant pitch. `sample` must be below
// `length`.
float Glide::At(std::size_t sample, std::size_t length) const
{
    const std::size_t last = logHertz.size() - 1;
    const float place = static_cast<float>(sample * last) / static_cast<float>(length);
    const auto from = static_cast<std::size_t>(place);
    const float hertz =
        std::exp(Lerp(logHertz[from], logHertz[std::min(from + 1, last)], place - static_cast<float>(from)));
    return hertz *
           (1.0f + vibratoDepth * std::sin(2.0f * kPi * vibratoRate * static_cast<float>(sample) * kSampleTime));
}

// The short fade at the end matters when `time` is long for the wave, as the tail would otherwise
// be cut off with a click.
Wave Wave::Decay(float time) const
{
    return Mapped(Swell(kShortestRise, kEndFade),
                  [time](float sample, float at) { return sample * std::exp(-at / time); });
}

Wave Wave::Swell(float rise, float fall) const
{
    return Mapped(*this, [=, end = Seconds()](float sample, float at) {
        return sample * SmoothStep(at / rise) * SmoothStep((end - at) / fall);
    });
}

// Uses a sine at `rate` as the pulse, moved from -1..1 to 0..1. A depth of 0 leaves the sound
// alone, and 1 silences it at the bottom of the pulse.
Wave Wave::Throb(const Glide& rate, float depth, float sharpness) const
{
    Wave pulsed = Tone(Seconds(), rate);
    for (std::size_t i = 0; i < pulsed.samples.size(); ++i)
        pulsed.samples[i] =
            samples[i] * Lerp(1.0f, std::pow(Clamp01(0.5f + 0.5f * pulsed.samples[i]), sharpness), depth);
    return pulsed;
}

Wave Wave::Low(const Glide& cutoff, float resonance) const
{
    return Filtered(*this, Pass::Low, cutoff, resonance);
}
Wave Wave::High(const Glide& cutoff) const
{
    return Filtered(*this, Pass::High, cutoff, 0.7f);
}
Wave Wave::Band(const Glide& center, float resonance) const
{
    return Filtered(*this, Pass::Band, center, resonance);
}

// Scales the peak to `amount` before clipping, so the effect does not depend on how loud the input
// was. The output peaks at tanh(amount): about 0.76 for 1 and 0.995 for 3.
Wave Wave::Drive(float amount) const
{
    return Mapped(Peaking(amount), [](float sample, float) { return std::tanh(sample); });
}

Wave Wave::Echo(float delay, float feedback) const
{
    Wave echoed = *this;
    // Reads from `echoed` and not from the source, so echoes are themselves echoed: a feedback of
    // 0.5 gives 0.5, 0.25 and so on.
    for (std::size_t gap = SamplesIn(delay), i = gap; i < samples.size(); ++i)
        echoed.samples[i] += echoed.samples[i - gap] * feedback;
    return echoed;
}

Wave Wave::At(float time) const
{
    Wave later;
    later.Add(*this, time);
    return later;
}

// Cuts a longer wave and pads a shorter one with silence; on an empty wave it makes plain silence.
Wave Wave::Lasting(float seconds) const
{
    Wave cut = *this;
    cut.samples.resize(SamplesIn(seconds));
    return cut;
}

Wave Wave::Peaking(float level) const
{
    // The floor avoids a division by zero when the wave is silent.
    float peak = 1e-6f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return *this * (level / peak);
}

Wave Wave::NoLouderThan(float rms) const
{
    const std::size_t window = SamplesIn(kLoudnessWindow);
    double energy = 0.0;
    double most = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum over the last 0.1 s by adding the newest square and dropping the one
        // that leaves. A wave shorter than the window is still divided by the whole window, so a
        // steady 0.05 s sound counts as about 0.7 of its RMS.
        energy += Square(samples[i]) - (i < window ? 0.0f : Square(samples[i - window]));
        most = std::max(most, energy);
    }
    const auto loudest = static_cast<float>(std::sqrt(most / static_cast<double>(window)));
    return loudest > rms ? *this * (rms / loudest) : *this;
}

void Wave::Add(const Wave& other, float time)
{
    const std::size_t start = SamplesIn(time);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i];
}

Wave operator+(Wave a, const Wave& b)
{
    a.Add(b);
    return a;
}

Wave operator*(Wave wave, float gain)
{
    return Mapped(std::move(wave), [gain](float sample, float) { return sample * gain; });
}

Wave Tone(float seconds, const Glide& pitch, Shape shape)
{
    Wave wave = Wave{}.Lasting(seconds);
    double phase = 0.0;
    float step = 0.0f;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        if (i % kControlPeriod == 0)
            step = pitch.At(i, wave.samples.size()) * kSampleTime;
        wave.samples[i] = Oscillate(shape, static_cast<float>(phase), step);
        // Phase is accumulated rather than worked out from the time, so a changing pitch bends the
        // wave without a jump. The double keeps rounding drift small over long loops.
        phase += step;
        phase -= std::floor(phase);
    }
    return wave;
}

Wave Hiss(float seconds, int seed)
{
    Rng rng(seed);
    return Mapped(Wave{}.Lasting(seconds), [&](float, float) { return rng.Range(-1.0f, 1.0f); });
}

Wave Bell(float pitch, float seconds)
{
    return Tone(seconds, pitch).Decay(seconds / 4) + Tone(seconds, pitch * 2).Decay(seconds / 7) * 0.35f +
           Tone(seconds, pitch * 3.01f).Decay(seconds / 14) * 0.2f;
}

// Stacks partials at random, uneven multiples of the pitch, which keeps a clear note from forming.
// The seed picks the spacing, and higher partials are quieter and die sooner.
Wave Clang(float pitch, float seconds, int seed)
{
    Rng rng(seed);
    Wave clang;
    for (float mode = 1.0f; mode < 6.0f; mode += rng.Range(0.35f, 0.95f))
        clang.Add(Tone(seconds, std::min(pitch * mode, 15000.0f)).Decay(seconds / (3.0f + mode)) *
                  (0.4f / std::sqrt(mode)));
    return clang;
}

Wave Click(float pitch, float seconds)
{
    return Hiss(seconds, static_cast<int>(pitch)).Band(pitch, 3).Decay(seconds / 5).Peaking(1) +
           Tone(seconds, pitch * 0.5f).Decay(seconds / 8) * 0.3f;
}

Wave Thump(float pitch, float seconds)
{
    return Tone(seconds, {pitch * 2, pitch, pitch * 0.7f, pitch * 0.6f}).Decay(seconds / 4) +
           Hiss(seconds, static_cast<int>(pitch)).Low(pitch * 8).Decay(seconds / 10).Peaking(0.6f);
}

Wave Scatter(float seconds, int count, int seed, const std::function<Wave(float)>& make)
{
    Rng rng(seed);
    Wave scattered;
    for (int i = 0; i < count; ++i) {
        // Squaring crowds the sounds towards the start: half of the draws fall in the first
        // quarter. The gain drops from 1 to 0.2 with lateness. A sound that starts late may ring
        // on past `seconds`.
        const float lateness = Square(rng.Value());
        scattered.Add(make(rng.Value()) * (1.0f - 0.8f * lateness), lateness * seconds);
    }
    return scattered;
}

SoundClip Once(std::string_view name, float seconds, float level, Recipe recipe)
{
    return Finished(name, seconds, level, [recipe = std::move(recipe)](float length) {
        return recipe(length).Lasting(length).High(kLowestAudible).Swell(kShortestRise, kEndFade);
    });
}

// The recipe is asked for 0.1 s more than the clip lasts. Sample 0 becomes the sample just after
// the clip's end, so the repeat carries straight on, and over the overlap the mix moves back to
// the wave's own start.
SoundClip Drone(std::string_view name, float seconds, float level, Recipe recipe)
{
    return Finished(name, seconds, level, [recipe = std::move(recipe)](float length) {
        // The run-on past the end fades into the start, which also hides the filters' settling.
        Wave wave = recipe(length + kLoopOverlap).Lasting(length + kLoopOverlap).High(kLowestAudible);
        const std::size_t end = SamplesIn(length);
        const std::size_t overlap = wave.samples.size() - end;
        for (std::size_t i = 0; i < overlap; ++i)
            wave.samples[i] =
                Lerp(wave.samples[end + i], wave.samples[i], static_cast<float>(i) / static_cast<float>(overlap));
        return wave.Lasting(length);
    });
}

// Folds the tail back with a modulo, so a note ringing 0.3 s past a 16 s loop sounds over its
// first 0.3 s. No fade is applied, as that would leave a dip at each repeat.
SoundClip Round(std::string_view name, float seconds, float level, Recipe recipe)
{
    return Finished(name, seconds, level, [recipe = std::move(recipe)](float length) {
        const Wave played = recipe(length);
        Wave wave = Wave{}.Lasting(length);
        for (std::size_t i = 0; i < played.samples.size(); ++i)
            wave.samples[i % wave.samples.size()] += played.samples[i];
        return wave;
    });
}

std::vector<SoundClip> Takes(std::string_view name, int count, float seconds, float level,
                             const std::function<Wave(float, int)>& make)
{
    std::vector<SoundClip> takes;
    takes.reserve(static_cast<size_t>(count));
    // The recipe copies `make` and `take`, so a clip does not depend on the caller's function
    // staying alive. Numbers run from 0 in both the name and the call.
    for (int take = 0; take < count; ++take)
        takes.push_back(
            Once(fmt::format("{} {}", name, take), seconds, level, [=](float length) { return make(length, take); }));
    return takes;
}

} // namespace vex::synth
