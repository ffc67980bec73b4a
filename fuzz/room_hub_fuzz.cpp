// The room server's handling of whatever its peers send: connections coming and going, raw bytes, and well-formed
// messages with hostile values, in any order. Everything the server sends back must be readable, and it must never
// hold more than the limits allow.
#include "fuzz_target.h"
#include "services/config/version.h"
#include "services/rooms/room_limits.h"
#include "services/rooms/room_server.h"
#include "services/rooms/rooms.pb.h"

#include <cstdlib>
#include <set>

namespace {

namespace wire = vex::rooms::wire;
using vex::RoomHub;

// Also the ceiling for players and rooms that is checked after every step.
constexpr std::uint32_t kConnections = 6;
// Kept small so that separate messages often name the same object.
constexpr std::uint32_t kObjectIds = 4;
const char* const kRoomNames[] = {"", "123456", "abc", "000000"};
const char* const kKeys[] = {"mp", "gm", "Kills", "_pt", ""};
const char* const kMethods[] = {"Jump", "TakeDmgMP", "StartMatch", ""};

// Stands in for the network and checks each message as the hub sends it. Closed ids are never
// removed from the set, which works because the fuzz loop gives every connection a new id.
struct Outbox final : RoomHub::Outbox {
    std::set<RoomHub::ConnectionId> closed;

    void Send(RoomHub::ConnectionId to, const std::string& bytes, bool) override
    {
        wire::ServerMessage message;
        // Aborting is how a broken rule is reported: the message does not parse, or it goes to a
        // connection the hub has already closed.
        if (!message.ParseFromString(bytes) || closed.contains(to))
            std::abort();
    }

    void Close(RoomHub::ConnectionId connection) override { closed.insert(connection); }
};

// Adds up to three properties, whose keys may repeat. A byte of 255 gives a key of 300 characters,
// and a byte divisible by 4 leaves the value unset, so the hub meets both overlong and incomplete
// entries.
void AddProperties(FuzzInput& in, google::protobuf::RepeatedPtrField<wire::Property>& to)
{
    for (std::uint32_t i = in.Below(4); i > 0; --i) {
        wire::Property& property = *to.Add();
        property.set_key(in.Byte() == 255 ? std::string(300, 'k') : kKeys[in.Below(std::size(kKeys))]);
        if (in.Byte() % 4 != 0)
            property.set_value(static_cast<std::int8_t>(in.Byte()));
    }
}

// Yields at most twelve ids: offsets 0 to 3 within the blocks that start at one, two and three
// times kObjectIdsPerPlayer.
std::uint32_t ObjectId(FuzzInput& in)
{
    return (1 + in.Below(3)) * vex::room_limits::kObjectIdsPerPlayer + in.Below(kObjectIds);
}

// A byte that leaves 0 or 1 when divided by 8 gives NaN or infinity; otherwise the next byte gives
// a whole number from -128 to 127. NaN matters because it compares false with any limit.
float Number(FuzzInput& in)
{
    switch (in.Below(8)) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return std::numeric_limits<float>::infinity();
    default: return static_cast<float>(static_cast<std::int8_t>(in.Byte()));
    }
}

void AddOptions(FuzzInput& in, wire::RoomOptions& options)
{
    options.set_max_players(in.Below(40));
    options.set_visible(in.Byte() % 2);
    for (std::uint32_t i = in.Below(3); i > 0; --i)
        options.add_lobby_keys(kKeys[in.Below(std::size(kKeys))]);
    AddProperties(in, *options.mutable_properties());
}

