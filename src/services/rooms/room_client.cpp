/*
 * Turns ENet traffic into a queue of room events, and the game's requests into protobuf messages
 * for the server. Service pumps the transport, and Receive updates the connection state at once
 * but queues most of what happened. The room, its players and its master change when NextEvent
 * takes an event off the queue and Apply carries it out, so the game sees them as they stood at
 * that event. Connect comes first, then Service regularly, with NextEvent called after it until it
 * returns nothing.
 */
#include "services/rooms/room_client.h"
#include "services/rooms/enet_use.h"
#include "services/rooms/room_limits.h"
#include "services/rooms/room_server.h"
#include "services/rooms/rooms.pb.h"

#include <chrono>
#include <cmath>

namespace vex {
namespace {

namespace wire = rooms::wire;
using namespace room_events;

constexpr std::uint32_t kPingPeriodMs = 1000;
constexpr std::size_t kMaxArrivalBytes = 4 << 20; ///< What the server may send at once: a busy room's past.

// How long the link waits for an answer before it counts the server as gone, and a server that never answers.
constexpr enet_uint32 kTimeoutLimit = 8;
// ENet gives up on an unacknowledged reliable packet after the maximum time, or as early as the
// minimum once the waits between its retries have grown by the limit's factor.
constexpr enet_uint32 kTimeoutMinimumMs = 3000;
constexpr enet_uint32 kTimeoutMaximumMs = 8000;
constexpr enet_uint32 kConnectTimeoutMinimumMs = 2000;
constexpr enet_uint32 kConnectTimeoutMaximumMs = 4000;

// Milliseconds on a clock that never jumps when the system time is set. The value wraps after
// about 49.7 days, so compare two of them only by unsigned subtraction.
std::uint32_t LocalMs()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

/// The longest start of `text` that the server takes as a string, cut between characters. The server drops a peer
/// that sends it more, so nothing the game hands over, however long, costs the player the connection.
std::string Fitted(std::string_view text)
{
    if (text.size() <= room_limits::kMaxStringBytes)
        return std::string(text);
    std::size_t end = room_limits::kMaxStringBytes;
    // A UTF-8 continuation byte has the form 10xxxxxx. If a three-byte character starts one byte
    // before the limit, the byte at the limit is a continuation, so the end moves back by one and
    // the whole character is left out.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

Vec3 FromWire(const wire::Vector& v)
{
    return {v.x(), v.y(), v.z()};
}

void ToWire(Vec3 v, wire::Vector& out)
{
    out.set_x(v.x);
    out.set_y(v.y);
    out.set_z(v.z);
}

// A property without a value means that its key is to be removed, which the result holds as an
// empty optional. If a key comes twice, the later entry wins.
NetPropertyChanges ChangesFrom(const google::protobuf::RepeatedPtrField<wire::Property>& properties)
{
    NetPropertyChanges changes;
    for (const wire::Property& property : properties)
        changes[property.key()] = property.has_value() ? std::optional<int>(property.value()) : std::nullopt;
    return changes;
}

// Reads a complete set, not a change: an entry without a value has nothing to remove and is
// skipped.
NetProperties PropertiesFrom(const google::protobuf::RepeatedPtrField<wire::Property>& properties)
{
    NetProperties result;
    for (const wire::Property& property : properties)
        if (property.has_value())
            result[property.key()] = property.value();
    return result;
}

void ToWire(const NetPropertyChanges& changes, google::protobuf::RepeatedPtrField<wire::Property>& out)
{
    for (const auto& [key, value] : changes) {
        wire::Property& property = *out.Add();
        property.set_key(Fitted(key));
        // A removed key goes out without a value, which ChangesFrom reads back as a removal.
        if (value)
            property.set_value(*value);
    }
}

void ToWire(const NetProperties& properties, google::protobuf::RepeatedPtrField<wire::Property>& out)
{
    for (const auto& [key, value] : properties) {
        wire::Property& property = *out.Add();
        property.set_key(Fitted(key));
        property.set_value(value);
    }
}

void ToWire(const RoomOptions& options, wire::RoomOptions& out)
{
    // A negative count would wrap when made unsigned, -1 becoming 4294967295, so it is sent as 0.
    out.set_max_players(static_cast<std::uint32_t>(std::max(options.maxPlayers, 0)));
    out.set_visible(options.isVisible);
    for (const std::string& key : options.lobbyProperties)
        out.add_lobby_keys(Fitted(key));
    ToWire(options.customProperties, *out.mutable_properties());
}

// Sets the keys that have a value and erases the others; erasing an absent key does nothing.
// RoomClient's own Apply hides this function inside its methods, which is why they call it as
// vex::Apply.
void Apply(NetProperties& properties, const NetPropertyChanges& changes)
{
    for (const auto& [key, value] : changes) {
        if (value)
            properties[key] = *value;
        else
            properties.erase(key);
    }
}

// The player is not marked as local here, since the message alone does not tell. RoomClient::Apply
// sets the mark when it handles JoinedRoom.
NetPlayer PlayerFrom(const wire::Player& player)
{
    return {static_cast<int>(player.actor()), player.nickname(), false, PropertiesFrom(player.properties())};
}

// The rotation is passed with w first, unlike the x, y, z, w order in which SendCreate fills the
// message.
NetObjectState ObjectFrom(const wire::ObjectState& state)
{
    const wire::Rotation& r = state.rotation();
    return {static_cast<int>(state.id()),      state.template_name(),
            static_cast<int>(state.owner()),   state.room_object(),
            static_cast<int>(state.creator()), FromWire(state.position()),
            Quat(r.w(), r.x(), r.y(), r.z())};
}

/// Empty when an argument has no value of a known kind.
std::optional<NetValue> ValueFrom(const wire::Value& value)
{
    switch (value.kind_case()) {
    case wire::Value::kIntValue: return NetValue(value.int_value());
    case wire::Value::kFloatValue: return NetValue(value.float_value());
    case wire::Value::kBoolValue: return NetValue(value.bool_value());
    case wire::Value::kByteValue:
        // The wire carries a byte in a wider integer. The cast below would turn 256 into 0, so a
        // number out of range makes the value invalid.
        if (value.byte_value() > 255)
            return {};
        return NetValue(static_cast<std::uint8_t>(value.byte_value()));
    case wire::Value::kStringValue: return NetValue(value.string_value());
    case wire::Value::kVectorValue: return NetValue(FromWire(value.vector_value()));
    case wire::Value::KIND_NOT_SET: break;
    }
    return {};
}

void ToWire(const NetValue& value, wire::Value& out)
{
    // The types are compared exactly, so a bool or a byte is never sent as an int. The last branch
    // takes whatever remains, which must convert to a Vec3: a new kind of NetValue needs a branch
    // of its own here and a case in ValueFrom.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                out.set_int_value(v);
            else if constexpr (std::is_same_v<T, float>)
                out.set_float_value(v);
            else if constexpr (std::is_same_v<T, bool>)
                out.set_bool_value(v);
            else if constexpr (std::is_same_v<T, std::uint8_t>)
                out.set_byte_value(v);
            else if constexpr (std::is_same_v<T, std::string>)
                out.set_string_value(Fitted(v));
            else
                ToWire(v, *out.mutable_vector_value());
        },
        value);
}

std::optional<NetCall> CallFrom(const wire::CallDelivery& delivery)
{
    NetCall call{{static_cast<int>(delivery.sender()), delivery.sender_was_master()},
                 static_cast<int>(delivery.object_id()),
                 delivery.method(),
                 {}};
    for (const wire::Value& argument : delivery.args()) {
        auto value = ValueFrom(argument);
        // One unreadable argument discards the whole call, because leaving it out would shift the
        // arguments after it.
        if (!value)
            return {};
        call.args.push_back(std::move(*value));
    }
    return call;
}

JoinFailure FailureFrom(wire::Failure failure)
{
    switch (failure) {
    case wire::NO_MATCH: return JoinFailure::NoMatch;
    case wire::MISSING: return JoinFailure::Missing;
    case wire::FULL: return JoinFailure::Full;
    case wire::CLOSED: return JoinFailure::Closed;
    case wire::NAME_TAKEN: return JoinFailure::NameTaken;
    // A failure without a case of its own, including a number this build does not know, is
    // reported as BadRequest.
    default: return JoinFailure::BadRequest;
    }
}

wire::Target TargetOnWire(RpcTarget target)
{
    switch (target) {
    case RpcTarget::All: return wire::ALL;
    case RpcTarget::Others: return wire::OTHERS;
    case RpcTarget::OthersBuffered: return wire::OTHERS_BUFFERED;
    case RpcTarget::AllBuffered: return wire::ALL_BUFFERED;
    case RpcTarget::MasterClient: return wire::MASTER;
    case RpcTarget::Player: return wire::PLAYER;
    }
    return wire::OTHERS;
}

} // namespace

