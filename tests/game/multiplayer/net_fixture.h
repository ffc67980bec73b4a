#pragma once

#include "game/multiplayer/net/room_service.h"
#include "services/config/configuration.h"
#include "services/config/version.h"
#include "services/rooms/room_server.h"
#include "support/engine_test.h"

#include <chrono>
#include <deque>
#include <thread>

namespace vex {

/// The game's side of the room service in a running engine, against a real server on loopback, with a second player
/// who speaks through a bare client.
class NetTest : public EngineTest {
public:
    static constexpr std::chrono::seconds kPatience{15};
    static constexpr float kForever = 1e6f;

    NetTest()
    {
        server = RoomServer::Bind("127.0.0.1:0", {});
        server->Start();
        address = fmt::format("127.0.0.1:{}", server->Port());
        Config().servers = {{"default", address}};
        RoomService::Reset();
        other.SetNickname("Other");
    }

    ~NetTest() override
    {
        RoomService::Reset();
        Config().servers.clear();
        server->Stop();
    }

    /// Reads and delivers on both sides.
    void Pump()
    {
        RoomService::Pump();
        other.Service();
        while (auto event = other.NextEvent())
            otherSeen.push_back(std::move(*event));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// Game time runs on meanwhile, as fast as it can; the network keeps real time, so the patience is real too.
    [[nodiscard]] bool Until(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        bool met = false;
        (void)RunUntil(
            [&] {
                Pump();
                met = condition();
                return met || std::chrono::steady_clock::now() > deadline;
            },
            kForever);
        return met;
    }

    /// Runs a while, for what should not come.
    void Settle(int frames = 60)
    {
        for (int i = 0; i < frames; ++i) {
            Pump();
            RunFrames();
        }
    }

    template <class E>
    std::optional<E> OtherGot()
    {
        for (auto it = otherSeen.begin(); it != otherSeen.end(); ++it) {
            if (auto* found = std::get_if<E>(&*it)) {
                E event = std::move(*found);
                otherSeen.erase(it);
                return event;
            }
        }
        return {};
    }

    template <class E>
    E OtherAwaits()
    {
        std::optional<E> event;
        if (!Until([&] { return (event = OtherGot<E>()).has_value(); }))
            throw std::runtime_error("the other player never got what was awaited");
        return *event;
    }

    /// The other player makes room "r1" and the game joins it.
    void Meet()
    {
        RoomService::Connect();
        other.Connect(address, "eu");
        if (!Until([&] { return RoomService::Client().IsConnected() && other.IsConnected(); }))
            throw std::runtime_error("no connection");
        other.CreateRoom("r1", {.maxPlayers = 4, .customProperties = {{"mp", 0}, {"gm", 1}}});
        if (!Until([&] { return other.InRoom(); }))
            throw std::runtime_error("no room");
        RoomService::Client().JoinRoom("r1");
        if (!Until([&] { return RoomService::Client().Players().size() == 2 && other.Players().size() == 2; }))
            throw std::runtime_error("no meeting");
        otherSeen.clear();
    }

    std::unique_ptr<RoomServer> server;
    std::string address;
    RoomClient other{std::string(GameVersion())};
    std::deque<RoomEvent> otherSeen;
};

} // namespace vex
