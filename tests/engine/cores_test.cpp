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

TEST(OnGameCore, KeepsTheCallerToOneCoreThatThreadsStartedOffItNeverShare)
{
    // On a thread of its own, so that the test runner's thread keeps every core.
    std::thread([] {
        const cpu_set_t before = CoresOf(pthread_self());
        {
            const OnGameCore onGameCore;
            const cpu_set_t game = CoresOf(pthread_self());
            cpu_set_t worker;
            {
                const OffGameCore offGameCore;
                std::thread([&] { worker = CoresOf(pthread_self()); }).join();
            }
            cpu_set_t shared;
            CPU_AND(&shared, &game, &worker);
            if (CPU_COUNT(&before) >= 4) {
                EXPECT_EQ(CPU_COUNT(&game), 1);
                EXPECT_EQ(CPU_COUNT(&shared), 0);
                EXPECT_EQ(CPU_COUNT(&worker), CPU_COUNT(&before) - 1);
            } else {
                EXPECT_TRUE(CPU_EQUAL(&game, &before));
                EXPECT_TRUE(CPU_EQUAL(&worker, &before));
            }
        }
        const cpu_set_t after = CoresOf(pthread_self());
        EXPECT_TRUE(CPU_EQUAL(&after, &before));
    }).join();
}

} // namespace
} // namespace vex