// One connection and what it owns. The destructor's body runs before the members are destroyed, so
// the host goes while `enet` still keeps the library initialised. The peer belongs to the host and
// is freed with it, so it must not be used after that.
struct RoomClient::Link {
    EnetUse enet;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool isOpen = false; ///< The transport's handshake is done.

    ~Link()
    {
        if (host)
            enet_host_destroy(host);
    }
};

RoomClient::RoomClient(std::string version) : version(std::move(version))
{
    local.isLocal = true;
}

// Tells the server at once that this client leaves, so that it need not wait for a timeout. No
// Disconnected event is queued, since nobody is left to take it.
RoomClient::~RoomClient()
{
    if (link && link->peer) {
        enet_peer_disconnect_now(link->peer, kLeaving);
        enet_host_flush(link->host);
    }
}

// True means only that the attempt has begun. Success arrives later as ConnectedToMaster, failure
// as Disconnected; a failure found here queues that event too, besides returning false. Looking up
// the host name may block for a while.
bool RoomClient::Connect(std::string_view toAddress, std::string_view toRegion)
{
    // An existing connection is closed first, so the game finds its Disconnected event ahead of
    // whatever the new attempt brings.
    if (link)
        Disconnect();
    address = toAddress;
    region = Fitted(toRegion);
    const auto parts = SplitAddress(toAddress);
    // Made before the name lookup because its EnetUse initialises the library. It stays local
    // until every step has succeeded, so that each early return destroys a host already created.
    auto made = std::make_unique<Link>();
    ENetAddress server{};
    if (!parts || parts->second == 0 || enet_address_set_host(&server, parts->first.c_str()) != 0) {
        Drop(DisconnectCause::CannotConnect, "");
        return false;
    }
    server.port = parts->second;
    ENetAddress from{};
    // A local address that is empty or is not a valid IP leaves the choice to the system.
    const bool bindsLocally = !localAddress.empty() && enet_address_set_host_ip(&from, localAddress.c_str()) == 0;
    made->host = enet_host_create(bindsLocally ? &from : nullptr, 1, kChannelCount, 0, 0);
    if (!made->host) {
        Drop(DisconnectCause::CannotConnect, "");
        return false;
    }
    made->host->maximumPacketSize = kMaxArrivalBytes;
    made->peer = enet_host_connect(made->host, &server, kChannelCount, 0);
    if (!made->peer) {
        Drop(DisconnectCause::CannotConnect, "");
        return false;
    }
    // While connecting, a silent server is given up after about 4 seconds at most. Service puts
    // the longer limits in place once the handshake is done, so that a short stall does not end a
    // running game.
    enet_peer_timeout(made->peer, kTimeoutLimit, kConnectTimeoutMinimumMs, kConnectTimeoutMaximumMs);
    link = std::move(made);
    state = State::Connecting;
    refusal.clear();
    return true;
}

