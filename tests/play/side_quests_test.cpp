/*
 * Plays the side quests of the two givers, Max and Vazuz, from the offer through the dialogue and
 * the fetching to the pay. The helpers carry the common steps: WaitForOffer stands before a giver
 * until the button shows, Talk reads a dialogue to its end, and WalkOnto collects a thing by
 * walking over it. Some tests set a giver's currQuest beforehand to skip his earlier quests, which
 * has to happen before the offer is waited for. Progress is read from the mission text, the money
 * and the QuestManager.
 */
#include "content/scenes/city/places.h"
#include "content/sounds/interface_sounds.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/player/character/player_controller.h"
#include "game/world/people/man_ai.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/quests/quest_ui_manager.h"
#include "services/ads/ad_network.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr float kLongestWaitForOffer = 480.0f;

Vec3 BeforeGiver(Place place)
{
    // The offset is turned with the giver's spot, so this is 4 in front of him whichever way he
    // faces.
    return SpotOf(place).Moved({0, 0, 4}).position;
}

void GoToGiver(Playthrough& game, Place place)
{
    // His own yaw plus 180 turns the player round to face him.
    game.Teleport(BeforeGiver(place), SpotOf(place).yaw + 180);
    game.LookAt(SpotOf(place).position + kUp * 1.5f);
}

/// Stands before the giver until the quest button shows there.
void WaitForOffer(Playthrough& game, Place place)
{
    GoToGiver(game, place);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
    // next line.
    ASSERT_TRUE(game.RunUntil([&] { return game.Sees("Quest button"); }, kLongestWaitForOffer + 1)) << "no offer";
}

/// Talks to the giver through the whole dialogue, and returns its lines.
std::vector<std::string> Talk(Playthrough& game, std::string_view picture = {})
{
    game.Press(Key::Return);
    game.RunFor(0.6f);
    if (!picture.empty())
        game.Picture(picture);
    std::vector<std::string> lines;
    // Each line is noted before Space moves on. The limit of 10 ends the loop if the dialogue
    // never closes, and the result is empty if none opened.
    while (game.Sees("Dialogue text") && lines.size() < 10) {
        lines.push_back(game.TextOf("Dialogue text"));
        game.Press(Key::Space);
        game.RunFor(0.4f);
    }
    return lines;
}

void WalkOnto(Playthrough& game, Vec3 thing)
{
    // Starts 2.5 short of the thing and walks the rest, so that it is touched in passing as in
    // play, not landed on.
    game.Teleport(thing + kForward * 2.5f, 180);
    game.WalkTo(thing);
    game.RunFor(0.3f);
}

Color QuestColour(const Playthrough& game)
{
    return game.Find("Quest colour").Get<Image>()->color;
}

QuestBoss& Giver(int index)
{
    // Index 0 is Max and 1 is Vazuz; the QuestManager must exist, so the city has to be started
    // first.
    return *QuestManager::Instance->questBosses[index];
}

