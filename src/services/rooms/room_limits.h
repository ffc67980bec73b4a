#pragma once

#include <cstddef>
#include <cstdint>

namespace vex::room_limits {

/// Raised whenever the wire format changes in a way that older clients cannot read.
constexpr std::uint32_t kProtocol = 1;

/// The port that the game hosts the service on when nothing is configured.
constexpr std::uint16_t kDefaultPort = 5055;

// What a peer may do. Breaking any of these drops the peer with a reason; the rest of its room carries on.

constexpr std::size_t kMaxMessageBytes = 4096; ///< One reliable message, whole.
constexpr std::size_t kMaxStreamBytes = 256;   ///< One object's stream data.
constexpr std::size_t kMaxStringBytes = 256;   ///< A name, key, method or string argument.
constexpr std::size_t kMaxCallArguments = 16;
constexpr std::size_t kMaxPlayerProperties = 32;
constexpr std::size_t kMaxRoomProperties = 64;
constexpr std::size_t kMaxLobbyProperties = 8;
constexpr std::size_t kMaxObjectsPerPlayer = 64;        ///< Alive at once, room objects made by a master included.
constexpr std::size_t kMaxBufferedCallsPerPlayer = 256; ///< Kept for later joiners.
constexpr std::size_t kMaxBufferedBytesPerPlayer = 64 * 1024;
constexpr int kMaxMessagesPerSecond = 400;
constexpr int kMaxConnectionsPerAddress = 16;
constexpr int kMaxFailedJoinsPerMinute = 12; ///< A private code has six digits: guessing one takes years.
constexpr int kMaxPlayersPerRoom = 32;
constexpr int kMaxConnections = 4000; ///< Of the whole server.

/// Ids of networked objects: each member gets its own block, so ids are chosen without asking.
constexpr std::uint32_t kObjectIdsPerPlayer = 1000;

/// A connection that has not said hello by then is dropped.
constexpr std::uint32_t kHelloTimeoutMs = 5000;

} // namespace vex::room_limits
