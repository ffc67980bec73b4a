/*
 * Turns text scores and drum patterns into waves. Play splits a score into words and works out how
 * long each is held, PlayChord splits a word into notes, and PitchOf gives the hertz that an
 * Instrument function is called with. Notes are mixed by start time, so one may ring on under the
 * next.
 */
#include "content/sounds/synth/band.h"

#include <sstream>

namespace vex::synth {
namespace {

// Counts semitones from C0, using a letter's place in kScale as its distance from C. A4 is 9 + 12
// * 4 = 57, which gives 440 Hz; Bb2 is 11 - 1 + 24 = 34, about 116.5 Hz. The note must be a
// capital letter, an optional # or b, and a one-digit octave.
float PitchOf(std::string_view note)
{
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitonesUpToConcertA = 57;
    const int accidental = note[1] == '#' ? 1 : (note[1] == 'b' ? -1 : 0);
    const int semitones = static_cast<int>(kScale.find(note.front())) + accidental + 12 * (note.back() - '0');
    return 440.0f * std::exp2(static_cast<float>(semitones - kSemitonesUpToConcertA) / 12.0f);
}

Wave PlayChord(Instrument instrument, const std::string& chord, float seconds)
{
    Wave sound;
    std::istringstream notes(chord);
    for (std::string note; std::getline(notes, note, '+');)
        sound.Add(instrument(PitchOf(note), seconds));
    return sound;
}

} // namespace

Wave Chime(float pitch, float seconds)
{
    return Bell(pitch, seconds + 0.6f);
}
// Ignores how long the note is held, as a struck bar cannot be sustained; a "-" after it only
// delays the next note.
Wave Marimba(float pitch, float)
{
    return Tone(0.5f, pitch).Decay(0.13f) + Tone(0.1f, pitch * 4).Decay(0.02f) * 0.35f;
}
Wave Pluck(float pitch, float)
{
    return Tone(0.4f, pitch, Shape::Saw).Low({pitch * 9, pitch * 2, pitch}).Decay(0.12f);
}

Wave Bass(float pitch, float seconds)
{
    return (Tone(seconds, pitch) + Tone(seconds, pitch, Shape::Saw).Low({pitch * 9, pitch * 3}) * 0.6f).Decay(0.4f);
}

Wave Brass(float pitch, float seconds)
{
    // The second saw is 0.4% sharp, so the two drift in and out of step: at 440 Hz they beat about
    // 1.8 times a second.
    const Wave reeds =
        Tone(seconds, Glide(pitch).Shaking(5.5f, 0.004f), Shape::Saw) + Tone(seconds, pitch * 1.004f, Shape::Saw);
    return reeds.Low({pitch * 3, pitch * 7, pitch * 5, pitch * 3}).Swell(0.02f, 0.05f) * 0.6f;
}

Wave Whistle(float pitch, float seconds)
{
    return Tone(seconds, Glide(pitch).Shaking(6, 0.007f), Shape::Triangle).Swell(0.03f, 0.07f);
}
Wave Arcade(float pitch, float seconds)
{
    return Tone(seconds, pitch, Shape::Square).Low(3500).Decay(0.35f) * 0.6f;
}

// With a step of 0.25, "C4 - . E4" holds C4 for 0.5 s and starts E4 at 0.75 s. A score must not
// open with "-", which would be taken for a note.
Wave Play(Instrument instrument, float step, std::string_view score)
{
    std::vector<std::string> words;
    std::istringstream text{std::string(score)};
    for (std::string word; text >> word;) {
        if (word != "|")
            words.push_back(word);
    }
    Wave music;
    for (auto word = words.begin(); word != words.end();) {
        const auto next = std::find_if(word + 1, words.end(), [](const std::string& other) { return other != "-"; });
        if (*word != ".")
            music.Add(PlayChord(instrument, *word, step * static_cast<float>(next - word)),
                      step * static_cast<float>(word - words.begin()));
        word = next;
    }
    // Rests at the end add no samples, so the wave can be shorter than the score's written time.
    return music;
}

Wave Drums(float step, std::string_view pattern, int times)
{
    const std::map<char, Wave> kit{
        {'k', Thump(58, 0.28f)},
        {'s', Hiss(0.2f).Band(2600, 0.6f).Decay(0.05f) * 0.9f + Tone(0.1f, {240, 170}).Decay(0.03f) * 0.45f},
        {'h', Hiss(0.07f).High(7000).Decay(0.015f) * 0.25f},
    };
    Wave beat;
    for (std::size_t i = 0; i < pattern.size() * times; ++i) {
        if (const auto drum = kit.find(pattern[i % pattern.size()]); drum != kit.end())
            beat.Add(drum->second, step * static_cast<float>(i));
    }
    return beat;
}

} // namespace vex::synth
