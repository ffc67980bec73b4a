#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>

namespace vex {

/// Moves the densely used parts of the process's private memory onto 2 MB pages, which the processor translates
/// with one entry instead of 512. A frame's simulation visits objects spread over a heap of a hundred megabytes or
/// more, and on a machine whose translation caches are cold at the start of every frame that costs it about a tenth
/// of its time. Only stretches that are nearly all in use are moved, so that the memory in use hardly grows. Where
/// the system cannot do it, nothing happens.
class LargePages {
public:
    LargePages() = default;
    LargePages(const LargePages&) = delete;
    LargePages& operator=(const LargePages&) = delete;

    /// Starts a pass on a thread of its own, unless one is under way. Stretches moved by earlier passes are left.
    void PackInBackground();

    /// Does a pass on the calling thread. Returns how many stretches it moved.
    int Pack();

    /// Bytes in one stretch.
    static constexpr std::uintptr_t kSize = std::uintptr_t{2} << 20;

private:
    std::mutex packing;
    std::set<std::uintptr_t> packed;
    std::atomic<bool> isBusy = false;
    std::jthread worker;
};

} // namespace vex
