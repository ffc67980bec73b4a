/*
 * The list of playing sounds moves on by the seconds it is given. Sounds enter through Add and
 * leave through RemoveIf or the trimming in PlayOneShot. Each of these adjusts the source's
 * soundCount, which must match its entries here because IsPlaying answers from it.
 */
#include "engine/audio/playlist.h"

namespace vex {
namespace {

/// A source that is asked for a one-shot every frame would otherwise pile them up into one deafening drone.
constexpr int kMostSoundsPerSource = 24;

} // namespace

template <class Test>
void Playlist::RemoveIf(Test test)
{
    std::erase_if(sounds, [&](const Sound& sound) {
        const bool goes = test(sound);
        if (goes)
            --*sound.source->soundCount;
        return goes;
    });
}

void Playlist::Play(SoundSource& source)
{
    RemoveIf([&](const Sound& sound) { return sound.source == &source && !sound.isOneShot; });
    Add({.source = &source, .clip = source.clip});
}

void Playlist::PlayOneShot(SoundSource& source, SoundClip clip, float loudness)
{
    Add({.source = &source, .clip = clip, .loudness = loudness, .isOneShot = true});
    // The count takes in the source's own clip too, but Play keeps at most one of those, so past
    // the limit there is a one-shot to find. The oldest comes first in the list and gives way.
    if (*source.soundCount > kMostSoundsPerSource) {
        const auto isOwnShot = [&](const Sound& sound) { return sound.source == &source && sound.isOneShot; };
        sounds.erase(std::ranges::find_if(sounds, isOwnShot));
        --*source.soundCount;
    }
}

void Playlist::Stop(const SoundSource& source)
{
    RemoveIf([&](const Sound& sound) { return sound.source == &source; });
}

void Playlist::StopAll()
{
    RemoveIf([](const Sound&) { return true; });
}

std::vector<std::uint64_t> Playlist::Advance(float seconds)
{
    for (Sound& sound : sounds) {
        sound.time += seconds * sound.Pitch();
        // Wrapping keeps a loop from counting as over: 2.5 seconds into a 1-second clip becomes
        // 0.5. Add lets in no clip of zero length, so the divisor is positive.
        if (sound.Loops())
            sound.time = std::fmod(sound.time, sound.clip.Length());
    }
    std::vector<std::uint64_t> ended;
    RemoveIf([&](const Sound& sound) {
        const bool isOver = sound.time >= sound.clip.Length();
        if (isOver)
            ended.push_back(sound.id);
        return isOver;
    });
    return ended;
}

void Playlist::Add(Sound sound)
{
    if (sound.clip.Length() <= 0.0f)
        return;
    sound.id = ++lastId;
    ++*sound.source->soundCount;
    sounds.push_back(sound);
}

Playlist& ThePlaylist()
{
    static Playlist playlist;
    return playlist;
}

} // namespace vex
