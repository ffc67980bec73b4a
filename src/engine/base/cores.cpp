#include "engine/base/cores.h"

#include <pthread.h>

namespace vex {
namespace {

constexpr int kFewestCoresToShare = 4;

} // namespace

OffGameCore::OffGameCore()
{
    static const int gameCore = sched_getcpu();
    if (gameCore < 0 || pthread_getaffinity_np(pthread_self(), sizeof kept, &kept) != 0)
        return;
    if (CPU_COUNT(&kept) < kFewestCoresToShare || !CPU_ISSET(gameCore, &kept))
        return;
    cpu_set_t others = kept;
    CPU_CLR(gameCore, &others);
    isNarrowed = pthread_setaffinity_np(pthread_self(), sizeof others, &others) == 0;
}

OffGameCore::~OffGameCore()
{
    if (isNarrowed)
        pthread_setaffinity_np(pthread_self(), sizeof kept, &kept);
}

} // namespace vex
