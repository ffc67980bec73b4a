#pragma once

namespace vex {

/// What a multiplayer avatar wears, as item ids, in the order in which they are saved and sent.
struct Costume {
    int hatId = 0;
    int eyewearId = 0;
    int facialHair = 0;
    int beardId = 0;
    int skinId = 0;
    int shirtId = 0;
    int pantId = 0;
    int shoesId = 0;
};

} // namespace vex
