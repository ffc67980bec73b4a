#pragma once

#include "content/hud/kit.h"
#include "engine/animation/state_machine.h"
#include "game/multiplayer/match/mp_ui_manager.h"

/// The pieces of the match HUD. Each builds under `parent` and fills in its fields of `hud`.
namespace vex::ui::match {

constexpr float kMargin = 20.0f;

/// The clock, the scoreboard, the team scores, the kill feed, the badges and the banner of a kill.
void AddScores(MPUIManager& hud, Parent parent);
/// The crosshairs, the weapon bar, health and power, the marks of hits and the finger pads.
void AddCombat(MPUIManager& hud, Parent parent);
/// The minimap, with the template of the other players' markers.
void AddMiniMap(MPUIManager& hud, Parent parent);
/// The arena seen whole, with everyone the minimap shows.
void AddFullMap(MPUIManager& hud, Parent parent);
/// The button of a private team room that moves the player to the other team.
void AddTeamSwitch(MPUIManager& hud, Parent parent);
void AddChat(MPUIManager& hud, Parent parent);
/// The phone's camera: the avatar's selfie, with its own controls in place of the HUD, and the photo preview.
void AddCamera(MPUIManager& hud, Parent parent);
/// The respawn menu, the pause menu, the editor of the controls' layout and the result.
void AddScreens(MPUIManager& hud, Parent parent);
StateMachinePtr MatchHudAnimations();

} // namespace vex::ui::match
