/*
 * Drives one sound source from the slip of the wheels. On start the wheels' tyre-mark settings are
 * folded into one slip threshold. Each frame the wheel that slips furthest past it sets the
 * strength of the squeal, while the mix of tyres and bare rims picks the clip. Squeal eases the
 * source toward that strength, but a frame without slip silences it at once.
 */
#include "game/vehicles/effects/tire_screech.h"

#include "engine/audio/sound_source.h"
#include "game/vehicles/effects/tire_marks.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {

void TireScreech::OnStart()
{
    snd = Get<SoundSource>();
    std::optional<float> mean;
    for (const Ref<Wheel>& wheel : vp->wheels) {
        if (const Ref<TireMarkCreate> marks = wheel->Get<TireMarkCreate>())
            mean = (mean.value_or(marks->slipThreshold) + marks->slipThreshold) * 0.5f;
    }
    slipThreshold = mean.value_or(0.0f);
}

void TireScreech::OnFrame()
{
    float screech = 0.0f;
    bool isAnyTire = false;
    bool isAnyRim = false;
    const GroundSurface* surface = nullptr;
    for (const Ref<Wheel>& wheel : vp->wheels) {
        const float excess = wheel->connected ? ExcessSlip(*wheel, slipThreshold) : 0.0f;
        if (excess <= 0.0f)
            continue;
        (wheel->popped ? isAnyRim : isAnyTire) = true;
        surface = &wheel->Ground();
        // Squaring keeps a slight slide quiet: an excess of 0.5 gives 0.25, and 1 or more gives 1.
        screech = std::max(screech, Square(Clamp01(excess)));
    }

    if (surface) {
        Squeal(screech, !isAnyTire ? surface->rimSnd : (isAnyRim ? surface->tireRimSnd : surface->tireSnd));
    } else if (snd->IsPlaying()) {
        snd->volume = 0.0f;
        snd->Stop();
    }
}

void TireScreech::Squeal(float screech, SoundClip clip)
{
    // A new clip starts silent, and later frames blend its volume up.
    if (!snd->IsPlaying() || snd->clip != clip) {
        snd->clip = clip;
        snd->volume = 0.0f;
        return snd->Play();
    }
    const float blend = 2.0f * FrameTime();
    // With two of four wheels grounded, the target volume is halved; the pitch ignores this share.
    const float groundedShare = static_cast<float>(vp->groundedWheels) / static_cast<float>(vp->wheels.size());
    snd->volume = Lerp(snd->volume, screech * groundedShare, blend);
    snd->pitch = Lerp(snd->pitch, 0.5f + 0.9f * screech, blend);
}

} // namespace vex
