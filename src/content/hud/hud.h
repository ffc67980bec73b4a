#pragma once

namespace vex {

class UIManager;

/// Builds the single-player HUD as a root of its own.
UIManager& AddHud();

} // namespace vex
