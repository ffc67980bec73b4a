/*
 * Passes datagrams between clients and one server on loopback, dropping some and delaying the
 * rest. The constructor starts a thread in Run, which keeps the client tables and the queue to
 * itself; the stop flag and the counters are atomic because other threads use them too. Each pass
 * polls, queues what has come with a due time, and sends what is due.
 */
#include "support/loopback_relay.h"

#include <arpa/inet.h>
#include <deque>
#include <fmt/format.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace vex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMs = 2;
constexpr std::size_t kLargestDatagram = 65536;

sockaddr_in Loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

int BoundSocket(std::uint16_t port)
{
    // Run reads a ready socket until recvfrom fails, so a blocking socket would stall the thread
    // there.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("The relay found no port on loopback.");
    return socket;
}

std::uint16_t PortOf(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// One datagram on its way, and when it arrives.
struct InFlight {
    Clock::time_point due;
    int from;
    sockaddr_in to;
    std::string bytes;
};

} // namespace

LoopbackRelay::LoopbackRelay(std::uint16_t serverPort, const Link& link) : link(link), serverPort(serverPort)
{
    // Port 0 lets the system choose; the number is read back before the thread starts, so Address
    // is valid once the constructor returns.
    listener = BoundSocket(0);
    port = PortOf(listener);
    thread = std::thread([this] { Run(); });
}

LoopbackRelay::~LoopbackRelay()
{
    stopping = true;
    // Run uses the listener until it returns, so closing must wait for the join.
    thread.join();
    close(listener);
}

std::string LoopbackRelay::Address() const
{
    return fmt::format("127.0.0.1:{}", port);
}

void LoopbackRelay::Run()
{
    std::mt19937 random(link.seed);
    std::bernoulli_distribution losing(link.loss);
    // Each client, by its port, and the socket that speaks for it to the server.
    std::map<std::uint16_t, int> upstream;
    std::map<int, sockaddr_in> clientOf;
    // Both ways are held alike, so the queue stays in the order of arrival.
    std::deque<InFlight> flying;
    const sockaddr_in server = Loopback(serverPort);
    std::vector<char> buffer(kLargestDatagram);

    while (!stopping) {
        std::vector<pollfd> sockets{{.fd = listener, .events = POLLIN}};
        for (const auto& [clientPort, socket] : upstream)
            sockets.push_back({.fd = socket, .events = POLLIN});
        // The short timeout lets held datagrams leave, and the stop flag be seen, while no traffic
        // arrives.
        poll(sockets.data(), sockets.size(), kPollMs);

        for (const pollfd& ready : sockets) {
            if (!(ready.revents & POLLIN))
                continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            // recvfrom overwrites `length`, hence the reset for each read; a count of 0 is an
            // empty datagram and is passed on too.
            for (ssize_t count; (count = recvfrom(ready.fd, buffer.data(), buffer.size(), 0,
                                                  reinterpret_cast<sockaddr*>(&from), &length)) >= 0;
                 length = sizeof from) {
                if (losing(random)) {
                    ++lost;
                    continue;
                }
                // With a delay of 150 ms, a request and its answer spend at least 300 ms in the
                // queue together.
                InFlight datagram{Clock::now() + link.delay, -1, {}, std::string(buffer.data(), count)};
                if (ready.fd == listener) {
                    // A client port not seen before gets an entry of 0, which marks that its
                    // socket is still to be made.
                    int& socket = upstream[ntohs(from.sin_port)];
                    if (socket == 0) {
                        socket = BoundSocket(0);
                        clientOf[socket] = from;
                    }
                    datagram.from = socket;
                    datagram.to = server;
                } else {
                    // Answers leave from the listener, so the client sees them come from the
                    // address it sent to.
                    datagram.from = listener;
                    datagram.to = clientOf.at(ready.fd);
                }
                flying.push_back(std::move(datagram));
            }
        }

        const Clock::time_point now = Clock::now();
        while (!flying.empty() && flying.front().due <= now) {
            const InFlight& datagram = flying.front();
            sendto(datagram.from, datagram.bytes.data(), datagram.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
            ++relayed;
            flying.pop_front();
        }
    }
    // Datagrams still queued at the stop are dropped unsent.
    for (const auto& [clientPort, socket] : upstream)
        close(socket);
}

} // namespace vex
