#pragma once

#include "support/stage.h"

#include <gtest/gtest.h>

namespace vex {

/// Makes a test fixture of a kind of Stage. An error in the log, also during shut-down, fails the test.
template <class StageKind>
class StagedTest : public testing::Test, public StageKind {
public:
    explicit StagedTest(EngineOptions::Video video = EngineOptions::Video::None) : StageKind(TestName(), video) {}

    ~StagedTest() override
    {
        this->engine.reset();
        for (const std::string& error : this->TakeErrors())
            ADD_FAILURE() << "Logged error: " << error;
    }

private:
    static std::string TestName()
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
        std::ranges::replace(name, '/', '-');
        return name;
    }
};

class EngineTest : public StagedTest<Stage> {
public:
    using StagedTest::StagedTest;
};

} // namespace vex
