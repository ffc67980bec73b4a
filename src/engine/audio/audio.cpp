/*
 * Turns the playing sounds into voices for the speakers and moves the playlist's time on, whatever
 * the output. Each Step picks the voices, renders a recording if the output is Loopback, and only
 * then advances the playlist and lets ended sounds ring out. Open, Step and Close share one
 * file-level state, in which a Silent output means that there are no speakers.
 */
#include "engine/audio/audio.h"

#include "engine/audio/microphone.h"
#include "engine/audio/playlist.h"
#include "engine/audio/speakers.h"
#include "engine/base/cores.h"
#include "engine/base/log.h"

#include <utility>

namespace vex {
namespace {

// A gain of 0.001 is 60 decibels below full level.
constexpr float kInaudible = 0.001f;
constexpr float kLowestPitch = 0.01f;

struct AudioState {
    AudioOutput output = AudioOutput::Silent;
    std::unique_ptr<Speakers> speakers;
    float masterVolume = 1.0f;
    std::vector<StereoSample> recording;
    // The fraction of a sample that earlier frames left over, always below one between calls.
    double samplesOwed = 0.0;
};

AudioState state;

/// Falls with the inverse of the distance, and is bent so as to reach nothing at the far distance.
float Attenuation(const SoundSource& source, float distance)
{
    // This also keeps a distance of zero out of the division below.
    if (distance <= source.nearDistance)
        return 1.0f;
    const float farness = InverseLerp(source.nearDistance, source.farDistance, distance);
    // With near 2, far 10 and distance 6, farness is 0.5 and the result 2/6 * 0.75 = 0.25. Past
    // the far distance it is not above zero, so ChooseVoicings drops the sound.
    return source.nearDistance / distance * (1.0f - farness * farness);
}

Voicing VoicingOf(const Sound& sound, const Object* ears)
{
    const SoundSource& source = *sound.source;
    const float volume = source.isMuted ? 0.0f : Clamp01(source.volume) * sound.loudness;
    const float gain = volume * Mixer::Gain(source.group) * state.masterVolume;
    Voicing voicing{sound.id, sound.clip, sound.time, gain, sound.Pitch(), sound.Loops(), {}};
    // With no listener, a spatial sound keeps its full gain and gets no direction.
    if (source.isSpatial && ears) {
        const Vec3 offset = source.Position() - ears->Position();
        voicing.gain *= Attenuation(source, Length(offset));
        voicing.direction = ears->DirectionToLocal(Normalized(offset));
    }
    return voicing;
}

/// The loudest of the sounds that can be heard now.
std::vector<Voicing> ChooseVoicings()
{
    const Object* ears = SoundListener::Ears().Ptr();
    // A recording waits for its clips to be made; a player must not.
    const bool canWait = state.output == AudioOutput::Loopback;
    std::vector<Voicing> voicings;
    for (const Sound& sound : ThePlaylist().Sounds()) {
        const Voicing voicing = VoicingOf(sound, ears);
        // Prepare comes last, so it is called only for sounds that would be heard. A sound passed
        // over here stays in the playlist and is considered again on the next Step.
        if (voicing.gain > kInaudible && voicing.pitch > kLowestPitch && (canWait || sound.clip.Prepare()))
            voicings.push_back(voicing);
    }
    if (voicings.size() > Speakers::kVoiceCount) {
        // Sorting is stable, so sounds of equal gain keep their playlist order when the quietest
        // are cut.
        std::ranges::stable_sort(voicings, std::greater{}, &Voicing::gain);
        voicings.resize(Speakers::kVoiceCount);
    }
    return voicings;
}

void Record(float seconds)
{
    // If each frame is worth 735.6 samples, the first renders 735 and carries 0.6 over; the second
    // then owes 736.2 and renders 736. The recording thus keeps pace with the clock.
    state.samplesOwed += static_cast<double>(seconds) * kSampleRate;
    const auto count = static_cast<std::size_t>(state.samplesOwed);
    state.samplesOwed -= static_cast<double>(count);
    state.recording.resize(state.recording.size() + count);
    state.speakers->Render(std::span(state.recording).last(count));
}

} // namespace

void Audio::Open(AudioOutput output)
{
    state.speakers.reset();
    if (output != AudioOutput::Silent) {
        const OffGameCore mixingThread;
        state.speakers = Speakers::Open(output);
        if (!state.speakers)
            LogWarning("No sound device could be opened; the game will be silent.");
    }
    // After a failed opening the output falls back to Silent, so Record, which uses the speakers
    // unchecked, runs only when they exist.
    state.output = state.speakers ? output : AudioOutput::Silent;
    if (state.output == AudioOutput::Device)
        SoundClip::PrepareAhead();
}

void Audio::Close()
{
    ThePlaylist().StopAll();
    Microphone::Stop();
    Mixer::Reset();
    // Destroys the speakers, restores full master volume and discards any recording not yet taken.
    state = {};
}

AudioOutput Audio::Output()
{
    return state.output;
}

void Audio::Step(float seconds)
{
    // Voices are chosen before the playlist advances, so they carry each sound's time at the start
    // of the frame being rendered.
    if (state.speakers)
        state.speakers->Voice(ChooseVoicings());
    if (state.output == AudioOutput::Loopback)
        Record(seconds);
    for (const std::uint64_t ended : ThePlaylist().Advance(seconds)) {
        if (state.speakers)
            state.speakers->LetRingOut(ended);
    }
}

void Audio::SetMasterVolume(float volume)
{
    state.masterVolume = Clamp01(volume);
}

float Audio::MasterVolume()
{
    return state.masterVolume;
}

int Audio::SoundCount()
{
    return static_cast<int>(ThePlaylist().Sounds().size());
}

bool Audio::IsPlaying(SoundClip clip)
{
    return std::ranges::any_of(ThePlaylist().Sounds(), [clip](const Sound& sound) { return sound.clip == clip; });
}

std::vector<StereoSample> Audio::TakeRecording()
{
    // Leaves an empty recording but keeps samplesOwed, so the next one continues without losing a
    // fraction.
    return std::exchange(state.recording, {});
}

} // namespace vex
