#pragma once

#include "engine/scene/object.h"

namespace vex {

class Figure;
class ZorpTemplate;

/// What the multiplayer menu's set gives the menu.
struct LobbySet {
    Object& camera; ///< Glides between the stations.
    Object& sway;   ///< Its first child, which carries the lens.
    std::vector<Ref<Object>> stations;
    Figure& preview;        ///< The avatar as it is dressed, on a turntable.
    ZorpTemplate& wardrobe; ///< What the avatar can wear, on a hidden figure of its own.
};

/// A podium in the plaza with the avatar, a prize chest, and the camera's stations, in the order of MPMenuUI::Station.
LobbySet BuildLobbySet();

} // namespace vex
