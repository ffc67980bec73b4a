#pragma once

#include "engine/scene/object.h"
#include "services/rooms/room_types.h"

#include <vector>

namespace vex {

class Label;

/// The stage shown after a match: the winners dance on it, under their names.
class WinnerManager : public Component {
public:
    std::vector<Ref<Object>> players; ///< The dancers, used in order.
    Ref<Label> winnerName;
    Ref<Label> score;
    int playerC = 0;

    void ShowWinner(const NetPlayer& winner);
    void SetUpWinner(const NetPlayer& player);
};

} // namespace vex
