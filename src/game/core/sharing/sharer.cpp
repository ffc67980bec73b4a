/*
 * Sends a parcel and turns its result into a notice for the player; an invitation is a parcel with
 * no picture, whose text is the room's name.
 */
#include "game/core/sharing/sharer.h"

namespace vex {

ShareResult Sharer::Send(const Parcel& parcel)
{
    ShareResult result = Share(parcel);
    if (!result.isShared)
        showNotice("The picture could not be saved!");
    else if (parcel.picture.empty())
        showNotice("Room code copied!");
    else
        showNotice("Saved to your pictures. Caption copied!");
    return result;
}

bool Sharer::InviteToRoom(std::string subject)
{
    const std::string room = roomName ? roomName() : "";
    // An empty name stops here, before `Send`, so no notice appears either.
    return !room.empty() && Send({.subject = std::move(subject), .text = room}).isShared;
}

} // namespace vex
