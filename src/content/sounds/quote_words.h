#pragma once

#include "game/multiplayer/costume/quotes.h"

namespace vex::sounds {

/// What an avatar can say, in the order of the word ids.
std::vector<QuoteWord> QuoteWords();

} // namespace vex::sounds
