/*
 * Runs the rules of the room service without touching a socket: the caller feeds in connections,
 * bytes and the time, and answers leave through the Outbox. Receive parses a message, Handle picks
 * the handler, and the handler checks the request, changes the state and tells the room's members.
 * A broken rule is thrown as a Breach and ends in Drop. Connections and rooms hold raw pointers to
 * each other, so a connection has to leave its room before it is erased. Streams are gathered per
 * receiver and wait for Tick unless a batch grows large, so Tick must be called often.
 */
#include "services/rooms/room_limits.h"
#include "services/rooms/room_server.h"
#include "services/rooms/rooms.pb.h"

#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fmt/format.h>
#include <list>
#include <map>
#include <random>
#include <unordered_map>

namespace vex {
namespace {

namespace wire = rooms::wire;
using namespace room_limits;
using ConnectionId = RoomHub::ConnectionId;

constexpr std::uint32_t kRateWindowMs = 1000;
constexpr std::uint32_t kFailedJoinWindowMs = 60000;
constexpr std::uint32_t kStreamFlushMs = 5; ///< Streams gathered for a client go out together, this often.
// Silent connections are looked for this often rather than on each Tick, so one can outlast
// kHelloTimeoutMs by about a quarter of a second.
constexpr std::uint32_t kHelloCheckMs = 250;
constexpr std::size_t kRoomNameLength = 10;
/// A batch of streams bigger than this goes at once, so that it fits one datagram.
constexpr std::size_t kMostBatchBytes = 1000;

/// Appends `bytes` as a length-delimited field: how a relayed stream joins a batch without being encoded again.
void AppendField(std::string& out, std::uint32_t field, std::string_view bytes)
{
    using google::protobuf::io::CodedOutputStream;
    constexpr std::uint32_t kLengthDelimited = 2;
    // A varint carries 7 bits per byte, so 32 bits need at most 5 bytes. The head holds two of
    // them, the tag and the length.
    constexpr int kMostVarintBytes = 5;
    std::uint8_t head[2 * kMostVarintBytes];
    // The tag puts the field number above three bits of wire type: field 1 gives 1 << 3 | 2 = 10.
    // With a payload of 300 bytes the length takes two bytes, so the whole head is three.
    std::uint8_t* end = CodedOutputStream::WriteTagToArray(field << 3 | kLengthDelimited, head);
    end = CodedOutputStream::WriteVarint32ToArray(static_cast<std::uint32_t>(bytes.size()), end);
    out.append(reinterpret_cast<const char*>(head), static_cast<std::size_t>(end - head));
    out += bytes;
}

struct Room;

// Owned by State::connections through a unique_ptr, so the pointers in Room::members stay valid
// when that map rehashes. A dropped connection keeps its record, marked closed, until Disconnect
// erases it.
struct Connection {
    ConnectionId id = 0;
    std::string address;
    std::uint32_t connectedAt = 0;
    bool greeted = false;
    bool closed = false;
    std::string region;
    std::string nickname;
    std::map<std::string, int> properties;
    // Set and cleared together with `actor`, by Enter and LeaveRoom. Outside a room the pair is
    // null and 0.
    Room* room = nullptr;
    int actor = 0;
    std::uint32_t windowStart = 0;
    int messagesInWindow = 0;
    // Times of failed JoinRoom requests, oldest first, so expired ones can be popped from the
    // front.
    std::deque<std::uint32_t> failedJoins;
    std::string pendingStreams; ///< Encoded entries of a Streams message, gathered until the next flush.
};

struct NetObject {
    wire::ObjectState state;
    // The latest data streamed for the object, handed to later joiners; empty until its controller
    // has streamed something.
    std::string lastStream;
    int lastStreamSender = 0;
};

/// One entry of a room's past that a later joiner is told of: an object's creation, or a buffered call.
struct HistoryEntry {
    std::uint32_t objectId = 0;
    bool isCall = false;
    int sender = 0;
    // Left empty for a creation. Enter reads the object's present state from Room::objects
    // instead, so a creation entry must not outlive its object.
    wire::CallDelivery call;
};

// Lives only while it has members: MakeRoom enters the first one at once, and LeaveRoom erases the
// room with the last.
struct Room {
    std::string region;
    std::string name;
    bool visible = true;
    bool open = true;
    int maxPlayers = 0;
    std::map<std::string, int> properties;
    std::vector<std::string> lobbyKeys;
    std::vector<Connection*> members; ///< In join order.
    int master = 0;
    // Only ever counts up, so a number is not given twice within a room. It starts at 1 because 0
    // means no master in `master`, the room itself as an object's owner, and the room in a
    // property change.
    int nextActor = 1;
    std::map<std::uint32_t, NetObject> objects;
    std::list<HistoryEntry> history;

