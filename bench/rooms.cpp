/*
 * Loads a separate room server process with simulated players and reports its CPU use, memory,
 * traffic and relay delay. PlayRooms connects every client and makes the rooms on its own thread,
 * then hands the players to Shard threads, which finish the joining and stream timestamped poses.
 * Receivers subtract the timestamp to get the delay. Atomic flags start and stop the sampling, and
 * the samples are merged only after the threads have been joined.
 */
#include "scenario.h"

#include "services/config/version.h"
#include "services/rooms/room_client.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vex {
namespace {

using Clock = std::chrono::steady_clock;
using namespace room_events;

constexpr int kRooms = 100;
constexpr int kPlayersPerRoom = 10;
constexpr int kThreads = 8;
constexpr auto kSendPeriod = std::chrono::milliseconds(50); ///< 20 Hz.
constexpr auto kWarmUp = std::chrono::seconds(3);
constexpr auto kMeasured = std::chrono::seconds(10);
constexpr auto kSetUpPatience = std::chrono::seconds(20);

// Sender and receiver are threads of one process reading the same steady clock, so their times can
// be subtracted directly.
std::int64_t NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

/// The dedicated server, in a process of its own, so that its CPU time and memory are its alone.
struct ServerProcess {
    pid_t pid = -1;
    std::uint16_t port = 0;
    std::thread drain;

    ServerProcess()
    {
        // The server is looked for beside this executable, so the working directory doesn't
        // matter.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexmoor-server";
        int output[2];
        if (pipe(output) != 0)
            throw std::runtime_error("no pipe");
        pid = fork();
        if (pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", nullptr);
            // After a failed exec the child leaves at once, without running exit handlers or
            // flushing stdio buffers copied from the parent.
            _exit(127);
        }
        // The parent must give up its write end, or reads would never reach end of file after the
        // server exits and the drain thread would never finish.
        close(output[1]);
        // Its first line says where it serves.
        std::string line;
        char c = 0;
        // Reading one byte at a time stops exactly at the newline and leaves the rest of the log
        // to the drain thread.
        while (read(output[0], &c, 1) == 1 && c != '\n')
            line += c;
        // The rest of its log is read and let go, so that it never blocks on a full pipe.
        drain = std::thread([fd = output[0]] {
            char buffer[4096];
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
            close(fd);
        });
        // The number starts five characters after the last "port ": a line ending in "port 40123"
        // gives 40123.
        const auto at = line.rfind("port ");
        if (at == std::string::npos)
            throw std::runtime_error("the server did not start: " + line);
        port = static_cast<std::uint16_t>(std::stoi(line.substr(at + 5)));
    }

    ~ServerProcess()
    {
        // The order matters: the drain thread ends only at end of file, which comes once the
        // server has gone, so joining it first would hang.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (drain.joinable())
            drain.join();
    }

    /// User and system time so far, in seconds.
    double CpuSeconds() const
    {
        // The second field of stat is the program's name in parentheses and may hold spaces.
        // Cutting after the last closing parenthesis makes the next word field 3, so the count
        // starts there; fields 14 and 15 are user and system ticks. At 100 ticks a second, 250
        // ticks make 2.5 seconds.
        std::ifstream stat(fmt::format("/proc/{}/stat", pid));
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i == 14 || i == 15)
                ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    double ResidentMb() const
    {
        // The kernel gives this figure in kB, so 20480 becomes 20. The result is 0 if the line
        // isn't found.
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        std::string line;
        while (std::getline(status, line))
            if (line.starts_with("VmRSS:"))
                return std::stod(line.substr(6)) / 1024.0;
        return 0;
    }
};

struct Player {
    explicit Player(std::string version) : client(std::move(version)) {}
    RoomClient client;
    int avatar = 0;
    // Set by the shard when the join event arrives; until then the player has no avatar and sends
    // nothing.
    bool inRoom = false;
    float phase = 0;
    Clock::time_point nextSend; ///< Players are not in step with each other: each keeps its own beat.
};

/// One thread's share of the players: it services them, sends their poses and states, and times what comes back.
struct Shard {
    std::vector<std::unique_ptr<Player>> players;
    // Written by the shard's own thread without a lock, so others may read it only after that
    // thread has been joined.
    std::vector<double> relayMs;
    // The main thread sets the two flags and the shard's thread sets the count, hence the atomics.
    std::atomic<bool> isMeasuring = false;
    std::atomic<bool> isRunning = true;
    std::atomic<int> ready = 0;

