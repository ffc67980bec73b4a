/*
 * Shows how another player's avatar looks and behaves in the game when a scripted guest controls
 * it over the network. AvatarMatch lets the guest open a room and start a match, brings the game
 * into it, and then pumps both sides in turn: the guest's client is serviced by hand, and the game
 * advances by frames. Tell sends calls as the guest's avatar, FaceEachOther streams its state, and
 * Require waits until the game shows the result. The single test walks through costume, movement,
 * stance, chat, speech, dance and power-up on one connection, so each step starts from what the
 * previous one left.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/figure.h"
#include "game/core/state/loader.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/player/look/look.h"
#include "services/config/configuration.h"
#include "support/match_guest.h"
#include "support/play_test.h"

#include <chrono>

namespace vex {
namespace {

constexpr Vec3 kPlayground{1620, 0, 1560};
constexpr int kMatchSeconds = 60;
/// Read literally, this is no markup.
constexpr std::string_view kGuestName = "<color=red>Zed";

// Mine and Theirs may be used only after JoinGuestsMatch, since they look the avatars up in the
// match's manager.
class AvatarMatch {
public:
    explicit AvatarMatch(Playthrough& game) : game(game)
    {
        // Reset here and again in the destructor, so that no room or connection passes from one
        // match to the next.
        RoomService::Reset();
        game.Launch();
        // The game must be pointed at the guest's address before it connects, which
        // JoinGuestsMatch does later.
        Config().servers = {{"default", guest.address}};
        guest.client.SetNickname(std::string(kGuestName));
    }
    ~AvatarMatch() { RoomService::Reset(); }

    void Require(const std::function<bool()>& condition, std::string_view what, float seconds = 20.0f)
    {
        // The limit is real time, not game time, because network replies do not keep step with the
        // frames that the test runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            // Nothing the guest sends or receives moves on without this call, so a wait that only
            // ran the game could never be answered.
            guest.Service();
            if (condition())
                return;
            game.RunFrames();
        }
        // Throws because a failed ASSERT would leave only this function and let the test go on
        // against a match that never came about.
        throw std::runtime_error(fmt::format("Never: {}", what));
    }

    /// Game seconds, with the guest reading the network meanwhile.
    void Run(float seconds)
    {
        // Rounded, since the division can come out a hair under a whole number: 4.9999 should give
        // 5 frames, not 4.
        for (auto frames = std::lround(seconds / Stage::kFrame); frames > 0; --frames) {
            guest.Service();
            game.RunFrames();
        }
    }

    /// The guest's room with a match already running in the playground, which the game then joins.
    void JoinGuestsMatch(const std::function<void()>& beforeTheGameComes)
    {
        guest.Connect();
        Require([&] { return guest.client.IsConnected(); }, "the guest's connection");
        // Map 2 and free-for-all are also what the game selects below, and with two places there
        // is room for just the guest and the game.
        guest.client.CreateRoom("", {.maxPlayers = 2, .customProperties = {{"mp", 2}, {"gm", kFreeForAll}}});
        Require([&] { return guest.client.InRoom(); }, "the guest's room");
        guest.Arrive(kPlayground);
        // The guest has its avatar by now but the game is not in the room, so calls made here
        // reach it only if the room stores them.
        beforeTheGameComes();
        const int now = static_cast<int>(guest.client.ServerTime());
        // The room is said to have opened earlier than the match began, so the game arrives in a
        // match already running.
        guest.client.SetRoomProperties(
            {{NetPlayerManager::kRoomStartTime, now - 10000}, {NetPlayerManager::kMatchStartTime, now}});
        // Buffered, so that the game is told of the start on joining, although the call was made
        // before it came.
        guest.client.SendCall(guest.manager, "StartMatch", {}, RpcTarget::AllBuffered);

        for (MPMapInfo& info : NetManager::Instance->mapInfos) {
            info.maxPlayers = 2;
            info.matchTime = kMatchSeconds;
        }
        NetManager::Instance->SetNickName("PLAYER");
        NetManager::Instance->selectedMapId = 2;
        NetManager::Instance->selected_game_mode = kFreeForAll;
        NetManager::Instance->ConnectToServer();
        // The scene index alone is not enough: the loader may still be busy when the menu has
        // become active.
        Require([] { return scenes::ActiveIndex() == kMultiplayerMenuScene && !Loader::Instance->IsLoading; },
                "the multiplayer menu");
        NetManager::Instance->JoinRandomSelectedMap();
        Require([] { return MPGameManager::Instance && MPGameManager::Instance->otherPlayers.size() == 1; },
                "the guest's avatar in the game");
        game.RunFor(0.5f);
    }

    /// A call of the guest's avatar.
    void Tell(std::string_view method, const std::vector<NetValue>& args, RpcTarget target)
    {
        guest.client.SendCall(guest.avatar, method, args, target);
    }

    MPPlayerController& Mine() { return *MPGameManager::Instance->playerAvatar; }
    MPPlayerController& Theirs() { return *MPGameManager::Instance->otherPlayers.front()->Get<MPPlayerController>(); }

    /// The game's avatar a few steps from the guest's, looking at it; the guest faces it, streaming `state`, until
    /// the game has it.
    void FaceEachOther(const std::array<float, 5>& state, float apart = 4.5f)
    {
        const Vec3 mine = kPlayground + Vec3(0, 0, -apart);
        // The first entry is the forward stick and the last the yaw. The fourth is health:
        // streaming 60 later fills the bar to 0.6.
        guest.Moves(kPlayground, Euler(0, state[4], 0), state);
        Require(
            [&] {
                // Set again at each poll, so that the game's avatar is in place and looking
                // straight ahead when the state arrives.
                Mine().Owner().SetPose(mine, Euler(0, 0, 0));
                Mine().look->SetPitchYaw(0, 0);
                return Theirs().yRot == state[4] && Theirs().fwd == state[0];
            },
            "the guest's state");
        Run(0.1f);
    }

    Playthrough& game;
    MatchGuest guest;
};

float BodyYaw(const MPPlayerController& avatar)
{
    // The heading of the body, which may differ from the streamed look direction while only the
    // neck turns.
    return YawOf(avatar.avatar->Forward());
}

float YawApart(float a, float b)
{
    // Goes the short way round: 350 and 10 are 340 apart, which becomes 20. Full turns drop out
    // first, so an angle above 360 does no harm.
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST_F(MatchPlay, AnotherPlayerIsSeenDressedNamedMovingAndSpeaking)
{
    AvatarMatch match(*this);
    MatchGuest& guest = match.guest;
    // A copy, not a reference, so that a change to the player's own costume would show in the
    // later comparison.
    const Costume before = ProgressManager::Instance->myCostume;
    match.JoinGuestsMatch([&] {
        // Told before the game is there: the room keeps it for whoever comes.
        match.Tell("ShowMyCostume", {5, 2, 3, 0, 6, 4, 7, 9}, RpcTarget::OthersBuffered);
        match.Tell("SetMyQuote", {1, 2, 3, 1.3f}, RpcTarget::AllBuffered);
    });
    MPPlayerController& theirs = match.Theirs();

    // Costume, name and a body that follows the stream.
    match.Require([&] { return theirs.avik->myCostume.hatId == 5; }, "the guest's costume");
    // A reference into the avatar: when the second costume arrives at the end of the test, the
    // same name shows the new values.
    const Costume& worn = theirs.avik->myCostume;
    EXPECT_EQ(std::tuple(worn.eyewearId, worn.facialHair, worn.skinId, worn.shirtId, worn.pantId, worn.shoesId),
              std::tuple(2, 3, 6, 4, 7, 9));
    // Putting on a hat must replace the one worn before, not add to it.
    EXPECT_EQ(theirs.avik->headwear->ChildCount(), 1) << "one hat on the head";
    EXPECT_EQ(ProgressManager::Instance->myCostume.hatId, before.hatId) << "the player's own costume is untouched";
    EXPECT_EQ(theirs.avik->myQuote, (std::array{1, 2, 3}));
    EXPECT_EQ(theirs.NameTagText->PlainText(), kGuestName) << "a name is drawn as typed";
    EXPECT_TRUE(theirs.myCanvas->IsActive());
    EXPECT_FALSE(match.Mine().myCanvas->IsActive()) << "nobody sees a tag over their own head";

    match.FaceEachOther({0, 0, 0, 100, 180});
    match.Require([&] { return theirs.rotate_neck && YawApart(BodyYaw(theirs), 180) < 1; },
                  "the guest facing the game");
    Picture("another player dressed and named");

    // Running at the stick's full tilt, then a jump.
    match.Tell("Jump", {}, RpcTarget::Others);
    match.FaceEachOther({1, 0, 0, 60, 180}, 6);
    match.Run(1.0f);
    // Half tilt is enough to pass, as the animation need not have reached the streamed 1 after a
    // second.
    EXPECT_GT(theirs.avatarAnim->GetFloat("fwd"), 0.5f);
    EXPECT_NEAR(theirs.avtarhealthbar->fill, 0.6f, 1e-3f) << "the tag's bar shows the streamed health";
    Picture("another player running");

    // Looking 59 degrees aside turns only the neck; 60 turns the body too, at its own pace, to within a degree.
    match.FaceEachOther({0, 0, 0, 100, 180});
    // The next step measures from here: the body has to be at 180 before 59 degrees aside means
    // anything.
    match.Require([&] { return YawApart(BodyYaw(theirs), 180) < 1; }, "the body facing the game");
    match.FaceEachOther({0, 0, 0, 100, 180 + 59});
    match.Run(0.5f);
    EXPECT_LT(YawApart(BodyYaw(theirs), 180), 1.0f) << "the neck alone follows";
    EXPECT_TRUE(theirs.rotate_neck);
    EXPECT_GT(std::abs(theirs.x), 1.5f);
    // 100 degrees from where the body stands is past the limit of 60, so the neck no longer
    // suffices.
    match.FaceEachOther({0, 0, 0, 100, 180 + 100});
    EXPECT_FALSE(theirs.rotate_neck) << "the body turns";
    match.Require([&] { return theirs.rotate_neck; }, "the end of the turn", 3);
    EXPECT_LT(YawApart(BodyYaw(theirs), 280), 1.0f);

    // Crouching and aiming.
    match.FaceEachOther({0, 0, 0, 100, 180});
    match.Tell("CrouchAvatar", {}, RpcTarget::Others);
    match.Tell("AimStateRPC", {true}, RpcTarget::Others);
    match.Require([&] { return theirs.avik->IsAiming && theirs.IsCrouching; }, "the guest crouching and aiming");
    match.Run(0.5f);
    Picture("another player crouching and aiming");
    match.Tell("StandAvatar", {}, RpcTarget::Others);
    match.Tell("AimStateRPC", {false}, RpcTarget::Others);

    // A chat line shows literally in the bubble, three seconds from the latest, and a long one is cut short.
    Object& bubble = *theirs.chatBubbleTxt->Owner().Parent();
    // The name sent along is the game's own, not the guest's. The chat line must still carry the
    // guest's, so it cannot be taken from this argument.
    match.Tell("RecieveChatMessage", {std::string("PLAYER"), std::string("<b>hi</b>")}, RpcTarget::Others);
    match.Require([&] { return bubble.IsActive(); }, "the bubble");
    EXPECT_EQ(theirs.chatBubbleTxt->PlainText(), "<b>hi</b>");
    const Object& chat = *MPUIManager::Instance->chatContainer;
    ASSERT_GT(chat.ChildCount(), 0);
    // New lines are added at the end, so the last child is the latest one.
    EXPECT_EQ(chat.Child(chat.ChildCount() - 1)->Get<Label>()->PlainText(), std::string(kGuestName) + " : <b>hi</b>")
        << "the chat names the true sender";
    match.FaceEachOther({0, 0, 0, 100, 180});
    Picture("another player chatting");
    match.Run(2.0f);
    match.Tell("RecieveChatMessage", {std::string("x"), std::string(200, 'a')}, RpcTarget::Others);
    // The bubble is already showing, so its text is what tells that the second line has come.
    match.Require([&] { return theirs.chatBubbleTxt->PlainText() != "<b>hi</b>"; }, "the second line");
    EXPECT_EQ(theirs.chatBubbleTxt->PlainText().size(), MPPlayerController::kMaxChatLength) << "a long line is cut";
    match.Run(2.0f);
    // More than four seconds since the first line but only about two since the second, so the
    // bubble is up only if the later line restarted the time.
    EXPECT_TRUE(bubble.IsActive()) << "kept for three seconds from the latest line";
    match.Require([&] { return !bubble.IsActive(); }, "the bubble gone", 3);

    // The quote plays its three words in turn; asking again meanwhile starts nothing and tells nobody.
    match.Tell("SpeakOnOthers", {}, RpcTarget::Others);
    match.Require([&] { return theirs.avik->IsSpeaking(); }, "the guest's quote");
    EXPECT_EQ(theirs.avik->currentWord, 1);
    match.Mine().Speak();
    match.Run(0.1f);
    // A tenth of a second later the quote is still being spoken, so this call must be ignored; the
    // guest is to count one call, not two.
    match.Mine().Speak();
    match.Require([&] { return guest.GotCall("SpeakOnOthers"); }, "the game's quote told");
    EXPECT_EQ(guest.CallCount("SpeakOnOthers"), 1);

    // The guest dances for three and a half seconds; the game's own dance is seen from behind and above.
    match.Tell("DanceOnOthers", {3}, RpcTarget::Others);
    match.Require([&] { return theirs.avatarAnim->GetFloat("Dancing") == 1; }, "the guest dancing");
    match.Run(1.0f);
    Picture("another player dancing");
    // With the second before it this makes 3.6 seconds, just over the 3.5 that a dance lasts.
    match.Run(2.6f);
    EXPECT_EQ(theirs.avatarAnim->GetFloat("Dancing"), 0);
    MPPlayerController& mine = match.Mine();
    Press(Key::G);
    EXPECT_TRUE(mine.danceCam->IsActive()) << "the dance key";
    match.Run(1.0f);
    Picture("dancing");
    match.Run(1.0f);
    // Comes two seconds into the dance. The 1.6 seconds that follow end the first dance at 3.6;
    // had it started over, the dance camera would stay on until about 5.5.
    mine.DanceToBoogieNade();
    match.Run(1.6f);
    EXPECT_FALSE(mine.danceCam->IsActive()) << "a boogie bomb does not restart a dance";
    match.Require([&] { return guest.GotCall("DanceOnOthers"); }, "the game's dance told");

    // The power-up look: red eyes and a red rim for ten seconds.
    match.Tell("Naani", {}, RpcTarget::Others);
    const MeshRenderer& skin = *theirs.avik->smr->body;
    match.Require([&] { return skin.material->shader == Shader::Outlined; }, "the power-up look");
    EXPECT_EQ(skin.material->outlineColor, AvatarIk::kNaniColor);
    match.Run(0.5f);
    Picture("another player powered up");
    // Together with the half second above this passes the ten seconds, and the skin must be back
    // to its usual shader.
    match.Run(10.0f);
    EXPECT_EQ(theirs.avik->smr->body->material->shader, Shader::Diffuse);

    // Items the wardrobe lacks become its first; a word the list lacks drops the quote.
    match.Tell("ShowMyCostume", {999, -4, 2, 0, 77, 1, 1, 1}, RpcTarget::Others);
    match.Tell("SetMyQuote", {1, 99999, 3, 1.0f}, RpcTarget::Others);
    // The shirt was 4 until now, so a 1 shows that the second costume has arrived.
    match.Require([&] { return theirs.avik->myCostume.shirtId == 1; }, "the second costume");
    // Hat 999, eyewear -4 and skin 77 are out of range and fall back to 0, each on its own; facial
    // hair 2 exists and is kept.
    EXPECT_EQ(std::tuple(worn.hatId, worn.eyewearId, worn.facialHair, worn.skinId), std::tuple(0, 0, 2, 0));
    EXPECT_EQ(theirs.avik->myQuote, (std::array{1, 2, 3}));
}

} // namespace
} // namespace vex
