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
    std::vector<Ref<Object>> bombPos; ///< Where the firework's blasts go off, in order.
    int explosionId = 0;

    void OnEnable() override;
    void ShowWinner(const NetPlayer& winner);
    void SetUpWinner(const NetPlayer& player);
    /// One blast of the firework, all flame and sound, and the next after a moment.
    void MakeExplosion();
};

} // namespace vex
