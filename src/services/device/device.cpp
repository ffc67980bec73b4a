/*
 * Describes the machine in one DeviceInfo record, filled from the operating system on first use,
 * and opens web links. Now and OpenLink go through the functions in that record, so assigning
 * another record to Device() changes what they do.
 */
#include "services/device/device.h"

#include "engine/base/cores.h"
#include "engine/base/log.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vex {

namespace {

int InstalledMemoryMb()
{
    constexpr long long kBytesPerMb = 1 << 20;
    // Widened before multiplying, so that a large memory does not overflow a 32-bit long: 4194304
    // pages of 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / kBytesPerMb);
}

std::string ModelName()
{
    std::string name;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
    // A missing file and an empty first line both end here.
    return name.empty() ? "Desktop" : name;
}

/// The address is one argument of the desktop's opener: no shell ever sees it.
void StartBrowser(std::string address)
{
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    const OffGameCore offGameCore;
    // posix_spawnp returns the error number itself and does not report it through errno.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        LogWarning("No browser could be started for {}: {}", address, std::strerror(error));
        return;
    }
    // The opener may run as long as the browser does, so it is reaped off the main thread.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

DeviceInfo DetectDevice()
{
    return {.memoryMb = InstalledMemoryMb(), .model = ModelName(), .openInBrowser = StartBrowser};
}

DeviceInfo& Device()
{
    static DeviceInfo device = DetectDevice();
    return device;
}

WallTime Now()
{
    return Device().clock ? Device().clock() : std::chrono::system_clock::now();
}

bool IsWebLink(std::string_view address)
{
    const auto hasScheme = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    // The letter is unsigned because the character tests are undefined for negative values.
    const auto isSpaceOrControl = [](unsigned char letter) { return std::isspace(letter) || std::iscntrl(letter); };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(address, isSpaceOrControl);
}

void OpenLink(const std::string& address)
{
    if (IsWebLink(address))
        Device().openInBrowser(address);
}

} // namespace vex
