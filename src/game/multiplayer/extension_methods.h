#pragma once

/// Small sums that the multiplayer screens share.
namespace vex::ExtensionMethods {

/// `value` carried from the range `from1`..`to1` onto `from2`..`to2`, linearly and unclamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace vex::ExtensionMethods
