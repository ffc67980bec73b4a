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

TEST(OffGameCore, ThreadsStartedMeanwhileKeepOffOneCoreAndTheCallerKeepsAll)
{
    const cpu_set_t before = CoresOf(pthread_self());
    if (CPU_COUNT(&before) < 4)
        GTEST_SKIP() << "fewer than four cores to share";

    cpu_set_t worker;
    {
        const OffGameCore offGameCore;
        std::thread([&] { worker = CoresOf(pthread_self()); }).join();
    }
    cpu_set_t left;
    CPU_XOR(&left, &before, &worker);
    EXPECT_EQ(CPU_COUNT(&worker), CPU_COUNT(&before) - 1);
    EXPECT_EQ(CPU_COUNT(&left), 1);

    const cpu_set_t after = CoresOf(pthread_self());
    EXPECT_TRUE(CPU_EQUAL(&after, &before));
}

} // namespace
} // namespace vex
