#pragma once

namespace vex {

class UIManager;

/// The city's mini-games, each placed where the city keeps room for it and offered by the HUD.
void AddBasketball(UIManager& hud);

inline void AddMiniGames(UIManager& hud)
{
    AddBasketball(hud);
}

} // namespace vex