    // Null when no present member has that number, as when the player has left; callers must test
    // for it.
    Connection* Member(int actor) const
    {
        for (Connection* member : members)
            if (member->actor == actor)
                return member;
        return nullptr;
    }
};

/// A rule broken: the connection is dropped with these words.
struct Breach {
    std::string reason;
};

// NaN and infinity are rejected because a created object's position and a call's arguments are
// passed on to other clients, and may be kept for later joiners.
bool IsFinite(const wire::Vector& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool IsFinite(const wire::Rotation& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.z()) && std::isfinite(r.w());
}

void CheckString(const std::string& text, std::string_view what)
{
    if (text.size() > kMaxStringBytes)
        throw Breach{fmt::format("{} longer than {} bytes", what, kMaxStringBytes)};
}

// Counts the entries as sent, so repeated keys and removals count towards the limit too. An entry
// without a value passes here, since ApplyChanges reads it as a removal.
void CheckProperties(const google::protobuf::RepeatedPtrField<wire::Property>& properties, std::size_t limit)
{
    if (static_cast<std::size_t>(properties.size()) > limit)
        throw Breach{"too many properties"};
    for (const wire::Property& property : properties) {
        CheckString(property.key(), "a property key");
        if (property.key().empty())
            throw Breach{"a property without a key"};
    }
}

void CheckOptions(const wire::RoomOptions& options)
{
    CheckProperties(options.properties(), kMaxRoomProperties);
    if (static_cast<std::size_t>(options.lobby_keys_size()) > kMaxLobbyProperties)
        throw Breach{"too many lobby properties"};
    for (const std::string& key : options.lobby_keys())
        CheckString(key, "a lobby property");
}

/// Applies changes; returns false when the result would hold too many keys.
bool ApplyChanges(std::map<std::string, int>& properties,
                  const google::protobuf::RepeatedPtrField<wire::Property>& changes, std::size_t limit)
{
    // Works on a copy, so a refusal leaves the original as it was, and only the final size counts.
    // With a limit of 2, {a, b} plus "set c, remove a" passes through three keys but ends as {b,
    // c} and is accepted.
    std::map<std::string, int> result = properties;
    for (const wire::Property& change : changes) {
        if (change.has_value())
            result[change.key()] = change.value();
        else
            result.erase(change.key());
    }
    if (result.size() > limit)
        return false;
    properties = std::move(result);
    return true;
}

void CopyProperties(const std::map<std::string, int>& from, google::protobuf::RepeatedPtrField<wire::Property>& to)
{
    for (const auto& [key, value] : from) {
        wire::Property& property = *to.Add();
        property.set_key(key);
        property.set_value(value);
    }
}

} // namespace

// All of the hub's data and rules; the RoomHub methods at the end only forward to it. It keeps a
// reference to the Outbox, which must outlive it.
struct RoomHub::State {
    Outbox& outbox;
    RoomLog log;
    std::string version;
    std::unordered_map<ConnectionId, std::unique_ptr<Connection>> connections;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<Room>> rooms; ///< By region and name.
    // Points at the rooms owned by `rooms`, so both must gain and lose a room together. JoinRandom
    // walks it and so tries older rooms first.
    std::vector<Room*> roomOrder;                                               ///< Oldest first.
    std::mt19937 random{std::random_device{}()};
    // The time last passed to Connect, Receive or Tick. Handlers read this instead of a clock, so
    // the caller's time drives all windows and timeouts.
    std::uint32_t now = 0;
    std::uint32_t lastFlush = 0;
    std::uint32_t lastHelloCheck = 0;
    // Connections that have said hello and are not forgotten yet, in a room or not. Hello raises
    // it and Forget lowers it.
    int greetedCount = 0;

    State(Outbox& outbox, RoomLog log, std::string version)
        : outbox(outbox), log(std::move(log)), version(std::move(version))
    {
    }

    void Log(const std::string& line)
    {
        if (log)
            log(line);
    }

    static std::string Who(const Connection& c)
    {
        return c.nickname.empty() ? fmt::format("[{}]", c.address) : fmt::format("{} [{}]", c.nickname, c.address);
    }

    void Send(const Connection& to, const wire::ServerMessage& message)
    {
        if (!to.closed)
            outbox.Send(to.id, message.SerializeAsString(), true);
    }

    // Serializes once and sends the same bytes to each member. `except` is for a sender that
    // already knows of its own change.
    void SendToRoom(const Room& room, const wire::ServerMessage& message, const Connection* except = nullptr)
    {
        const std::string bytes = message.SerializeAsString();
        for (const Connection* member : room.members)
            if (member != except && !member->closed)
                outbox.Send(member->id, bytes, true);
    }

    // Connections.

