#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace vex {

/// A poor link on loopback: datagrams sent to its port go on to the server, and the server's answers come back, each
/// held for a while and some lost on the way. Each client address gets a socket of its own towards the server, so
/// the server sees one peer for each. The losses follow a seed, so a run can be repeated.
class LoopbackRelay {
public:
    struct Link {
        std::chrono::milliseconds delay{150}; ///< Each way.
        double loss = 0.05;                   ///< The share of datagrams lost, each way.
        std::uint32_t seed = 1;
    };

    /// Relays to the server at 127.0.0.1:`serverPort` from a free port of its own.
    LoopbackRelay(std::uint16_t serverPort, const Link& link);
    ~LoopbackRelay();
    LoopbackRelay(const LoopbackRelay&) = delete;
    LoopbackRelay& operator=(const LoopbackRelay&) = delete;

    /// "127.0.0.1:PORT", for a client to connect to.
    std::string Address() const;
    int Relayed() const { return relayed; }
    int Lost() const { return lost; }

private:
    void Run();

    Link link;
    std::uint16_t serverPort;
    int listener = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> relayed{0};
    std::atomic<int> lost{0};
    std::thread thread;
};

} // namespace vex
