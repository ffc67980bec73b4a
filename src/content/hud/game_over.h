#pragma once

#include "content/hud/kit.h"

namespace vex::ui {

/// The red veil, the title and the line of last words that end a life, faded out for the animator to bring in. Its
/// buttons go on `screen`.
struct GameOverParts {
    Image& screen;
    Label& lastWords;
};
GameOverParts GameOverScreen(Parent parent);

} // namespace vex::ui