    void Connect(ConnectionId id, std::string address, std::uint32_t nowMs)
    {
        now = nowMs;
        auto connection = std::make_unique<Connection>();
        connection->id = id;
        connection->address = std::move(address);
        connection->connectedAt = nowMs;
        connection->windowStart = nowMs;
        Connection& c = *connection;
        // Counted before the new connection is stored, so the test below is >= for the address but
        // > for the total, which already includes the newcomer. If the limit per address were 4,
        // the fifth would find 4 and be dropped.
        const auto sameAddress = std::count_if(connections.begin(), connections.end(), [&](const auto& entry) {
            return entry.second->address == c.address && !entry.second->closed;
        });
        connections[id] = std::move(connection);
        // Stored first and dropped second, so that a refused client is still told the reason, and
        // its record remains for the later Disconnect.
        if (sameAddress >= kMaxConnectionsPerAddress)
            Drop(c, "too many connections from one address");
        else if (static_cast<int>(connections.size()) > kMaxConnections)
            Drop(c, "the server is full");
    }

    void Disconnect(ConnectionId id, bool timedOut)
    {
        const auto found = connections.find(id);
        if (found == connections.end())
            return;
        Connection& c = *found->second;
        if (!c.closed)
            Log(fmt::format("{} {}", Who(c), timedOut ? "timed out" : "disconnected"));
        // Must come before the erase: the room's member list still points at this connection.
        Forget(c);
        connections.erase(found);
    }

    /// Takes the connection out of everything, once.
    void Forget(Connection& c)
    {
        if (c.room)
            LeaveRoom(c);
        // Clearing the flag makes a second call harmless. A dropped connection passes here in Drop
        // and again in Disconnect, yet is counted out once.
        if (c.greeted) {
            c.greeted = false;
            --greetedCount;
        }
    }

    void Drop(Connection& c, const std::string& reason)
    {
        if (c.closed)
            return;
        Log(fmt::format("dropped {}: {}", Who(c), reason));
        wire::ServerMessage message;
        message.mutable_refused()->set_reason(reason);
        // The order matters: Send skips closed connections, so the reason goes out before `closed`
        // is set, and the link is closed after that. The record itself stays in `connections`,
        // which lets Tick call this while looping over them.
        Send(c, message);
        Forget(c);
        c.closed = true;
        outbox.Close(c.id);
    }

    void Receive(ConnectionId id, std::span<const std::uint8_t> bytes, bool reliable, std::uint32_t nowMs)
    {
        now = nowMs;
        const auto found = connections.find(id);
        if (found == connections.end() || found->second->closed)
            return;
        Connection& c = *found->second;
        try {
            // Comes before the size check and the parsing, so oversized and unreadable messages
            // use up the allowance as well.
            CountMessage(c);
            if (bytes.size() > (reliable ? kMaxMessageBytes : kMaxStreamBytes + 16))
                throw Breach{"a message too large"};
            wire::ClientMessage message;
            if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
                throw Breach{"an unreadable message"};
            // Requests that change the room have to arrive, so they are accepted on the reliable
            // channel only. A stream may use either.
            if (!reliable && message.kind_case() != wire::ClientMessage::kStream)
                throw Breach{"only streams may go unreliably"};
            Handle(c, message);
        } catch (const Breach& breach) {
            // By now the handler has unwound. Dropping can erase the room with its last member, so
            // no handler may still be holding a reference to it.
            Drop(c, breach.reason);
        }
    }

    void CountMessage(Connection& c)
    {
        // Unsigned subtraction keeps this right when the millisecond clock wraps: a window begun
        // at 4294967290 and checked at 10 gives 16, not a huge or negative age.
        if (now - c.windowStart >= kRateWindowMs) {
            c.windowStart = now;
            c.messagesInWindow = 0;
        }
        if (++c.messagesInWindow > kMaxMessagesPerSecond)
            throw Breach{"too many messages"};
    }

    void Handle(Connection& c, const wire::ClientMessage& message)
    {
        using Kind = wire::ClientMessage::KindCase;
        // Later handlers rely on the region, nickname and properties that Hello stores, so nothing
        // else is accepted first.
        if (!c.greeted && message.kind_case() != Kind::kHello)
            throw Breach{"no hello"};
        switch (message.kind_case()) {
        case Kind::kHello: return Hello(c, message.hello());
        case Kind::kCreateRoom: return CreateRoom(c, message.create_room());
        case Kind::kJoinRoom: return JoinRoom(c, message.join_room());
        case Kind::kJoinRandom: return JoinRandom(c, message.join_random());
        case Kind::kLeaveRoom:
            // Leaving while in no room is ignored without an answer. Otherwise the confirmation
            // follows LeaveRoom, which by then has told the remaining members.
            if (c.room) {
                LeaveRoom(c);
                wire::ServerMessage left;
                left.mutable_left();
                Send(c, left);
            }
            return;
        case Kind::kCloseRoom:
            if (c.room)
                c.room->open = false;
            return;
        case Kind::kMakeRoomPublic:
            if (!c.room)
                return;
            if (c.actor != c.room->master)
                return Log(fmt::format("refused to make a room public for {}, who is not the master", Who(c)));
            c.room->visible = c.room->open = true;
            return;
        case Kind::kSetNickname: return SetNickname(c, message.set_nickname().nickname());
        case Kind::kSetProperties: return SetProperties(c, message.set_properties());
        case Kind::kCall: return Call(c, message.call());
        case Kind::kCreate: return Create(c, message.create());
        case Kind::kDestroy: return Destroy(c, message.destroy().id());
        case Kind::kSetOwner: return SetOwner(c, message.set_owner());
        case Kind::kStream: return Stream(c, message.stream());
        case Kind::kPing: {
            wire::ServerMessage pong;
            // The client's own time is echoed unchanged, so it can work out the round trip without
            // the two clocks agreeing.
            pong.mutable_pong()->set_client_time(message.ping().client_time());
            pong.mutable_pong()->set_server_time(now);
            pong.mutable_pong()->set_player_count(greetedCount);
            return Send(c, pong);
        }
        case Kind::KIND_NOT_SET: throw Breach{"an empty message"};
        }
    }

