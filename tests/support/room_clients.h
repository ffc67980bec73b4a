#pragma once

#include "services/config/version.h"
#include "services/rooms/room_client.h"
#include "services/rooms/room_server.h"

#include <chrono>
#include <deque>
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vex {

/// A bare transport peer that says whatever it is given, to see the server survive it.
class RawPeer {
public:
    RawPeer(std::uint16_t port, std::string_view bindHost = "127.0.0.1")
    {
        enet_initialize();
        ENetAddress local{};
        enet_address_set_host_ip(&local, std::string(bindHost).c_str());
        host = enet_host_create(&local, 1, 2, 0, 0);
        ENetAddress server{};
        enet_address_set_host_ip(&server, "127.0.0.1");
        server.port = port;
        peer = enet_host_connect(host, &server, 2, 0);
    }
    ~RawPeer()
    {
        enet_host_destroy(host);
        enet_deinitialize();
    }

    /// Services until the link is up or down.
    bool Open()
    {
        for (int i = 0; i < 2000; ++i) {
            Service();
            if (isOpen || isClosed)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return isOpen;
    }

    void Send(std::string_view bytes, bool reliable = true)
    {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                                reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
        enet_peer_send(peer, reliable ? 0 : 1, packet);
        enet_host_flush(host);
    }

    void Service()
    {
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                isOpen = true;
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                isClosed = true, isOpen = false;
            else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
        }
    }

    bool isOpen = false;
    bool isClosed = false;

private:
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
};

/// A room server on a free loopback port, on its own thread, and clients that talk to it for real.
class RoomsTest : public testing::Test {
public:
    /// Every wait gives up after this long, which fails the test.
    static constexpr std::chrono::seconds kPatience{10};

    RoomsTest()
    {
        server = RoomServer::Bind("127.0.0.1:0", [this](std::string_view line) {
            const std::lock_guard lock(logLock);
            serverLog.emplace_back(line);
        });
        if (!server)
            throw std::runtime_error("no free port on loopback");
        server->Start();
        address = fmt::format("127.0.0.1:{}", server->Port());
    }

    ~RoomsTest() override
    {
        clients.clear();
        if (server)
            server->Stop();
    }

    RoomClient& NewClient(std::string_view nickname, std::string version = std::string(GameVersion()))
    {
        clients.push_back(std::make_unique<Seat>(std::move(version)));
        clients.back()->client.SetNickname(nickname);
        return clients.back()->client;
    }

    /// Connected to the master server of `region`.
    RoomClient& Connected(std::string_view nickname, std::string_view region = "eu")
    {
        RoomClient& client = NewClient(nickname);
        client.Connect(address, region);
        Await<room_events::ConnectedToMaster>(client);
        return client;
    }

    /// Services every client until `client` has an event of type E, and returns it. Other events of that client are
    /// kept for later awaits, in order.
    template <class E>
    E Await(RoomClient& client)
    {
        Seat& seat = SeatOf(client);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            for (auto it = seat.seen.begin(); it != seat.seen.end(); ++it) {
                if (auto* found = std::get_if<E>(&*it)) {
                    E event = std::move(*found);
                    seat.seen.erase(it);
                    return event;
                }
            }
            Step();
        }
        throw std::runtime_error(fmt::format("no event of the kind awaited came for {}", client.Nickname()));
    }

    /// Services everyone for a while, keeping what arrives.
    void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(200))
    {
        const auto until = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < until)
            Step();
    }

    /// Whether an event of type E came for `client` within a short while; it is taken if so.
    template <class E>
    bool Gets(RoomClient& client, std::chrono::milliseconds time = std::chrono::milliseconds(300))
    {
        Settle(time);
        auto& seen = SeatOf(client).seen;
        for (auto it = seen.begin(); it != seen.end(); ++it) {
            if (std::holds_alternative<E>(*it)) {
                seen.erase(it);
                return true;
            }
        }
        return false;
    }

    /// The events that `client` has been handed and no await has taken.
    std::deque<RoomEvent>& Seen(RoomClient& client) { return SeatOf(client).seen; }

    /// Whether the server logged a line containing `text`.
    bool ServerLogged(std::string_view text)
    {
        const std::lock_guard lock(logLock);
        return std::any_of(serverLog.begin(), serverLog.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

protected:
    struct Seat {
        explicit Seat(std::string version) : client(std::move(version)) {}
        RoomClient client;
        std::deque<RoomEvent> seen;
    };

    Seat& SeatOf(RoomClient& client)
    {
        for (auto& seat : clients)
            if (&seat->client == &client)
                return *seat;
        throw std::logic_error("not a client of this test");
    }

    void Step()
    {
        for (auto& seat : clients) {
            seat->client.Service();
            while (auto event = seat->client.NextEvent())
                seat->seen.push_back(std::move(*event));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

public:
    std::unique_ptr<RoomServer> server;
    std::string address;

protected:
    std::vector<std::unique_ptr<Seat>> clients;
    std::mutex logLock;
    std::vector<std::string> serverLog;
};

} // namespace vex
