/*
 * Pairs each word of a fixed table with the result of Spoken for it. A word's place in the table
 * is its index in the list, so inserting or reordering words changes what existing ids say.
 */
#include "content/sounds/quote_words.h"

#include "content/sounds/voice_sounds.h"

namespace vex::sounds {

std::vector<QuoteWord> QuoteWords()
{
    // Words 0, 5 and 12 make a new player's quote.
    constexpr std::array<std::string_view, 20> kWords{
        "Hello", "Nope",  "Banana",  "Pew",   "Oops", "Get", "Ready",   "Boom",   "Bye", "Noob",
        "Taco",  "Sorry", "Wrecked", "Again", "Duck", "Wow", "Chicken", "Potato", "Run", "Bonk",
    };
    std::vector<QuoteWord> words;
    words.reserve(std::size(kWords));
    for (const std::string_view word : kWords)
        words.push_back({std::string(word), Spoken(word)});
    return words;
}

} // namespace vex::sounds
