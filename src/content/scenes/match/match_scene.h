#pragma once

namespace vex {

/// The match: an arena, the waiting area in the sky, the victory stage and the match HUD.
void BuildMatchScene();

} // namespace vex
