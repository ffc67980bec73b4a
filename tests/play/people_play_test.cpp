/*
 * Checks how the people of the city behave around the player: walking about, greeting, fleeing,
 * hitting back, dying, and attacking as a gang or as armed police. Most tests empty the street and
 * put one person ahead of the player, so that nobody else can cause the change they wait for; the
 * others use the populated city. Strike lands a blow through the real controls, and the tests then
 * read the person's own flags, animation and health. Where the outcome is left to chance, they
 * repeat the attempt or allow a wide margin.
 */
#include "content/scenes/city/places.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/nav/nav_agent.h"
#include "game/core/figure.h"
#include "game/core/game_manager.h"
#include "game/player/character/player_controller.h"
#include "support/people_steps.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr Vec3 kChest{0, 1.2f, 0};

/// A pedestrian who stands `distance` ahead until something happens to them.
ManAI& PutDawdlerAhead(Playthrough& play, float distance)
{
    // The speed is set before any frame has run, so the person never takes a step. The short run
    // afterwards lets them settle into standing.
    ManAI& person = PutAhead(AIManager::Instance->man, distance);
    person.walkSpeed = 0;
    play.RunFor(0.3f);
    return person;
}

void Strike(Playthrough& play, const ManAI& person)
{
    play.LookAt(person.Owner().PointToWorld(kChest));
    const int before = person.health;
    // The button is held until the blow has landed, since a slap hits some time after the click.
    // The wait is an EXPECT and not an ASSERT, so that the button is released even when it fails.
    play.Hold(Key::MouseLeft);
    EXPECT_TRUE(play.RunUntil([&] { return person.health < before; }, 3));
    play.Release(Key::MouseLeft);
    play.RunFrames();
}

// Fifteen rounds of 17 + 3 seconds make the five minutes. Only the last three seconds of a round
// are measured, from positions taken just before them.
TEST_F(PolicePlay, PeopleAndTrafficKeepMovingThroughFiveQuietMinutes)
{
    StartInCity();
    Teleport(kQuietPavement);
    const AIManager& city = *AIManager::Instance;
    RunFor(1);
    const std::size_t people = scenes::FindAll<ManAI>(Inactive::Include).size();
    const std::size_t traffic = city.aiCars.size();
    for (int check = 0; check < 15; ++check) {
        RunFor(17);
        std::vector<std::pair<Ref<Object>, Vec3>> walkers;
        // Inactive people are left out, as they are not expected to walk.
        for (const Ref<Object>& person : city.alivePeople) {
            if (person->IsActive())
                walkers.emplace_back(person, person->Position());
        }
        std::vector<std::pair<Ref<Object>, Vec3>> cars;
        for (const Ref<Object>& car : city.aiCars)
            cars.emplace_back(car, car->Position());
        RunFor(3);

        ASSERT_GE(walkers.size(), 8U);
        ASSERT_GE(cars.size(), 10U);
        int stuck = 0;
        for (const auto& [person, before] : walkers) {
            const Vec3 now = person->Position();
            // Someone hidden during the three seconds is not counted as stuck.
            stuck += person->IsActive() && Distance(now, before) < 1;
            EXPECT_NEAR(now.y, kStreetLevel, 0.5f) << person->name;
            // The count includes the person themselves, at distance zero, so at most two others
            // may have stood within a unit of them.
            EXPECT_LE(std::ranges::count_if(
                          walkers, [before = before](auto& other) { return Distance(other.second, before) < 1; }),
                      3);
        }
        // The division rounds down: with 8 walkers nobody may be stuck, with 25 two may.
        EXPECT_LE(stuck, std::ssize(walkers) / 10);

        // Hidden cars are carried along their routes too.
        int parked = 0;
        for (const auto& [car, before] : cars) {
            ASSERT_TRUE(car);
            parked += Distance(car->Position(), before) < 5;
            EXPECT_GT(car->Position().y, kStreetLevel - 1) << car->name;
        }
        EXPECT_LE(parked, std::ssize(cars) / 10);
        // Nobody and nothing piles up.
        EXPECT_EQ(city.aiCars.size(), traffic);
        // Unlike the cars, people may become fewer, but their number must not grow. Inactive ones
        // are counted too, so that hidden leftovers would show up.
        EXPECT_LE(scenes::FindAll<ManAI>(Inactive::Include).size(), people);
    }
    EXPECT_EQ(Player().health, PlayerController::kFullHealth);
    EXPECT_EQ(Hub().wantedLevel, 0);
    LookAt(SpotOf(Place::Plaza).position + kUp);
    Picture("busy-street");
    Teleport(SpotOf(Place::Plaza).position - kForward * 9.0f + kRight * 2.0f);
    Picture("street-party");
}

