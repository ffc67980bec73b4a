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

/// Keeps the transport library initialised while any user of it lives.
class EnetUse {
public:
    EnetUse();
    ~EnetUse();
    EnetUse(const EnetUse&) = delete;
    EnetUse& operator=(const EnetUse&) = delete;
};

} // namespace vex
