#include "support/play_test.h"

#include "content/scenes/city/places.h"
#include "content/sounds/impact_sounds.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/saves/bank.h"
#include "game/player/character/player_controller.h"
#include "game/world/minigames/bowling_mgr.h"
#include "game/world/minigames/lemonade_blitz.h"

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

/// How tall the widget of that name is drawn, in pixels.
float ShownHeight(std::string_view name)
{
    return scenes::Find(name)->Get<Widget>()->ScreenRect().Size().y;
}

/// A swipe up the middle of the screen, `share` of its height long, with a picture of it half done if `picture` is
/// named.
void SwipeUp(Playthrough& game, float share, std::string_view picture = {})
{
    constexpr int kFrames = 15;
    const Vec2 screen = ScreenSize();
    const Vec2 from{screen.x / 2, screen.y * 0.15f};
    const Vec2 to = from + Vec2{0, share * screen.y};
    game.MoveMouseTo(from);
    game.Hold(Key::MouseLeft);
    game.RunFrames();
    for (int frame = 1; frame <= kFrames; ++frame) {
        game.MoveMouseTo(Lerp(from, to, static_cast<float>(frame) / kFrames));
        if (frame == kFrames * 2 / 3 && !picture.empty())
            game.Picture(picture);
    }
    game.Release(Key::MouseLeft);
    game.RunFrames();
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
    SwipeUp(*this, kGoodSwipe, "basketball-swipe");
    RunFor(0.6f);
    Picture("basketball-throw");
    ASSERT_TRUE(RunUntil([&] { return TextOf("Baskets") == "1"; }, 2));
    EXPECT_TRUE(Audio::IsPlaying(AudioManager::Instance->Dun));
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
    EXPECT_TRUE(Audio::IsPlaying(AudioManager::Instance->cash));
    for (const char* step : {"30", "45", "60"})
        EXPECT_TRUE(RunUntil([&] { return TextOf("Pay-out") == step; }, 0.25f)) << step;
    Picture("basketball-pay-out");
    ASSERT_TRUE(RunUntil([&] { return Player().Owner().IsActive(); }, 3));
    EXPECT_EQ(TextOf("Money"), "160$");
}

/// Aims when the swinging marker passes the middle, and throws when the power bar is nearly full.
void BowlStraight(Playthrough& game)
{
    // The pointer waits in place, so that the click comes in the very next frame.
    game.MoveMouseTo({640, 300});
    const auto near = [&](std::string_view name, auto test) {
        if (!game.RunUntil([&] { return game.Sees(name) && test(); }, 10))
            throw std::runtime_error(fmt::format("'{}' never came round", name));
        game.Press(Key::MouseLeft);
    };
    near("Aim marker", [&] { return std::abs(game.PointOn("Aim marker").x - game.PointOn("Aim middle").x) < 4; });
    near("Power bar", [&] { return ShownHeight("Power bar") > 190; });
}

bool PinsStand(const Playthrough& game)
{
    const std::vector<Ref<Object>>& pins = game.Find("Bowling").Get<BowlingMGR>()->pins;
    return std::ranges::all_of(pins, [](const Ref<Object>& pin) { return pin->Up().y > 0.99f; });
}

TEST_F(StoryPlay, BowlingPaysForEachPinAndQuittingDropsTheRoll)
{
    StartInCity({.money = 100});
    Play(*this, Place::BowlingLane);
    ASSERT_TRUE(RunUntil([&] { return SeesText("Tap to Aim"); }, 4));
    Picture("bowling-aim");
    BowlStraight(*this);
    RunFor(1);
    EXPECT_EQ(TextOf("Bowling words"), "That's the Power!");
    EXPECT_TRUE(Audio::IsPlaying(sounds::BowlingRoll()));
    Picture("bowling-roll");
    ASSERT_TRUE(RunUntil([&] { return SeesText("Pins:"); }, 8));
    const int pins = std::stoi(TextOf("Bowling words").substr(std::string_view("Pins: ").size()));
    EXPECT_GE(pins, 8) << "a straight ball at full power";
    EXPECT_EQ(TextOf("Bowling words"), fmt::format("Pins: {}\nReward : {} $", pins, 5 * pins));
    EXPECT_EQ(SeesText("STRIKE!!!"), pins == 10);
    const int paid = 100 + 5 * pins;
    EXPECT_EQ(Bank::Instance->MyMoney, paid);
    Picture("bowling-result");

    // The next frame begins with the pins stood up again; leaving mid-roll pays nothing later.
    ASSERT_TRUE(RunUntil([&] { return SeesText("Tap to Aim"); }, 8));
    EXPECT_TRUE(PinsStand(*this));
    BowlStraight(*this);
    RunFor(1);
    // Clicks right of the middle curl the ball to the right.
    for (int tap = 0; tap < 3; ++tap)
        ClickAt({1000, 300});
    RunFor(0.5f);
    const Object& lane = Find("Bowling");
    EXPECT_GT(lane.DirectionToLocal(Find("Bowling ball").Get<Body>()->Velocity()).x, 0.5f);
    Click("Leave bowling");
    EXPECT_TRUE(Player().Owner().IsActive());
    RunFor(8);
    EXPECT_EQ(Bank::Instance->MyMoney, paid);

    Press(Key::G);
    ASSERT_TRUE(RunUntil([&] { return SeesText("Tap to Aim"); }, 4));
    EXPECT_TRUE(PinsStand(*this));
}

Vec3 OnPitch(const Playthrough& game, std::string_view name)
{
    return game.Find("Football").PointToLocal(game.Find(name).Position());
}

void PutOnPitch(Playthrough& game, std::string_view name, Vec3 spot)
{
    game.Find(name).SetPosition(game.Find("Football").PointToWorld(spot));
}

