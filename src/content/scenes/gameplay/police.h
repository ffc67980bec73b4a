#pragma once

namespace vex {

class AIManager;
class UIManager;

/// Gives the population manager its police vehicles and helicopter, the places that they start from, and its arrow on
/// the HUD; and puts a police helicopter on patrol.
void AddPolice(AIManager& population, UIManager& hud);

} // namespace vex
