#pragma once

#include "support/stage.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vex {

/// What a peer game is to do, handed to it in its environment.
struct PeerRole {
    std::string name;                           ///< The part to play, which the peer case looks up.
    std::string server;                         ///< The room service's address, "127.0.0.1:PORT".
    std::map<std::string, std::string> details; ///< Anything more that the part needs, such as a room code.

    /// The role this process was started in, if it is a peer.
    static std::optional<PeerRole> Mine();
    /// The port of `server`.
    std::uint16_t Port() const;
    std::string Detail(const std::string& key) const;

    std::string Encode() const;
    static std::optional<PeerRole> Decode(std::string_view text);
};

/// Another copy of the game, in a process of its own: this test program started again on one peer case, which plays
/// its role through a Playthrough of its own, driven by input, and tells what it sees as facts on its standard output.
/// It stays on loopback and ends by itself: it is killed at its time limit, or when the process that started it ends,
/// and the destructor kills it, by its id, if it is still running.
class PeerGame {
public:
    static constexpr std::chrono::seconds kTimeLimit{150};

    /// Starts `peerCase` ("Suite.Case") in `role`, beside the game that `beside` runs. When pictures are kept, the
    /// peer keeps its own in the folder `folder` of that stage's. It is killed after `timeLimit`.
    PeerGame(Stage& beside, std::string_view peerCase, const PeerRole& role, std::string_view folder = "peer",
             std::chrono::seconds timeLimit = kTimeLimit);
    ~PeerGame();
    PeerGame(const PeerGame&) = delete;
    PeerGame& operator=(const PeerGame&) = delete;

    /// Sends the peer a word, which its side hears through `PeerSide::Heard`.
    void Tell(std::string_view key, std::string_view value = {});

    /// The value of the first fact `key` that the peer has told, if it has.
    std::optional<std::string> Fact(std::string_view key);
    /// Runs the game beside, with a little real time for the network each frame, until the peer tells `key`, and
    /// gives its value. Throws if the peer ends first or does not tell it within `seconds` of real time.
    std::string Await(std::string_view key, float seconds = 60.0f);
    /// Runs the game beside until the peer has ended, within `seconds` of real time, and says whether its case passed.
    bool AwaitEnd(float seconds = 60.0f);

    bool HasEnded();

private:
    void Read();
    /// One frame of the game beside, and a little real time.
    void Step();

    Stage& beside;
    pid_t pid = -1;
    int toPeer = -1;
    int fromPeer = -1;
    std::optional<int> exitCode;
    std::string pending;
    std::multimap<std::string, std::string, std::less<>> facts;
};

/// The peer's own side of the link: what it tells the game that started it, and what it hears from it.
class PeerSide {
public:
    /// One line a fact: "fact KEY VALUE".
    static void Tell(std::string_view key, std::string_view value = {});
    /// The value of the first word `key` that has come, if one has.
    static std::optional<std::string> Heard(std::string_view key);
    /// Runs `stage` until the word `key` comes, and gives its value. Throws if it does not come within `seconds`.
    static std::string Await(Stage& stage, std::string_view key, float seconds = 60.0f);
};

/// Runs `stage` until `condition` holds, giving the network a little real time each frame; false if it does not hold
/// within `seconds` of stepped time.
bool RunUntilOnline(Stage& stage, const std::function<bool()>& condition, float seconds = 30.0f);

} // namespace vex
