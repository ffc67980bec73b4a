#pragma once

#include <chrono>

/// Small sums that the multiplayer screens share.
namespace vex::ExtensionMethods {

/// `value` carried from the range `from1`..`to1` onto `from2`..`to2`, linearly and unclamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

/// Only the hours, minutes and seconds of `span`: whole days and fractions of a second are dropped, so 1 day and
/// 2 hours gives 2 hours.
template <class Rep, class Period>
constexpr std::chrono::seconds RemoveMilliSeconds(std::chrono::duration<Rep, Period> span)
{
    return std::chrono::duration_cast<std::chrono::seconds>(span) % std::chrono::days(1);
}

} // namespace vex::ExtensionMethods
