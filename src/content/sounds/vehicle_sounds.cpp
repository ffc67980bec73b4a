/*
 * Describes the sounds of cars and aircraft as recipes for noise, tones and struck sounds. Loops
 * go through Drone, so their tone and pulse rates are chosen to make whole cycles in the clip's
 * length; changing a length or a rate means checking the product again. One-shots go through Once,
 * and sets of variants through Takes, where the take number shifts pitches, picks a seed or
 * chooses a score. Layers of noise that sound together mostly get different seeds, since equal
 * seeds would give the same noise.
 */
#include "content/sounds/vehicle_sounds.h"

#include "content/sounds/synth/band.h"

namespace vex::sounds {

using namespace synth;

namespace {

// What sets one engine apart from another. EngineClip uses the rate whole, halved and quartered,
// and all three must be whole numbers for its one-second loop.
struct EngineTimbre {
    float firingRate; ///< Hertz at kEngineLoopRpm; a multiple of four, so that the lope loops.
    float brightness; ///< The exhaust's cutoff, in hertz.
    float lope;       ///< How unevenly the cylinders fire, from 0 to 1.
    float breath;     ///< Intake noise.
    Shape shape;
};

/// By EngineVoice.
constexpr EngineTimbre kEngines[] = {
    {100, 750, 0.3f, 0.25f, Shape::Saw},    {152, 1700, 0.25f, 0.3f, Shape::Saw},   {84, 800, 0.75f, 0.3f, Shape::Saw},
    {60, 620, 0.55f, 0.7f, Shape::Square},  {124, 2300, 0.6f, 0.3f, Shape::Square}, {172, 3000, 0.4f, 0.4f, Shape::Saw},
    {440, 2400, 0, 0.06f, Shape::Triangle}, {132, 1100, 0.15f, 0.9f, Shape::Sine},
};

// Throttle changes only loudness, drive and cutoff, so both loops of a voice share their pitch.
// From 0 to 1 the level goes from 0.3 to 0.5, the drive from 1 to 2.5, and the cutoff from half
// the brightness to all of it.
SoundClip EngineClip(std::string_view name, EngineVoice voice, float throttle)
{
    const EngineTimbre engine = kEngines[static_cast<int>(voice)];
    return Drone(fmt::format("{} {}", name, static_cast<int>(voice)), 1, 0.3f + 0.2f * throttle, [=](float s) {
        const Wave cylinders =
            Tone(s, engine.firingRate, engine.shape) + Tone(s, engine.firingRate / 2, engine.shape) * 0.6f;
        // Peaking comes last so that `breath` is the noise's exact peak, whatever the filter and
        // the pulsing took away.
        const Wave intake =
            Hiss(s).Band(engine.brightness, 0.8f).Throb(engine.firingRate, 0.8f, 2).Peaking(engine.breath);
        // Pulses once in every four firings: at 100 Hz the lope runs at 25 Hz.
        const Wave running = (cylinders + intake).Throb(engine.firingRate / 4, engine.lope);
        return running.Drive(1.0f + 1.5f * throttle).Low(engine.brightness * (0.5f + 0.5f * throttle), 1.2f);
    });
}

Wave Jet(float seconds)
{
    return Hiss(seconds).Low(900).Peaking(1) + Hiss(seconds, 1).Band(3200, 1.5f).Peaking(0.45f);
}
Wave Squeal(float seconds)
{
    return Tone(seconds, Glide(1080).Shaking(31, 0.02f), Shape::Triangle) * 0.5f +
           Hiss(seconds).Band(1150, 16).Peaking(1) + Hiss(seconds, 1).Band(2300, 12).Peaking(0.4f);
}

} // namespace

SoundClip EngineLoop(EngineVoice voice)
{
    return EngineClip("Engine", voice, 1.0f);
}

SoundClip CoastingLoop(EngineVoice voice)
{
    return EngineClip("Coasting", voice, 0.0f);
}

SoundClip GearShift()
{
    return Once("Gear shift", 0.22f, 0.3f, [](float s) {
        return Click(700, 0.08f) + Thump(90, 0.12f).At(0.05f) + Hiss(s).High(4000).Decay(0.07f) * 0.25f;
    });
}

SoundClip ReverseWhineLoop()
{
    return Drone("Reverse whine loop", 1, 0.2f,
                 [](float s) { return Tone(s, 620, Shape::Triangle).Throb(40, 0.3f) + Tone(s, 930) * 0.4f; });
}

SoundClip BoostStart()
{
    return Once("Boost start", 0.6f, 0.55f, [](float s) {
        return Thump(70, 0.3f) + Hiss(s).Band({500, 3500, 2500}).Swell(0.05f, 0.4f).Peaking(1);
    });
}

SoundClip BoostLoop()
{
    // 26 pulses a second make 39 in 1.5 s, a whole number, so the throb joins up at the repeat.
    return Drone("Boost loop", 1.5f, 0.45f, [](float s) { return Jet(s).Throb(26, 0.25f); });
}

SoundClip BoostEnd()
{
    return Once("Boost end", 0.5f, 0.35f, [](float s) {
        return Hiss(s).Band({5000, 1800}).Throb(22, 0.7f).Decay(0.16f);
    });
}

SoundClip ScreechLoop()
{
    return Drone("Screech loop", 2, 0.4f, [](float s) { return Squeal(s); });
}

SoundClip GravelSkidLoop()
{
    return Drone("Gravel skid loop", 2, 0.4f, [](float s) {
        // The pulse rate wanders by 40% around 37 Hz, from about 22 to 52, which roughens the
        // skid. The wander makes six full turns in 2 s and so ends where it began.
        return Hiss(s).Band(1300, 0.6f).Throb(Glide(37).Shaking(3, 0.4f), 0.7f, 2) + Hiss(s, 1).Low(200) * 2;
    });
}

SoundClip RimScrapeLoop()
{
    return Drone("Rim scrape loop", 1.5f, 0.35f, [](float s) {
        return Hiss(s).Band(3100, 14) + Hiss(s, 1).Band(4700, 18) + Hiss(s, 2).Band(1500, 3).Throb(24, 0.8f) * 0.5f;
    });
}

std::vector<SoundClip> TyreHits()
{
    return Takes("Tyre hits", 3, 0.22f, 0.45f, [](float s, int take) { return Thump(66.0f + 11 * take, s); });
}

SoundClip RimHit()
{
    return Once("Rim hit", 0.35f, 0.45f, [](float s) { return Clang(760, s) + Click(2200) * 0.5f; });
}

SoundClip TyreLeak()
{
    // The fall takes up the last 1.3 s of 1.6, so the hiss starts fading after 0.3 s.
    return Once("Tyre leak", 1.6f, 0.3f, [](float s) { return Hiss(s).Band({6000, 3000}, 1.5f).Swell(0.01f, 1.3f); });
}

SoundClip TyrePop()
{
    return Once("Tyre pop", 0.4f, 0.7f, [](float s) {
        return (Thump(140, 0.15f) + Hiss(s).Low({8000, 900}).Decay(0.04f)).Drive(3);
    });
}

std::vector<SoundClip> Crashes()
{
    // The debris is added after Drive, so the clipped impact does not swallow it. Its last piece
    // starts by 0.6 s and lasts 0.15 s, within the clip's 0.9 s.
    return Takes("Crashes", 4, 0.9f, 0.75f, [](float s, int take) {
        return (Thump(55.0f + 8 * take, 0.4f) * 1.5f + Clang(150.0f + 37 * take, 0.6f, take) +
                Hiss(s, take).Band({2000, 600}, 0.7f).Decay(0.11f) * 2)
                   .Drive(3) +
               Scatter(0.6f, 10, take, [](float r) { return Clang(900 + 2400 * r, 0.15f) * 0.25f; });
    });
}

SoundClip CarDoor()
{
    return Once("Car door", 0.3f, 0.55f, [](float) {
        return Click(1900, 0.04f) * 0.5f + (Thump(78, 0.24f) + Click(800, 0.06f) * 0.5f).At(0.04f);
    });
}

std::vector<SoundClip> Horns()
{
    // At 0.12 s a word, the longest honk has six words and lasts 0.72 s, just inside the 0.75 s
    // clip; a longer one would be cut.
    static constexpr std::string_view kHonks[] = {"F4+A4 - - -", "G4+Bb4 . G4+Bb4 - -", "C3+Eb3 - - - - -", "D5 . D5"};
    return Takes("Horn", std::size(kHonks), 0.75f, 0.5f,
                 [](float, int take) { return Play(Brass, 0.12f, kHonks[take]).Drive(3).Band(1100, 0.6f); });
}

SoundClip SirenLoop()
{
    // One slow vibrato turn lasts exactly the 2 s of the loop and sweeps the pitch between about
    // 640 and 1260 Hz.
    return Drone("Siren loop", 2, 0.4f,
                 [](float s) { return Tone(s, Glide(950).Shaking(0.5f, 0.33f), Shape::Square).Low(2600); });
}

SoundClip RotorLoop()
{
    return Drone("Rotor loop", 2, 0.6f, [](float s) {
        // The saw's 66 Hz is six times the 11 Hz blade pulse, and both come out whole in 2 s. The
        // high sharpness leaves near silence between the beats.
        return (Hiss(s).Low(650).Peaking(1) + Tone(s, 66, Shape::Saw).Low(250) * 0.6f).Throb(11, 0.9f, 4) +
               Tone(s, 2100) * 0.015f;
    });
}

SoundClip PropellerLoop()
{
    return Drone("Propeller loop", 1, 0.5f, [](float s) {
        // The saws at 88 and 90 Hz beat twice a second, which also fits the one-second loop.
        return (Tone(s, 88, Shape::Saw) + Tone(s, 90, Shape::Saw) * 0.5f + Hiss(s).Throb(88, 1, 3) * 0.6f)
            .Low(1000)
            .Throb(22, 0.35f);
    });
}

SoundClip JetLoop()
{
    return Drone("Jet loop", 2, 0.5f, [](float s) { return Jet(s) + Tone(s, 2900) * 0.04f; });
}

SoundClip RunwayRollLoop()
{
    return Drone("Runway roll loop", 2, 0.4f, [](float s) { return Hiss(s).Low(190).Throb(6, 0.4f); });
}

SoundClip Touchdown()
{
    return Once("Touchdown", 0.5f, 0.55f, [](float) { return Thump(60, 0.3f) + Squeal(0.35f).Decay(0.12f); });
}

SoundClip PlaneFlyBy()
{
    return Once("Plane fly by", 4, 0.6f, [](float s) {
        // The four pitches are spread evenly over 4 s, so the main drop, from 122 to 92 Hz, falls
        // in the middle third. Loudness and cutoff both peak at 2 s, as the plane passes.
        return (Tone(s, {125, 122, 92, 88}, Shape::Saw) + Hiss(s) * 0.8f).Low({400, 1800, 300}).Swell(2, 2);
    });
}

} // namespace vex::sounds
