/*
 * Text becomes samples in two passes of the speech library: one at normal pace to measure the
 * line, one stretched towards the wanted time. Both passes trim silence and resample to the
 * engine's rate, so their lengths compare. The lock spans the whole call because the settings live
 * on a shared voice.
 */
#include "engine/audio/speech.h"

#include "engine/audio/sound_clip.h"

#include <flite/flite.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

// The voices ship without headers.
extern "C" {
cst_voice* register_cmu_us_awb(const char* directory);
cst_voice* register_cmu_us_slt(const char* directory);
cst_voice* register_cmu_us_kal16(const char* directory);
}

namespace vex {
namespace {

constexpr float kFullScale = std::numeric_limits<short>::max();
constexpr int kSilenceBelow = 400;   ///< Of 32767.
constexpr float kFastestPace = 0.6f; ///< Duration factors outside these no longer sound like speech.
constexpr float kSlowestPace = 2.2f;

/// The library keeps its voices in globals.
std::mutex speaking;

/// Registering a voice again returns the same one.
cst_voice* VoiceOf(Speaker speaker)
{
    switch (speaker) {
    case Speaker::Woman: return register_cmu_us_slt(nullptr);
    case Speaker::Robot: return register_cmu_us_kal16(nullptr);
    case Speaker::Man: break;
    }
    return register_cmu_us_awb(nullptr);
}

/// Steps through `spoken` by `stride` samples along a cubic curve; straight lines would add a metallic hiss.
std::vector<float> Resample(std::span<const short> spoken, float stride)
{
    std::vector<float> samples;
    const auto at = [&](std::size_t i) { return i < spoken.size() ? spoken[i] / kFullScale : 0.0f; };
    for (double position = 0.0; position < static_cast<double>(spoken.size()); position += stride) {
        const auto i = static_cast<std::size_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(i));
        // At the first sample i - 1 wraps to a huge index, which the bounds check turns into 0,
        // like those past the end.
        const float a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        samples.push_back(b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
    }
    return samples;
}

std::span<const short> TrimSilence(std::span<const short> spoken)
{
    const auto isSound = [](short sample) { return std::abs(sample) >= kSilenceBelow; };
    const auto first = std::ranges::find_if(spoken, isSound);
    // The backward search stops at the first loud sample, so an all-silent wave gives an empty
    // span. Of 0, 500, 0, -900, 3 it keeps 500, 0, -900, as base() is one past the last loud
    // sample.
    const auto last = std::find_if(spoken.rbegin(), std::make_reverse_iterator(first), isSound).base();
    return {first, last};
}

std::vector<float> SpeakAtPace(const std::string& text, cst_voice* voice, float pace)
{
    // The voice keeps this setting between calls, so it has to be set even for a pace of 1.
    flite_feat_set_float(voice->features, "duration_stretch", pace);
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
    if (!wave)
        return {};
    const std::span<const short> spoken(wave->samples, static_cast<std::size_t>(wave->num_samples));
    // The trimmed view points into the wave, which is freed only after Resample has copied from
    // it.
    return Resample(TrimSilence(spoken), static_cast<float>(wave->sample_rate) / kSampleRate);
}

} // namespace

std::vector<float> Speak(std::string_view text, float seconds, const Delivery& delivery)
{
    const std::scoped_lock lock(speaking);
    cst_voice* voice = VoiceOf(delivery.speaker);
    flite_feat_set_float(voice->features, "int_f0_target_mean", delivery.pitchHz);
    flite_feat_set_float(voice->features, "int_f0_target_stddev", delivery.liveliness);

    const std::string line(text);
    const auto naturalLength = static_cast<float>(SpeakAtPace(line, voice, 1.0f).size());
    if (naturalLength == 0.0f)
        return {};
    // A line of 66150 samples asked to last 2 seconds, or 88200 samples, is stretched by 1.33. One
    // of 3 seconds asked to last 1 stops at 0.6 and so runs longer than wanted.
    return SpeakAtPace(line, voice, std::clamp(seconds * kSampleRate / naturalLength, kFastestPace, kSlowestPace));
}

} // namespace vex
