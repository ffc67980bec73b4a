#include <chrono>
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

/// The cores of a thread that the calling thread starts under OffGameCore.
cpu_set_t CoresOfAThreadStartedOffGameCore()
{
    const OffGameCore offGameCore;
    cpu_set_t worker;
    std::thread([&] { worker = CoresOf(pthread_self()); }).join();
    return worker;
}

/// The core that a new process, started on `start`, claims of `cores`.
int ClaimInAnotherProcess(int start, const cpu_set_t& cores)
{
    int answer[2];
    if (pipe(answer) != 0)
        return -2;
    const pid_t child = fork();
    if (child == 0) {
        cpu_set_t on;
        CPU_ZERO(&on);
        CPU_SET(start, &on);
        sched_setaffinity(0, sizeof on, &on);
        const int claimed = ClaimGameCore(cores);
        _exit(write(answer[1], &claimed, sizeof claimed) == sizeof claimed ? 0 : 1);
    }
    int claimed = -2;
    if (child < 0 || read(answer[0], &claimed, sizeof claimed) != static_cast<ssize_t>(sizeof claimed))
        claimed = -2;
    if (child > 0)
        waitpid(child, nullptr, 0);
    close(answer[0]);
    close(answer[1]);
    return claimed;
}

TEST(OffGameCore, ThreadsStartedMeanwhileKeepOffOneCoreOfFourOrMoreAndTheCallerKeepsAll)
{
    const cpu_set_t before = CoresOf(pthread_self());
    const cpu_set_t worker = CoresOfAThreadStartedOffGameCore();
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
            const cpu_set_t worker = CoresOfAThreadStartedOffGameCore();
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
    // Other test programs running meanwhile hold claims of their own, and give them up when they end.
    const cpu_set_t all = CoresOf(pthread_self());
    int own = ClaimGameCore(all);
    for (int wait = 0; own < 0 && wait < 600; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        own = ClaimGameCore(all);
    }
    ASSERT_GE(own, 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(own, &one);
    EXPECT_EQ(ClaimInAnotherProcess(own, one), -1);

    // Started on the claimed core, another process moves on to the next free one.
    const int claimed = ClaimInAnotherProcess(own, all);
    EXPECT_NE(claimed, own);
    EXPECT_TRUE(claimed == -1 || CPU_ISSET(claimed, &all));
}

} // namespace
} // namespace vex