void RoomClient::Disconnect()
{
    if (!link)
        return;
    // Before the handshake is done there is no session to say goodbye to, so the link is simply
    // dropped.
    if (link->peer && link->isOpen) {
        enet_peer_disconnect_now(link->peer, kLeaving);
        enet_host_flush(link->host);
    }
    Drop(DisconnectCause::ClientRequest, "");
}

// Every way of losing a connection ends here. The host and its peer are destroyed at once, so a
// caller must not touch the link afterwards. The room and its players stay as they are until Apply
// reaches the event queued here, behind those already waiting.
void RoomClient::Drop(DisconnectCause cause, std::string reason)
{
    link.reset();
    state = State::Disconnected;
    receivedMaster = 0;
    events.push_back(Disconnected{cause, std::move(reason)});
}

// Connecting lasts until the server's welcome, not just until the transport's handshake, so this
// is still false while the hello is unanswered.
bool RoomClient::IsConnected() const
{
    return state != State::Disconnected && state != State::Connecting;
}

std::uint32_t RoomClient::ServerTime() const
{
    // The offset may be negative, so the sum is formed in 64 signed bits and then cut to 32, which
    // wraps as the server's own counter does. A local 5000 with an offset of -2000 gives 3000.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(LocalMs()) + clockOffset);
}