TEST_F(StoryPlay, FootballGoalsCountOnceAndAHighBallFloorsTheStriker)
{
    StartInCity();
    Play(*this, Place::FootballPitch);
    Picture("football");

    // Running and turning: W ahead, then a drag with the button held turns right.
    const Vec3 mark = OnPitch(*this, "Striker");
    HoldFor(Key::W, 0.5f);
    EXPECT_GT(OnPitch(*this, "Striker").z, mark.z + 2.5f);
    Drag({900, 400}, {1000, 400});
    RunFor(0.5f);
    EXPECT_GT(Find("Striker").LocalEulerAngles().y, 20.0f);
    Drag({1000, 400}, {900, 400});
    RunFor(0.5f);

    // A shot from close in.
    PutOnPitch(*this, "Blue keeper", {9, 0, 5});
    PutOnPitch(*this, "Striker", {0, 0, 19});
    PutOnPitch(*this, "Match ball", {0, 0.25f, 20.2f});
    Press(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return TextOf("Football score") == "Red 1  :  0 Blue"; }, 2));
    EXPECT_TRUE(Audio::IsPlaying(AudioManager::Instance->jingle));
    Picture("football-goal");
    RunFor(1);
    EXPECT_EQ(TextOf("Football score"), "Red 1  :  0 Blue") << "the ball rattling in the net counts once";
    RunFor(2.5f);
    EXPECT_LT(Length(Flat(OnPitch(*this, "Match ball"))), 0.5f) << "back on the centre spot";
    EXPECT_LT(Distance(OnPitch(*this, "Striker"), mark), 0.5f);

    // A ball in the face: down, unable to run, and up again after the get-up.
    Object& ball = Find("Match ball");
    ball.SetPosition(Find("Striker").PointToWorld({0, 1.85f, 3}));
    ball.Get<Body>()->SetVelocity(-Find("Striker").Forward() * 12.0f);
    RunFor(0.5f);
    Picture("football-floored");
    const Vec3 floored = OnPitch(*this, "Striker");
    HoldFor(Key::W, 2.5f);
    EXPECT_LT(Distance(OnPitch(*this, "Striker"), floored), 1.5f) << "no running while down";
    RunFor(2);
    const Vec3 risen = OnPitch(*this, "Striker");
    HoldFor(Key::W, 0.5f);
    EXPECT_GT(Distance(OnPitch(*this, "Striker"), risen), 2.0f) << "running again";
    Click("Leave football");
    EXPECT_TRUE(Player().Owner().IsActive());
}

TEST_F(StoryPlay, GolfAimsAndTheCameraRidesWithTheBall)
{
    StartInCity();
    Play(*this, Place::GolfTee);
    RunFor(2);
    Picture("golf");
    HoldFor(Key::D, 1);
    const float aim = Find("Golf tee").LocalEulerAngles().y;
    EXPECT_GT(aim, 5.0f);
    EXPECT_LT(aim, 20.0f) << "at most 20 degrees a second";
    Click("Swing");
    ASSERT_TRUE(RunUntil([&] { return Audio::IsPlaying(AudioManager::Instance->golfHit); }, 2));
    RunFor(1.2f);
    Picture("golf-flight");
    RunFor(5);
    const Vec3 lie = Find("Golf").PointToLocal(Find("Golf ball").Position());
    EXPECT_GT(lie.z, 30.0f);
    EXPECT_GT(lie.x, 5.0f) << "off to the right, where it was aimed";
    EXPECT_LT(Distance(Find("Golf camera").Position(), Find("Golf ball").Position()), 6.0f);
    Picture("golf-landed");

    // Space swings too, from wherever the ball lies.
    Press(Key::Space);
    RunFor(5);
    EXPECT_GT(Find("Golf").PointToLocal(Find("Golf ball").Position()).z, lie.z + 10.0f);
    Click("Leave golf");
    Press(Key::G);
    RunFor(0.5f);
    EXPECT_LT(Length(Find("Golf").PointToLocal(Find("Golf ball").Position())), 0.5f) << "a new visit starts on the tee";
}

int GlassesOnTheCounter(const Playthrough& game)
{
    const std::vector<Ref<Object>>& glasses = game.Find("Lemonade stand").Get<LemonadeBlitz>()->glasses;
    return static_cast<int>(std::ranges::count_if(glasses, [](const Ref<Object>& glass) { return glass->IsActive(); }));
}

TEST_F(StoryPlay, LemonadeFillsThreeGlassesAndServingMakesRoomForMore)
{
    StartInCity();
    Play(*this, Place::LemonadeStand);
    EXPECT_EQ(GlassesOnTheCounter(*this), 0);
    Press(Key::Digit1);
    EXPECT_FALSE(Logged("Lemon")) << "no glass to put it in";
    RunFor(5);
    EXPECT_EQ(GlassesOnTheCounter(*this), 1);
    RunFor(12);
    EXPECT_EQ(GlassesOnTheCounter(*this), 3);
    Picture("lemonade");
    RunFor(6);
    EXPECT_EQ(GlassesOnTheCounter(*this), 3) << "no room for a fourth";

    Press(Key::Digit1);
    EXPECT_TRUE(Logged("Lemon"));
    Click("Serve");
    EXPECT_TRUE(Audio::IsPlaying(AudioManager::Instance->taskComplete));
    EXPECT_EQ(GlassesOnTheCounter(*this), 2);
    Press(Key::D);
    EXPECT_EQ(GlassesOnTheCounter(*this), 1);
    RunFor(5.2f);
    EXPECT_EQ(GlassesOnTheCounter(*this), 2);
    Press(Key::Escape);
    EXPECT_TRUE(Player().Owner().IsActive());
}

} // namespace
} // namespace vex
