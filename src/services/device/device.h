#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace vex {

/// A date and time of day, as the machine's clock tells it.
using WallTime = std::chrono::system_clock::time_point;

/// What the game may ask of the machine it runs on.
struct DeviceInfo {
    int memoryMb = 0;
    std::string model;
    bool isPc = true; ///< Played with mouse and keyboard, as every desktop is.
    bool isChromeOs = false;
    bool hasKeyboard = true;
    bool hasGyroscope = false;
    std::function<void(const std::string& address)> openInBrowser;
    std::function<WallTime()> clock; ///< Empty for the machine's own.
};

/// Asks the operating system.
DeviceInfo DetectDevice();

/// The device in force: the detected one, unless a test has assigned another.
DeviceInfo& Device();

/// The date and time now.
WallTime Now();

/// Whether this is a plain http or https address, the only kind that is ever opened.
bool IsWebLink(std::string_view address);

/// Opens a web link in the user's browser, and ignores anything else.
void OpenLink(const std::string& address);

} // namespace vex
