/*
 * Clips are registered once by name, and their samples are made later by a worker thread or by
 * whoever asks first. The constructor queues a new clip, Prepare moves it ahead, and Samples makes
 * it on the calling thread if need be. The store's mutex guards the map and both queues, while
 * each clip's once flag guards its samples. Nothing is made in the background until PrepareAhead
 * has started the worker.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/cores.h"

namespace vex {

struct ClipData {
    std::string_view name;
    float seconds = 0.0f;
    SoundClip::Recipe recipe;
    std::vector<std::int16_t> samples;
    std::once_flag once;
    std::atomic<bool> isReady = false;
};

namespace {

std::int16_t Quantise(float sample)
{
    // Clamping comes first because converting a float outside the integer's range is undefined.
    // The fraction is dropped, so 0.5 becomes 16383.
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
}

void Synthesise(ClipData& clip)
{
    std::call_once(clip.once, [&clip] {
        std::vector<float> wave = clip.recipe(clip.seconds);
        // A recipe may return too few or too many samples. Padding with zeros or cutting makes
        // them fit the stated length, 22050 for half a second.
        wave.resize(static_cast<std::size_t>(std::lround(clip.seconds * kSampleRate)));
        clip.samples.resize(wave.size());
        std::ranges::transform(wave, clip.samples.begin(), Quantise);
        // Set last, so that whoever sees it true finds the samples complete.
        clip.isReady = true;
    });
}

/// Owns every clip, and the thread that makes their samples.
class ClipStore {
public:
    ClipData& Intern(std::string_view name, float seconds, SoundClip::Recipe recipe)
    {
        const std::scoped_lock lock(mutex);
        if (const auto known = clips.find(name); known != clips.end())
            return known->second;
        // Map nodes stay where they are, so handles, queues and the name view can point into them
        // while other clips are added.
        auto& [key, clip] = *clips.try_emplace(std::string(name)).first;
        clip.name = key;
        clip.seconds = seconds;
        clip.recipe = std::move(recipe);
        // A long clip can start a moment late unnoticed; a short one is usually the answer to a key press.
        queue.insert(std::ranges::upper_bound(queue, seconds, {}, &ClipData::seconds), &clip);
        hasWork.notify_one();
        return clip;
    }

    void Hurry(ClipData& clip)
    {
        const std::scoped_lock lock(mutex);
        // Only a clip still in the queue moves, so asking again every frame neither duplicates it
        // nor requeues one the worker has taken.
        if (std::erase(queue, &clip) > 0)
            urgent.push_back(&clip);
    }

    void StartWorker()
    {
        if (!worker.joinable()) {
            // The new thread inherits the cores its creator has at that moment, so this must live
            // until the thread is started.
            const OffGameCore offGameCore;
            worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
        }
    }

private:
    void Work(const std::stop_token& stop)
    {
        while (ClipData* clip = WaitForClip(stop))
            Synthesise(*clip);
    }

    ClipData* WaitForClip(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        hasWork.wait(lock, stop, [this] { return !urgent.empty() || !queue.empty(); });
        // A stop request wins over waiting clips, so shutdown does not work through the queue
        // first.
        if (stop.stop_requested())
            return nullptr;
        std::deque<ClipData*>& next = urgent.empty() ? queue : urgent;
        ClipData* clip = next.front();
        next.pop_front();
        return clip;
    }

    std::map<std::string, ClipData, std::less<>> clips;
    std::deque<ClipData*> queue;  ///< Shortest first.
    std::deque<ClipData*> urgent; ///< Clips that a source is already waiting for.
    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::jthread worker; ///< Last, so that it is joined before anything it uses is destroyed.
};

ClipStore& Store()
{
    static ClipStore store;
    return store;
}

} // namespace

SoundClip::SoundClip(std::string_view name, float seconds, Recipe recipe)
    : data(&Store().Intern(name, seconds, std::move(recipe)))
{
}

std::string_view SoundClip::Name() const
{
    return data ? data->name : std::string_view();
}

float SoundClip::Length() const
{
    return data ? data->seconds : 0.0f;
}

bool SoundClip::Prepare() const
{
    if (!data || data->isReady)
        return true;
    Store().Hurry(*data);
    return false;
}

std::span<const std::int16_t> SoundClip::Samples() const
{
    if (!data)
        return {};
    Synthesise(*data);
    return data->samples;
}

void SoundClip::PrepareAhead()
{
    Store().StartWorker();
}

} // namespace vex
