#pragma once

namespace vex {

class UIManager;

/// The city's mini-games, each placed where the city keeps room for it and offered by the HUD.
void AddBasketball(UIManager& hud);
void AddBowling(UIManager& hud);
void AddFootball(UIManager& hud);
void AddGolf(UIManager& hud);
void AddLemonadeStand(UIManager& hud);

inline void AddMiniGames(UIManager& hud)
{
    AddBasketball(hud);
    AddBowling(hud);
    AddFootball(hud);
    AddGolf(hud);
    AddLemonadeStand(hud);
}

} // namespace vex
