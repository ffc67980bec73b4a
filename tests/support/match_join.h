#pragma once

#include "support/peer_game.h"
#include "support/playthrough.h"

#include <functional>
#include <map>
#include <string>

namespace vex {

/// What every game of a match is set up with alike: the arena, the mode, the room's size and the match's length.
struct MatchSetup {
    int map = 0;
    int mode = 0;
    int players = 3;
    int seconds = 40;

    std::map<std::string, std::string> Details() const;
    /// Sets the room's size and the match's length of every arena in this game, as they stand until its next scene.
    void Apply() const;
    static MatchSetup From(const PeerRole& role);
};

/// Runs the game, with a little real time for the network each frame, until `condition` holds or `seconds` of real
/// time have passed.
bool RunUntilReal(Playthrough& play, const std::function<bool()>& condition, float seconds);

/// The player comes as a player does: the main menu, the multiplayer menu, an arena and a mode, and Play, which
/// joins an open match of them or makes one. The room's size and the match's length are set alike in every game.
/// Through the room service at `server`, if one is given.
void JoinAMatch(Playthrough& play, const MatchSetup& setup, const std::string& nickname,
                const std::string& server = {});

} // namespace vex