TEST_F(StoryPlay, MaxTalksThenSendsThePlayerForHisGnomesAndVazuzForHisSocks)
{
    StartInCity({.money = 0});
    GoToGiver(*this, Place::FirstQuestGiver);
    // Two minutes from the start of the game, not of the wait here: the walk to the giver took a few seconds.
    ASSERT_LT(GameTime(), 119.0f);
    // Runs up to 119 seconds of game time, one short of the two minutes, to show that no offer has
    // come by then.
    RunFor(119.0f - GameTime());
    EXPECT_FALSE(Sees("Quest button")) << "the first offer comes two minutes in at the earliest";
    WaitForOffer(*this, Place::FirstQuestGiver);
    EXPECT_TRUE(Logged("Max: True | vazuz True"));
    Picture("quest-button");

    // Not while wanted: the notice says why.
    Hub().wantedLevel = 1;
    // The wanted level is not acted on in the same frame, so time passes before the button and the
    // notice are looked at.
    RunFor(1.1f);
    EXPECT_FALSE(Sees("Quest button"));
    EXPECT_TRUE(Sees("Wanted notice"));
    Hub().wantedLevel = 0;
    RunFor(0.6f);
    ASSERT_TRUE(Sees("Quest button"));

    // A chat pays at the end of its one dialogue.
    const auto chat = Talk(*this, "quest-dialogue");
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_EQ(chat.front(), "Hey, you! Yes, you with the face.");
    EXPECT_EQ(TextOf("Money"), "50$");
    EXPECT_FALSE(Sees("Quest button"));

    WaitForOffer(*this, Place::FirstQuestGiver);
    EXPECT_EQ(Talk(*this).size(), 3u);
    EXPECT_EQ(TextOf("Mission text"), "Find Max's three gnomes near the plaza");
    const Vec3 plaza = SpotOf(Place::Plaza).position;
    const Vec3 gnomes[] = {plaza + Vec3{12, 0, -8}, plaza + Vec3{-12, 0, -10}, plaza + Vec3{2, 0, -20}};
    Teleport(gnomes[0] + kForward * 30.0f);
    RunFor(0.1f);
    // Taken 30 away from the gnome, to be compared with the colour at 3: less green means a redder
    // mark.
    const Color far = QuestColour(*this);
    Teleport(gnomes[0] + kForward * 3.0f);
    RunFor(0.1f);
    EXPECT_LT(QuestColour(*this).g, far.g) << "redder when nearer";
    Picture("gnome");
    PictureFrom("plaza", plaza + Vec3{0, 40, -20}, plaza);
    for (const Vec3 gnome : gnomes)
        WalkOnto(*this, gnome);
    EXPECT_EQ(TextOf("Mission text"), "Take the gnomes back to Max");
    EXPECT_EQ(QuestColour(*this), QuestUIManager::kDone);

    GoToGiver(*this, Place::FirstQuestGiver);
    RunFor(0.6f);
    EXPECT_EQ(Talk(*this).front(), "Gerald! Sprout! Mister Pointy!");
    // The chat's 50 and 150 for the gnomes.
    EXPECT_EQ(TextOf("Money"), "200$");

    // Two of Max's in a row, so the next is Vazuz's.
    WaitForOffer(*this, Place::SecondQuestGiver);
    EXPECT_FALSE(Giver(0).HasAvailableQuest);
    Talk(*this);
    const Vec3 diner = SpotOf(Place::Diner).position;
    PictureFrom("diner", diner + Vec3{0, 30, 25}, diner);
    for (const Vec3 sock : {Vec3{10, 0, 5}, Vec3{-10, 0, 6}, Vec3{3, 0, 9}})
        WalkOnto(*this, diner + sock);
    EXPECT_EQ(TextOf("Mission text"), "Bring the socks back to Vazuz");
    Picture("sock-collected");
    GoToGiver(*this, Place::SecondQuestGiver);
    RunFor(0.6f);
    Talk(*this);
    // Vazuz adds 180 to the 200 from Max.
    EXPECT_EQ(TextOf("Money"), "380$");
    // His first quest, number 0, is finished, so he has moved on to the next.
    EXPECT_EQ(Giver(1).currQuest, 1);
}

TEST_F(StoryPlay, MaxsParcelIsCarriedToTheLookout)
{
    StartInCity({.money = 0});
    Giver(0).currQuest = 2; // Past his chat and his gnomes.

    // The story comes first while its first mission is under way.
    QuestManager::Instance->storyMissionInProgress = true;
    WaitForOffer(*this, Place::FirstQuestGiver);
    // The offer is shown all the same, but accepting it brings a message instead of a quest.
    Press(Key::Return);
    RunFor(0.3f);
    EXPECT_EQ(TextOf("Message text"), "Complete Vezid's quest and come back");
    EXPECT_FALSE(QuestManager::Instance->IsQuestInProgress());
    QuestManager::Instance->storyMissionInProgress = false;

    // The offer on the phone can be watched for: a video brings the next announcement a second after it.
    Press(Key::Tab);
    RunFor(0.4f);
    Click("Messages app");
    RunFor(0.3f);
    Picture("quest-offer");
    Click("Max's offer unlock");
    // Silence here proves that the sound heard later is the new announcement and not the click or
    // an older one.
    EXPECT_FALSE(Audio::IsPlaying(sounds::Message()));
    RunFor(AdNetwork::kAdvertLength + 0.5f);
    // Half a second has passed since the video ended, so this listens from 0.5 to 2 seconds after
    // it, with the announcement due at 1.
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying(sounds::Message()); }, 1.5f));
    Press(Key::Tab);
    RunFor(3);

    Talk(*this);
    ASSERT_TRUE(QuestManager::Instance->IsQuestInProgress());
    StandFacing("Max's parcel box", 1.8f);
    Press(Key::F);
    ASSERT_TRUE(Player().grabbedRB);
    // Copied now, because the marker is gone once the parcel is delivered.
    const Vec3 drop = Find("Parcel drop").Position();
    Picture("parcel");
    WalkTo(drop, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return TextOf("Mission text") == "Tell Max the parcel got there"; }, 12));
    EXPECT_FALSE(Sees("Parcel drop"));
    EXPECT_FALSE(Player().grabbedRB) << "what is delivered is no longer held";
    GoToGiver(*this, Place::FirstQuestGiver);
    RunFor(0.6f);
    EXPECT_EQ(Talk(*this).front(), "Delivered, and it didn't even explode!");
    EXPECT_EQ(TextOf("Money"), "200$");
    EXPECT_EQ(Giver(0).currQuest, 3);
}

