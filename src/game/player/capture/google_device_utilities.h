#pragma once

#include "services/device/device.h"

namespace vex {

/// Which kind of machine the game is played on.
struct GoogleDeviceUtilities {
    /// The PC platform, played with mouse and keyboard. Every desktop counts as one.
    static bool IsGooglePlayGames() { return Device().isPc; }
    static bool IsChromeOS() { return Device().isChromeOs; }
    static bool HasKeyboard() { return Device().hasKeyboard; }
};

} // namespace vex
