#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace vex {

/// Samples a second of every clip, of the microphone and of the output.
inline constexpr int kSampleRate = 44100;

struct ClipData;

/// A handle to a mono sound, as cheap to copy as a pointer. An empty one plays nothing.
///
/// A clip states its length and how to make its samples. They are made on a background thread, and only when there is
/// something to hear them with, so naming a clip never stalls a frame.
class SoundClip {
public:
    /// Makes samples in [-1, 1] for a clip of the given seconds. Runs on any thread: it must not touch the scene or
    /// the game's random source.
    using Recipe = std::function<std::vector<float>(float seconds)>;

    SoundClip() = default;
    /// Clips last for the whole run and are known by name: a name that was used before gives that clip again.
    SoundClip(std::string_view name, float seconds, Recipe recipe);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const SoundClip&) const = default;

    std::string_view Name() const;
    /// Seconds at pitch 1.
    float Length() const;

    /// Whether `Samples` would return at once. If not, the clip goes to the head of the background thread's queue.
    bool Prepare() const;
    /// The samples, made now if they have not been yet.
    std::span<const std::int16_t> Samples() const;

    /// From now on clips are made in the background as soon as they are named, ready for their first use.
    static void PrepareAhead();

private:
    ClipData* data = nullptr;
};

} // namespace vex