    void Hello(Connection& c, const wire::Hello& hello)
    {
        if (c.greeted)
            throw Breach{"a second hello"};
        // Checked before the other fields, so a client of another release gets this explanation
        // rather than a complaint about its data. Its version string is cut because its length has
        // not been checked.
        if (hello.protocol() != kProtocol || hello.version() != version)
            throw Breach{fmt::format("This server runs version {} of the game, and yours is {}. Both must be the "
                                     "same release.",
                                     version, hello.version().substr(0, kMaxStringBytes))};
        CheckString(hello.region(), "the region");
        CheckString(hello.nickname(), "the nickname");
        CheckProperties(hello.properties(), kMaxPlayerProperties);
        c.region = hello.region();
        c.nickname = hello.nickname();
        // The result needs no test: the map starts empty and CheckProperties has already held the
        // entries to the same limit.
        ApplyChanges(c.properties, hello.properties(), kMaxPlayerProperties);
        c.greeted = true;
        ++greetedCount;
        Log(fmt::format("{} connected to region {}", Who(c), c.region.empty() ? "(none)" : c.region));
        wire::ServerMessage welcome;
        welcome.mutable_welcome()->set_protocol(kProtocol);
        welcome.mutable_welcome()->set_server_time(now);
        welcome.mutable_welcome()->set_player_count(greetedCount);
        welcome.mutable_welcome()->set_region(c.region);
        Send(c, welcome);
    }

    void SetNickname(Connection& c, const std::string& nickname)
    {
        CheckString(nickname, "the nickname");
        c.nickname = nickname;
        // Outside a room there is nobody to tell; Enter passes the stored name on later.
        if (!c.room)
            return;
        wire::ServerMessage changed;
        changed.mutable_nickname_changed()->set_actor(c.actor);
        changed.mutable_nickname_changed()->set_nickname(nickname);
        SendToRoom(*c.room, changed, &c);
    }

    // Matchmaking.

    void Refuse(Connection& c, wire::Failure failure, std::string text, bool creating, bool random)
    {
        wire::ServerMessage message;
        wire::JoinFailed& failed = *message.mutable_join_failed();
        failed.set_failure(failure);
        failed.set_message(std::move(text));
        failed.set_creating(creating);
        failed.set_random(random);
        Send(c, message);
    }

    std::string NewRoomName(const std::string& region)
    {
        static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::string name;
        // Draws again until the name is free in this region; the same name may exist in another.
        // The distribution includes both ends, hence size() - 1, which gives indexes 0 to 35.
        do {
            name.clear();
            for (std::size_t i = 0; i < kRoomNameLength; ++i)
                name += kLetters[std::uniform_int_distribution<std::size_t>(0, kLetters.size() - 1)(random)];
        } while (rooms.contains({region, name}));
        return name;
    }

    void CreateRoom(Connection& c, const wire::CreateRoom& request)
    {
        CheckString(request.name(), "the room's name");
        CheckOptions(request.options());
        if (c.room)
            return Refuse(c, wire::NOT_NOW, "Already in a room.", true, false);
        MakeRoom(c, request.name(), request.options(), false);
    }

