/*
 * Checks two helpers of the multiplayer menu that need no engine: the word filter for typed text
 * and the countdown text. Replacements are drawn from a list, so the filter tests check the shape
 * of the result and not one fixed string.
 */
#include "game/multiplayer/menu/bad_word_filter.h"
#include "game/multiplayer/menu/tree_optimizer.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

bool IsFunnyWord(std::string_view word)
{
    return std::ranges::find(BadWordFilter::funnyWords, word) != BadWordFilter::funnyWords.end();
}

TEST(BadWordFilter, UpperCasesAndReplacesEachListedWordEvenInsideAnother)
{
    EXPECT_EQ(BadWordFilter::ReplaceBadWords("Nice Zorp 7"), "NICE ZORP 7");
    EXPECT_EQ(BadWordFilter::ReplaceBadWords(""), "");

    // Both occurrences get the one word drawn for the entry, in that word's own case.
    const std::string assassin = BadWordFilter::ReplaceBadWords("assassin");
    // The input is one listed word twice and then "in", so cutting the last two letters must leave
    // two equal halves, each a word from funnyWords.
    ASSERT_EQ(assassin.rfind("IN"), assassin.size() - 2) << assassin;
    const std::string inner = assassin.substr(0, assassin.size() - 2);
    const size_t half = inner.size() / 2;
    EXPECT_EQ(inner.substr(0, half), inner.substr(half)) << assassin;
    EXPECT_TRUE(IsFunnyWord(inner.substr(0, half))) << assassin;

    for (const std::string_view bad : BadWordFilter::badWords)
        EXPECT_EQ(BadWordFilter::ReplaceBadWords(bad).find(bad), std::string::npos) << bad;
}

TEST(TreeOptimizer, TimeLeftKeepsHoursMinutesAndSecondsOnly)
{
    using namespace std::chrono;
    // Now is passed in as a fixed time, so the results don't depend on the clock.
    const WallTime now = sys_days{year{2026} / 6 / 1};
    const struct {
        WallTime::duration left;
        const char* shown;
    } kCases[] = {
        {minutes(60) - seconds(1), "00:59:59"},
        {hours(26), "02:00:00"}, // A day and two hours: the day is dropped.
        {hours(3) + minutes(4) + seconds(5) + milliseconds(900), "03:04:05"},
        {seconds(-5), "00:00:00"},
    };
    // Parts of a second are dropped, so 5.9 seconds show as 05, and a time already past shows
    // zeros.
    for (const auto& [left, shown] : kCases)
        EXPECT_EQ(TreeOptimizer::TimeLeft(now + left, now), shown);
}

} // namespace
} // namespace vex
