#include "support/play_test.h"

#include "engine/scene/scenes.h"

#include "content/scenes/city/places.h"
#include "engine/render/display.h"
#include "game/core/game_manager.h"
#include "game/core/saves/bank.h"
#include "game/player/character/player_controller.h"

namespace vex {
namespace {

/// Half the screen's height would be perfect from the mark, were the hand not a little ahead of it.
constexpr float kGoodSwipe = 0.45f;

/// Walks up to a mini-game and takes up the HUD's offer.
void Play(Playthrough& game, Place place, Vec3 offset = {})
{
    const Spot spot = SpotOf(place);
    game.Teleport(spot.Moved(offset).position, spot.yaw);
    game.RunFor(1);
    if (!game.SeesText("Play a round"))
        throw std::runtime_error("No mini-game is offered here");
    game.Press(Key::G);
    game.RunFor(0.5f);
}

/// A swipe up the middle of the screen, `share` of its height long.
void SwipeUp(Playthrough& game, float share, float seconds = 0.25f, float sideways = 0.0f)
{
    const Vec2 screen = ScreenSize();
    const Vec2 from{screen.x / 2, screen.y * 0.15f};
    game.Drag(from, from + Vec2{sideways, share * screen.y}, seconds);
}

/// Three baskets in the game, and one more that drops after the buzzer.
TEST_F(StoryPlay, BasketballPaysEveryBasketAndCountsThePayOutUp)
{
    StartInCity({.money = 100});
    Play(*this, Place::BasketballCourt);
    Picture("basketball-offer");
    Click("Start basketball");
    EXPECT_FALSE(Sees("Start basketball"));

    // A click, or a stroke straight across, throws nothing.
    const Vec3 inHand = Find("Ball").Position();
    ClickAt(ScreenSize() / 2.0f);
    Drag({200, 300}, {900, 300});
    RunFor(1);
    EXPECT_LT(Distance(Find("Ball").Position(), inHand), 0.1f);

    // Straight after a tick, so that the basket lands before the next but one.
    const std::string shown = TextOf("Time left");
    ASSERT_TRUE(RunUntil([&] { return TextOf("Time left") != shown; }, 2));
    const int before = std::stoi(TextOf("Time left"));
    SwipeUp(*this, kGoodSwipe);
    RunFor(0.6f);
    Picture("basketball-throw");
    ASSERT_TRUE(RunUntil([&] { return TextOf("Baskets") == "1"; }, 2));
    EXPECT_EQ(TextOf("Time left"), fmt::format("{}s", before - 1 + 3)) << "three seconds for the basket";
    RunFor(0.5f);
    for (int basket = 2; basket <= 3; ++basket) {
        SwipeUp(*this, kGoodSwipe);
        RunFor(2.1f);
    }
    EXPECT_EQ(TextOf("Baskets"), "3");

    ASSERT_TRUE(RunUntil([&] { return TextOf("Time left") == "1s"; }, 60));
    SwipeUp(*this, kGoodSwipe);
    ASSERT_TRUE(RunUntil([&] { return TextOf("Baskets") == "4"; }, 3));
    EXPECT_EQ(TextOf("Time left"), "0s") << "no time after the buzzer";
    EXPECT_EQ(Bank::Instance->MyMoney, 160);

    ASSERT_TRUE(RunUntil([&] { return TextOf("Pay-out") == "15"; }, 4));
    for (const char* step : {"30", "45", "60"})
        EXPECT_TRUE(RunUntil([&] { return TextOf("Pay-out") == step; }, 0.25f)) << step;
    Picture("basketball-pay-out");
    ASSERT_TRUE(RunUntil([&] { return Player().Owner().IsActive(); }, 3));
    EXPECT_EQ(TextOf("Money"), "160$");
}

} // namespace
} // namespace vex