// Messages sent before the handshake is done are dropped silently. The nickname and the player's
// properties lose nothing by it, since Service sends both in its hello.
void RoomClient::Send(const std::string& bytes, bool reliable)
{
    if (!link || !link->isOpen)
        return;
    // An unsequenced packet may be lost or overtaken by a later one, and is not sent again.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    // ENet takes over the packet only if the send succeeds; otherwise it is still ours to destroy.
    if (enet_peer_send(link->peer, reliable ? kReliableChannel : kStreamChannel, packet) != 0)
        enet_packet_destroy(packet);
}

void RoomClient::SetNickname(std::string_view nickname)
{
    local.nickName = Fitted(nickname);
    wire::ClientMessage message;
    message.mutable_set_nickname()->set_nickname(local.nickName);
    Send(message.SerializeAsString(), true);
    // The list of players holds its own copy of the local player, so the name has to change there
    // as well.
    if (NetPlayer* me = FindMember(local.actorNumber); me && InRoom())
        me->nickName = local.nickName;
}

// Outside a room the change takes effect at once. Inside one it waits for the server's
// PropertiesChanged, so that it falls into the same order as the other events; Apply then writes
// it to both the list and `local`.
void RoomClient::SetLocalPlayerProperties(const NetPropertyChanges& changes)
{
    if (!InRoom())
        vex::Apply(local.customProperties, changes);
    wire::ClientMessage message;
    ToWire(changes, *message.mutable_set_properties()->mutable_changes());
    Send(message.SerializeAsString(), true);
}

// True means that the request was sent; the answer comes as JoinedRoom or JoinFailed. Moving to
// Joining at once makes a second request return false until the first has been answered.
bool RoomClient::JoinRandomRoom(const NetProperties& filter, int maxPlayers, const std::optional<RoomOptions>& orCreate)
{
    if (state != State::OnMaster)
        return false;
    wire::ClientMessage message;
    wire::JoinRandom& join = *message.mutable_join_random();
    ToWire(filter, *join.mutable_filter());
    join.set_max_players(static_cast<std::uint32_t>(std::max(maxPlayers, 0)));
    if (orCreate)
        ToWire(*orCreate, *join.mutable_or_create());
    Send(message.SerializeAsString(), true);
    state = State::Joining;
    return true;
}

bool RoomClient::CreateRoom(std::string_view name, const RoomOptions& options)
{
    if (state != State::OnMaster)
        return false;
    wire::ClientMessage message;
    wire::CreateRoom& create = *message.mutable_create_room();
    create.set_name(Fitted(name));
    ToWire(options, *create.mutable_options());
    Send(message.SerializeAsString(), true);
    state = State::Joining;
    return true;
}

