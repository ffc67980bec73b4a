#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>

#include "engine/base/cores.h"

namespace vex {
namespace {

cpu_set_t CoresOf(pthread_t thread)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    pthread_getaffinity_np(thread, sizeof cores, &cores);
    return cores;
}

TEST(OffGameCore, ThreadsStartedMeanwhileKeepOffOneCoreOfFourOrMoreAndTheCallerKeepsAll)
{
    const cpu_set_t before = CoresOf(pthread_self());
    cpu_set_t worker;
    {
        const OffGameCore offGameCore;
        std::thread([&] { worker = CoresOf(pthread_self()); }).join();
    }
    cpu_set_t left;
    CPU_XOR(&left, &before, &worker);
    // With fewer than four cores there is none to spare, and nothing changes.
    const int kept = CPU_COUNT(&before) >= 4 ? 1 : 0;
    EXPECT_EQ(CPU_COUNT(&worker), CPU_COUNT(&before) - kept);
    EXPECT_EQ(CPU_COUNT(&left), kept);

    const cpu_set_t after = CoresOf(pthread_self());
    EXPECT_TRUE(CPU_EQUAL(&after, &before));
}

} // namespace
} // namespace vex