    void Run()
    {
        const auto start = Clock::now();
        // Spreads the first sends over one period, in whole milliseconds. Of 125 players, number
        // 60 starts at 50 * 60 / 125 = 24 ms, while numbers 0 to 2 all start at 0.
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i]->nextSend = start + kSendPeriod * static_cast<long>(i) / static_cast<long>(players.size());
        while (isRunning) {
            const auto now = Clock::now();
            int inRooms = 0;
            for (auto& player : players) {
                RoomClient& client = player->client;
                client.Service();
                while (auto event = client.NextEvent()) {
                    if (auto* stream = std::get_if<StreamReceived>(&*event)) {
                        std::int64_t sent = 0;
                        // The first eight bytes are the sender's NowUs. The delay runs until this
                        // loop takes the event, so it includes the wait for the player's turn and
                        // the sleep between passes.
                        std::memcpy(&sent, stream->data.data(), sizeof sent);
                        // A stream is counted by when it arrives, so one sent just before
                        // measuring began can still be included.
                        if (isMeasuring)
                            relayMs.push_back(static_cast<double>(NowUs() - sent) / 1000.0);
                    } else if (std::holds_alternative<JoinedRoom>(*event)) {
                        player->inRoom = true;
                        // The avatar's id must exist before inRoom lets the sends below use it.
                        player->avatar = client.NewObjectId();
                        client.SendCreate({player->avatar,
                                           "MP_Player_Controller",
                                           client.LocalPlayer().actorNumber,
                                           false,
                                           client.LocalPlayer().actorNumber,
                                           {},
                                           Quat{}});
                    }
                }
                inRooms += player->inRoom ? 1 : 0;
                const bool due = now >= player->nextSend;
                if (due)
                    player->nextSend += kSendPeriod;
                if (due && player->inRoom) {
                    SendPoseAndState(*player);
                    client.Flush();
                }
            }
            // Published after a full pass over the players, so the main thread never sees a
            // partial count.
            ready = inRooms;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static void SendPoseAndState(Player& player)
    {
        // A walk in a circle: the pose changes every time, as a moving player's does.
        player.phase += 0.05f;
        const std::int64_t now = NowUs();
        const float floats[] = {std::cos(player.phase) * 20,
                                1,
                                std::sin(player.phase) * 20, // position
                                0.5f,
                                0.1f,
                                8.0f,
                                100.0f,
                                player.phase * 57.3f}; // state
        // Eight bytes of time, eight floats and four zero bytes make 44 bytes. The time must come
        // first, because Run reads it from the start of the data.
        std::string data(sizeof now + sizeof floats + 4, '\0');
        std::memcpy(data.data(), &now, sizeof now);
        std::memcpy(data.data() + sizeof now, floats, sizeof floats);
        player.client.SendStream(player.avatar, data);
    }
};

// Calls done about every 10 ms until it returns true. Callers also do their servicing inside done,
// so the wait itself moves the work along. The description is a callable so that a timeout reports
// the counts as they stand at that moment.
template <class Done, class What>
void WaitFor(Done&& done, What&& what)
{
    const auto deadline = Clock::now() + kSetUpPatience;
    while (!done()) {
        if (Clock::now() > deadline)
            throw std::runtime_error(fmt::format("timed out: {}", what()));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

/// 1,000 players in 100 rooms, each sending pose and state 20 times a second through one server thread.
void PlayRooms(Bench& bench)
{
    // Declared before the shards, so it is destroyed after them and the server outlives the
    // clients.
    ServerProcess server;
    const std::string address = fmt::format("127.0.0.1:{}", server.port);
    std::array<Shard, kThreads> shards;
    for (int room = 0; room < kRooms; ++room) {
        for (int seat = 0; seat < kPlayersPerRoom; ++seat) {
            auto player = std::make_unique<Player>(std::string(GameVersion()));
            // A room's players share an address, as players behind one router do.
            player->client.SetLocalAddress(fmt::format("127.0.{}.{}", 1 + room / 200, 1 + room % 200));
            player->client.SetNickname(fmt::format("P{}-{}", room, seat));
            // Players are dealt out in turn: room 3, seat 4 is number 34, which goes to shard 2 as
            // its fifth player, at index 4.
            shards[(room * kPlayersPerRoom + seat) % kThreads].players.push_back(std::move(player));
        }
    }
    // Connect and gather on this thread, before the shards take over.
    std::vector<Player*> all;
    all.reserve(kRooms * kPlayersPerRoom);
    // Undoes that dealing, so number 34 is found at shard 2, index 4. The code below relies on
    // all[room * kPlayersPerRoom + seat] being that very player.
    for (int index = 0; index < kRooms * kPlayersPerRoom; ++index)
        all.push_back(shards[index % kThreads].players[index / kThreads].get());
    for (Player* player : all)
        player->client.Connect(address, "eu");
    const auto serviceAll = [&] {
        for (Player* player : all)
            player->client.Service();
    };
    int connected = 0;
    WaitFor(
        [&] {
            serviceAll();
            connected = 0;
            for (Player* player : all)
                connected += player->client.IsConnected() ? 1 : 0;
            return connected == static_cast<int>(all.size());
        },
        [&] { return fmt::format("connecting: {} of {}", connected, all.size()); });
    // Drops the events left from connecting. This can't be repeated once rooms are being made: a
    // discarded JoinedRoom would leave a player without an avatar and never counted as ready.
    for (Player* player : all)
        while (player->client.NextEvent()) {
        }
    // The first player of each room makes it; the others join by name once it exists.
    std::vector<Player*> hosts;
    for (int room = 0; room < kRooms; ++room) {
        Player& host = *all[room * kPlayersPerRoom];
        host.client.CreateRoom(fmt::format("bench-{}", room), {.maxPlayers = kPlayersPerRoom});
        hosts.push_back(&host);
    }
    WaitFor(
        [&] {
            serviceAll();
            return std::all_of(hosts.begin(), hosts.end(), [](Player* p) { return p->client.InRoom(); });
        },
        [] { return "making rooms"; });
    for (int room = 0; room < kRooms; ++room) {
        // Seat 0 is the host, already in the room.
        for (int seat = 1; seat < kPlayersPerRoom; ++seat) {
            all[room * kPlayersPerRoom + seat]->client.JoinRoom(fmt::format("bench-{}", room));
        }
    }
    // The hosts' own arrival events are still waiting for the shards, which create each avatar on arrival.
    std::vector<std::thread> threads;
    threads.reserve(shards.size());
    // From here until the join, the clients belong to the shard threads; apart from the byte
    // counters, this thread uses only the atomics.
    for (Shard& shard : shards)
        threads.emplace_back([&shard] { shard.Run(); });
    WaitFor(
        [&] {
            int ready = 0;
            for (Shard& shard : shards)
                ready += shard.ready;
            // Waits for every player, hosts included, because a shard counts a player only after
            // handling its join event.
            return ready == kRooms * kPlayersPerRoom;
        },
        [] { return "joining rooms"; });

    std::this_thread::sleep_for(kWarmUp);
    const auto bytesReceived = [&] {
        std::uint64_t bytes = 0;
        for (Player* player : all)
            bytes += player->client.BytesReceived();
        return bytes;
    };
    // The counters are read from this thread while the shards run: a torn read would only blur one figure.
    const std::uint64_t bytesBefore = bytesReceived();
    const double cpuBefore = server.CpuSeconds();
    const auto start = Clock::now();
    for (Shard& shard : shards)
        shard.isMeasuring = true;
    std::this_thread::sleep_for(kMeasured);
    for (Shard& shard : shards)
        shard.isMeasuring = false;
    // The time that really passed is used for the rates, since a sleep may run over.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = server.CpuSeconds() - cpuBefore;
    const std::uint64_t bytes = bytesReceived() - bytesBefore;
    for (Shard& shard : shards)
        shard.isRunning = false;
    // All shards were told to stop before the first join, so they wind down together.
    for (std::thread& thread : threads)
        thread.join();

    std::vector<double> relay;
    for (Shard& shard : shards)
        relay.insert(relay.end(), shard.relayMs.begin(), shard.relayMs.end());
    std::ranges::sort(relay);
    // The index is rounded down: 1001 sorted samples give index 990. The empty case is handled
    // apart because size() - 1 would wrap round.
    const double p99 =
        relay.empty() ? 0.0 : relay[static_cast<std::size_t>(0.99 * static_cast<double>(relay.size() - 1))];
    bench.Report("players", static_cast<double>(all.size()));
    bench.Report("streams_relayed", static_cast<double>(relay.size()));
    // A share of one core: 4 seconds of CPU time over 10 seconds gives 0.4.
    bench.Report("server_cpu_share", cpu / seconds);
    bench.Report("relay_ms_p99", p99);
    // Received traffic only: 27,000,000 bytes for 1,000 players over 10 seconds is 2.7.
    bench.Report("kb_per_player_s", static_cast<double>(bytes) / 1000.0 / static_cast<double>(all.size()) / seconds);
    // Read while the server still runs, as its /proc entry goes away with it.
    bench.Report("rss_mb", server.ResidentMb());
}

const Scenario kRoomsScenario("rooms", Bench::Drawing::Off, PlayRooms);

} // namespace
} // namespace vex
