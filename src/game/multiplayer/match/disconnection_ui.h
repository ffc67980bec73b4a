#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The panel shown when this client's avatar has gone: the link dropped, or this player was removed.
class DisconnectionUI : public Component {
public:
    /// Leaves whatever is left of the room and goes back to the main menu.
    void GotoMenu();
};

} // namespace vex
