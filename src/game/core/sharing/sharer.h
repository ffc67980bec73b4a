#pragma once

#include "engine/scene/object.h"
#include "services/share/share.h"

namespace vex {

/// The base of whatever shares things on the player's behalf, and says what became of them.
class Sharer : public Component {
public:
    std::function<void(const std::string&)> showNotice;
    /// The room that the player is in. Unset, or giving an empty name, outside one.
    std::function<std::string()> roomName;

protected:
    ShareResult Send(const Parcel& parcel);
    /// False, having done nothing, if there is no room.
    bool InviteToRoom(std::string subject);
};

} // namespace vex
