#pragma once

namespace vex {

class AIManager;
class UIManager;

/// Gives the population manager its police vehicles, the places that they start from, and its arrow on the HUD.
void AddPolice(AIManager& population, UIManager& hud);

} // namespace vex
