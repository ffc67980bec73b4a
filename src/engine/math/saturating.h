#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vex {

/// A sum that stops at an int's limits: for counts that a file or a long game can push that far.
constexpr int SaturatingSum(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

} // namespace vex
