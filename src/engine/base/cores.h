#pragma once

#include <sched.h>

namespace vex {

/// Gives the calling thread a set of cores while it lives, then gives back those it had.
class NarrowedThread {
public:
    NarrowedThread(const NarrowedThread&) = delete;
    NarrowedThread& operator=(const NarrowedThread&) = delete;

protected:
    /// Null leaves the thread as it is.
    explicit NarrowedThread(const cpu_set_t* cores);
    ~NarrowedThread();

private:
    cpu_set_t kept{};
    bool isNarrowed = false;
};

/// While one lives, threads that the calling thread starts run on every core the process may use but the one the
/// game thread was on when the first of these, or of OnGameCore, was made: the game's own core. A drawing driver
/// that rasterises on the processor, or a worker that builds in the background, would otherwise take that core
/// whenever the game thread waits, and leave its caches cold for the next frame's simulation. With fewer than four
/// cores it does nothing.
class OffGameCore : NarrowedThread {
public:
    OffGameCore();
};

/// While one lives, the calling thread runs on the game's core alone, so that the system never moves it to another
/// core, with cold caches, when it wakes from waiting for the driver. Threads that it starts meanwhile must be
/// started under OffGameCore, or they share the one core. With fewer than four cores it does nothing.
class OnGameCore : NarrowedThread {
public:
    OnGameCore();
};

} // namespace vex
