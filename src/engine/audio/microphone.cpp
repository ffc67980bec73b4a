/*
 * Captured samples pile up in one shared buffer, and a reader asks for the newest few. The device
 * is read only inside Latest, on the caller's thread, so how often that is called decides whether
 * sound is missed. Stop discards the buffer along with the device.
 */
#include "engine/audio/microphone.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace vex {
namespace {

constexpr int kBufferedSamples = kSampleRate; ///< A reader that stays away longer than a second misses some.

std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> device(nullptr, alcCaptureCloseDevice);
std::vector<float> heard;

void ReadDevice()
{
    ALCint available = 0;
    alcGetIntegerv(device.get(), ALC_CAPTURE_SAMPLES, 1, &available);
    std::vector<std::int16_t> fresh(static_cast<std::size_t>(available));
    alcCaptureSamples(device.get(), fresh.data(), available);
    for (const std::int16_t sample : fresh)
        heard.push_back(static_cast<float>(sample) / std::numeric_limits<std::int16_t>::max());
}

} // namespace

bool Microphone::Start()
{
    if (!device && Audio::Output() == AudioOutput::Device) {
        device.reset(alcCaptureOpenDevice(nullptr, kSampleRate, AL_FORMAT_MONO16, kBufferedSamples));
        if (device)
            alcCaptureStart(device.get());
    }
    return IsRecording();
}

void Microphone::Stop()
{
    device.reset();
    heard.clear();
}

bool Microphone::IsRecording()
{
    return device != nullptr;
}

std::span<const float> Microphone::Latest(int count)
{
    if (device)
        ReadDevice();
    if (std::ssize(heard) < count)
        return {};
    // What is older than the request is dropped for good: with 1000 samples held, 300 fresh and a
    // count of 1024, the first 276 go. A larger count next time has to wait for more sound.
    heard.erase(heard.begin(), heard.end() - count);
    return heard;
}

} // namespace vex
