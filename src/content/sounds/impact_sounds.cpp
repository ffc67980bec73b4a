/*
 * Makes footsteps, blows, doors and ball games out of a few layers each: usually a low thump for
 * weight and a click, hiss or clang for the surface. Once wraps a single clip, and Takes builds a
 * set whose take number shifts the pitch or the random seed so that repeats do not sound alike.
 * Layers placed with At must end within the clip's length.
 */
#include "content/sounds/impact_sounds.h"

#include "content/sounds/synth/wave.h"

namespace vex::sounds {

using namespace synth;

namespace {

// The rise and fall take 0.4 and 0.6 of the length, so they fill it with no level stretch between.
// At 1500 over 0.3 seconds, the band goes from 600 up to 1500 and down to 450, loudest at 0.12.
Wave Swish(float seconds, float pitch)
{
    return Hiss(seconds).Band({pitch * 0.4f, pitch, pitch * 0.3f}, 1.8f).Swell(seconds * 0.4f, seconds * 0.6f);
}
// Takes a single float so that Scatter can call it directly for each piece. From 0 to 1, the click
// goes from 500 to 2100.
Wave Splinter(float random)
{
    return Click(500 + 1600 * random, 0.09f);
}

} // namespace

std::vector<SoundClip> Footsteps()
{
    return Takes("Footsteps", 5, 0.14f, 0.2f, [](float s, int take) {
        // The click follows the thump by 0.025 seconds, like a sole coming down after the heel.
        // From take 0 to 4 the thump rises from 85 to 117.
        return Thump(85.0f + 8 * take, s) + Click(1300.0f + 190 * take, 0.07f).At(0.025f) * 0.35f;
    });
}

SoundClip Jump()
{
    return Once("Jump", 0.2f, 0.22f, [](float s) { return Swish(s, 1000) + Tone(s, {190, 380}).Decay(0.06f) * 0.25f; });
}

SoundClip Land()
{
    return Once("Land", 0.22f, 0.35f, [](float s) { return Thump(70, s) + Click(1100, 0.08f) * 0.3f; });
}

SoundClip Woosh()
{
    return Once("Woosh", 0.3f, 0.4f, [](float s) { return Swish(s, 1500); });
}

SoundClip LongWoosh()
{
    // Both layers have the same length, so they swell and fade together; the low one adds body.
    return Once("Long woosh", 1.6f, 0.55f, [](float s) { return Swish(s, 1100) + Swish(s, 300); });
}

SoundClip Slap()
{
    return Once("Slap", 0.25f, 0.8f, [](float s) {
        // The echo comes after Drive, so it repeats the finished slap and is not distorted along
        // with it.
        return (Hiss(s).Band(2100, 0.8f).Decay(0.022f) * 2 + Thump(210, 0.09f) * 0.6f).Drive(3).Echo(0.045f, 0.2f);
    });
}

SoundClip Punch()
{
    return Once("Punch", 0.26f, 0.8f, [](float s) { return (Thump(85, s) + Click(900, 0.07f) * 0.6f).Drive(2.5f); });
}

SoundClip Bonk()
{
    return Once("Bonk", 0.35f, 0.7f, [](float s) {
        return Tone(s, {620, 430, 400}).Decay(0.07f) + Click(1400) * 0.6f;
    });
}

SoundClip Boing()
{
    return Once("Boing", 0.6f, 0.5f, [](float s) {
        return Tone(s, Glide{130, 330, 390}.Shaking(17, 0.16f), Shape::Triangle).Decay(0.2f);
    });
}

SoundClip Splat()
{
    return Once("Splat", 0.3f, 0.55f, [](float s) {
        return Hiss(s).Band({2200, 500, 300}).Throb(45, 0.6f).Decay(0.07f) * 3 + Thump(120, 0.12f) * 0.5f;
    });
}

SoundClip Zap()
{
    return Once("Zap", 1.6f, 0.5f, [](float s) {
        return (Tone(s, Glide(110).Shaking(13, 0.08f), Shape::Saw).High(300) + Hiss(s).High(2500).Throb(50, 1, 4))
            .Throb(9, 0.5f)
            .Drive(3)
            .Swell(0.01f, 0.4f);
    });
}

std::vector<SoundClip> BodyThuds()
{
    constexpr int kCount = 4;
    return Takes("Body thud", kCount, 0.35f, 0.65f, [](float s, int take) {
        const Wave thud = Thump(62.0f + 13 * take, s) + Click(600.0f + 120 * take, 0.1f) * 0.45f;
        // Only the last take gets the metallic clang. Testing against kCount keeps that true if
        // the number of takes changes.
        return (take == kCount - 1 ? thud + Clang(230, s) : thud).Drive(1.8f);
    });
}

std::vector<SoundClip> WoodCrashes()
{
    // The clip's length goes unused: splinters start within 0.6 seconds and last 0.09, which fits
    // in 0.8. Take is the seed, so each crash scatters differently.
    return Takes("Wood crashes", 3, 0.8f, 0.7f,
                 [](float, int take) { return Thump(95, 0.25f) * 1.5f + Scatter(0.6f, 22, take, Splinter); });
}

SoundClip GlassShatter()
{
    return Once("Glass shatter", 1.1f, 0.6f, [](float) {
        return Hiss(0.3f).High(3000).Decay(0.06f) * 1.5f + Scatter(0.8f, 30, 2, [](float r) {
                   // The random value sets both the shard's pitch, from 2300 to 5500, and its
                   // seed, so shards differ in timbre too.
                   return Clang(2300 + 3200 * r, 0.25f, static_cast<int>(r * 99)) * 0.5f;
               });
    });
}

SoundClip Door()
{
    return Once("Door", 0.7f, 0.45f, [](float) {
        // Two clicks for the latch, then the creak, which ends at 0.14 + 0.5 = 0.64, inside the
        // 0.7 second clip.
        return Click(1800) + Click(900, 0.08f).At(0.07f) +
               Tone(0.5f, {45, 85, 60}, Shape::Saw).Band(950, 8).Swell(0.1f, 0.2f).Peaking(0.45f).At(0.14f);
    });
}

SoundClip SlidingDoor()
{
    return Once("Sliding door", 1, 0.35f, [](float) {
        // The stop lands at 0.78, just before the slide ends at 0.85, so there is no gap between
        // them.
        return (Hiss(0.85f).Band({500, 900, 650}) + Tone(0.85f, {90, 130, 120}, Shape::Saw).Low(400) * 0.15f)
                   .Swell(0.15f, 0.2f) +
               Thump(90, 0.18f).At(0.78f) * 0.3f;
    });
}

SoundClip GateBeep()
{
    return Once("Gate beep", 0.5f, 0.3f, [](float s) { return Tone(s, 1050, Shape::Triangle).Throb(4, 1, 2); });
}

SoundClip GolfHit()
{
    // The swish is loudest at 0.4 * 0.16 = 0.064 seconds, and the ball is struck at 0.11, as the
    // swing is fading.
    return Once("Golf hit", 0.45f, 0.65f,
                [](float) { return Swish(0.16f, 2200) + (Click(3200) + Bell(1900, 0.16f) * 0.5f).At(0.11f); });
}

SoundClip BallBounce()
{
    return Once("Ball bounce", 0.3f, 0.55f, [](float s) { return Thump(105, 0.16f) + Clang(520, s) * 0.3f; });
}

SoundClip BowlingRoll()
{
    return Once("Bowling roll", 2.6f, 0.5f, [](float s) {
        return Thump(65, 0.3f) + Hiss(s).Low(170, 2).Throb({6, 10}, 0.35f).Swell(0.1f, 1).Peaking(0.8f);
    });
}

SoundClip BowlingStrike()
{
    return Once("Bowling strike", 1.2f, 0.75f, [](float) {
        // Clang and splinter share r, so a higher pin is higher in both ring and knock.
        return Thump(90, 0.25f) +
               Scatter(0.9f, 24, 5, [](float r) { return Clang(620 + 420 * r, 0.13f) + Splinter(r) * 0.5f; });
    });
}

} // namespace vex::sounds
