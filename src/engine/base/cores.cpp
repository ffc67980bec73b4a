#include "engine/base/cores.h"

#include <pthread.h>

namespace vex {
namespace {

constexpr int kFewestCoresToShare = 4;

struct GameCore {
    bool isShared = false; ///< False when there are too few cores to set one aside.
    cpu_set_t others{};    ///< Every core the process may use but the game's.
    cpu_set_t own{};
};

/// Found by the game thread's first call, before it is narrowed.
const GameCore& TheGameCore()
{
    static const GameCore found = [] {
        GameCore game;
        const int core = sched_getcpu();
        if (core < 0 || pthread_getaffinity_np(pthread_self(), sizeof game.others, &game.others) != 0)
            return game;
        if (CPU_COUNT(&game.others) < kFewestCoresToShare || !CPU_ISSET(core, &game.others))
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

OffGameCore::OffGameCore() : NarrowedThread(TheGameCore().isShared ? &TheGameCore().others : nullptr) {}

OnGameCore::OnGameCore() : NarrowedThread(TheGameCore().isShared ? &TheGameCore().own : nullptr) {}

} // namespace vex
