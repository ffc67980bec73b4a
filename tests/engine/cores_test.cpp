#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
    // With fewer than four cores, or with every core taken by other copies, there is none to spare.
    const int kept = HasGameCore() ? 1 : 0;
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
            if (HasGameCore()) {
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

TEST(GameCore, TwoProcessesNeverClaimTheSameCore)
{
    const int own = ClaimGameCore(CoresOf(pthread_self()));
    ASSERT_GE(own, 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    CPU_SET(own, &two);
    const cpu_set_t all = CoresOf(pthread_self());
    int other = -1;
    for (int core = 0; core < CPU_SETSIZE && other < 0; ++core) {
        if (core != own && CPU_ISSET(core, &all))
            other = core;
    }
    if (other < 0)
        GTEST_SKIP() << "one core only";
    CPU_SET(other, &two);

    // A second process starting on the claimed core moves on to the other.
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    if (child == 0) {
        cpu_set_t start;
        CPU_ZERO(&start);
        CPU_SET(own, &start);
        sched_setaffinity(0, sizeof start, &start);
        const int claimed = ClaimGameCore(two);
        _exit(write(answer[1], &claimed, sizeof claimed) == sizeof claimed ? 0 : 1);
    }
    int claimed = -2;
    ASSERT_EQ(read(answer[0], &claimed, sizeof claimed), static_cast<ssize_t>(sizeof claimed));
    waitpid(child, nullptr, 0);
    close(answer[0]);
    close(answer[1]);
    // Another copy may hold the other core already; then there is none left.
    EXPECT_NE(claimed, own);
    EXPECT_TRUE(claimed == other || claimed == -1);
}

} // namespace
} // namespace vex
