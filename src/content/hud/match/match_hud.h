#pragma once

namespace vex {

class MPUIManager;

/// The whole HUD of a match on an object of its own.
MPUIManager& AddMatchHud();

} // namespace vex
