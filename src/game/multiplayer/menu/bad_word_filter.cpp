/*
 * Upper-cases a text, then goes through badWords in order and swaps each one found for a drawn
 * funny word. A later entry is searched for in the text as the earlier ones left it.
 */
#include "game/multiplayer/menu/bad_word_filter.h"

#include "engine/math/random.h"

#include <algorithm>

namespace vex {

const std::array<std::string_view, 36> BadWordFilter::badWords{
    "FUCK",      "SHIT",   "ASS",    "BITCH",  "DICK", "COCK",  "PUSSY",    "CUNT",    "BASTARD",
    "SLUT",      "WHORE",  "PENIS",  "VAGINA", "BOOB", "SEX",   "PORN",     "POOP",    "PISS",
    "FART",      "NIGGER", "FAGGOT", "RETARD", "GAY",  "NAZI",  "HITLER",   "CHUTIYA", "BHENCHOD",
    "MADARCHOD", "GAANDU", "RANDI",  "KUTTA",  "PUTA", "MERDE", "SCHEISSE", "FUCK",    "SHIT",
};

const std::array<std::string_view, 11> BadWordFilter::funnyWords{"POPO", "BRUH", "Chad", "Dumb", "Boi", "Kestle",
                                                                 "NOPE", "LOL",  "PEW",  "NOOB", "DUCK"};

std::string BadWordFilter::ReplaceBadWords(std::string_view msg)
{
    std::string text(msg);
    // The unsigned char matters: toupper is undefined for the negative values that a plain char
    // may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const std::string_view bad : badWords) {
        size_t at = text.find(bad);
        if (at == std::string::npos)
            continue;
        const std::string_view funny = Random().Pick(funnyWords);
        // The search resumes behind the replacement, so inserted text is not searched again for
        // the same word. With "LOL" drawn, "POOPPOOP" becomes "LOLPOOP", and the search from 3
        // then gives "LOLLOL".
        for (; at != std::string::npos; at = text.find(bad, at + funny.size()))
            text.replace(at, bad.size(), funny);
    }
    return text;
}

} // namespace vex
