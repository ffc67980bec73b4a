#include "content/scenes/city/places.h"
#include "support/play_test.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/game_manager.h"

namespace vex {
namespace {

/// Waits for an offer to bring the quest button up, next to the giver at `place`.
void WaitForOffer(Playthrough& game, Place place)
{
    game.Teleport(SpotOf(place).Moved({0, 0, 4}).position, SpotOf(place).yaw + 180);
    ASSERT_TRUE(game.RunUntil([&] { return game.Sees("Quest button"); }, 490)) << "no offer";
}

/// Reads each line of the dialogue and returns them.
std::vector<std::string> Talk(Playthrough& game)
{
    game.Press(Key::Return);
    std::cerr << "DLG " << UIManager::Instance->dialogues.size() << " q " << GameManager::Instance->IsQuest << " " << game.TextOf("Dialogue text") << "\n";
    game.RunFor(0.5f);
    std::cerr << "DLG " << UIManager::Instance->dialogues.size() << " q " << GameManager::Instance->IsQuest << " " << game.TextOf("Dialogue text") << "\n";
    std::vector<std::string> lines;
    while (game.Sees("Dialogue text") && lines.size() < 10) {
        lines.push_back(game.TextOf("Dialogue text"));
        game.Press(Key::Space);
        game.RunFor(0.4f);
    }
    return lines;
}

TEST_F(StoryPlay, MaxTalksThenSendsThePlayerForHisGnomes)
{
    StartInCity({.money = 0});
    WaitForOffer(*this, Place::FirstQuestGiver);
    EXPECT_GE(Logged("Max: True | vazuz True"), true);
    Picture("quest-button");
    const auto lines = Talk(*this);
    for (auto& l : lines) std::cerr << "LINE " << l << "\n";
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(TextOf("Money"), "50$");
}

} // namespace
} // namespace vex