bool RoomClient::JoinRoom(std::string_view name)
{
    if (state != State::OnMaster)
        return false;
    wire::ClientMessage message;
    message.mutable_join_room()->set_name(Fitted(name));
    Send(message.SerializeAsString(), true);
    state = State::Joining;
    return true;
}

bool RoomClient::LeaveRoom()
{
    if (state != State::InRoom)
        return false;
    wire::ClientMessage message;
    message.mutable_leave_room();
    Send(message.SerializeAsString(), true);
    // The room is left only when the server confirms it. Until then the events already on their
    // way are still delivered, and no join is accepted.
    state = State::Leaving;
    return true;
}

const NetPlayer* RoomClient::FindPlayer(int actorNumber) const
{
    for (const NetPlayer& player : players)
        if (player.actorNumber == actorNumber)
            return &player;
    return nullptr;
}

// The cast is sound because this method is not const, so the list is not either. The pointer holds
// only until the list of players next changes.
NetPlayer* RoomClient::FindMember(int actorNumber)
{
    return const_cast<NetPlayer*>(FindPlayer(actorNumber));
}

void RoomClient::SetRoomProperties(const NetPropertyChanges& changes)
{
    if (!InRoom())
        return;
    wire::ClientMessage message;
    // This mark separates the room's properties from the player's own, which use the same message.
    // Nothing changes locally until the server's answer comes back through the queue.
    message.mutable_set_properties()->set_room(true);
    ToWire(changes, *message.mutable_set_properties()->mutable_changes());
    Send(message.SerializeAsString(), true);
}

void RoomClient::CloseRoom()
{
    if (!InRoom())
        return;
    // Set at once, without waiting for the server.
    room.isOpen = false;
    wire::ClientMessage message;
    message.mutable_close_room();
    Send(message.SerializeAsString(), true);
}

void RoomClient::MakeRoomPublic()
{
    if (!IsMasterClient())
        return;
    room.isVisible = room.isOpen = true;
    wire::ClientMessage message;
    message.mutable_make_room_public();
    Send(message.SerializeAsString(), true);
}

// Hands out ids from the range the server gave on joining, so that no round trip is needed. With a
// first id of 1001 and a count of 1000 it returns 1001 to 2000, then 0, which means that no id is
// available.
int RoomClient::NewObjectId()
{
    if (!InRoom() || nextObjectId >= endObjectId)
        return 0;
    return static_cast<int>(nextObjectId++);
}

// Owner and creator are not sent, so setting them in `object` has no effect here.
void RoomClient::SendCreate(const NetObjectState& object)
{
    wire::ClientMessage message;
    wire::Create& create = *message.mutable_create();
    create.set_id(static_cast<std::uint32_t>(object.id));
    create.set_template_name(Fitted(object.templateName));
    ToWire(object.position, *create.mutable_position());
    create.mutable_rotation()->set_x(object.rotation.x);
    create.mutable_rotation()->set_y(object.rotation.y);
    create.mutable_rotation()->set_z(object.rotation.z);
    create.mutable_rotation()->set_w(object.rotation.w);
    create.set_room_object(object.isRoomObject);
    Send(message.SerializeAsString(), true);
}

void RoomClient::SendDestroy(int id)
{
    wire::ClientMessage message;
    message.mutable_destroy()->set_id(static_cast<std::uint32_t>(id));
    Send(message.SerializeAsString(), true);
}

void RoomClient::SendOwner(int id, int owner)
{
    wire::ClientMessage message;
    message.mutable_set_owner()->set_id(static_cast<std::uint32_t>(id));
    message.mutable_set_owner()->set_owner(static_cast<std::uint32_t>(owner));
    Send(message.SerializeAsString(), true);
}

