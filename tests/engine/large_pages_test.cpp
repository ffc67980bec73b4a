/*
 * Fills one stretch of memory and an eighth of the next, then checks that LargePages moves the
 * first to a large page and leaves the second alone. The kernel's own reports are the measure:
 * smaps for large pages, mincore for pages in use. A probe first finds out whether the system can
 * do this, and the expectations follow its answer.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/large_pages.h"

namespace vex {
namespace {

constexpr std::uintptr_t kStretch = LargePages::kSize;

/// The kilobytes on large pages in the mapping that holds `address`, as the kernel reports them.
long LargeKilobytesAround(const char* address)
{
    std::ifstream smaps("/proc/self/smaps");
    bool isInside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        // Only the first line of a mapping has the form begin-end in hex. "AnonHugePages" also
        // starts with a hex digit, but an n follows where the dash should be.
        if (std::istringstream(line) >> std::hex >> begin >> dash >> end && dash == '-') {
            const auto at = reinterpret_cast<std::uintptr_t>(address);
            isInside = begin <= at && at < end;
        } else if (isInside && line.starts_with("AnonHugePages:")) {
            return std::stol(line.substr(line.find(':') + 1));
        }
    }
    return 0;
}

long PagesInUse(const char* begin)
{
    std::vector<unsigned char> pages(kStretch / static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)));
    EXPECT_EQ(mincore(const_cast<char*>(begin), kStretch, pages.data()), 0);
    return std::ranges::count_if(pages, [](unsigned char page) { return (page & 1u) != 0; });
}

TEST(LargePages, MovesAStretchInUseAndLeavesOneMostlyEmptyAsItWas)
{
    // Rounding up to a boundary can cost almost one stretch, so four leave three whole ones.
    const std::size_t length = 4 * kStretch;
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* full = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(mapped) + kStretch - 1) & ~(kStretch - 1));
    char* sparse = full + kStretch;
    const long page = sysconf(_SC_PAGESIZE);
    for (std::uintptr_t at = 0; at < kStretch; at += static_cast<std::uintptr_t>(page))
        full[at] = 1;
    // Writing a byte brings its page into use; here that is one page in eight.
    for (std::uintptr_t at = 0; at < kStretch; at += 8 * static_cast<std::uintptr_t>(page))
        sparse[at] = 1;
    const long sparseInUse = PagesInUse(sparse);
    // A stretch asked for directly shows whether the system can do it at all.
    char* probe = sparse + kStretch;
    probe[0] = 1;
    constexpr int kCollapse = 25;
    const bool canGather = madvise(probe, kStretch, kCollapse) == 0;
    // The stretches share a mapping, so the probe's own large page has to be subtracted later.
    const long probed = LargeKilobytesAround(full);

    LargePages largePages;
    // Where the system cannot, a pass does nothing.
    const int moved = largePages.Pack();
    // Pack is given no address and may move other memory of the process too, hence no exact count.
    EXPECT_TRUE(canGather ? moved >= 1 : moved == 0);
    EXPECT_EQ(LargeKilobytesAround(full) - probed, canGather ? static_cast<long>(kStretch / 1024) : 0);
    EXPECT_EQ(full[page], 1); // The contents come along.
    EXPECT_EQ(PagesInUse(sparse), sparseInUse);
    munmap(mapped, length);
}

} // namespace
} // namespace vex