TEST_F(PolicePlay, PasserByGreetsThePlayerAndStumblesWhenWalkedInto)
{
    StartOnEmptyStreet(*this);
    const ManAI& person = PutDawdlerAhead(*this, 4);
    // Any state whose name begins with "Greeting" will do, as there may be more than one gesture.
    ASSERT_TRUE(RunUntil([&] { return person.anim->StateName(1).starts_with("Greeting"); }, 7));
    EXPECT_TRUE(person.aud->IsPlaying());
    RunFor(0.4f);
    Picture("greeting");

    // The agent is driven directly, because the dawdler's own walking speed was set to zero.
    person.agent->speed = 2;
    person.agent->SetDestination(kQuietPavement - kForward * 5.0f);
    EXPECT_TRUE(RunUntil([&] { return person.anim->IsIn("Stumble", 2); }, 4));
}

TEST_F(PolicePlay, SlappedPeopleEitherRunOrHitBack)
{
    StartOnEmptyStreet(*this);
    bool hasFled = false;
    bool hasFought = false;
    // Which way a person reacts is not known beforehand, so fresh people are slapped until both
    // reactions have been seen, up to twenty of them.
    for (int slaps = 0; slaps < 20 && !(hasFled && hasFought); ++slaps) {
        const ManAI& person = PutDawdlerAhead(*this, 1.8f);
        Strike(*this, person);
        // Comparing the two flags for inequality demands exactly one: neither both reactions at
        // once nor none.
        ASSERT_NE(person.RunningForLife, person.IsChasingPlayer);
        if (person.IsChasingPlayer) {
            const int health = Player().health;
            hasFought = RunUntil([&] { return Player().health < health; }, 3);
            EXPECT_TRUE(hasFought);
            Picture("hitting-back");
        } else {
            RunFor(0.5f);
            Picture("running-away");
            hasFled = RunUntil([&] { return Hub().DistanceFromPlayer(person.Position()) > 10; }, 3);
            EXPECT_TRUE(hasFled);
        }
        // Removed before the next round, so that the next person is struck and judged alone.
        Destroy(person.Owner());
    }
    EXPECT_TRUE(hasFled && hasFought);
}

TEST_F(PolicePlay, CorpseLiesUntilThePlayerLeavesAndIsThenReplaced)
{
    StartOnEmptyStreet(*this);
    // Held by Ref and not by plain reference, because the person is destroyed during the test and
    // the Ref then tests as false.
    const Ref<ManAI> person = PutDawdlerAhead(*this, 1.8f);
    // Any blow is now fatal.
    person->health = 1;
    Strike(*this, *person);
    RunFor(2);
    LookAt(person->figure->hips->Position());
    Picture("knocked-out");
    RunFor(15);
    ASSERT_TRUE(person);
    // The hips must be low enough for a body lying down, yet above the street, so that it has not
    // sunk through.
    EXPECT_LT(person->figure->hips->Position().y, kStreetLevel + 0.4f);
    EXPECT_GT(person->figure->hips->Position().y, kStreetLevel);

    Teleport(kQuietPavement - kForward * 70.0f);
    EXPECT_TRUE(RunUntil([&] { return !person; }, 4));
    // The dead person no longer counts as alive, so the one entry is the replacement.
    EXPECT_EQ(AIManager::Instance->alivePeople.size(), 1U);
}

TEST_F(PolicePlay, SlappingOneOfAGangBringsThemAll)
{
    StartInCity();
    // A copy, so that the list of members stays the same whatever the attack does to the city's
    // own.
    const Gang gang = AIManager::Instance->Gangs[1];
    ManAI& victim = *gang.members[0];
    RunFor(1);
    // The player stands in front of the victim, within reach and facing them.
    Teleport(victim.Position() + victim.Forward() * 1.8f, YawOf(-victim.Forward()));
    Strike(*this, victim);
    for (const Ref<ManAI>& member : gang.members)
        EXPECT_TRUE(member->IsPolice);
    // IsPolice marks those who have turned on the player. The other gang has to stay out of it.
    EXPECT_FALSE(AIManager::Instance->Gangs[0].members[0]->IsPolice);

    // How soon the first blow lands is up to the gang's dice.
    EXPECT_TRUE(RunUntil([&] { return Player().health < 80; }, 10));
    Picture("gang-attack");
}

TEST_F(PolicePlay, ArmedOfficerStopsToShootAndRunsAgainWhenLeftBehind)
{
    StartOnEmptyStreet(*this);
    ManAI& officer = PutAhead(AIManager::Instance->popo, 35);
    officer.IsShooter = true;
    ASSERT_TRUE(RunUntil([&] { return Player().health < PlayerController::kFullHealth; }));
    // Put down at 35, the officer must have come closer before firing, to somewhere between 10 and
    // 20.
    EXPECT_NEAR(Hub().DistanceFromPlayer(officer.Position()), 15, 5);
    EXPECT_TRUE(officer.pistol->IsActive());
    Picture("officer-shooting");
    PictureFrom("officer-close", officer.Owner().PointToWorld({2, 1.8f, 3}), officer.Position() + kChest);

    Teleport(kQuietPavement - kForward * 40.0f);
    EXPECT_EQ(officer.anim->StateName(), "Chase");
    // The animation could say "Chase" while the officer stood still, so the speed is checked as
    // well.
    EXPECT_GT(Length(officer.agent->Velocity()), 1);
}

} // namespace
} // namespace vex
