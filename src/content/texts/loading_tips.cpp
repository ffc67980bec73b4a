/*
 * Holds the lines of text shown to the player as tips, in one list for loading and another for a
 * restart.
 */
#include "content/texts/loading_tips.h"

namespace vex {

std::vector<std::string> LoadingTips()
{
    // The list is built anew at each call and belongs to the caller. Keys such as F, Tab, M, X and
    // Shift + E are written out as plain text, as are the minute for fences and the six hours for
    // a bed, so a change to the controls or to those rules has to be repeated here by hand.
    return {
        "Nothing saves itself around here. Walk into a spinning disk before you do something brave.",
        "Press F next to any car. Ownership is a state of mind.",
        "Tab opens your phone. It delivers cars, which is more than most phones do.",
        "Lost? Press M and click the map. A large arrow will judge your route from then on.",
        "The police lose interest if you stay far enough away. So do most people.",
        "X slows time down. Sadly, this does not work on Mondays.",
        "Fences grow back in about a minute. Scientists are baffled.",
        "Falling is perfectly safe. Landing has mixed reviews.",
        "Shift + E leaves a moving vehicle. The vehicle will not wait for you.",
        "A bed skips six hours. This is the most realistic part of the game.",
        "Taxi passengers cheer for stunts. Nobody has told them about seat belts.",
        "The military base is a long drive south, and they are not expecting guests.",
    };
}

std::vector<std::string> RestartTips()
{
    // Unlike the tips above, these name no keys.
    return {
        "The doctors have put most of you back where they found it.",
        "That went well, right up to the end.",
        "Your hospital loyalty card has been stamped. The tenth visit is free!",
        "Experts recommend keeping your health above zero.",
        "Explosions are best enjoyed from the outside.",
        "Walk it off. Everybody else in this town does.",
    };
}

} // namespace vex