// `toActor` is sent whatever the target is. Method names and string arguments beyond the server's
// limit are shortened.
void RoomClient::SendCall(int objectId, std::string_view method, std::span<const NetValue> args, RpcTarget target,
                          int toActor)
{
    wire::ClientMessage message;
    wire::Call& call = *message.mutable_call();
    call.set_object_id(static_cast<std::uint32_t>(objectId));
    call.set_method(Fitted(method));
    for (const NetValue& value : args)
        ToWire(value, *call.add_args());
    call.set_target(TargetOnWire(target));
    call.set_to_actor(static_cast<std::uint32_t>(toActor));
    Send(message.SerializeAsString(), true);
}

void RoomClient::SendStream(int id, std::string_view data)
{
    wire::ClientMessage message;
    message.mutable_stream()->set_id(static_cast<std::uint32_t>(id));
    message.mutable_stream()->set_data(std::string(data));
    // Unlike the other messages, a stream goes out unreliably: a lost one is not repeated.
    Send(message.SerializeAsString(), false);
}

// Sends what is queued now instead of at the next Service.
void RoomClient::Flush()
{
    if (link)
        enet_host_flush(link->host);
}

// Counts for the present connection only, so it starts again from 0 after a reconnect.
std::uint64_t RoomClient::BytesReceived() const
{
    return link ? link->host->totalReceivedData : 0;
}

