#pragma once

namespace vex {

class MPUIManager;

class Object;

/// The whole HUD of a match on an object of its own.
MPUIManager& AddMatchHud();
/// The spectator camera of the dead, off until the match hub has a killer for it to follow.
Object& AddDeathCamera();

} // namespace vex
