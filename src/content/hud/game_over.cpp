/*
 * Lays a tinted veil over the whole parent, sets a title and an empty line above its centre, and
 * returns references to veil and line.
 */
#include "content/hud/game_over.h"

namespace vex::ui {

GameOverParts GameOverScreen(Parent parent)
{
    Image& screen = Shape(parent, "Game over", Fill(), Color::Hex(0x3A0A18, 0.55f));
    screen.alpha = 0.0f;
    screen.claim = Claim::Keyboard;
    Text(screen, "Game over title", Centered({0, 130}, {900, 130}), "GAME OVER", 112, kRed)
        .Owner()
        .SetLocalEulerAngles({0, 0, 3});
    return {screen, Text(screen, "Last words", Centered({0, 26}, {1000, 44}), "", 34)};
}

} // namespace vex::ui
