#include "support/peer_game.h"
#include "support/play_test.h"

#include <gtest/gtest.h>

namespace {

/// The cases that another test starts as the other game, in a process of its own. Without a role they have nothing
/// to play, so a plain run (and the listing that CTest reads) leaves them out.
constexpr const char* kPeerCases = "*.PeerGame";

void LeaveOutPeerCases()
{
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + kPeerCases);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!vex::PeerRole::Mine())
        LeaveOutPeerCases();
    // No test may meet a game that a person is playing on this machine, nor another test run.
    vex::HostOnAPortOfOurOwn();
    return RUN_ALL_TESTS();
}