    /// Makes the room of `options` and enters `c`, its first member and master; an empty name asks for a new one.
    void MakeRoom(Connection& c, const std::string& wantedName, const wire::RoomOptions& options, bool random)
    {
        const std::string name = wantedName.empty() ? NewRoomName(c.region) : wantedName;
        // Must be tested before the insertion below, which would otherwise replace the room
        // already stored under that key and leave its members with dangling pointers.
        if (rooms.contains({c.region, name}))
            return Refuse(c, wire::NAME_TAKEN, "A room of that name already exists.", true, random);
        const int maxPlayers = static_cast<int>(options.max_players());
        if (maxPlayers < 1 || maxPlayers > kMaxPlayersPerRoom)
            return Refuse(c, wire::BAD_REQUEST, fmt::format("A room holds 1 to {} players.", kMaxPlayersPerRoom), true,
                          random);

        auto room = std::make_unique<Room>();
        room->region = c.region;
        room->name = name;
        room->visible = options.visible();
        room->maxPlayers = maxPlayers;
        room->lobbyKeys.assign(options.lobby_keys().begin(), options.lobby_keys().end());
        // Cannot exceed the limit here, because both callers have run CheckOptions on the same
        // options and the map starts empty.
        ApplyChanges(room->properties, options.properties(), kMaxRoomProperties);
        Room& made = *room;
        roomOrder.push_back(&made);
        rooms[{c.region, name}] = std::move(room);
        Log(fmt::format("{} made room {} in region {}", Who(c), name, c.region));
        Enter(c, made, true);
    }

    void JoinRoom(Connection& c, const wire::JoinRoom& request)
    {
        CheckString(request.name(), "the room's name");
        if (c.room)
            return Refuse(c, wire::NOT_NOW, "Already in a room.", false, false);
        const auto found = rooms.find({c.region, request.name()});
        wire::Failure failure = wire::MISSING;
        std::string text = "No room has that name.";
        if (found != rooms.end()) {
            Room& room = *found->second;
            if (!room.open)
                failure = wire::CLOSED, text = "The room takes no more players.";
            else if (static_cast<int>(room.members.size()) >= room.maxPlayers)
                failure = wire::FULL, text = "The room is full.";
            else
                return Enter(c, room, false);
        }
        // Only failures reach this point, as a successful join has returned above. Entries a
        // minute old or more expire first, then this failure is added and counted, so the one that
        // exceeds the limit drops the client instead of getting an answer.
        while (!c.failedJoins.empty() && now - c.failedJoins.front() >= kFailedJoinWindowMs)
            c.failedJoins.pop_front();
        c.failedJoins.push_back(now);
        if (static_cast<int>(c.failedJoins.size()) > kMaxFailedJoinsPerMinute)
            throw Breach{"too many failed joins"};
        Refuse(c, failure, text, false, false);
    }

    void JoinRandom(Connection& c, const wire::JoinRandom& request)
    {
        CheckProperties(request.filter(), kMaxLobbyProperties);
        if (request.has_or_create())
            CheckOptions(request.or_create());
        if (c.room)
            return Refuse(c, wire::NOT_NOW, "Already in a room.", false, true);
        for (Room* room : roomOrder) {
            if (room->region != c.region || !room->visible || !room->open ||
                static_cast<int>(room->members.size()) >= room->maxPlayers)
                continue;
            if (request.max_players() != 0 && static_cast<int>(request.max_players()) != room->maxPlayers)
                continue;
            // Each filter entry needs a property with the same key and value. An empty filter fits
            // any room, while an entry without a value fits none.
            const bool fits = std::all_of(request.filter().begin(), request.filter().end(), [&](const auto& entry) {
                const auto value = room->properties.find(entry.key());
                return value != room->properties.end() && entry.has_value() && value->second == entry.value();
            });
            if (fits)
                return Enter(c, *room, false);
        }
        // The empty name makes MakeRoom choose one. Its refusals carry both the creating and the
        // random flag, unlike the plain "no room fits" below.
        if (request.has_or_create())
            return MakeRoom(c, {}, request.or_create(), true);
        Refuse(c, wire::NO_MATCH, "No room fits.", false, true);
    }

    void Enter(Connection& c, Room& room, bool created)
    {
        c.room = &room;
        c.actor = room.nextActor++;
        // Joins the list before the messages are built, so the newcomer finds itself among the
        // players it is told of.
        room.members.push_back(&c);
        if (room.master == 0)
            room.master = c.actor;
        Log(fmt::format("{} joined room {} as player {}", Who(c), room.name, c.actor));

        wire::ServerMessage entered;
        wire::Player& player = *entered.mutable_player_entered()->mutable_player();
        player.set_actor(c.actor);
        player.set_nickname(c.nickname);
        CopyProperties(c.properties, *player.mutable_properties());
        // The others learn of the newcomer here; the newcomer gets the complete Joined message
        // instead.
        SendToRoom(room, entered, &c);

        wire::ServerMessage message;
        wire::Joined& joined = *message.mutable_joined();
        joined.set_room(room.name);
        joined.set_actor(c.actor);
        joined.set_master(room.master);
        joined.set_max_players(room.maxPlayers);
        joined.set_visible(room.visible);
        joined.set_open(room.open);
        joined.set_created(created);
        // Each actor gets its own block of ids, so clients can create objects without asking
        // first. If blocks held 1000 ids, actor 3 would have 3000 to 3999. Actors start at 1, so
        // id 0 is never handed out.
        joined.set_first_object_id(c.actor * kObjectIdsPerPlayer);
        joined.set_object_id_count(kObjectIdsPerPlayer);
        CopyProperties(room.properties, *joined.mutable_room_properties());
        for (const Connection* member : room.members) {
            wire::Player& entry = *joined.add_players();
            entry.set_actor(member->actor);
            entry.set_nickname(member->nickname);
            CopyProperties(member->properties, *entry.mutable_properties());
        }
        // Kept in the order it happened, so an object's creation comes before the calls made on
        // it. Creations carry the present owner, not the first one. The at() relies on
        // ForgetObject removing an object and its entries together.
        for (const HistoryEntry& entry : room.history) {
            if (entry.isCall)
                *joined.add_history()->mutable_call() = entry.call;
            else
                *joined.add_history()->mutable_create() = room.objects.at(entry.objectId).state;
        }
        // The stored state keeps the position given at creation, so the last stream is sent along
        // to bring the newcomer up to date.
        for (const auto& [id, object] : room.objects) {
            if (object.lastStream.empty())
                continue;
            wire::StreamDelivery& stream = *joined.add_streams();
            stream.set_id(id);
            stream.set_sender(object.lastStreamSender);
            stream.set_data(object.lastStream);
        }
        Send(c, message);
    }

