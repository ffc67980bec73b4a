/*
 * Drives the match HUD by calling its manager directly and reading back the labels, colours and
 * active flags of the widgets it changes. The scene holds just a connection object, which carries
 * the game mode, and the HUD itself. Build loads that scene, and a test calls it again to change
 * the mode or to stand for the next match. Rows are read by child index, so these tests depend on
 * the order of children in the HUD's layout.
 */
#include "content/hud/match/match_hud.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/map_info.h"
#include "game/multiplayer/net/net_manager.h"
#include "support/engine_test.h"

namespace vex {
namespace {

/// The match HUD alone, for a game mode, with no room and no match around it.
struct MatchHudTest : EngineTest {
    // Static so that the scene builder below can read it without a capture. It must be set before
    // the scene loads.
    static inline int mode = kFreeForAll;

    MatchHudTest() { Build(kFreeForAll); }

    // Loading replaces the HUD, so references taken from the old one must not be used after a
    // second call.
    void Build(int gameMode)
    {
        mode = gameMode;
        scenes::Register(0, [] {
            NewObject("Connection").Add<NetManager>().selected_game_mode = mode;
            AddMatchHud();
        });
        scenes::Load(0);
        RunFrames();
    }

    // Looked up at every call, so it follows the HUD that the latest Build made.
    static MPUIManager& Hud() { return *MPUIManager::Instance; }
    static std::string TextAt(const Object& row, int child) { return row.Child(child)->Get<Label>()->text; }
    static Color ColourAt(const Object& row, int child) { return row.Child(child)->Get<Label>()->color; }
    static int ShownFeedRows()
    {
        return static_cast<int>(std::ranges::count_if(Hud().killFeedBlocks, [](auto& r) { return r->IsActiveSelf(); }));
    }
};

TEST_F(MatchHudTest, TheClockReadsMinutesAndTwoDigitSeconds)
{
    // Fractions are cut, not rounded: 125.7 is 2 minutes and 5 seconds. Below zero the sign lands
    // on the seconds, as in 0:-05.
    const std::pair<double, const char*> cases[] = {
        {125.7, "2:05"}, {59.9, "0:59"}, {0.5, "0:00"}, {480, "8:00"}, {-5.5, "0:-05"}};
    for (const auto& [left, shown] : cases)
        EXPECT_EQ(MPUIManager::ClockText(left), shown) << left;
}

TEST_F(MatchHudTest, TheKillFeedRecyclesTheOldestOfSixRowsAndRemembersEveryKill)
{
    ASSERT_EQ(Hud().killFeedBlocks.size(), 6u);
    for (int kill = 0; kill < 6; ++kill)
        Hud().ShowKillFeed(fmt::format("Killer {}", kill), "Victim", 3, false, kill == 0);
    EXPECT_EQ(ShownFeedRows(), 6);
    const Ref<Object> oldest = Hud().killFeedBlocks.front();
    EXPECT_TRUE(oldest->Child(3)->IsActiveSelf()) << "the head-shot mark";

    // The seventh kill finds all six rows in use, so it takes over the oldest and moves it to the
    // end of the container. The list of infos is not capped at six and grows to seven.
    Hud().ShowKillFeed("<color=red>Zed</color>", "Victim", 3, false, false);
    EXPECT_EQ(ShownFeedRows(), 6);
    EXPECT_EQ(Hud().killFeedInfos.size(), 7u);
    const Object& newest = *Hud().killFeedContainer->Children().back();
    EXPECT_EQ(newest.Get<Widget>()->Owner().Child(0)->Get<Label>()->PlainText(), "<color=red>Zed</color>")
        << "a name is drawn as it was typed";
    // This row showed the head-shot mark for the first kill, so reuse has to switch it off again.
    EXPECT_FALSE(newest.Child(3)->IsActiveSelf());
    // With no teams the killer is white and the victim red.
    EXPECT_EQ(ColourAt(newest, 0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(ColourAt(newest, 2), (Color{1, 0, 0, 1}));

    // Each row fades by itself and frees its place.
    RunFor(7);
    EXPECT_EQ(ShownFeedRows(), 0);
    EXPECT_EQ(Hud().kfActiveBlocks, 0);
}

TEST_F(MatchHudTest, TeamKillsAreColouredBySide)
{
    Build(kTeamDeathMatch);
    // Read after Build, so the colours come from the HUD under test.
    const Color blue = Hud().blue;
    const Color red = Hud().red;
    struct Case {
        const char* what;
        bool killerIsMate;
        int killer, target;
        Color killerColour, targetColour;
    };
    const Case cases[] = {
        {"a team-mate takes out an enemy", true, 5, 6, blue, red},
        {"an enemy takes out a team-mate", false, 6, 5, red, blue},
        {"a team-mate's suicide", true, 5, 5, blue, blue},
        {"an enemy's suicide", false, 6, 6, red, red},
    };
    for (const Case& kill : cases) {
        // Both names are the same on purpose: a suicide must be told by equal player numbers. With
        // 5 against 5 the target takes the killer's colour, with 5 against 6 the opposite one.
        Hud().ShowKillFeed("A", "A", 0, kill.killerIsMate, false, kill.killer, kill.target);
        const Object& row = *Hud().killFeedContainer->Children().back();
        EXPECT_EQ(ColourAt(row, 0), kill.killerColour) << kill.what;
        EXPECT_EQ(ColourAt(row, 2), kill.targetColour) << kill.what;
    }
}

TEST_F(MatchHudTest, TheRespawnMenuLocksForThreeSecondsThenCountsFiveAndRespawns)
{
    Hud().ShowRespawnMenu();
    const Object& menu = *Hud().respawnMenu;
    const Button& button = *menu.Child(0)->Get<Button>();
    const auto count = [&] { return menu.Child(0)->Child(1)->Get<Label>()->text; };
    EXPECT_TRUE(menu.IsActiveSelf());
    EXPECT_EQ(Hud().respawnText->text, "Respawn in 3");
    EXPECT_FALSE(button.IsEnabled());

    std::vector<std::string> seen;
    for (int second = 0; second < 7; ++second) {
        RunFor(1.0f);
        seen.push_back(Hud().respawnText->text + "/" + count());
    }
    // The first three ticks run the lock down while the count on the button stays empty. The third
    // one unlocks the button and shows 5, and an eighth tick, run below, brings the timer to 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"Respawn in 2/", "Respawn in 1/", "Respawn/5", "Respawn/4", "Respawn/3",
                                              "Respawn/2", "Respawn/1"}));
    EXPECT_TRUE(button.IsEnabled());
    RunFor(1.0f);
    EXPECT_EQ(Hud().respawnTimer, 0);
}

TEST_F(MatchHudTest, DyingWithTheLayoutEditorOpenClosesItAndCountsDownOnce)
{
    Hud().EnableControlCustomisation(true);
    EXPECT_TRUE(Hud().layoutEditor->IsActiveSelf());
    Hud().ShowRespawnMenu();
    EXPECT_FALSE(Hud().settingIsOpen);
    EXPECT_FALSE(Hud().layoutEditor->IsActiveSelf());
    RunFor(2.05f);
    // The timer starts at 8, three locked seconds and five counted ones, so two ticks leave 6. A
    // second countdown running alongside would leave less.
    EXPECT_EQ(Hud().respawnTimer, 6) << "one tick a second";
}

TEST_F(MatchHudTest, HealthTurnsYellowAtSixtyAndRedAtThirtyFive)
{
    // The limits belong to the lower colour: 60 is already yellow and 35 already red, while 61 and
    // 36 keep the colour above.
    const std::pair<float, Color> cases[] = {{100, {0, 1, 0, 1}},
                                             {61, {0, 1, 0, 1}},
                                             {60, {1, 0.922f, 0.016f, 1}},
                                             {36, {1, 0.922f, 0.016f, 1}},
                                             {35, {1, 0, 0, 1}}};
    for (const auto& [health, colour] : cases) {
        Hud().UpdateHealthBar(health, 5);
        EXPECT_EQ(Hud().healthBarImg->color, colour) << health;
        EXPECT_FLOAT_EQ(Hud().healthBarImg->fill, health / 100);
    }
}

TEST_F(MatchHudTest, AStreakShowsItsBadgeFromThreeAndTheFlameFromFive)
{
    Hud().UpdateScoreBoard("Ann", 3, 0, 7, 3);
    const Object& row = *Hud().scoreBlocks.front();
    // The row's object is named after the player's number, the same text that
    // RemoveOtherPlayerScoreBlock is given further down.
    EXPECT_EQ(row.name, "7");
    EXPECT_EQ(TextAt(row, 6), "1");
    EXPECT_TRUE(row.Child(4)->IsActiveSelf());
    EXPECT_EQ(TextAt(*row.Child(4), 0), "3");
    EXPECT_FALSE(row.Child(0)->Child(0)->IsActiveSelf());
    Hud().UpdateScoreBoard("Ann", 5, 0, 7, 5);
    EXPECT_TRUE(row.Child(0)->Child(0)->IsActiveSelf());
    // The kills stay at 5 and just the streak drops to 0, so the badge follows the streak and not
    // the score.
    Hud().UpdateScoreBoard("Ann", 5, 0, 7, 0);
    EXPECT_FALSE(row.Child(4)->IsActiveSelf());

    // A ranking longer than the rows makes the missing ones.
    Hud().UpdateScoreBoard("Ben", 1, 2, 8, 0);
    EXPECT_EQ(Hud().scoreBlocks.size(), 3u);
    Hud().RemoveOtherPlayerScoreBlock("8");
    EXPECT_EQ(Hud().scoreBlocks.size(), 2u);
}

TEST_F(MatchHudTest, ATeamResultListsOurTeamThenTheirsEachNumberedFromOne)
{
    Build(kTeamDeathMatch);
    // Without a match hub the local team is 0.
    Hud().ShowMatchResult({{1, "A", 10, 0, 0, 1}, {2, "B", 5, 2, 2, 2}, {3, "C", 4, 4, 0, 3}, {4, "D", 1, 3, 2, 4}});
    const Object& list = *Hud().matchResultContainer;
    std::vector<std::string> rows;
    for (const Object* row : list.Children())
        rows.push_back(TextAt(*row, 0) + " " + TextAt(*row, 1) + " " + TextAt(*row, 4));
    // Numbering restarts in each team, so C is third overall but second here. K/D is kills over
    // deaths, as in 5 / 2 = 2.50, and A's ten kills without a death show as 10.00 with no division
    // by zero.
    EXPECT_EQ(rows, (std::vector<std::string>{"# Player K/D", " Our Team ", "1 A 10.00", "2 C 1.00", " Opponent Team ",
                                              "1 B 2.50", "2 D 0.33"}));
    // Children 0, 1 and 4 are the heading and the two team titles, so 2 and 5 are the first player
    // rows of each team.
    EXPECT_EQ(list.Child(2)->Get<Image>()->color, Hud().blue);
    EXPECT_EQ(list.Child(5)->Get<Image>()->color, Hud().red);
    EXPECT_FALSE(Hud().respawnMenu->IsActiveSelf());
}

TEST_F(MatchHudTest, ChatLinesAreLiteralAndMarkedUnreadWhileTheChatIsShut)
{
    Hud().AddChatMessage("<b>Bob</b>", "hi <color=red>", false);
    const Object& line = *Hud().chatContainer->Children().back();
    EXPECT_EQ(line.Get<Label>()->PlainText(), "<b>Bob</b> : hi <color=red>");
    EXPECT_TRUE(Hud().unreadMsg->IsActiveSelf());
    Hud().ShowChat();
    EXPECT_FALSE(Hud().unreadMsg->IsActiveSelf());

    const int lines = Hud().chatContainer->ChildCount();
    Hud().SendChatMessage();
    EXPECT_EQ(Hud().chatContainer->ChildCount(), lines) << "an empty input sends nothing";
    Hud().chatInput->SetText(std::string(200, 'a'));
    Hud().SendChatMessage();
    ASSERT_EQ(Hud().chatContainer->ChildCount(), lines + 1);
    const std::string said = Hud().chatContainer->Children().back()->Get<Label>()->PlainText();
    // The sent text comes back in capitals, so counting the capital A shows that 200 letters were
    // cut to the limit.
    EXPECT_EQ(std::ranges::count(said, 'A'), static_cast<long>(MPUIManager::kMaxChatLength));
    EXPECT_TRUE(Hud().chatInput->Text().empty());
}

TEST_F(MatchHudTest, ASavedLayoutComesBackInTheNextMatch)
{
    Build(kFreeForAll);
    EXPECT_EQ(Hud().movableControls[3]->AnchoredPosition(), Hud().controlsDefaultPositions[3]);

    Hud().EnableControlCustomisation(true);
    Hud().ScaleButton(); // Nothing is chosen yet: nothing changes.
    for (const Ref<Widget>& control : Hud().movableControls)
        EXPECT_EQ(control->Owner().LocalScale().x, 1.0f);
    Hud().movableControls[3]->SetAnchoredPosition({-300, 120});
    // Stands in for choosing the button in the editor. It has to come before the slider moves,
    // since scaling with nothing chosen changes nothing.
    Hud().buttonToScale = Hud().movableControls[3]->Get<MoveRect>();
    Hud().buttonScaler->SetValue(1.5f);
    EXPECT_EQ(Hud().sizePanel->Child(0)->Get<Label>()->text, "Button Size: 150%");
    Hud().SaveControlsLayout();
    EXPECT_FALSE(Hud().buttonToScale);

    // The HUD is built anew, so the position and scale can only come from what SaveControlsLayout
    // stored.
    Build(kFreeForAll);
    EXPECT_EQ(Hud().movableControls[3]->AnchoredPosition(), Vec2(-300, 120));
    EXPECT_FLOAT_EQ(Hud().sitScale, 1.5f);
    EXPECT_FLOAT_EQ(Hud().proneScale, 1.0f);
    Hud().UpdateSitProneButtons(true, false);
    // The button of the current stance is enlarged by a tenth on top of the saved scale: 1.5 * 1.1
    // = 1.65.
    EXPECT_FLOAT_EQ(Hud().movableControls[3]->Owner().LocalScale().x, 1.5f * 1.1f);
}

TEST_F(MatchHudTest, ACrimeCircleOnlyRoughlyMarksTheCriminal)
{
    const Ref<Object> area = Hud().MakeCrimeArea();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->Parent(), Hud().miniMap->Owner());
    // The circle is offset at random, so one try could pass by luck. Each must land within 20
    // world units, about 4.3 on the map, of the true spot.
    for (int tries = 0; tries < 20; ++tries) {
        Hud().UpdateCrimeArea(*area, {100, 0, -300});
        const Vec2 at = area->Get<Widget>()->AnchoredPosition();
        EXPECT_NEAR(at.x, 100 / 4.65f, 20 / 4.65f);
        EXPECT_NEAR(at.y, 1000 / 4.65f, 20 / 4.65f);
    }
}

} // namespace
} // namespace vex
