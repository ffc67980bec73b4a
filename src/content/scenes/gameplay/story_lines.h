#pragma once

#include "game/world/story/dialogue.h"

namespace vex {

/// What the story's HUD panel says for each goal, in goal order.
std::vector<std::string> StoryGoals();

/// Vezid's conversations, by the story's step.
std::vector<Dialogue> StoryDialogues();

} // namespace vex
