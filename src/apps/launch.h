#pragma once

#include <optional>

namespace vex {

/// Starts the game on the running engine: reads the configuration and asks for the boot scene. With `scene`, the menu
/// leads straight on to it. Throws FatalError for a broken configuration file or an unknown scene.
void LaunchGame(std::optional<int> scene = {});

} // namespace vex
