#pragma once

namespace vex {

class GameManager;
class PlayerController;
class Shooter;
class UIManager;

/// Gives the character its arms, every weapon with its HUD icon, and the animator that sways, aims and blurs the view;
/// and gives the hub the things that weapons throw or leave behind. `shooter` sits on the first-person camera.
void ArmPlayer(PlayerController& player, Shooter& shooter, GameManager& hub, UIManager& hud);

} // namespace vex
