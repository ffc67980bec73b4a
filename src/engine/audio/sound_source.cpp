/*
 * Sources carry the settings and a count of their sounds, while the shared playlist does the
 * playing and points back at them. Stop is what removes those pointers.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/playlist.h"
#include "engine/render/camera.h"

namespace vex {
namespace {

Roster<SoundListener> listeners;

} // namespace

void SoundSource::Play()
{
    if (IsRunning())
        ThePlaylist().Play(*this);
}

void SoundSource::PlayOneShot(SoundClip shot, float loudness)
{
    if (IsRunning())
        ThePlaylist().PlayOneShot(*this, shot, loudness);
}

void SoundSource::Stop()
{
    if (IsPlaying())
        ThePlaylist().Stop(*this);
}

void SoundSource::OnEnable()
{
    if (playsOnEnable)
        ThePlaylist().Play(*this);
}

Ref<Object> SoundListener::Ears()
{
    // The camera is only the fallback: each listener visited replaces it, so the last one in the
    // roster wins.
    const Component* ears = Camera::Main();
    listeners.ForEach([&ears](const SoundListener& listener) { ears = &listener; });
    return ears ? &ears->Owner() : nullptr;
}

void SoundListener::OnEnable()
{
    listeners.Add(*this, seat);
}

void SoundListener::OnDisable()
{
    listeners.Remove(seat);
}

} // namespace vex
