/*
 * Carries room traffic between ENet and a RoomHub. Bind makes the host and the hub; Serve then
 * loops, turning ENet events into hub calls, ticking the hub and flushing what it queued. The hub
 * knows a peer only by its connection id, which the transport maps to an ENet peer. The hub is not
 * thread-safe, so it stays with the serving thread, and two atomics, the stop flag and the player
 * count, pass between that thread and others.
 */
#include "services/rooms/room_server.h"

#include "engine/base/cores.h"
#include "services/config/version.h"
#include "services/rooms/enet_use.h"
#include "services/rooms/room_limits.h"

#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <mutex>
#include <unordered_map>

namespace vex {

using namespace room_limits;

std::optional<std::pair<std::string, std::uint16_t>> SplitAddress(std::string_view address)
{
    // The last colon parts host from port, so an IPv6 host keeps its own: "[::1]:5055" gives "::1"
    // and 5055. A bare ":5055" is refused for want of a host.
    const auto colon = address.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string host(address.substr(0, colon));
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string_view digits = address.substr(colon + 1);
    unsigned port = 0;
    // Parsing must use up every digit: "50x", "-1" and an empty port all fail here, and 70000
    // fails the range check.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc{} || end != digits.data() + digits.size() || port > 65535)
        return {};
    return std::pair{std::move(host), static_cast<std::uint16_t>(port)};
}

std::uint32_t NowMs()
{
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count wraps after about 49 days. Use it for
    // differences, as Now does, since unsigned subtraction stays right across a wrap.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct RoomServer::Transport final : RoomHub::Outbox {
    // Declared first so that it is destroyed last, after the destructor's body has destroyed the
    // host.
    EnetUse enet;
    ENetHost* host = nullptr;
    std::unordered_map<RoomHub::ConnectionId, ENetPeer*> peers;
    RoomHub::ConnectionId nextId = 1;
    std::unique_ptr<RoomHub> hub;
    RoomLog log;
    std::uint32_t clockStart = NowMs();

    ~Transport() override
    {
        if (host)
            enet_host_destroy(host);
    }

    std::uint32_t Now() const { return NowMs() - clockStart; }

    void Send(RoomHub::ConnectionId to, const std::string& bytes, bool reliable) override
    {
        const auto found = peers.find(to);
        if (found == peers.end())
            return;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                                reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
        // ENet owns the packet once a send succeeds; after a failed one it is still ours to
        // destroy.
        if (enet_peer_send(found->second, reliable ? kReliableChannel : kStreamChannel, packet) != 0)
            enet_packet_destroy(packet);
    }

    void Close(RoomHub::ConnectionId connection) override
    {
        const auto found = peers.find(connection);
        // Lets queued packets, such as a parting reason, go out first. The entry stays in peers
        // until the disconnect event arrives and removes it.
        if (found != peers.end())
            enet_peer_disconnect_later(found->second, 0);
    }

    void Handle(const ENetEvent& event)
    {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            const RoomHub::ConnectionId id = nextId++;
            // The id travels in the peer's data pointer, so later events find their connection
            // without a search. ENet reuses peer slots, but ids come from a counter, so a late
            // lookup does not hit the slot's next user.
            event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers[id] = event.peer;
            KeepEveryStream(event.peer);
            char text[64] = {};
            enet_address_get_host_ip(&event.peer->address, text, sizeof text);
            hub->Connect(id, text, Now());
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const auto id = static_cast<RoomHub::ConnectionId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
            // Counts as reliable only if flag and channel agree: a reliable packet on another
            // channel is reported to the hub as unreliable.
            hub->Receive(id, {event.packet->data, event.packet->dataLength},
                         (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0 && event.channelID == kReliableChannel,
                         Now());
            // A received packet belongs to the receiver, and the hub was given only a view of its
            // bytes, so it is freed after the call.
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const auto id = static_cast<RoomHub::ConnectionId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
            // A connection that timed out reports no data of its own.
            hub->Disconnect(id, event.data == kTimedOut);
            peers.erase(id);
            event.peer->data = nullptr;
            break;
        }
        case ENET_EVENT_TYPE_NONE: break;
        }
    }
};

std::unique_ptr<RoomServer> RoomServer::Bind(std::string_view address, RoomLog log)
{
    const auto parts = SplitAddress(address);
    if (!parts)
        return {};
    auto transport = std::make_unique<Transport>();
    ENetAddress bind{};
    if (parts->first.empty() || parts->first == "*" || parts->first == "0.0.0.0")
        bind.host = ENET_HOST_ANY;
    else if (enet_address_set_host_ip(&bind, parts->first.c_str()) != 0 &&
             enet_address_set_host(&bind, parts->first.c_str()) != 0)
        return {};
    bind.port = parts->second;
    transport->host = enet_host_create(&bind, kMaxConnections, kChannelCount, 0, 0);
    if (!transport->host)
        return {};
    transport->host->duplicatePeers = kMaxConnectionsPerAddress;
    // ENet drops packets above 8192 bytes, twice the message limit, so one slightly over the limit
    // still reaches the hub.
    transport->host->maximumPacketSize = kMaxMessageBytes * 2;
    transport->host->maximumWaitingData = kMaxMessageBytes * 8;
    transport->log = std::move(log);
    // The hub is given a reference to the transport, which lives on the heap and so keeps its
    // address when the pointer moves into the server below.
    transport->hub = std::make_unique<RoomHub>(*transport, transport->log, std::string(GameVersion()));

    std::unique_ptr<RoomServer> server(new RoomServer);
    server->transport = std::move(transport);
    return server;
}

RoomServer::~RoomServer()
{
    Stop();
}

std::uint16_t RoomServer::Port() const
{
    ENetAddress bound{};
    enet_socket_get_address(transport->host->socket, &bound);
    return bound.port;
}

void RoomServer::Serve()
{
    constexpr std::uint32_t kWaitMs = 2;
    // Each round walks every peer of the transport, so a busy server takes its rounds at this pace, not faster.
    constexpr auto kShortestRound = std::chrono::microseconds(1000);
    Transport& t = *transport;
    if (t.log)
        t.log(fmt::format("serving rooms on port {}", Port()));
    while (!stopping.load()) {
        const auto roundStart = std::chrono::steady_clock::now();
        ENetEvent event;
        // Waits up to 2 ms for a first event; the inner loop then drains those already queued
        // without touching the socket again.
        int got = enet_host_service(t.host, &event, kWaitMs);
        while (got > 0) {
            t.Handle(event);
            got = enet_host_check_events(t.host, &event);
        }
        t.hub->Tick(t.Now());
        playerCount = t.hub->PlayerCount();
        // Sends the answers of this round now, not at the next service call, which comes after the
        // sleep.
        enet_host_flush(t.host);
        std::this_thread::sleep_until(roundStart + kShortestRound);
    }
    // Goodbye to everyone, so that no client waits for a time-out.
    for (const auto& [id, peer] : t.peers)
        enet_peer_disconnect_now(peer, 0);
    enet_host_flush(t.host);
    t.peers.clear();
    if (t.log)
        t.log("stopped");
}

void RoomServer::Start()
{
    const OffGameCore offGameCore;
    thread = std::thread([this] { Serve(); });
}

void RoomServer::Stop()
{
    stopping = true;
    // A thread cannot join itself, so a Stop called from the serving thread only sets the flag.
    // The flag is not cleared again, so a stopped server does not resume.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
}

} // namespace vex
