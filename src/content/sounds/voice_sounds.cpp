/*
 * Builds the game's human voices in two ways. Wordless cries are synthesised: Cry filters a
 * buzzing throat through a pair of vowels while the caller's glide sets the pitch. Spoken lines go
 * through Say, which estimates a length from the text and hands the words to Speak in one of five
 * deliveries. The exported functions keep no state between calls and differ mainly in their words,
 * pitches and vowels.
 */
#include "content/sounds/voice_sounds.h"

#include "content/sounds/synth/wave.h"
#include "engine/audio/speech.h"

namespace vex::sounds {

using namespace synth;

namespace {

constexpr float kVoiceLevel = 0.5f;

/// The two lowest resonances of the mouth, in hertz.
struct Vowel {
    float first;
    float second;
};

constexpr Vowel kAh{820, 1250};
constexpr Vowel kEe{350, 2400};
constexpr Vowel kOo{360, 780};
constexpr Vowel kUh{560, 1050};

/// A wordless cry that moves from one vowel to another.
Wave Cry(float seconds, const Glide& pitch, Vowel from, Vowel to, float hoarseness)
{
    constexpr float kThirdResonance = 2900;
    // Hoarseness sets both how deep the flutter cuts into the saw and how much breath noise joins
    // it, so a groan at 0.85 comes out far rougher than an oof at 0.3.
    const Wave throat = Tone(seconds, pitch, Shape::Saw).Throb(Glide(47).Shaking(7, 0.3f), hoarseness) +
                        Hiss(seconds) * (0.3f * hoarseness);
    // The target vowel is listed twice, so the resonances arrive before the end and hold there
    // instead of still sliding as the cry dies away.
    const Wave mouth = throat.Band({from.first, to.first, to.first}, 5) +
                       throat.Band({from.second, to.second, to.second}, 7) * 0.7f +
                       throat.Band(kThirdResonance, 8) * 0.3f;
    return mouth.Drive(1.6f).Swell(0.04f, seconds * 0.4f);
}

using Style = vex::Delivery;

constexpr Style kMan{Speaker::Man, 125, 25};
constexpr Style kWoman{Speaker::Woman, 215, 40};
constexpr Style kFlustered{Speaker::Man, 205, 55};
constexpr Style kShrill{Speaker::Woman, 290, 60};
constexpr Style kGruff{Speaker::Man, 98, 18};

struct Line {
    std::string_view text;
    Style style;
};

SoundClip Say(const Line& line)
{
    constexpr float kSecondsPerLetter = 0.062f;
    constexpr float kSpokenShare = 0.92f; ///< The pace is inexact, and the last sound must not be cut off.
    // Spaces and punctuation count as letters too. "Hi!" has 3 characters, which gives 0.25 +
    // 0.186 = 0.436 s, and the speech is fitted into 92% of that, about 0.4 s. An empty text still
    // gets 0.25 s.
    const float seconds = 0.25f + kSecondsPerLetter * static_cast<float>(line.text.size());
    // The lambda takes its own copy of the text, because the view in the line may no longer be
    // valid when it runs. The pitch is part of the name, which keeps the same words in two voices
    // apart.
    return Once(fmt::format("{} at {} Hz", line.text, line.style.pitchHz), seconds, kVoiceLevel,
                [text = std::string(line.text), style = line.style](float s) {
                    return Wave{Speak(text, s * kSpokenShare, style)}.Drive(1.5f);
                });
}

std::vector<SoundClip> SayEach(std::initializer_list<Line> lines)
{
    std::vector<SoundClip> clips;
    for (const Line& line : lines)
        clips.push_back(Say(line));
    return clips;
}

} // namespace

std::vector<SoundClip> Screams()
{
    std::vector<SoundClip> screams = Takes("Scream", 5, 0.75f, kVoiceLevel, [](float s, int take) {
        // Take 2, for example, has a pitch of 410 and glides through about 328, 512, 471 and 287
        // Hz, from kEe to kAh. The remainders by 2 and by 3 vary the vowel pairs between takes.
        const float pitch = 270.0f + 70 * take;
        return Cry(s, Glide{pitch * 0.8f, pitch * 1.25f, pitch * 1.15f, pitch * 0.7f}.Shaking(8, 0.03f),
                   take % 2 ? kOo : kEe, take % 3 ? kAh : kUh, 0.35f);
    });
    // Goes in front of the five takes, because the scream for a fall has to be at index 0.
    screams.insert(screams.begin(), Once("Falling scream", 1.7f, kVoiceLevel, [](float s) {
                       return Cry(s, Glide{330, 520, 480, 400, 250}.Shaking(7, 0.05f), kOo, kAh, 0.3f);
                   }));
    return screams;
}

std::vector<SoundClip> FearCries()
{
    return SayEach({{"Help!", kShrill},
                    {"Run away!", kFlustered},
                    {"Not my hat!", kShrill},
                    {"Oh no, oh no!", kFlustered},
                    {"I left the oven on!", kShrill},
                    {"Mommy!", kFlustered}});
}

std::vector<SoundClip> ZombieGroans()
{
    return Takes("Zombie groans", 4, 1.5f, kVoiceLevel, [](float s, int take) {
        return Cry(s, Glide{70.0f + 9 * take, 105.0f + 12 * take, 62}.Shaking(4, 0.06f), kOo, take % 2 ? kAh : kUh,
                   0.85f);
    });
}

std::vector<SoundClip> Cheers()
{
    return SayEach(
        {{"Woo hoo!", kShrill}, {"Yeah!", kFlustered}, {"Do it again!", kShrill}, {"Five stars!", kFlustered}});
}

SoundClip Oof()
{
    return Once("Oof", 0.3f, kVoiceLevel, [](float) {
        // The breath starts at 0.16 s and lasts 0.13 s, so it overlaps the end of the cry and
        // finishes at 0.29 s, just inside the clip.
        return Cry(0.2f, {190, 120}, kUh, kOo, 0.3f) + Hiss(0.13f).High(2000).Swell(0.04f, 0.08f).At(0.16f) * 0.1f;
    });
}

std::vector<SoundClip> Greetings()
{
    return SayEach({{"Hello there!", kMan},
                    {"Hi!", kWoman},
                    {"Good day to you.", kGruff},
                    {"Nice shoes!", kWoman},
                    {"Howdy!", kMan},
                    {"Lovely weather!", kWoman}});
}

std::vector<SoundClip> PoliceShouts()
{
    return SayEach({{"Stop right there!", kGruff},
                    {"Freeze, please!", kMan},
                    {"Come back here!", kWoman},
                    {"I am on my lunch break!", kGruff}});
}

std::vector<SoundClip> TaxiGreetings()
{
    return SayEach({{"Step on it!", kMan}, {"I am late already!", kWoman}, {"Follow that arrow!", kGruff}});
}

std::vector<SoundClip> TaxiGoodbyes()
{
    return SayEach({{"Keep the change!", kMan}, {"Thanks, I think.", kWoman}, {"Solid ground!", kFlustered}});
}

SoundClip PizzaRant()
{
    return Say({"Who ordered forty pizzas, and where is my tip?", kFlustered});
}

SoundClip SalesPitch()
{
    return Say({"Let me tell you, this car can hold so many", kMan});
}

std::vector<SoundClip> SalesPunchlines()
{
    // Spoken in kMan like SalesPitch, so that both halves of the sentence come from one voice.
    return SayEach(
        {{"Rubber ducks.", kMan}, {"Parking tickets.", kMan}, {"Angry geese.", kMan}, {"Sandwiches.", kMan}});
}

SoundClip RaceStart()
{
    return Say({"Ready, steady, go!", kFlustered});
}

SoundClip Spoken(std::string_view text)
{
    return Say({text, kMan});
}

} // namespace vex::sounds
