#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace vex {

/// Where the server writes its joins, leaves and drops.
using RoomLog = std::function<void(std::string_view line)>;

/// The room server's rules, apart from any transport: connections come and go, messages arrive, and it answers
/// through its Outbox. It runs no game logic. Not thread-safe.
class RoomHub {
public:
    using ConnectionId = std::uint32_t;

    struct Outbox {
        virtual ~Outbox() = default;
        virtual void Send(ConnectionId to, const std::string& bytes, bool reliable) = 0;
        /// The connection is finished with: close it once what was sent to it has gone.
        virtual void Close(ConnectionId connection) = 0;
    };

    RoomHub(Outbox& outbox, RoomLog log, std::string version);
    ~RoomHub();

    /// `address` is the peer's host, without the port.
    void Connect(ConnectionId connection, std::string address, std::uint32_t nowMs);
    void Receive(ConnectionId connection, std::span<const std::uint8_t> bytes, bool reliable, std::uint32_t nowMs);
    void Disconnect(ConnectionId connection, bool timedOut);
    /// Sends the streams gathered since the last call, and drops connections that never said hello.
    void Tick(std::uint32_t nowMs);

    int PlayerCount() const;
    int RoomCount() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The room service on one UDP port, served by one thread.
class RoomServer {
public:
    /// Binds "HOST:PORT" (port 0 picks a free one); empty when the port is taken or the address unusable.
    static std::unique_ptr<RoomServer> Bind(std::string_view address, RoomLog log);
    ~RoomServer();

    std::uint16_t Port() const;

    /// Serves on this thread until Stop.
    void Serve();
    /// Serves on a thread of its own.
    void Start();
    /// Says goodbye to every client, and ends Serve. Safe from a signal handler's thread or any other.
    void Stop();

    int PlayerCount() const { return playerCount.load(); }

private:
    struct Transport;
    RoomServer() = default;

    std::unique_ptr<Transport> transport;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::atomic<int> playerCount = 0;
};

/// "HOST:PORT" split; empty when the port is missing or out of range.
std::optional<std::pair<std::string, std::uint16_t>> SplitAddress(std::string_view address);

} // namespace vex
