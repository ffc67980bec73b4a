#pragma once

#include <atomic>

namespace vex {

/// Counts the living instances of the class that derives from it, so that a leak can be seen.
template <class T>
class Counted {
public:
    static int LivingCount() { return living.load(std::memory_order_relaxed); }

protected:
    Counted() { living.fetch_add(1, std::memory_order_relaxed); }
    Counted(const Counted& /*original*/) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { living.fetch_sub(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<int> living{0};
};

} // namespace vex
