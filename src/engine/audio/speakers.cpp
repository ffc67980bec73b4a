#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace vex {
namespace {

// Many loud sounds at once (a street of cars going up together) would sum past full scale: the limiter bends the
// mix down instead of letting it clip.
// clang-format off
constexpr ALCint kDeviceFormat[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    0,
};
constexpr ALCint kLoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, kSampleRate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    0,
};
// clang-format on

/// Seconds. A sound that gets its voice within this time is played from its beginning, to keep its attack.
constexpr float kLateStart = 0.1f;

bool IsSounding(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Adjust(ALuint source, const Voicing& voicing)
{
    alSourcef(source, AL_GAIN, voicing.gain);
    alSourcef(source, AL_PITCH, voicing.pitch);
    alSourcei(source, AL_LOOPING, voicing.loops ? AL_TRUE : AL_FALSE);
    // The library's forward is -Z.
    alSource3f(source, AL_POSITION, voicing.direction.x, voicing.direction.y, -voicing.direction.z);
}

} // namespace

std::unique_ptr<Speakers> Speakers::Open(AudioOutput output)
{
    const bool isLoopback = output == AudioOutput::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, isLoopback ? kLoopbackFormat : kDeviceFormat);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Speakers>(device, context);
}

Speakers::Speakers(ALCdevice* openDevice, ALCcontext* currentContext) : device(openDevice), context(currentContext)
{
    // Distance is already in each voicing's gain.
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels)
        alGenSources(1, &channel.source);
}

Speakers::~Speakers()
{
    for (const Channel& channel : channels)
        alDeleteSources(1, &channel.source);
    for (const auto& [name, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Speakers::Voice(std::span<const Voicing> voicings)
{
    for (Channel& channel : channels) {
        if (channel.id != 0 && std::ranges::find(voicings, channel.id, &Voicing::id) == voicings.end()) {
            alSourceStop(channel.source);
            channel.id = 0;
        }
    }
    for (const Voicing& voicing : voicings) {
        if (const Channel* channel = Find(voicing.id))
            Adjust(channel->source, voicing);
        else
            Start(voicing);
    }
}

void Speakers::LetRingOut(std::uint64_t id)
{
    if (Channel* channel = Find(id)) {
        alSourcei(channel->source, AL_LOOPING, AL_FALSE);
        channel->id = 0;
    }
}

void Speakers::Render(std::span<StereoSample> samples)
{
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

Speakers::Channel* Speakers::Find(std::uint64_t id)
{
    const auto found = std::ranges::find(channels, id, &Channel::id);
    return found == channels.end() ? nullptr : &*found;
}

Speakers::Channel& Speakers::Vacant()
{
    const auto isIdle = [](const Channel& channel) { return channel.id == 0 && !IsSounding(channel.source); };
    if (const auto idle = std::ranges::find_if(channels, isIdle); idle != channels.end())
        return *idle;
    // Voice silences every sound that is gone before it starts one, and starts no more than there are channels, so
    // one is left that is ringing out, and is cut short.
    Channel* ringing = Find(0);
    return ringing ? *ringing : channels.front();
}

void Speakers::Start(const Voicing& voicing)
{
    Channel& channel = Vacant();
    channel.id = voicing.id;
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voicing.clip)));
    alSourcef(channel.source, AL_SEC_OFFSET, voicing.time < kLateStart ? 0.0f : voicing.time);
    Adjust(channel.source, voicing);
    alSourcePlay(channel.source);
}

ALuint Speakers::BufferOf(SoundClip clip)
{
    ALuint& buffer = buffers[clip.Name()];
    if (buffer == 0) {
        const std::span<const std::int16_t> samples = clip.Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), kSampleRate);
    }
    return buffer;
}

} // namespace vex
