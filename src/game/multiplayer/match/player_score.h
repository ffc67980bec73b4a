#pragma once

#include <string>

namespace vex {

/// One line of the sorted score list: the result screen, the free-for-all winner and the victory stage read it.
struct PlayerScore {
    int position = 0; ///< 1 for the best.
    std::string playerName;
    int kills = 0;
    int deaths = 0;
    int team_id = 0;
    int actorNumber = 0; ///< Who it is, whatever the nicknames.
};

} // namespace vex
