#pragma once

#include <memory>

namespace vex {

/// Holds the graphics device's copy of some CPU data. It is made when first drawn and is never copied along.
template <class T>
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    // Nothing is copied, so assigning a copy to itself only marks it stale.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    GpuCopy& operator=(const GpuCopy&)
    {
        isStale = true;
        return *this;
    }

    std::shared_ptr<T> data; ///< Shared only so that T can stay incomplete outside the renderer.
    bool isStale = true;
};

} // namespace vex
