#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Marks a gun on display in the shop.
class GunId : public Component {
public:
    int id = 0; ///< The weapon slot that it sells.
    int price = 100;
    bool bought = true;
    bool tempUnlock = false; ///< On trial until the city is next loaded.
};

} // namespace vex
