#pragma once

#include "engine/audio/audio.h"
#include "engine/math/math.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>

namespace vex {

/// How one sound should be heard this frame.
struct Voicing {
    std::uint64_t id;
    SoundClip clip;
    float time;
    float gain;
    float pitch;
    bool loops;
    Vec3 direction; ///< From the ears, in their own axes; zero for a sound in both ears.
};

/// An open output with a fixed number of voices. For the audio module only.
class Speakers {
public:
    static constexpr std::size_t kVoiceCount = 48;

    /// Null when the output cannot be opened.
    static std::unique_ptr<Speakers> Open(AudioOutput output);

    Speakers(ALCdevice* openDevice, ALCcontext* currentContext);
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    /// Plays these, at most `kVoiceCount`, and silences the rest.
    void Voice(std::span<const Voicing> voicings);
    /// The sound is over by the engine's clock. The device runs a little behind, so its voice may finish by itself.
    void LetRingOut(std::uint64_t id);
    /// Loopback only: mixes the next samples.
    void Render(std::span<StereoSample> samples);

private:
    struct Channel {
        ALuint source = 0;
        std::uint64_t id = 0; ///< Of its sound; 0 when it has none, or is ringing out.
    };

    Channel* Find(std::uint64_t id);
    Channel& Vacant();
    void Start(const Voicing& voicing);
    ALuint BufferOf(SoundClip clip);

    ALCdevice* device;
    ALCcontext* context;
    std::array<Channel, kVoiceCount> channels;
    std::map<std::string_view, ALuint> buffers; ///< By clip name.
};

} // namespace vex
