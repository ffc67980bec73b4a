#pragma once

/// The names by which clips find the objects of the first-person arms.
namespace vex::rig {

constexpr const char* kArms = "Arms";
constexpr const char* kSway = "Sway"; ///< The one child of the arms, and the parent of every weapon's rig.

// Within a weapon's rig.
constexpr const char* kHold = "Hold"; ///< The right hand and all that it carries.
constexpr const char* kAction = "Action";
constexpr const char* kMagazine = "Magazine";
constexpr const char* kLeftArm = "Left arm";

/// A parameter of the player's animator, which each weapon sets as it is drawn.
constexpr const char* kHasScope = "hasScope";

} // namespace vex::rig
