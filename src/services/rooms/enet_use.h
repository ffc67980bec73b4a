#pragma once

#include <enet/enet.h>

namespace vex {

// The transport's channels: everything in order, and the streams that may be lost.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kStreamChannel = 1;
constexpr std::size_t kChannelCount = 2;

// What a disconnection carries: a client that leaves says so; a silent one timed out.
constexpr enet_uint32 kTimedOut = 0;
constexpr enet_uint32 kLeaving = 1;

/// Streams are small and each one may be the last of its object for a while: the transport must not throw them away
/// on its own when the round trip grows for a moment, as it otherwise does to spare a slow link. Real losses stay.
inline void KeepEveryStream(ENetPeer* peer)
{
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

/// Keeps the transport library initialised while any user of it lives.
class EnetUse {
public:
    EnetUse();
    ~EnetUse();
    EnetUse(const EnetUse&) = delete;
    EnetUse& operator=(const EnetUse&) = delete;
};

} // namespace vex
