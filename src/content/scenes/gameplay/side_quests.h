#pragma once

namespace vex {

class UIManager;

/// The two quest givers with their side quests, the things they send the player for, and the quests' part of the HUD.
void AddSideQuests(UIManager& hud);

} // namespace vex
