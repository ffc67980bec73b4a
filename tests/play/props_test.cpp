/*
 * Plays through the city's interactive props and checks each by its visible or audible result:
 * positions, scales, the main camera, sounds, the log or names in the scene. Every test starts the
 * city afresh, brings the player to a prop by walking or teleporting, then acts and lets game time
 * run before checking. The order of steps matters, since several checks compare against a state
 * recorded or asserted earlier in the same test.
 */
#include "support/play_test.h"

#include "content/scenes/city/places.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/templates/people.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/player/character/player_controller.h"

namespace vex {
namespace {

// Compares whole names and looks at root objects only, so a copy parented under something else is
// not counted.
int CountNamed(std::string_view name)
{
    return static_cast<int>(
        std::ranges::count_if(scenes::Roots(), [name](const Ref<Object>& root) { return root->name == name; }));
}

// Aims after moving, because the look direction depends on where the player ends up standing.
void FaceAtChestHeight(Playthrough& play, std::string_view name, float distance = 2.5f)
{
    play.StandFacing(name, distance);
    play.LookAt(play.Find(name).Position() + kUp * 1.3f);
}

TEST_F(StoryPlay, DoorsAndTheBarrierOpenForThePlayerAndShutAgain)
{
    StartInCity();
    const Object& leaf = *Find("Grocer's door").Child(0);
    FaceAtChestHeight(*this, "Grocer's door", 7);
    Picture("door-shut");
    EXPECT_EQ(leaf.LocalPosition().x, 0.0f);
    WalkTo(Find("Grocer's door").Position());
    RunFor(1);
    EXPECT_LT(leaf.LocalPosition().x, -1.0f);

    const Object& barrier = Find("Pier barrier");
    // A negative `ahead` puts the player behind the barrier, a positive one in front of it.
    const auto standAt = [&](float ahead) { Teleport(barrier.Position() + barrier.Forward() * ahead, 90); };
    standAt(-4);
    RunFor(5);
    EXPECT_EQ(barrier.LocalScale().y, 1.0f) << "it does not open from behind";
    standAt(6);
    Picture("barrier");
    EXPECT_EQ(barrier.LocalScale().y, 1.0f);
    RunFor(3);
    WalkTo(barrier.Position() - barrier.Forward() * 15.0f);
    RunFor(4);
    EXPECT_GT(barrier.LocalScale().y, 0.95f);
    // The door is checked last, when the player has long been away at the pier and it has had time
    // to slide back from beyond -1 to 0.
    EXPECT_NEAR(leaf.LocalPosition().x, 0.0f, 0.01f);
}

TEST_F(StoryPlay, PropsAnswerAPokeOrASlap)
{
    StartInCity();
    FaceAtChestHeight(*this, "Floor lamp");
    Press(Key::F);
    EXPECT_TRUE(scenes::Find("Lamplight"));
    Picture("lamp");
    Press(Key::MouseLeft);
    EXPECT_FALSE(scenes::Find("Lamplight"));

    FaceAtChestHeight(*this, "Diner's jukebox");
    Press(Key::F);
    RunFor(0.5f);
    Picture("jukebox");
    // Any of the ditties will do, so the test does not depend on which one the jukebox picks.
    EXPECT_TRUE(std::ranges::any_of(sounds::Ditties(), Audio::IsPlaying));
}

TEST_F(StoryPlay, TheFerrisWheelIsRiddenAndLeft)
{
    StartInCity();
    // Kept by value, so that the last check can measure how far the ball has moved during the
    // ride.
    const Vec3 ballAtFirst = Find("Blown ball").Position();
    Teleport(SpotOf(Place::FerrisWheel).Moved({0, 0, 26}).position, 90);
    Picture("pier");
    const Object& cutOut = Find("Cut-out");
    EXPECT_LT(Angle(cutOut.Forward(), Player().Position() - cutOut.Position()), 2.0f);
    WalkTo(SpotOf(Place::FerrisWheel).position, 3);

    Press(Key::G);
    EXPECT_TRUE(RunUntil([] { return Camera::Main()->Position().y > 25.0f; }, 13));
    Picture("riding");
    Press(Key::G);
    // Leaving the wheel must hand the view back to the player's own camera.
    EXPECT_EQ(Camera::Main(), Player().fpsCam.Ptr());
    EXPECT_TRUE(Sees("Ride the big wheel"));
    EXPECT_GT(Distance(Find("Blown ball").Position(), ballAtFirst), 0.2f);
}

TEST_F(StoryPlay, TheCassettePlaysOnceItIsCarriedToItsPlayer)
{
    StartInCity();
    StandFacing("Cassette");
    Press(Key::F);
    ASSERT_TRUE(Player().grabbedRB);
    const Object& slot = Find("Cassette slot");
    for (const Vec3 turn : {Vec3{-16, 0, -4}, {-3, 0, 2}})
        WalkTo(SpotOf(Place::FerrisWheel).Moved(turn).position);
    WalkTo(slot.Position() + slot.Forward() * 6.0f);
    WalkTo(slot.Position(), 2.6f);
    RunFor(1);
    Picture("cassette");
    EXPECT_TRUE(Logged("Cassette Found"));
    // No key was pressed to let go, so the slot itself must have taken the cassette.
    EXPECT_FALSE(Player().grabbedRB);
    EXPECT_TRUE(Audio::IsPlaying(sounds::DanceMusic()));
}

TEST_F(StoryPlay, TheCloneMachineCopiesThingsAndPeopleButNotThePlayer)
{
    StartInCity();
    const Vec3 pad = Find("Pad IN").Position();
    Teleport(pad + kRight * 0.9f);
    Object& volunteer = NewTemplate("Volunteer");
    BuildBystander(volunteer, outfits::Shopkeeper());
    Clone(volunteer, pad - kRight * 0.8f, {});
    RunFor(0.3f);
    Press(Key::K);
    EXPECT_EQ(CountNamed("Cone(Clone)"), 1);
    // The volunteer on the pad is already a clone of the template, so the machine's copy carries
    // the suffix twice.
    EXPECT_EQ(CountNamed("Volunteer(Clone)(Clone)"), 1);
    EXPECT_EQ(CountNamed("Player(Clone)"), 0);
    FaceAtChestHeight(*this, "Clone machine", 8);
    Picture("clone-machine");
}

TEST_F(StoryPlay, OnAHauntedNightTheGhostRushesAtWhoeverComesNear)
{
    StartInCity();
    EXPECT_FALSE(scenes::Find("Ghost"));
    FxManager::Instance->SetTimeOfDay(0.95f);
    RunFor(0.5f);
    FxManager::Instance->spookyStuff->SetActive(true);
    // Looked up only after `spookyStuff` is active; before that the search finds no ghost.
    const Object& ghost = Find("Ghost");
    Teleport(SpotOf(Place::ZombieLever).Moved({0, 0, 20}).position);
    Player().Owner().SetPosition(OnStreet(ghost.Position().x, ghost.Position().z - 4));

    ASSERT_TRUE(RunUntil([] { return Audio::IsPlaying(sounds::JumpScare()); }, 3));
    RunFor(0.6f);
    Picture("ghost");
    EXPECT_LT(Distance(Find("Sheet").Position(), Player().fpsCam->Position()), 2.5f);
    RunFor(1);
    // Once the rush is over the ghost must be back under its parent.
    EXPECT_EQ(ghost.Parent(), FxManager::Instance->spookyStuff);
}

} // namespace
} // namespace vex
