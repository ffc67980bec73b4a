/*
 * Checks that settings and files survive new runs, damage, failed writes and a writer killed
 * halfway. Each test works in a temporary folder, and opening a second store on the same path
 * plays the part of the next run. The faults are real ones: a limit on file size for the whole
 * process, and a forked child that is killed while writing.
 */
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "support/temporary_folder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vex {
namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard limit keeps its value, so the destructor can
        // raise the soft one again.
        const rlimit tiny{4, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        // The limit goes back before the signal handler does, so SIGXFSZ cannot strike in between.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // Set while members are initialised, before the constructor lowers the limit. By default
    // SIGXFSZ ends the process; ignored, it lets the write fail with an error.
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Storage, ValuesKeepTheirTypesAcrossRuns)
{
    const TemporaryFolder folder;
    {
        const Storage storage(folder.path / "not/yet/there");
        Settings().SetInt("count", -7);
        Settings().SetInt("switch", 2);
        Settings().SetFloat("whole", 500.0f);
        Settings().SetFloat("fraction", 0.1f);
        Settings().SetString("name", "保安 \"Z\"");
        Settings().SetInt("gone", 1);
        Settings().Remove("gone");
        // NaN is refused, and the value stored before it must survive, as the second run checks.
        EXPECT_FALSE(Settings().SetFloat("fraction", NAN));
    }
    const Storage storage(folder.path / "not/yet/there");
    EXPECT_EQ(Settings().GetInt("count"), -7);
    EXPECT_EQ(Settings().GetFloat("whole"), 500.0f);
    EXPECT_EQ(Settings().GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Settings().GetString("name"), "保安 \"Z\"");
    // The stored 2 reads as false, although the fallback is true.
    EXPECT_FALSE(Settings().GetBool("switch", true));
    // The value was stored as a float, so asking for an int gives the fallback, even though 500 is
    // a whole number.
    EXPECT_EQ(Settings().GetInt("whole", 3), 3);
    EXPECT_FALSE(Settings().Has("gone"));
}

TEST(Storage, EachUnreadableSettingsFileIsSetAside)
{
    const TemporaryFolder folder;
    // The cases share one folder and build on each other: a name already taken by an earlier
    // damaged file gets the next number, so their order matters.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"A": 1, "B": )", "settings.json.damaged"},
        {R"({"A": 1, "B": [2]})", "settings.json.damaged-2"},
        {R"({"A": 1, "B": 99999999999})", "settings.json.damaged-3"},
    };
    for (const auto& [text, aside] : cases) {
        PutFile(folder.path / "settings.json", text);
        const Storage storage(folder.path);
        // One bad entry spoils the whole file: A is well formed, yet the fallback of 5 comes back.
        EXPECT_EQ(Settings().GetInt("A", 5), 5) << text;
        EXPECT_TRUE(Settings().SetInt("A", 2));
        EXPECT_EQ(ContentsOf(folder.path / aside), text);
    }
}

TEST(Storage, AFailedWriteIsReportedLeavesTheOldFileAndIsTriedAgain)
{
    const TemporaryFolder folder;
    const auto file = folder.path / "values.json";
    KeyValueStore store(file);
    store.SetInt("A", 1);

    // The temporary FullDisk lives to the end of the full expression, so the limit covers SetInt
    // and is lifted before the checks below.
    const bool saved = (FullDisk(), store.SetInt("A", 2));
    EXPECT_FALSE(saved);
    EXPECT_EQ(KeyValueStore(file).GetInt("A"), 1);
    // A single entry in the folder means that the failed write left no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);

    // The same value again must still be written, because the last attempt never reached the disk.
    EXPECT_TRUE(store.SetInt("A", 2));
    EXPECT_EQ(KeyValueStore(file).GetInt("A"), 2);
}

TEST(Storage, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew)
{
    const TemporaryFolder folder;
    const auto file = folder.path / "save.dat";
    // The versions differ in both letter and length, so a cut or mixed file matches neither.
    const std::string versions[] = {std::string(300000, 'a'), std::string(200000, 'b')};
    ASSERT_TRUE(WriteFileAtomically(file, versions[0]));
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes until it is killed and never returns into the test framework.
        if (writer == 0) {
            for (int i = 0;; ++i)
                static_cast<void>(WriteFileAtomically(file, versions[i % 2]));
        }
        // Up to 20 milliseconds, so the kill lands at varied points of a write. The fixed seed
        // repeats the same delays on each run.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so the file can no longer change while it is read.
        waitpid(writer, nullptr, 0);
        const std::string found = ContentsOf(file);
        EXPECT_TRUE(found == versions[0] || found == versions[1]) << "round " << round << ": " << found.size();
    }
}

} // namespace
} // namespace vex
