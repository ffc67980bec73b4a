#pragma once

#include "game/multiplayer/net/net_view.h"
#include "services/config/version.h"
#include "services/rooms/room_client.h"
#include "services/rooms/room_server.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace vex {

/// A room server of the test's own on loopback, and a second player on it who speaks the match's protocol with a
/// bare client: its manager, its avatar and a pose it streams.
class MatchGuest {
public:
    MatchGuest()
    {
        server = RoomServer::Bind("127.0.0.1:0", {});
        server->Start();
        address = fmt::format("127.0.0.1:{}", server->Port());
        client.SetNickname("GUEST");
    }
    /// A further player on another guest's server.
    MatchGuest(const std::string& serverAddress, const std::string& nickname) : address(serverAddress)
    {
        client.SetNickname(nickname);
    }
    ~MatchGuest()
    {
        if (server)
            server->Stop();
    }

    void Service()
    {
        client.Service();
        while (auto event = client.NextEvent())
            seen.push_back(std::move(*event));
    }

    void Connect() { client.Connect(address, "eu"); }

    /// The match manager and the avatar every player brings, at `at`.
    void Arrive(Vec3 at)
    {
        manager = Create("NET_PLAYER_MANAGER", {});
        avatar = Create("MP_Player_Controller", at);
        StandAt(at);
    }

    /// Streams the avatar's pose, as its owner's game would.
    void StandAt(Vec3 at, Quat facing = {})
    {
        NetStream stream;
        stream.Write(at);
        stream.Write(facing);
        client.SendStream(avatar, stream.Bytes());
    }

    /// As StandAt, with the owner's state after the pose: stick forward and sideways, look pitch, health, look yaw.
    void Moves(Vec3 at, Quat facing, const std::array<float, 5>& state)
    {
        NetStream stream;
        stream.Write(at);
        stream.Write(facing);
        for (const float value : state)
            stream.Write(value);
        client.SendStream(avatar, stream.Bytes());
    }

    template <class E>
    bool Got(const std::function<bool(const E&)>& matches = {})
    {
        for (const RoomEvent& event : seen)
            if (const E* found = std::get_if<E>(&event); found && (!matches || matches(*found)))
                return true;
        return false;
    }

    bool GotCall(std::string_view method) const { return !Calls(method).empty(); }

    /// The calls of `method` that the guest has seen, oldest first: those on object `objectId`, or with 0 on any.
    std::vector<const NetCall*> Calls(std::string_view method, int objectId = 0) const
    {
        std::vector<const NetCall*> calls;
        for (const RoomEvent& event : seen)
            if (const auto* call = std::get_if<room_events::CallReceived>(&event);
                call && call->call.method == method && (objectId == 0 || call->call.objectId == objectId))
                calls.push_back(&call->call);
        return calls;
    }

    /// Calls of `method` seen, on the object `objectId` alone when it is given.
    int CallCount(std::string_view method, int objectId = 0) const
    {
        return static_cast<int>(Calls(method, objectId).size());
    }

    /// The latest call of `method`, or null.
    const NetCall* LastCall(std::string_view method, int objectId = 0) const
    {
        const std::vector<const NetCall*> calls = Calls(method, objectId);
        return calls.empty() ? nullptr : calls.back();
    }

    /// The id of the latest networked object of that template that the guest has seen made, or 0.
    int MadeObject(std::string_view templateName) const
    {
        for (auto event = seen.rbegin(); event != seen.rend(); ++event)
            if (const auto* made = std::get_if<room_events::ObjectCreated>(&*event);
                made && made->object.templateName == templateName)
                return made->object.id;
        return 0;
    }

    bool SawDestroyed(int id) const
    {
        return std::ranges::any_of(seen, [&](const RoomEvent& event) {
            const auto* gone = std::get_if<room_events::ObjectDestroyed>(&event);
            return gone && gone->id == id;
        });
    }

    std::unique_ptr<RoomServer> server;
    std::string address;
    RoomClient client{std::string(GameVersion())};
    std::deque<RoomEvent> seen;
    int manager = 0;
    int avatar = 0;

private:
    int Create(std::string_view name, Vec3 at)
    {
        const int id = client.NewObjectId();
        const int me = client.LocalPlayer().actorNumber;
        client.SendCreate({id, std::string(name), me, false, me, at, Quat{}});
        return id;
    }
};

} // namespace vex
