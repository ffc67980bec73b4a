#include "engine/base/large_pages.h"

#include "engine/base/cores.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vex {
namespace {

#if defined(__linux__)
/// Asks the kernel to gather a stretch onto one large page now, whatever the system-wide setting.
constexpr int kCollapse = 25;

/// Mappings this large are address space set aside, as a sanitizer's shadow is, not memory in use.
constexpr std::uintptr_t kLargestMapping = std::uintptr_t{1} << 30;

struct Mapping {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

/// The process's private, writable, anonymous mappings: its heaps, and what they hand out in mappings of its own.
std::vector<Mapping> PrivateMemory()
{
    std::vector<Mapping> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, access, offset, device, name;
        unsigned long inode = 0;
        fields >> range >> access >> offset >> device >> inode >> name;
        if (access != "rw-p" || inode != 0 || !(name.empty() || name == "[heap]"))
            continue;
        const std::size_t dash = range.find('-');
        const Mapping mapping{std::stoull(range.substr(0, dash), nullptr, 16),
                              std::stoull(range.substr(dash + 1), nullptr, 16)};
        if (mapping.end - mapping.begin <= kLargestMapping)
            found.push_back(mapping);
    }
    return found;
}

/// Fifteen pages in sixteen: a whole large page then costs at most a sixteenth more than the pages it replaces.
bool IsNearlyAllInUse(std::uintptr_t begin, std::vector<unsigned char>& pages)
{
    if (mincore(reinterpret_cast<void*>(begin), LargePages::kSize, pages.data()) != 0)
        return false;
    std::size_t inUse = 0;
    for (const unsigned char page : pages)
        inUse += page & 1u;
    return inUse * 16 >= pages.size() * 15;
}
#endif

} // namespace

void LargePages::PackInBackground()
{
    if (isBusy.exchange(true))
        return;
    const OffGameCore offGameCore;
    // Assigning joins the pass before, which has ended.
    worker = std::jthread([this] {
        Pack();
        isBusy = false;
    });
}

int LargePages::Pack()
{
    int moved = 0;
#if defined(__linux__)
    const std::lock_guard lock(packing);
    std::vector<unsigned char> pages(kSize / static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)));
    for (const Mapping& mapping : PrivateMemory()) {
        for (std::uintptr_t begin = (mapping.begin + kSize - 1) & ~(kSize - 1); begin + kSize <= mapping.end;
             begin += kSize) {
            if (packed.contains(begin) || !IsNearlyAllInUse(begin, pages))
                continue;
            if (madvise(reinterpret_cast<void*>(begin), kSize, kCollapse) != 0)
                continue;
            packed.insert(begin);
            ++moved;
        }
    }
#endif
    return moved;
}

} // namespace vex
