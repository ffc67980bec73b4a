#pragma once

namespace vex {

/// Scene 7: the avatar on its podium, and the menu that dresses and arms it and finds it a room.
void BuildMultiplayerMenuScene();

} // namespace vex
