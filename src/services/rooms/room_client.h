#pragma once

#include "services/rooms/room_types.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vex {

/// The room the client is in, as of the last event taken.
struct RoomInfo {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    NetProperties customProperties;
};

// What the service tells a client, one event at a time, in the order it happened.
namespace room_events {
struct ConnectedToMaster {};
struct Disconnected {
    DisconnectCause cause;
    std::string reason; ///< The server's words, when it refused this client.
};
struct JoinedRoom {
    bool created; ///< This client made the room.
    RoomInfo room;
    std::vector<NetPlayer> players;
    int actorNumber = 0;
    int master = 0;
};
struct JoinFailed {
    JoinFailure failure;
    std::string message;
    bool wasRandom;   ///< A random join found nothing.
    bool wasCreating; ///< A room creation was refused.
};
struct LeftRoom {};
struct PlayerEntered {
    NetPlayer player;
};
struct PlayerLeft {
    NetPlayer player; ///< As the room knew it.
};
struct MasterSwitched {
    int newMaster;
};
struct RoomPropertiesChanged {
    NetPropertyChanges changes;
};
struct PlayerPropertiesChanged {
    int actorNumber;
    NetPropertyChanges changes;
};
struct ObjectCreated {
    NetObjectState object;
};
struct ObjectDestroyed {
    int id;
};
struct OwnerChanged {
    int id;
    int owner;
};
struct CallReceived {
    NetCall call;
    bool isReplay = false; ///< Buffered, and told to this client as part of the room's past when it joined.
};
struct StreamReceived {
    int id;
    NetSender sender;
    std::string data;
};
} // namespace room_events

using RoomEvent =
    std::variant<room_events::ConnectedToMaster, room_events::Disconnected, room_events::JoinedRoom,
                 room_events::JoinFailed, room_events::LeftRoom, room_events::PlayerEntered, room_events::PlayerLeft,
                 room_events::MasterSwitched, room_events::RoomPropertiesChanged, room_events::PlayerPropertiesChanged,
                 room_events::ObjectCreated, room_events::ObjectDestroyed, room_events::OwnerChanged,
                 room_events::CallReceived, room_events::StreamReceived>;

/// One client's link to the room service over UDP. It does nothing on its own: Service() reads and sends, and
/// NextEvent() hands out what arrived. The room state (players, master, properties) moves on as events are taken, so
/// it always agrees with the events seen so far. Not thread-safe: use it from one thread.
class RoomClient {
public:
    enum class State { Disconnected, Connecting, OnMaster, Joining, InRoom, Leaving };

    /// `version` must be the server's; a client of another release is refused in words.
    explicit RoomClient(std::string version);
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // The link.

    /// Starts connecting to "HOST:PORT" for the region's pool of rooms. False, and a Disconnected event later, when
    /// the address is unusable. Drops any link there was, with its Disconnected event first.
    bool Connect(std::string_view address, std::string_view region);
    /// The local address to send from, for a machine with several; the next Connect uses it. Empty lets the system
    /// choose.
    void SetLocalAddress(std::string_view host) { localAddress = host; }
    /// The Disconnected event comes from a later NextEvent, never from inside this call.
    void Disconnect();
    State GetState() const { return state; }
    /// On the master server or in a room.
    bool IsConnected() const;
    bool InRoom() const { return state == State::InRoom || state == State::Leaving; }
    const std::string& Region() const { return region; }
    const std::string& Address() const { return address; }
    /// The last round trip, in milliseconds.
    int Ping() const { return ping; }
    /// The server's clock, in milliseconds; it wraps.
    std::uint32_t ServerTime() const;
    /// Players connected to the whole service.
    int PlayerCount() const { return playerCount; }

    // The local player, also outside a room: both travel into the next room.

    void SetNickname(std::string_view nickname);
    const std::string& Nickname() const { return local.nickName; }
    void SetLocalPlayerProperties(const NetPropertyChanges& changes);
    const NetPlayer& LocalPlayer() const { return local; }

    // Matchmaking. Each returns false, and sends nothing, when the client is not on the master server.

    /// A visible, open room with space whose properties hold the filter, and whose player limit is `maxPlayers`
    /// unless that is 0. Where none fits, a room of `orCreate` is made in the same step, if it is given, as CreateRoom
    /// with no name makes one; otherwise the join fails.
    bool JoinRandomRoom(const NetProperties& filter, int maxPlayers, const std::optional<RoomOptions>& orCreate = {});
    /// An empty name lets the server choose one.
    bool CreateRoom(std::string_view name, const RoomOptions& options);
    /// Finds hidden rooms too.
    bool JoinRoom(std::string_view name);
    /// LeftRoom follows, then ConnectedToMaster.
    bool LeaveRoom();

    // In a room.

    const RoomInfo& CurrentRoom() const { return room; }
    /// In join order, this client among them.
    const std::vector<NetPlayer>& Players() const { return players; }
    const NetPlayer* FindPlayer(int actorNumber) const;
    int MasterActor() const { return master; }
    bool IsMasterClient() const { return InRoom() && master == local.actorNumber; }
    /// Only the master's are applied. They come back as a RoomPropertiesChanged event to the writer too.
    void SetRoomProperties(const NetPropertyChanges& changes);
    /// The room takes no more joiners. Any member may close it.
    void CloseRoom();
    /// The lobby lists the room and anyone may join it. Only the master may.
    void MakeRoomPublic();

    /// A fresh id for an object this client creates; 0 when its block is used up.
    int NewObjectId();
    void SendCreate(const NetObjectState& object);
    void SendDestroy(int id);
    /// Takes a room object over (owner = this client), or hands it back to the room (0).
    void SendOwner(int id, int owner);
    /// The server stamps the sender. A call to All is not sent back: the caller runs it itself, at once.
    void SendCall(int objectId, std::string_view method, std::span<const NetValue> args, RpcTarget target,
                  int toActor = 0);
    /// Unreliable: it may be lost or come late, in which case it is dropped.
    void SendStream(int id, std::string_view data);

    // Pumping.

    /// Reads what has arrived and sends what is due. Call it once a frame, or more often.
    void Service();
    /// Sends what has been queued since the last Service, without waiting for the next.
    void Flush();
    /// The next event, with the room state moved on to match it; empty when none is waiting.
    std::optional<RoomEvent> NextEvent();

    /// Bytes received over the link so far, headers of the transport included.
    std::uint64_t BytesReceived() const;

private:
    struct Link;

    void Send(const std::string& bytes, bool reliable);
    void Receive(std::string_view bytes);
    void Drop(DisconnectCause cause, std::string reason);
    /// False for an event that turned out to change nothing.
    bool Apply(RoomEvent& event);
    NetPlayer* FindMember(int actorNumber);

    std::string version;
    std::unique_ptr<Link> link;
    State state = State::Disconnected;
    std::string address;
    std::string region;
    std::string localAddress;
    NetPlayer local;
    RoomInfo room;
    std::vector<NetPlayer> players;
    int master = 0;
    int receivedMaster = 0; ///< As of the last message read, ahead of the events taken.
    std::string refusal;
    int ping = 0;
    int playerCount = 0;
    std::int64_t clockOffset = 0; ///< Server time minus local time, in milliseconds.
    std::uint32_t lastPingSent = 0;
    std::uint32_t nextObjectId = 0;
    std::uint32_t endObjectId = 0;
    std::deque<RoomEvent> events;
};

} // namespace vex