    void LeaveRoom(Connection& c)
    {
        Room& room = *c.room;
        const int actor = c.actor;
        std::erase(room.members, &c);
        c.room = nullptr;
        c.actor = 0;
        Log(fmt::format("{} left room {}", Who(c), room.name));
        if (room.members.empty()) {
            Log(fmt::format("room {} is empty, and gone", room.name));
            std::erase(roomOrder, &room);
            // Destroys the room, so `room` must not be used afterwards. The pointer in roomOrder
            // is removed first, while it is still valid.
            rooms.erase({room.region, room.name});
            return;
        }
        // The player's own objects go, with their buffered calls; room objects it held return to the room.
        std::vector<std::uint32_t> gone;
        // Ids are collected first and erased after the loop, because ForgetObject erases from the
        // very map being walked.
        for (auto& [id, object] : room.objects) {
            if (!object.state.room_object() && static_cast<int>(object.state.owner()) == actor)
                gone.push_back(id);
            else if (object.state.room_object() && static_cast<int>(object.state.owner()) == actor)
                object.state.set_owner(0);
        }
        for (const std::uint32_t id : gone)
            ForgetObject(room, id);
        // Members are in join order, so the longest-present one takes over. The list cannot be
        // empty here, as that case has returned above.
        if (room.master == actor)
            room.master = room.members.front()->actor;

        // Sent even if the master is unchanged. It is the only message sent here: objects removed
        // or handed back to the room get none of their own.
        wire::ServerMessage left;
        left.mutable_player_left()->set_actor(actor);
        left.mutable_player_left()->set_master(room.master);
        SendToRoom(room, left);
    }

    // Removes the object together with its creation and the buffered calls made on it, whoever
    // sent them. Enter would fail on a creation entry left without its object.
    void ForgetObject(Room& room, std::uint32_t id)
    {
        room.objects.erase(id);
        room.history.remove_if([&](const HistoryEntry& entry) { return entry.objectId == id; });
    }

    // In a room.

    Room& RoomOf(const Connection& c)
    {
        if (!c.room)
            throw Breach{"not in a room"};
        return *c.room;
    }

    // Who may stream an object: its owner, or the master when the owner is 0. Unowned room objects
    // thus pass to a new master without being changed.
    int Controller(const Room& room, const NetObject& object) const
    {
        return object.state.owner() != 0 ? static_cast<int>(object.state.owner()) : room.master;
    }

    void SetProperties(Connection& c, const wire::SetProperties& request)
    {
        if (request.room()) {
            CheckProperties(request.changes(), kMaxRoomProperties);
            Room& room = RoomOf(c);
            if (c.actor != room.master)
                return Log(fmt::format("refused room properties from {}, who is not the master", Who(c)));
            if (!ApplyChanges(room.properties, request.changes(), kMaxRoomProperties))
                throw Breach{"too many room properties"};
        } else {
            CheckProperties(request.changes(), kMaxPlayerProperties);
            if (!ApplyChanges(c.properties, request.changes(), kMaxPlayerProperties))
                throw Breach{"too many player properties"};
        }
        wire::ServerMessage message;
        wire::PropertiesChanged& changed = *message.mutable_properties_changed();
        // 0 marks a change to the room's own properties, which no actor number can be mistaken
        // for.
        changed.set_actor(request.room() ? 0 : c.actor);
        changed.set_sender(c.actor);
        *changed.mutable_changes() = request.changes();
        // Goes to the sender too, so that it sees the change confirmed. Player properties set
        // outside a room are only stored, and Enter sends them along later.
        if (c.room)
            SendToRoom(*c.room, message);
    }

