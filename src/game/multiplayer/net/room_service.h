#pragma once

#include "engine/scene/object.h"
#include "services/rooms/room_client.h"

#include <string>
#include <string_view>

namespace vex {

class NetView;

/// What the room service tells the game. Override the ones you need; every call comes on the main thread, from
/// RoomService::Pump, in the order in which the targets were added.
class RoomCallbacks {
public:
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    /// Before OnJoinedRoom, for the client that made the room.
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(JoinFailure /*failure*/, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRandomFailed(JoinFailure /*failure*/, const std::string& /*message*/) {}
    virtual void OnJoinRoomFailed(JoinFailure /*failure*/, const std::string& /*message*/) {}
    /// OnConnectedToMaster follows.
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const NetPlayer& /*player*/) {}
    virtual void OnPlayerLeftRoom(const NetPlayer& /*player*/) {}
    virtual void OnMasterClientSwitched(const NetPlayer& /*newMaster*/) {}
    /// Also to the writer. Only the changed keys; an empty value means the key is gone.
    virtual void OnRoomPropertiesUpdate(const NetPropertyChanges& /*changes*/) {}
    virtual void OnPlayerPropertiesUpdate(const NetPlayer& /*target*/, const NetPropertyChanges& /*changes*/) {}

protected:
    ~RoomCallbacks() = default;
};

/// The game's side of the room service: the one client, the server the game may host itself, the networked objects
/// of the room, and the delivery of events on the main thread.
///
/// Where it connects: the address that `Config().servers` gives the region (or its "default" entry). With none, the
/// game hosts the service itself on 127.0.0.1 (on a thread of its own), or joins the copy of the game that already
/// does.
class RoomService {
public:
    /// The region used when none is asked for.
    static constexpr std::string_view kDefaultRegion = "eu";

    static RoomClient& Client();

    /// Connects to the region's master server, hosting the service first when nothing is configured.
    static bool Connect(std::string_view region = kDefaultRegion);
    static void Disconnect();
    /// The server's words when it last refused this client, as a version mismatch; empty after a normal disconnection.
    static const std::string& LastRefusal();
    /// The address used for a region.
    static std::string AddressOf(std::string_view region);
    /// The port the game hosts on when nothing is configured; tests move it out of each other's way.
    static inline std::uint16_t localPort = 5055;
    /// Whether this process is hosting the service.
    static bool IsHosting();
    /// Stops the hosted service, if any; its clients are told it has gone.
    static void StopHosting();

    /// `owner` keeps the target alive: once it is destroyed the target is forgotten.
    static void AddCallbackTarget(const Component& owner, RoomCallbacks& target);
    static void RemoveCallbackTarget(RoomCallbacks& target);

    /// Reads the network and delivers what has arrived. The connection manager calls it each frame.
    static void Pump();

    /// While false, arrivals wait, in order. A match scene stops it from the start of its load until its objects
    /// have been created and started.
    static bool IsMessageQueueRunning() { return messageQueueRunning; }
    static void SetMessageQueueRunning(bool running);
    /// Loads a whole scene with arrivals held from now until its objects have been created and started. False, and
    /// nothing held, for a scene the game does not have.
    static bool LoadLevel(int index);

    // Networked objects.

    /// Makes a template creatable by name. It is forgotten when the template goes with its scene.
    static void RegisterTemplate(std::string_view name, const Object& original);
    /// A copy owned by this client, returned at once with its id and owner set before its components are created.
    /// Empty outside a room, or for an unknown template.
    static Ref<Object> Instantiate(std::string_view name, Vec3 position, Quat rotation);
    /// The same, owned by the room; only the master may make one.
    static Ref<Object> InstantiateRoomObject(std::string_view name, Vec3 position, Quat rotation);
    /// Only the object's controller, or the master for a room object, may destroy it; it goes everywhere.
    static void Destroy(const NetView& view);
    static Ref<NetView> Find(int id);
    /// How many networked objects the game knows of, its own and others'.
    static int ObjectCount();
    /// How many callback targets have owners still alive. The others are dropped at the next change of targets.
    static int CallbackTargetCount();

    // The room and its clock.

    static bool InRoom() { return Client().InRoom(); }
    static bool IsMasterClient() { return Client().IsMasterClient(); }
    static const NetPlayer& LocalPlayer() { return Client().LocalPlayer(); }
    static const NetPlayer* MasterClient();
    /// The server's clock in milliseconds; it wraps at 2^32.
    static std::uint32_t ServerTimestamp() { return Client().ServerTime(); }

    // Teams, kept in each player's "_pt" property.

    static constexpr const char* kTeamKey = "_pt";
    /// Joins a team, or switches to it.
    static void JoinTeam(int team);
    static std::optional<int> TeamOf(const NetPlayer& player);
    /// In join order, which every client agrees on.
    static std::vector<const NetPlayer*> TeamMembers(int team);

    /// Everything forgotten and disconnected at once, for a fresh start of the engine.
    static void Reset();

private:
    friend class NetView;
    static void Deliver(const RoomEvent& event);
    static Ref<Object> Make(const NetObjectState& state);
    static Ref<Object> Create(std::string_view name, Vec3 position, Quat rotation, bool isRoomObject);
    static void ForgetPlayer(int actor);
    static void Adopt(NetView& view);
    static void Forget(const NetView& view);
    static void Send(const NetView& view, std::string_view method, std::vector<NetValue> args, RpcTarget target,
                     int toActor);
    static void SendStreams();

    static inline bool messageQueueRunning = true;
};

} // namespace vex