void RoomClient::Service()
{
    if (!link)
        return;
    ENetEvent event;
    // The timeout of 0 keeps this from blocking. The link is tested on each round because a
    // disconnection destroys the host inside the loop.
    while (link && enet_host_service(link->host, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            // Must be set before the hello, which Send would otherwise drop.
            link->isOpen = true;
            enet_peer_timeout(link->peer, kTimeoutLimit, kTimeoutMinimumMs, kTimeoutMaximumMs);
            KeepEveryStream(link->peer);
            wire::ClientMessage hello;
            hello.mutable_hello()->set_protocol(room_limits::kProtocol);
            hello.mutable_hello()->set_version(version);
            hello.mutable_hello()->set_region(region);
            hello.mutable_hello()->set_nickname(local.nickName);
            ToWire(local.customProperties, *hello.mutable_hello()->mutable_properties());
            Send(hello.SerializeAsString(), true);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            Receive({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            // A received packet is ours to destroy. Receive has already parsed it into a message
            // of its own, so nothing queued points into it.
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            // A refusal arrives as a message before the disconnection, so its reason was kept
            // until now. Without one, a loss before the welcome counts as CannotConnect and a
            // later one as ServerGone.
            if (!refusal.empty())
                Drop(DisconnectCause::Refused, std::move(refusal));
            else
                Drop(state == State::Connecting ? DisconnectCause::CannotConnect : DisconnectCause::ServerGone, "");
            break;
        case ENET_EVENT_TYPE_NONE: break;
        }
    }
    if (!link)
        return;
    const std::uint32_t now = LocalMs();
    // The unsigned difference stays right when the clock wraps. The welcome sets lastPingSent to
    // 0, so the first ping normally follows in the same call and soon corrects the clock offset.
    if (IsConnected() && now - lastPingSent >= kPingPeriodMs) {
        lastPingSent = now;
        wire::ClientMessage message;
        message.mutable_ping()->set_client_time(now);
        Send(message.SerializeAsString(), true);
    }
    enet_host_flush(link->host);
}

// Bytes that do not parse are ignored. The connection state and the clock change here, while what
// the game must see in order is queued for Apply.
void RoomClient::Receive(std::string_view bytes)
{
    wire::ServerMessage message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return;
    using Kind = wire::ServerMessage::KindCase;
    switch (message.kind_case()) {
    case Kind::kWelcome:
        state = State::OnMaster;
        playerCount = static_cast<int>(message.welcome().player_count());
        // A first estimate that leaves out the time the message travelled; the first pong replaces
        // it.
        clockOffset = static_cast<std::int64_t>(message.welcome().server_time()) - LocalMs();
        lastPingSent = 0;
        events.push_back(ConnectedToMaster{});
        break;
    case Kind::kRefused: refusal = message.refused().reason(); break;
    case Kind::kJoined: {
        const wire::Joined& joined = message.joined();
        state = State::InRoom;
        receivedMaster = static_cast<int>(joined.master());
        nextObjectId = joined.first_object_id();
        // One past the last id, so a count of 0 leaves none to hand out.
        endObjectId = joined.first_object_id() + joined.object_id_count();
        JoinedRoom event{joined.created(),
                         {joined.room(), static_cast<int>(joined.max_players()), joined.open(), joined.visible(),
                          PropertiesFrom(joined.room_properties())},
                         {},
                         static_cast<int>(joined.actor()),
                         static_cast<int>(joined.master())};
        for (const wire::Player& player : joined.players())
            event.players.push_back(PlayerFrom(player));
        // JoinedRoom must come before the history, so that the room and its players are in place
        // when the past is replayed. The history keeps the server's order, and the streams come
        // last because they refer to objects it creates.
        events.push_back(std::move(event));
        for (const wire::Replay& entry : joined.history()) {
            if (entry.has_create())
                events.push_back(ObjectCreated{ObjectFrom(entry.create())});
            else if (auto call = CallFrom(entry.call()))
                events.push_back(CallReceived{std::move(*call), true});
        }
        for (const wire::StreamDelivery& stream : joined.streams())
            events.push_back(
                StreamReceived{static_cast<int>(stream.id()), {static_cast<int>(stream.sender())}, stream.data()});
        break;
    }
    case Kind::kJoinFailed: {
        const wire::JoinFailed& failed = message.join_failed();
        if (state == State::Joining)
            state = State::OnMaster;
        events.push_back(
            JoinFailed{FailureFrom(failed.failure()), failed.message(), failed.random(), failed.creating()});
        break;
    }
    case Kind::kLeft:
        state = State::OnMaster;
        receivedMaster = 0;
        // The first event makes Apply clear the room; the second tells the game that it may join
        // another.
        events.push_back(LeftRoom{});
        events.push_back(ConnectedToMaster{});
        break;
    case Kind::kPlayerEntered: events.push_back(PlayerEntered{PlayerFrom(message.player_entered().player())}); break;
    case Kind::kPlayerLeft: {
        const int newMaster = static_cast<int>(message.player_left().master());
        // The server sends only the number; Apply fills in the rest from the list of players.
        events.push_back(PlayerLeft{{static_cast<int>(message.player_left().actor()), {}, false, {}}});
        // Compared with the last master received, not with `master`, which lags behind while
        // events wait in the queue. If 1 was master and leaves to 2, PlayerLeft is followed by
        // MasterSwitched with 2.
        if (newMaster != receivedMaster)
            events.push_back(MasterSwitched{newMaster});
        receivedMaster = newMaster;
        break;
    }
    case Kind::kPropertiesChanged: {
        const wire::PropertiesChanged& changed = message.properties_changed();
        // Actor 0 stands for the room itself.
        if (changed.actor() == 0)
            events.push_back(RoomPropertiesChanged{ChangesFrom(changed.changes())});
        else
            events.push_back(
                PlayerPropertiesChanged{static_cast<int>(changed.actor()), ChangesFrom(changed.changes())});
        break;
    }
    case Kind::kCall:
        if (auto call = CallFrom(message.call()))
            events.push_back(CallReceived{std::move(*call)});
        break;
    case Kind::kCreated: events.push_back(ObjectCreated{ObjectFrom(message.created().object())}); break;
    case Kind::kDestroyed: events.push_back(ObjectDestroyed{static_cast<int>(message.destroyed().id())}); break;
    case Kind::kOwnerChanged:
        events.push_back(OwnerChanged{static_cast<int>(message.owner_changed().id()),
                                      static_cast<int>(message.owner_changed().owner())});
        break;
    case Kind::kStreams:
        for (const wire::StreamDelivery& stream : message.streams().entries())
            events.push_back(
                StreamReceived{static_cast<int>(stream.id()), {static_cast<int>(stream.sender())}, stream.data()});
        break;
    case Kind::kPong: {
        const std::uint32_t now = LocalMs();
        const std::uint32_t roundTrip = now - message.pong().client_time();
        ping = static_cast<int>(std::min<std::uint32_t>(roundTrip, 60000));
        // Assumes that the server read its clock halfway through the round trip. A ping sent at
        // 1000 and answered at 1100 with a server time of 5000 gives an offset of 5000 + 50 - 1100
        // = 3950, so ServerTime is 5050 at that moment.
        clockOffset =
            static_cast<std::int64_t>(message.pong().server_time()) + static_cast<std::int64_t>(roundTrip / 2) - now;
        playerCount = static_cast<int>(message.pong().player_count());
        break;
    }
    case Kind::kNicknameChanged:
        if (NetPlayer* player = FindMember(static_cast<int>(message.nickname_changed().actor())))
            player->nickName = message.nickname_changed().nickname();
        break;
    case Kind::KIND_NOT_SET: break;
    }
}

// Applies one event and returns it, so the room and its players match that event and not the ones
// still waiting. Events that Apply turns down are skipped; an empty result means that the queue is
// exhausted.
std::optional<RoomEvent> RoomClient::NextEvent()
{
    while (!events.empty()) {
        RoomEvent event = std::move(events.front());
        events.pop_front();
        if (Apply(event))
            return event;
    }
    return {};
}

// Brings the client's picture of the room up to date and completes the event where the server sent
// only part. False means that the event changes nothing the game knows of, such as the departure
// of an unknown player.
bool RoomClient::Apply(RoomEvent& event)
{
    if (auto* joined = std::get_if<JoinedRoom>(&event)) {
        room = joined->room;
        players = joined->players;
        master = joined->master;
        local.actorNumber = joined->actorNumber;
        for (NetPlayer& player : players) {
            player.isLocal = player.actorNumber == local.actorNumber;
            if (player.isLocal)
                local = player;
        }
        // Copied back so that the event carries the local marks just set.
        joined->players = players;
    } else if (auto* entered = std::get_if<PlayerEntered>(&event)) {
        players.push_back(entered->player);
    } else if (auto* left = std::get_if<PlayerLeft>(&event)) {
        const auto found = std::find_if(players.begin(), players.end(),
                                        [&](const NetPlayer& p) { return p.actorNumber == left->player.actorNumber; });
        if (found == players.end())
            return false;
        // Copied before the entry is erased, so the game still learns the name and properties of
        // the player who left.
        left->player = *found;
        players.erase(found);
    } else if (auto* switched = std::get_if<MasterSwitched>(&event)) {
        if (switched->newMaster == master)
            return false;
        master = switched->newMaster;
    } else if (auto* changed = std::get_if<RoomPropertiesChanged>(&event)) {
        vex::Apply(room.customProperties, changed->changes);
    } else if (auto* playerChanged = std::get_if<PlayerPropertiesChanged>(&event)) {
        NetPlayer* player = FindMember(playerChanged->actorNumber);
        if (!player)
            return false;
        vex::Apply(player->customProperties, playerChanged->changes);
        // `local` is a separate copy, not a reference into the list, so it needs the same change.
        if (player->isLocal)
            vex::Apply(local.customProperties, playerChanged->changes);
    } else if (std::holds_alternative<LeftRoom>(event) || std::holds_alternative<Disconnected>(event)) {
        // The player's own properties outlast the room and the connection, so the next hello can
        // send them again.
        const NetProperties keep = local.customProperties;
        room = {};
        players.clear();
        master = 0;
        local.actorNumber = 0;
        local.isLocal = true;
        local.customProperties = keep;
    }
    return true;
}

} // namespace vex
