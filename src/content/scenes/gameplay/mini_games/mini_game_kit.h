#pragma once

#include "content/animations/stance.h"
#include "content/hud/kit.h"
#include "content/scenes/city/city_plan.h"
#include "engine/animation/state_machine.h"
#include "engine/render/camera.h"

namespace vex {

class UIManager;

/// What every mini-game of the city is built from: a root that the HUD switches on, a camera of its own, and a screen
/// that tells how to play and how to leave.
namespace mini_game {

/// An inactive root at `spot`, which the HUD offers to a player on foot within reach of it.
Object& NewRoot(UIManager& hud, std::string name, const Spot& spot);

/// A camera under `parent` at `eye`, looking at `target`, both in the parent's frame. It outranks the player's.
Camera& AddCamera(Object& parent, std::string name, Vec3 eye, Vec3 target);

/// A screen over the game with the title and the instructions in its top left corner, which asks for the pointer.
Widget& AddScreen(Object& root, const std::string& title, std::string instructions);

/// A red button in the screen's top right corner, worked by Escape too.
Button& AddLeaveButton(Widget& screen, const std::string& game, std::function<void()> onClick);

/// What a leave button does for a game that has no way out of its own.
std::function<void()> Leave(UIManager& hud);

/// A figure's animator that holds `stance` until one of `moves` is fired by its clip's name, then goes back to it.
StateMachineBuilder Moves(const Stance& stance, const std::vector<Clip>& moves);

} // namespace mini_game

} // namespace vex
