#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vex {

/// The value of one remote-call argument. Every custom property value is an int.
using NetValue = std::variant<int, float, bool, std::uint8_t, std::string, Vec3>;

/// What a remote-call argument may be, in the order of NetValue's alternatives.
enum class NetType { Int, Float, Bool, Byte, String, Vector };

constexpr NetType TypeOf(const NetValue& value)
{
    return static_cast<NetType>(value.index());
}

/// Custom properties. In a change, a key without a value is removed.
using NetProperties = std::map<std::string, int>;
using NetPropertyChanges = std::map<std::string, std::optional<int>>;

/// Who a remote call goes to.
enum class RpcTarget {
    All,            ///< Everyone, the sender first and at once.
    Others,         ///< Everyone but the sender.
    OthersBuffered, ///< Everyone but the sender, and later joiners too.
    AllBuffered,    ///< Everyone, and later joiners too.
    MasterClient,   ///< The master, who may be the sender.
    Player,         ///< One named player, who may be the sender.
};

/// A member of the room, as this client knows it.
struct NetPlayer {
    int actorNumber = 0; ///< Unique in the room, and never reused in it.
    std::string nickName;
    bool isLocal = false;
    NetProperties customProperties;
};

/// Why a join or a room creation was refused.
enum class JoinFailure {
    NoMatch,    ///< A random join found no room that fits.
    Missing,    ///< No room of that name.
    Full,       ///< The room has no place left.
    Closed,     ///< The room takes no more joiners.
    NameTaken,  ///< A room of that name already exists.
    BadRequest, ///< The request broke the service's rules.
    NotNow,     ///< Not on the master server, or a request is already under way.
};

/// How a room is made.
struct RoomOptions {
    int maxPlayers = 0;
    bool isVisible = true;                    ///< Random joins find only visible rooms; the name finds any.
    std::vector<std::string> lobbyProperties; ///< The keys that random joins filter by.
    NetProperties customProperties;
};

/// A networked object as the service reports it.
struct NetObjectState {
    int id = 0;
    std::string templateName;
    int owner = 0; ///< 0 for the room.
    bool isRoomObject = false;
    int creator = 0;
    Vec3 position;
    Quat rotation;
};

/// The stamp the server puts on every message it passes on.
struct NetSender {
    int actorNumber = 0;
    bool wasMaster = false; ///< Whether the sender was the master when it sent the message.
};

/// A remote call as it arrives.
struct NetCall {
    NetSender sender;
    int objectId = 0;
    std::string method;
    std::vector<NetValue> args;
};

/// Why the link went down.
enum class DisconnectCause {
    ClientRequest, ///< This client asked for it.
    CannotConnect, ///< No server answered.
    ServerGone,    ///< The server stopped answering, or shut down.
    Refused,       ///< The server dropped this client, with a reason.
};

} // namespace vex
