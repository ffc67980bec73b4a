/*
 * Makes the sounds of menus, messages, rewards and failures, mostly as short tunes. Play takes an
 * instrument, the length of one step and a line of notes, where a dot is a silent step, a dash
 * holds the note and a plus joins notes into a chord. Steps times step length must fit the length
 * given to Once, and parts played together must use the same step to stay in time.
 */
#include "content/sounds/interface_sounds.h"

#include "content/sounds/synth/band.h"

namespace vex::sounds {

using namespace synth;

namespace {

// The low-pass opens and closes again over the note, which gives the brassy "wah".
Wave Trombone(float seconds, const Glide& pitch)
{
    return Tone(seconds, pitch, Shape::Saw).Low({350, 1500, 900, 400}, 3).Swell(0.04f, 0.1f);
}

} // namespace

SoundClip ButtonClick()
{
    // Loud enough to be heard over the peaks of the menu's music.
    return Once("Button click", 0.08f, 0.8f, [](float s) {
        return Tone(s, {620, 980}).Decay(0.02f) + Click(2600, 0.02f) * 0.3f;
    });
}

SoundClip DigitalButton()
{
    // 852 and 1336 Hz together are the standard touch-tone pair for the digit 8.
    return Once("Digital button", 0.1f, 0.22f,
                [](float s) { return (Tone(s, 852) + Tone(s, 1336)).Swell(0.004f, 0.03f); });
}

SoundClip Tick()
{
    return Once("Tick", 0.04f, 0.25f, [](float s) { return Click(3000, s); });
}

SoundClip Blip()
{
    return Once("Blip", 0.22f, 0.35f, [](float s) { return Tone(s, {600, 1300, 1400}, Shape::Triangle).Decay(0.08f); });
}

SoundClip Dun()
{
    // 65.4 Hz is C2, and the bass enters at 0.12, one step in, exactly when the plucked C3 and C2
    // sound.
    return Once("Dun", 0.8f, 0.45f,
                [](float) { return Play(Pluck, 0.12f, "G3 C3+C2") + Bass(65.4f, 0.65f).At(0.12f) * 0.6f; });
}

SoundClip Pop()
{
    return Once("Pop", 0.1f, 0.45f, [](float s) { return Tone(s, {260, 900, 1200}).Decay(0.025f); });
}

SoundClip Swoosh()
{
    return Once("Swoosh", 0.3f, 0.3f, [](float s) {
        return Hiss(s, 7).Band({700, 2600, 900}, 1.5f).Swell(0.12f, 0.16f);
    });
}

SoundClip Error()
{
    return Once("Error", 0.4f, 0.3f, [](float) { return Play(Arcade, 0.06f, "Eb3 - . C3 - -"); });
}

SoundClip Message()
{
    return Once("Message", 0.8f, 0.4f, [](float) { return Play(Chime, 0.11f, "E6 B5 G6"); });
}

SoundClip Cash()
{
    return Once("Cash", 0.8f, 0.45f, [](float) {
        // The bells are C7 and E7, a bright major third, and ring from 0.1 to 0.8, the very end of
        // the clip.
        return Click(1500) + Click(2400).At(0.05f) + (Bell(2093, 0.7f) + Bell(2637, 0.7f)).At(0.1f) * 0.6f;
    });
}

SoundClip Pickup()
{
    return Once("Pickup", 0.4f, 0.35f, [](float) { return Play(Arcade, 0.05f, "C5 E5 G5 C6 - - -"); });
}

SoundClip Shutter()
{
    return Once("Shutter", 0.22f, 0.5f, [](float) {
        return Click(3400) + Hiss(0.08f).High(3000).Swell(0.03f, 0.03f) * 0.15f + Click(2100, 0.07f).At(0.09f);
    });
}

SoundClip Delivery()
{
    return Once("Delivery", 1.2f, 0.5f, [](float) {
        return Hiss(0.5f).Low({3000, 300}).Decay(0.12f) * 2 + Play(Chime, 0.06f, ". G5 C6 E6 G6 C7") * 0.5f;
    });
}

SoundClip TaskComplete()
{
    return Once("Task complete", 1.1f, 0.45f, [](float) { return Play(Chime, 0.1f, "C5 E5 G5 C6+E6"); });
}

SoundClip MissionComplete()
{
    return Once("Mission complete", 2.6f, 0.6f, [](float) {
        // Brass and bass both run 20 steps, 20 * 0.12 = 2.4 seconds of the 2.6. The drum hits from
        // the fourth step on fall where the bass changes or repeats a note, so editing one line
        // means recounting all three.
        return Play(Brass, 0.12f, "G4 C5 E5 G5 - E5 G5+C5 - - A5+F5 - B5+G5 - C6+G5+E5 - - - - - -") +
               Play(Bass, 0.12f, ". . . C3 - - C3 - - F2 - G2 - C2 - - - - - -") + Drums(0.12f, "sssk..k..s.s.k");
    });
}

SoundClip Jingle()
{
    return Once("Jingle", 1.8f, 0.45f, [](float) { return Play(Chime, 0.15f, "C6 A5 F5 G5 . C6 F6+A5"); });
}

SoundClip Wasted()
{
    return Once("Wasted", 2.8f, 0.55f, [](float) {
        // Notes start 0.45 apart and last 0.42, leaving a small gap between them. Each settles
        // about a semitone below the one before: 233, 220, 208, 196. The first three slide up into
        // pitch; the last wobbles and sags to 185.
        return Trombone(0.42f, {225, 233, 233}) + Trombone(0.42f, {212, 220, 220}).At(0.45f) +
               Trombone(0.42f, {200, 208, 208}).At(0.9f) +
               Trombone(1.4f, Glide{196, 196, 185}.Shaking(6, 0.025f)).At(1.35f);
    });
}

SoundClip ShockSting()
{
    return Once("Shock sting", 2.2f, 0.6f, [](float) {
        // The drum beats on steps 1, 3 and 5, together with the three chords.
        return Play(Brass, 0.18f, "C3+Eb4+G4 . B2+D4+G4 . F#2+C4+Eb4+A4 - - - - - - -") + Drums(0.18f, "k.k.k");
    });
}

SoundClip JumpScare()
{
    return Once("Jump scare", 1.6f, 0.75f, [](float s) {
        // One step lasts the whole clip, so the clashing semitones sound as a single held chord.
        // The thump is added after Drive to stay clean.
        return (Play(Brass, s, "F5+F#5+B5+C6+F2").Throb(14, 0.4f) + Hiss(s).Band(3200) * 2).Decay(0.5f).Drive(2) +
               Thump(50, 0.6f);
    });
}

SoundClip ZombieModeStart()
{
    return Once("Zombie mode start", 3.5f, 0.65f, [](float s) {
        // The clang rings alone for one 0.4 second step before the brass climbs in.
        return Clang(98, s, 3) * 2 + Play(Brass, 0.4f, ". D2+D3 F2+F3 Ab2+Ab3+D4 - - - -") * 0.5f;
    });
}

} // namespace vex::sounds
