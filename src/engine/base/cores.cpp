#include "engine/base/cores.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace vex {
namespace {

constexpr int kFewestCoresToShare = 4;

struct GameCore {
    bool isShared = false; ///< False when there are too few cores to set one aside.
    cpu_set_t others{};    ///< Every core the process may use but the game's.
    cpu_set_t own{};
};

/// Whether no other copy of the game on this machine has claimed `core`. The claim is a name in the system's abstract
/// socket space, which lasts as long as the process, so two copies never keep their threads to the same core.
bool Claim(int core)
{
    const int claim = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (claim < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = fmt::format("vexmoor-game-core-{}", core);
    std::memcpy(address.sun_path + 1, name.data(), name.size()); // The leading zero makes it abstract.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(claim, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return true; // Left open until the process ends.
    close(claim);
    return false;
}

/// Found by the game thread's first call, before it is narrowed.
const GameCore& TheGameCore()
{
    static const GameCore found = [] {
        GameCore game;
        if (pthread_getaffinity_np(pthread_self(), sizeof game.others, &game.others) != 0 ||
            CPU_COUNT(&game.others) < kFewestCoresToShare)
            return game;
        const int core = ClaimGameCore(game.others);
        if (core < 0)
            return game;
        CPU_CLR(core, &game.others);
        CPU_ZERO(&game.own);
        CPU_SET(core, &game.own);
        game.isShared = true;
        return game;
    }();
    return found;
}

} // namespace

int ClaimGameCore(const cpu_set_t& cores)
{
    const int current = sched_getcpu();
    if (current < 0 || !CPU_ISSET(current, &cores))
        return -1;
    for (int step = 0; step < CPU_SETSIZE; ++step) {
        const int core = (current + step) % CPU_SETSIZE;
        if (CPU_ISSET(core, &cores) && Claim(core))
            return core;
    }
    return -1;
}

NarrowedThread::NarrowedThread(const cpu_set_t* cores)
{
    isNarrowed = cores && pthread_getaffinity_np(pthread_self(), sizeof kept, &kept) == 0 &&
                 pthread_setaffinity_np(pthread_self(), sizeof *cores, cores) == 0;
}

NarrowedThread::~NarrowedThread()
{
    if (isNarrowed)
        pthread_setaffinity_np(pthread_self(), sizeof kept, &kept);
}

bool HasGameCore()
{
    return TheGameCore().isShared;
}

OffGameCore::OffGameCore() : NarrowedThread(TheGameCore().isShared ? &TheGameCore().others : nullptr) {}

OnGameCore::OnGameCore() : NarrowedThread(TheGameCore().isShared ? &TheGameCore().own : nullptr) {}

} // namespace vex
