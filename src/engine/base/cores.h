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

/// Whether a core is set aside for the game thread: the one it was on when the first OffGameCore or OnGameCore was
/// made, or the next that no other copy of the game on this machine has set aside. There is none with fewer than four
/// cores, or when every core is taken.
bool HasGameCore();

/// Claims one of `cores` for this process's game thread, starting from the one the calling thread is on, and skipping
/// those that another copy of the game on this machine has claimed. The claim lasts as long as the process. -1 when
/// the calling thread is on none of them, or all are taken.
int ClaimGameCore(const cpu_set_t& cores);

/// While one lives, threads that the calling thread starts run on every core the process may use but the game's own.
/// A drawing driver that rasterises on the processor, or a worker that builds in the background, would otherwise
/// take that core whenever the game thread waits, and leave its caches cold for the next frame's simulation. With no
/// game core it does nothing.
class OffGameCore : NarrowedThread {
public:
    OffGameCore();
};

/// While one lives, the calling thread runs on the game's core alone, so that the system never moves it to another
/// core, with cold caches, when it wakes from waiting for the driver. Threads that it starts meanwhile must be
/// started under OffGameCore, or they share the one core. With no game core it does nothing.
class OnGameCore : NarrowedThread {
public:
    OnGameCore();
};

} // namespace vex
