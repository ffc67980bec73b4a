#pragma once

#include <sched.h>

namespace vex {

/// While one lives, threads that the calling thread starts run on every core it may use but the one it was on when
/// the first of these was made: the game's own core. A drawing driver that rasterises on the processor, or a worker
/// that builds in the background, would otherwise take that core whenever the game thread waits, and leave its caches
/// cold for the next frame's simulation. The game thread itself still runs anywhere. With fewer than four cores it
/// does nothing.
class OffGameCore {
public:
    OffGameCore();
    ~OffGameCore();
    OffGameCore(const OffGameCore&) = delete;
    OffGameCore& operator=(const OffGameCore&) = delete;

private:
    cpu_set_t kept{};
    bool isNarrowed = false;
};

} // namespace vex