TEST_F(StoryPlay, OnceHisOwnQuestsAreDoneMaxMakesUpErrandsForEver)
{
    StartInCity({.money = 0});
    // Number 3 follows the chat, the gnomes and the parcel, and is the errand that is made up
    // anew.
    Giver(0).currQuest = 3;
    WaitForOffer(*this, Place::FirstQuestGiver);
    const auto errand = Talk(*this);
    ASSERT_EQ(errand.size(), 3u);
    // The same Quest object is read again after the errand is handed in, when questInProgress may
    // no longer point to it, so the reference is taken now.
    const Quest& quest = *QuestManager::Instance->questInProgress;
    const Object& thing = *quest.objectsToFetch.front();
    // What has to be fetched varies, so the dialogue and the mission text are compared with the
    // quest's own words and the thing's name.
    EXPECT_EQ(errand[1], quest.questDescription);
    ASSERT_TRUE(thing.IsActive());
    WalkOnto(*this, thing.Position());
    Picture("errand");
    EXPECT_EQ(TextOf("Mission text"), "Deliver the " + thing.name);
    GoToGiver(*this, Place::FirstQuestGiver);
    RunFor(0.6f);
    EXPECT_EQ(Talk(*this).back(), "Thanks for bringing my " + thing.name);
    EXPECT_EQ(TextOf("Money"), "120$");
    // The errand stays his current quest, to be made up afresh next time.
    EXPECT_EQ(Giver(0).currQuest, 3);
    EXPECT_EQ(Giver(0).GetRemainingQuests(), 1);
    // Back to zero, or the next errand would begin with its thing already counted as fetched.
    EXPECT_EQ(quest.objectsFetched, 0);
}

TEST_F(StoryPlay, AGiverKilledDuringHisOwnQuestFailsItForGood)
{
    StartInCity();
    // The gnome hunt, one of his own quests and not a made-up errand.
    Giver(0).currQuest = 1;
    WaitForOffer(*this, Place::FirstQuestGiver);
    Talk(*this);
    ASSERT_TRUE(QuestManager::Instance->IsQuestInProgress());

    ManAI& max = *Giver(0).theBoss;
    // With 1 health left a single hit is enough, so the 3 seconds below are for aiming and firing.
    max.health = 1;
    LookAt(max.Owner().Position() + kUp * 1.2f);
    Hold(Key::MouseLeft);
    ASSERT_TRUE(RunUntil([&] { return !max.IsAlive; }, 3));
    Release(Key::MouseLeft);
    RunFrames();
    EXPECT_EQ(TextOf("Message text"), "Quest Failed");
    EXPECT_FALSE(QuestManager::Instance->IsQuestInProgress());
    Picture("quest-failed");
    // Time for a new offer or a leftover mission text to show up, if the failure had not cleared
    // them.
    RunFor(2);
    EXPECT_FALSE(Sees("Quest button"));
    EXPECT_FALSE(Sees("Mission text"));
}

} // namespace
} // namespace vex
