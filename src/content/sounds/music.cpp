/*
 * Renders scores written as text into music clips, some that loop through Round and some that end
 * through Once or Takes. Each recipe sums instrument and drum parts, and their gains set only the
 * balance, because the finished mix is rescaled to kMusicLevel. In a loop, words times step must
 * come to the same length for every part and match the seconds given to Round. A part that ran
 * longer would be folded onto the loop's start, and a shorter one would leave a gap before the
 * repeat.
 */
#include "content/sounds/music.h"

#include "content/sounds/synth/band.h"

namespace vex::sounds {

using namespace synth;

namespace {

/// Seconds for each word of a score.
constexpr float kStrolling = 0.25f;
constexpr float kBrisk = 0.2f;
constexpr float kFrantic = 0.125f;

// The peak of a finished tune. Dense mixes can end up lower, since Finished also limits their RMS
// to this times kDensest, about 0.25.
constexpr float kMusicLevel = 0.55f;

// Lays `part` down at 0 and again at half of `seconds`, so `part` has to be written for half the
// loop. The offset comes from the loop's length and not from part.Seconds(), because a score that
// ends in "." yields a wave shorter than its written time, and the repeat would come in early.
Wave Twice(const Wave& part, float seconds)
{
    return part + part.At(seconds / 2);
}

} // namespace

SoundClip MenuMusic()
{
    // 64 words of 0.25 s make a 16 s loop. The bass has 32 words, or 8 s, and the pluck 16 words
    // at twice the step, also 8 s, so Twice fills the loop with both. The drums' 8 letters, 8
    // times over, are 64 steps again.
    return Round("Menu music", 64 * kStrolling, kMusicLevel, [](float s) {
        return Play(Marimba, kStrolling,
                    "E5 . G5 E5 C5 . D5 E5 | C5 . A4 . . E5 D5 C5 | A4 . C5 F5 . E5 D5 C5 | D5 . G4 . . A4 B4 D5 | "
                    "E5 . G5 E5 C6 . B5 G5 | A5 . E5 . . C5 D5 E5 | F5 E5 D5 . G5 F5 D5 B4 | C5 . E5 . C5 . . .") +
               Twice(Play(Bass, kStrolling,
                          "C2 - . G2 C3 . G2 . | A1 - . E2 A2 . E2 . | F2 - . C2 F2 . A2 . | G2 - . D2 G2 . B1 .") *
                             0.6f +
                         Play(Pluck, 2 * kStrolling,
                              ". E4+G4 . E4+G4 | . C4+E4 . C4+E4 | . C4+F4 . C4+F4 | . B3+G4 . D4+G4") *
                             0.22f,
                     s) +
               Drums(kStrolling, "khshkksh", 8) * 0.45f;
    });
}

SoundClip LoadingMusic()
{
    return Round("Loading music", 32 * kStrolling, kMusicLevel, [](float) {
        return Play(Whistle, kStrolling,
                    "A5 - - G5 E5 - C5 - | D5 - F5 - A5 - - . | G5 - - F5 D5 - B4 - | C5 - E5 - G5 - - .") *
                   0.5f +
               Play(Bass, kStrolling,
                    "F2 - - C2 F2 - - . | D2 - - A2 D2 - - . | G2 - - D2 G2 - - . | C2 - - G2 C2 - E2 .") *
                   0.6f +
               Play(Marimba, 2 * kStrolling, ". A4+C5 . A4+E5 | . F4+A4 . F4+C5 | . G4+B4 . F4+B4 | . E4+G4 . G4+B4") *
                   0.25f +
               Drums(kStrolling, "khhkhhsh", 4) * 0.3f;
    });
}

SoundClip ChaseMusic()
{
    // The bass line is 32 words of 0.125 s, so its repeat starts at 4 s of the 8 s loop. Its last
    // word is a rest, which leaves the wave itself only 3.875 s long.
    return Round("Chase music", 64 * kFrantic, kMusicLevel, [](float s) {
        return Twice(Play(Bass, kFrantic,
                          "E2 E2 . E2 G2 . E2 . A2 . E2 Bb2 - A2 G2 . | E2 E2 . E2 G2 . E2 . D2 . D2 D#2 - B1 D2 ."),
                     s) +
               Play(Brass, 2 * kFrantic,
                    "E4+B4 . . G4+D5 . . . . | . . A4+E5 . Bb4+F5 A4+E5 G4+D5 . | E4+B4 . . G4+D5 . . . . | B4+E5 - "
                    "D5+G5 - B4+F#5 - - .") *
                   0.35f +
               Drums(kFrantic, "k.hhs.hkh.k.s.hs", 4) * 0.7f;
    });
}

SoundClip RaceMusic()
{
    return Round("Race music", 64 * kFrantic, kMusicLevel, [](float) {
        return Play(
                   Arcade, 2 * kFrantic,
                   "A4 C5 E5 A5 - G5 E5 G5 | F5 - C5 F5 A5 - G5 F5 | G5 - D5 G5 B5 - A5 G5 | E5 G#5 B5 E6 - D6 C6 B5") *
                   0.55f +
               Play(Bass, 2 * kFrantic,
                    "A1 A2 A1 A2 A1 A2 A1 A2 | F1 F2 F1 F2 F1 F2 F1 F2 | G1 G2 G1 G2 G1 G2 G1 G2 | E2 E3 E2 E3 E2 E3 "
                    "E2 E3") *
                   0.7f +
               Drums(kFrantic, "k.hhs.hh", 8) * 0.7f;
    });
}

SoundClip TaxiMusic()
{
    return Round("Taxi music", 32 * kBrisk, kMusicLevel, [](float) {
        return Play(Brass, kBrisk,
                    "G4 B4 D5 . E5 D5 B4 . | C5 E5 G5 . A5 G5 E5 . | D5 . D5 F#5 A5 . G5 F#5 | G5 - D5 B4 G4 . . .") *
                   0.5f +
               Play(Bass, 2 * kBrisk, "G2 B2 D3 B2 | C2 E2 G2 E2 | D2 F#2 A2 F#2 | G2 D2 G2 D2") * 0.7f +
               Play(Pluck, kBrisk,
                    ". B3+G4 . B3+G4 . B3+G4 . B3+G4 | . C4+G4 . C4+G4 . C4+G4 . C4+G4 | . D4+A4 . D4+A4 . D4+A4 . "
                    "D4+A4 | . B3+G4 . B3+G4 . B3+G4 . B3+G4") *
                   0.2f +
               Drums(kBrisk, "khsh", 8) * 0.6f;
    });
}

SoundClip FolkMusic()
{
    return Round("Folk music", 64 * kFrantic, kMusicLevel, [](float) {
        return Play(Pluck, kFrantic,
                    "D4 F#4 A4 D5 A4 F#4 A4 D5 E5 D5 B4 A4 F#4 A4 B4 A4 | G4 B4 D5 G5 D5 B4 D5 G5 F#5 E5 D5 B4 A4 . A4 "
                    ". | "
                    "D4 F#4 A4 D5 A4 F#4 A4 D5 F#5 E5 D5 B4 D5 E5 F#5 A5 | G5 E5 C#5 A4 B4 C#5 E5 C#5 D5 . A4 . D4 . . "
                    ".") *
                   0.7f +
               Play(Bass, 4 * kFrantic, "D2 A2 D2 A2 | G2 D2 G2 A2 | D2 A2 D2 B2 | A2 E2 D2 A1") * 0.6f +
               Drums(kFrantic, "k.s.", 16) * 0.4f;
    });
}

SoundClip DanceMusic()
{
    // The second drum part uses a step of 0.5 s, so ".s" puts a snare on every other kick: at 0.5
    // s, 1.5 s and so on. Its 16 steps fill the same 8 s as the 64 short steps of the first.
    return Round("Dance music", 64 * kFrantic, kMusicLevel, [](float s) {
        return Twice(Play(Bass, kFrantic,
                          "D2 . D3 . D2 . D3 D3 F2 . F3 . F2 . F3 F3 | G2 . G3 . G2 . G3 G3 A2 . A3 . C3 . C#3 .") *
                         0.7f,
                     s) +
               Play(Arcade, 2 * kFrantic,
                    "D5 . F5 D5 A5 - G5 F5 | G5 . Bb5 G5 A5 - . . | D5 . F5 D5 A5 - C6 A5 | D6 C6 A5 G5 F5 G5 D5 .") *
                   0.5f +
               Drums(kFrantic, "k.h.", 16) * 0.8f + Drums(4 * kFrantic, ".s", 8) * 0.6f;
    });
}

SoundClip BeatBox()
{
    // The pattern is 32 letters long and so plays just once in the 4 s loop. Drive applies to the
    // drums alone, so the bass is added without being squashed by their peaks.
    return Round("Beat box", 32 * kFrantic, kMusicLevel, [](float) {
        return Drums(kFrantic, "k.h.s.hkhkh.s.hhk.hks.h.k.k.s.ss").Drive(1.5f) +
               Play(Bass, 4 * kFrantic, "E2 . G2 . E2 . A2 G2") * 0.4f;
    });
}

SoundClip PanicTune()
{
    // The last marimba note starts at word 28, or 2.8 s, and rings for 0.5 s, so 3.4 s holds it
    // whole. The drums' 28 steps stop at 2.8 s and leave the final note clear of them.
    return Once("Panic tune", 3.4f, kMusicLevel, [](float) {
        return Play(Marimba, 0.1f,
                    "G5 F#5 G5 E5 C5 E5 G5 C6 | A5 G#5 A5 F5 D5 F5 A5 D6 | B5 A5 G5 F5 E5 D5 C5 B4 | C5 . G5 . C6") +
               Play(Bass, 0.2f, "C2 G2 C2 G2 | D2 A2 D2 A2 | G2 D2 G2 B1 | C2 G2 C2") * 0.6f +
               Drums(0.1f, "k.s.", 7) * 0.4f;
    });
}

SoundClip HappyTune()
{
    // The closing marimba chord is word 6 at 0.4 s and the whistle's last note word 12 at 0.2 s,
    // so both land at 2.4 s. The whistle holds until 3.2 s, and Once pads the rest with silence.
    return Once("Happy tune", 3.8f, kMusicLevel, [](float) {
        return Play(Whistle, kBrisk, "C5 E5 G5 - A5 G5 E5 - | F5 A5 G5 B5 C6 - - -") * 0.6f +
               Play(Marimba, 2 * kBrisk, "C4+E4 G4 C4+E4 G4 | F4+A4 G4+B4 C4+E4+G4") * 0.4f;
    });
}

std::vector<SoundClip> Ditties()
{
    struct Ditty {
        Instrument instrument;
        std::string_view score;
    };
    // Static, so that the recipe below can read the table without capturing it and the table
    // outlives this call. A score must fit the 2.8 s given to Takes: the chime's eleventh word
    // starts at 2 s and rings for 0.8 s, which just fits.
    static constexpr Ditty kDitties[] = {
        {Chime, "E5 G5 C6 B5 A5 F5 G5 - E5 D5 C5"},
        {Pluck, "A3 C4 D4 Eb4 E4 G4 A4 . G4 E4 A4+E4"},
        {Arcade, "C5 C5 G5 . F5 E5 D5 E5 G4 B4 C5 -"},
        {Brass, "F4 . A4 C5 D5 - C5 A4 Bb4 G4 F4+A4 -"},
    };
    return Takes("Ditty", std::size(kDitties), 2.8f, kMusicLevel,
                 [](float, int take) { return Play(kDitties[take].instrument, kBrisk, kDitties[take].score); });
}

} // namespace vex::sounds