// Builds one well-formed message, whose kind is the next byte modulo 14 and whose fields come from
// the bytes after it. Once the input has run out every read gives zero, so the result is then a
// hello with protocol 99, version 0.0.0 and no nickname or properties. Reordering the reads or the
// cases changes what existing inputs mean.
wire::ClientMessage Message(FuzzInput& in)
{
    wire::ClientMessage message;
    switch (in.Below(14)) {
    case 0: {
        wire::Hello& hello = *message.mutable_hello();
        hello.set_protocol(in.Byte() == 0 ? 99 : vex::room_limits::kProtocol);
        hello.set_version(in.Byte() == 0 ? "0.0.0" : std::string(vex::GameVersion()));
        hello.set_region(in.Byte() % 2 ? "eu" : "us");
        hello.set_nickname(in.Bytes(40));
        AddProperties(in, *hello.mutable_properties());
        break;
    }
    case 1: {
        wire::CreateRoom& create = *message.mutable_create_room();
        create.set_name(kRoomNames[in.Below(std::size(kRoomNames))]);
        AddOptions(in, *create.mutable_options());
        break;
    }
    case 2: message.mutable_join_room()->set_name(kRoomNames[in.Below(std::size(kRoomNames))]); break;
    case 3:
        AddProperties(in, *message.mutable_join_random()->mutable_filter());
        message.mutable_join_random()->set_max_players(in.Below(12));
        // Half of these carry options for creating a room, so joining is tried both with and
        // without that fallback.
        if (in.Byte() % 2)
            AddOptions(in, *message.mutable_join_random()->mutable_or_create());
        break;
    case 4: message.mutable_leave_room(); break;
    case 5: message.mutable_close_room(); break;
    case 6: message.mutable_set_nickname()->set_nickname(in.Bytes(300)); break;
    case 7:
        message.mutable_set_properties()->set_room(in.Byte() % 2);
        AddProperties(in, *message.mutable_set_properties()->mutable_changes());
        break;
    case 8: {
        wire::Call& call = *message.mutable_call();
        call.set_object_id(ObjectId(in));
        call.set_method(kMethods[in.Below(std::size(kMethods))]);
        call.set_target(static_cast<wire::Target>(in.Below(7)));
        call.set_to_actor(in.Below(4));
        for (std::uint32_t i = in.Below(5); i > 0; --i) {
            wire::Value& value = *call.add_args();
            switch (in.Below(7)) {
            case 0: value.set_int_value(in.Byte()); break;
            case 1: value.set_float_value(Number(in)); break;
            case 2: value.set_bool_value(in.Byte() % 2); break;
            // Ranges up to 765, so many of the values do not fit in one byte.
            case 3: value.set_byte_value(in.Byte() * 3U); break;
            case 4: value.set_string_value(in.Bytes(300)); break;
            case 5: value.mutable_vector_value()->set_y(Number(in)); break;
            default: break; // No value at all.
            }
        }
        // The deciding byte is read only when the call has arguments, so a call without them takes
        // one byte less from the input.
        if (call.SerializeAsString().size() > 1 && call.args_size() > 0 && in.Byte() == 7)
            call.set_method(std::string(300, 'm'));
        break;
    }
    case 9: {
        wire::Create& create = *message.mutable_create();
        create.set_id(ObjectId(in));
        create.set_template_name(in.Byte() % 2 ? "MP_Player_Controller" : "Rocket");
        create.mutable_position()->set_x(Number(in));
        create.mutable_rotation()->set_w(Number(in));
        create.set_room_object(in.Byte() % 2);
        break;
    }
    case 10: message.mutable_destroy()->set_id(ObjectId(in)); break;
    case 11:
        message.mutable_set_owner()->set_id(ObjectId(in));
        message.mutable_set_owner()->set_owner(in.Below(4));
        break;
    case 12:
        message.mutable_stream()->set_id(ObjectId(in));
        message.mutable_stream()->set_data(in.Bytes(300));
        break;
    default: message.mutable_ping()->set_client_time(in.Byte()); break;
    }
    return message;
}

} // namespace

// Plays the input as a series of steps against a fresh hub: one byte picks a slot, the next an
// action, and the action reads what else it needs. The hub is ticked and its counts are checked
// after each step, so a breach shows at the step that caused it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    // Declared before the hub that is given it, so that it is destroyed after the hub.
    Outbox outbox;
    RoomHub hub(outbox, {}, std::string(vex::GameVersion()));
    // Time moves only through action 3, by up to 255 * 40 = 10200 a step, so a run does not depend
    // on the real clock.
    std::uint32_t now = 1;
    std::uint32_t nextConnection = 1;
    // Zero marks a slot without a connection; real ids start at 1 and are not reused.
    std::uint32_t slots[kConnections] = {};
    while (!in.IsEmpty()) {
        const std::uint32_t slot = in.Below(kConnections);
        switch (in.Below(6)) {
        case 0:
            // The slot's old connection is dropped first, which keeps the live connections at six
            // or fewer.
            if (slots[slot] != 0)
                hub.Disconnect(slots[slot], in.Byte() % 2);
            slots[slot] = nextConnection++;
            hub.Connect(slots[slot], slot < 3 ? "127.0.0.1" : "10.0.0.2", now);
            break;
        case 1:
            if (slots[slot] != 0)
                hub.Disconnect(std::exchange(slots[slot], 0), in.Byte() % 2);
            break;
        // Raw bytes, which need not parse. An empty slot passes id 0, so the hub also hears from a
        // sender that never connected.
        case 2: {
            const std::string bytes = in.Bytes(64);
            hub.Receive(slots[slot], {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, in.Byte() % 2,
                        now);
            break;
        }
        case 3: now += in.Byte() * 40U; break;
        // Actions 4 and 5 both land here, so well-formed messages get twice the share of any other
        // action.
        default: {
            const std::string bytes = Message(in).SerializeAsString();
            const bool reliable = in.Byte() % 8 != 0;
            hub.Receive(slots[slot], {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, reliable,
                        now);
            break;
        }
        }
        hub.Tick(now);
        if (hub.PlayerCount() > static_cast<int>(kConnections) || hub.RoomCount() > static_cast<int>(kConnections))
            std::abort();
    }
    return 0;
}

std::vector<std::string> FuzzSeeds()
{
    // Two players say hello, make and join a room, and trade calls.
    const std::string meeting = {0, 0, 4, 0, 0, 1, 1, 1, 1, 0, 1, 1, 4, 0, 1, 1, 0, 1,  1, 1, 2,
                                 1, 4, 1, 8, 1, 2, 1, 2, 3, 4, 1, 9, 1, 0, 1, 4, 0, 12, 0, 3, 30};
    // In the second seed each step takes four bytes: slot 4, action 4, message kind 4 and a
    // reliable flag from 4 % 8. Its 64 bytes are thus 16 reliable requests to leave a room, from a
    // slot that never connected.
    return {meeting, std::string(64, '\x04')};
}