    void CheckValue(const wire::Value& value)
    {
        switch (value.kind_case()) {
        case wire::Value::kFloatValue:
            if (!std::isfinite(value.float_value()))
                throw Breach{"a number that is not finite"};
            break;
        case wire::Value::kVectorValue:
            if (!IsFinite(value.vector_value()))
                throw Breach{"a number that is not finite"};
            break;
        case wire::Value::kStringValue: CheckString(value.string_value(), "a string argument"); break;
        // The wire format has no one-byte integer, so the range must be checked by hand.
        case wire::Value::kByteValue:
            if (value.byte_value() > 255)
                throw Breach{"a byte out of range"};
            break;
        case wire::Value::KIND_NOT_SET: throw Breach{"an argument without a value"};
        default: break;
        }
    }

    void Call(Connection& c, const wire::Call& call)
    {
        CheckString(call.method(), "a method name");
        if (static_cast<std::size_t>(call.args_size()) > kMaxCallArguments)
            throw Breach{"too many arguments"};
        for (const wire::Value& value : call.args())
            CheckValue(value);
        Room& room = RoomOf(c);
        if (!room.objects.contains(call.object_id()))
            return; // Gone already, or never in this room.

        wire::ServerMessage message;
        wire::CallDelivery& delivery = *message.mutable_call();
        delivery.set_sender(c.actor);
        // Recorded when the call is made, so a buffered call keeps the right answer for later
        // joiners even after the master has changed.
        delivery.set_sender_was_master(c.actor == room.master);
        delivery.set_object_id(call.object_id());
        delivery.set_method(call.method());
        *delivery.mutable_args() = call.args();

        switch (call.target()) {
        case wire::ALL:
        // Both targets are the same to the server, since the caller is left out either way.
        case wire::OTHERS: SendToRoom(room, message, &c); break;
        case wire::OTHERS_BUFFERED:
        case wire::ALL_BUFFERED: {
            const auto buffered =
                std::count_if(room.history.begin(), room.history.end(),
                              [&](const HistoryEntry& entry) { return entry.isCall && entry.sender == c.actor; });
            if (static_cast<std::size_t>(buffered) >= kMaxBufferedCallsPerPlayer)
                throw Breach{"too many buffered calls"};
            // A copy is kept for later joiners, and present members get the call now. It stays
            // when its sender leaves, and goes when the object it was made on goes.
            room.history.push_back({call.object_id(), true, c.actor, delivery});
            SendToRoom(room, message, &c);
            break;
        }
        case wire::MASTER:
            // A master calling this target receives its own call back, as the sender is not left
            // out here.
            if (Connection* master = room.Member(room.master))
                Send(*master, message);
            break;
        case wire::PLAYER:
            if (Connection* to = room.Member(static_cast<int>(call.to_actor())))
                Send(*to, message);
            break;
        default: throw Breach{"an unknown target"};
        }
    }

    void Create(Connection& c, const wire::Create& request)
    {
        CheckString(request.template_name(), "a template name");
        if (!IsFinite(request.position()) || !IsFinite(request.rotation()))
            throw Breach{"a number that is not finite"};
        Room& room = RoomOf(c);
        const std::uint32_t first = c.actor * kObjectIdsPerPlayer;
        if (request.id() < first || request.id() >= first + kObjectIdsPerPlayer)
            throw Breach{"an object id outside the player's own"};
        if (room.objects.contains(request.id()))
            throw Breach{"an object id in use"};
        if (request.room_object() && c.actor != room.master)
            return Log(fmt::format("refused a room object from {}, who is not the master", Who(c)));
        // Counted by creator, not owner, so room objects still count against the player who made
        // them after changing hands.
        const auto made = std::count_if(room.objects.begin(), room.objects.end(), [&](const auto& entry) {
            return static_cast<int>(entry.second.state.creator()) == c.actor;
        });
        if (static_cast<std::size_t>(made) >= kMaxObjectsPerPlayer)
            throw Breach{"too many objects"};

        NetObject& object = room.objects[request.id()];
        object.state.set_id(request.id());
        object.state.set_template_name(request.template_name());
        object.state.set_owner(request.room_object() ? 0 : c.actor);
        object.state.set_room_object(request.room_object());
        *object.state.mutable_position() = request.position();
        *object.state.mutable_rotation() = request.rotation();
        object.state.set_creator(c.actor);
        // Recorded along with the object, so later joiners are told of it in its proper place
        // among the buffered calls.
        room.history.push_back({request.id(), false, c.actor, {}});

        wire::ServerMessage message;
        *message.mutable_created()->mutable_object() = object.state;
        SendToRoom(room, message, &c);
    }

