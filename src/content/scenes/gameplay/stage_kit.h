#pragma once

#include "content/models/people/outfit.h"
#include "engine/animation/clip.h"
#include "engine/ui/widget.h"

namespace vex {
class Figure;
} // namespace vex

/// What every staged scene of the city is made of: a camera that a clip steers, letterbox bars with subtitles, and a
/// cast that acts out clips of stances.
namespace vex::stage {

constexpr float kBarHeight = 72.0f;
constexpr float kCut = 0.01f; ///< Seconds between the last key of one shot and the first of the next.

/// A line of a scene's subtitles, shown until the next.
struct Subtitle {
    float time;
    std::string text;
    bool isSpoken = true;
};

/// Black bars across the top and bottom, drawn over the HUD.
Canvas& AddLetterbox(Object& root);

/// Gives `scene` its camera, whose marks "Eye" and "Focus" the script moves, and its subtitles.
Canvas& SetStage(Object& scene, Clip& script, const std::vector<Subtitle>& subtitles);

/// Plays the script from the start each time the scene is switched on, and switches it off for now.
Object& Direct(Object& scene, const Clip& script);

Figure& Cast(Object& root, const Outfit& outfit, const Clip& acting);

/// The player's character, named "Lead", in the looks of whichever character is being played.
Object& CastLead(Object& scene, const Clip& acting, Eyes eyes);

} // namespace vex::stage