    void Destroy(Connection& c, std::uint32_t id)
    {
        Room& room = RoomOf(c);
        const auto found = room.objects.find(id);
        if (found == room.objects.end())
            return;
        const NetObject& object = found->second;
        // The controller may destroy the object, and the master may destroy any room object. With
        // master 2 and a room object held by 4, both may; a player's own object is left to its
        // owner.
        if (Controller(room, object) != c.actor && !(object.state.room_object() && c.actor == room.master))
            return Log(fmt::format("refused to let {} destroy object {}", Who(c), id));
        ForgetObject(room, id);
        wire::ServerMessage message;
        message.mutable_destroyed()->set_id(id);
        SendToRoom(room, message, &c);
    }

    void SetOwner(Connection& c, const wire::SetOwner& request)
    {
        Room& room = RoomOf(c);
        const auto found = room.objects.find(request.id());
        if (found == room.objects.end())
            return;
        NetObject& object = found->second;
        const int owner = static_cast<int>(request.owner());
        // Only room objects change hands. A member may take one for itself, even from another
        // holder, but not give it to someone else. Handing it back to the room is for the holder
        // or the master.
        const bool allowed =
            object.state.room_object() &&
            (owner == c.actor ||
             (owner == 0 && (static_cast<int>(object.state.owner()) == c.actor || c.actor == room.master)));
        if (!allowed)
            return Log(fmt::format("refused to let {} give object {} to {}", Who(c), request.id(), owner));
        object.state.set_owner(owner);
        wire::ServerMessage message;
        message.mutable_owner_changed()->set_id(request.id());
        message.mutable_owner_changed()->set_owner(owner);
        // Includes the requester, unlike creation and destruction, so the claimant also hears of
        // the change from the server.
        SendToRoom(room, message);
    }

    void Stream(Connection& c, const wire::Stream& stream)
    {
        if (stream.data().size() > kMaxStreamBytes)
            throw Breach{"a stream too large"};
        if (!c.room)
            return; // Left the room while it was on its way.
        Room& room = *c.room;
        const auto found = room.objects.find(stream.id());
        // Silently ignored rather than a breach, because a stream can arrive after the object has
        // been destroyed or has changed hands.
        if (found == room.objects.end() || Controller(room, found->second) != c.actor)
            return;
        found->second.lastStream = stream.data();
        found->second.lastStreamSender = c.actor;
        wire::StreamDelivery delivery;
        delivery.set_id(stream.id());
        delivery.set_sender(c.actor);
        delivery.set_data(stream.data());
        // Encoded once and then appended to each receiver's batch, which saves encoding it again
        // for every member.
        const std::string entry = delivery.SerializeAsString();
        for (Connection* member : room.members) {
            if (member == &c)
                continue;
            AppendField(member->pendingStreams, wire::Streams::kEntriesFieldNumber, entry);
            // Tested after appending, so the newest entry goes out with the batch: 980 bytes
            // waiting and an entry of 40 make 1020, sent at once.
            if (member->pendingStreams.size() > kMostBatchBytes)
                FlushStreams(*member);
        }
    }

    void FlushStreams(Connection& c)
    {
        if (c.pendingStreams.empty())
            return;
        std::string message;
        // The gathered entries already form the body of a Streams message, so wrapping them in one
        // more field yields a complete ServerMessage without parsing them.
        AppendField(message, wire::ServerMessage::kStreamsFieldNumber, c.pendingStreams);
        c.pendingStreams.clear();
        // The batch of a closed connection is discarded, not sent.
        if (!c.closed)
            outbox.Send(c.id, message, false);
    }

    void Tick(std::uint32_t nowMs)
    {
        now = nowMs;
        if (now - lastFlush >= kStreamFlushMs) {
            lastFlush = now;
            for (auto& [id, connection] : connections)
                FlushStreams(*connection);
        }
        if (now - lastHelloCheck >= kHelloCheckMs) {
            lastHelloCheck = now;
            for (auto& [id, connection] : connections)
                if (!connection->greeted && !connection->closed && now - connection->connectedAt > kHelloTimeoutMs)
                    Drop(*connection, "no hello");
        }
    }
};

RoomHub::RoomHub(Outbox& outbox, RoomLog log, std::string version)
    : state(std::make_unique<State>(outbox, std::move(log), std::move(version)))
{
}

// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
RoomHub::~RoomHub() = default;

void RoomHub::Connect(ConnectionId connection, std::string address, std::uint32_t nowMs)
{
    state->Connect(connection, std::move(address), nowMs);
}

void RoomHub::Receive(ConnectionId connection, std::span<const std::uint8_t> bytes, bool reliable, std::uint32_t nowMs)
{
    state->Receive(connection, bytes, reliable, nowMs);
}

void RoomHub::Disconnect(ConnectionId connection, bool timedOut)
{
    state->Disconnect(connection, timedOut);
}

void RoomHub::Tick(std::uint32_t nowMs)
{
    state->Tick(nowMs);
}

// Counts clients that have said hello, whether or not they are in a room.
int RoomHub::PlayerCount() const
{
    return state->greetedCount;
}

int RoomHub::RoomCount() const
{
    return static_cast<int>(state->rooms.size());
}

} // namespace vex
