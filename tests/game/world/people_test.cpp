/*
 * Plays through what pedestrians, gangs, officers and zombies do in a running city: dying,
 * fleeing, fighting, changing size and walking. Each test first starts the city or an empty
 * street, then places people through the city's manager and watches them as time runs. Outcomes
 * are read from the people themselves and from shared state such as the gang list, the bank and
 * the hub's counters.
 */
#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/figure.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/saves/bank.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/world/people/chibi.h"
#include "game/world/people/npc_walk.h"
#include "support/people_steps.h"
#include "support/play_test.h"

namespace vex {
namespace {

class PeopleTest : public PlayTest {
protected:
    // Follows the manager's instance pointer, so a test must start its scene before calling this.
    static AIManager& City() { return *AIManager::Instance; }
};

TEST_F(PeopleTest, WipedOutGangIsReplacedAndIdsFollowTheList)
{
    StartInCity();
    const std::size_t freePlaces = City().gangPoints.size();
    const Ref<ManAI> survivor = City().Gangs[1].members[0];
    // Loops over a copy, because deaths may change the member list during the loop.
    for (const Ref<ManAI>& member : std::vector(City().Gangs[0].members))
        member->TakeDamage(500, {}, false);

    ASSERT_EQ(City().Gangs.size(), 2U);
    // The lost gang's place has to be free again once its replacement has taken one.
    EXPECT_EQ(City().gangPoints.size(), freePlaces);
    // The surviving gang has moved from index 1 to 0 and the new one follows it, so the ids of its
    // members must be renumbered to match.
    EXPECT_EQ(City().Gangs[0].members[0], survivor);
    for (int id = 0; id < 2; ++id) {
        EXPECT_GE(std::ssize(City().Gangs[id].members), City().GangMin);
        for (const Ref<ManAI>& member : City().Gangs[id].members) {
            EXPECT_EQ(member->gangID, id);
            EXPECT_FALSE(member->IsPolice);
        }
    }
}

TEST_F(PeopleTest, CarsKillUnlessTheVictimIsToughOrAnOfficerAndTheCarIsCreeping)
{
    struct Case {
        bool isOfficer;
        int health;
        float speed;
        bool survives;
    };
    StartOnEmptyStreet(*this);
    // A civilian with 100 health dies even at speed 1, where an officer lives. At speed 9 an
    // officer with 200 dies, but a civilian with 250 survives.
    for (const Case& test :
         {Case{false, 100, 1, false}, {true, 100, 1, true}, {true, 200, 9, false}, {false, 250, 9, true}}) {
        ManAI& person = PutAhead(test.isOfficer ? City().popo : City().man, 20);
        person.health = test.health;
        // Placed 0.8 to the left and moving right, so it meets the person within the three frames.
        Object& car = NewObject("Car", person.Position() + Vec3{-0.8f, 1, 0});
        car.tag = tag::kCar;
        car.SetLayer(layer::kVehicle);
        Body& body = car.Add<Body>();
        car.Add<BoxCollider>();
        body.SetVelocity(kRight * test.speed);
        RunFrames(3);
        EXPECT_EQ(person.IsAlive, test.survives) << test.health << " at " << test.speed;
        // Someone with more than 200 health throws the car back at over 5 units per second. The
        // other three cases must not.
        EXPECT_EQ(body.Velocity().x<-5, test.health> 200);
        Destroy(car);
        Destroy(person.Owner());
        RunFrames();
    }
}

TEST_F(PeopleTest, FleeingGoesOnAfterADanceAndAfterAFreeze)
{
    StartOnEmptyStreet(*this);
    ManAI& person = PutAhead(City().man, 12);
    RunFor(0.5f);
    // The first call scares the person but returns false; the second returns true because they are
    // scared already.
    EXPECT_FALSE(person.GetScared());
    EXPECT_TRUE(person.GetScared());

    RunFor(0.5f);
    person.StartDancing();
    // The dance is still on after 9.5 seconds and over by 10.2. The person then runs again without
    // a new scare.
    RunFor(9.5f);
    EXPECT_TRUE(person.anim->StateName().starts_with("Boogie"));
    EXPECT_LT(Length(person.agent->Velocity()), 0.1f);
    RunFor(0.7f);
    EXPECT_TRUE(person.anim->StateName().starts_with("Run"));

    person.Freeze();
    // A second freeze must not lengthen the first: still at 4.8 seconds, and more than 3 units
    // away by 6.3.
    person.Freeze();
    const Vec3 frozenAt = person.Position();
    RunFor(4.8f);
    EXPECT_LT(Distance(person.Position(), frozenAt), 0.1f);
    RunFor(1.5f);
    EXPECT_GT(Distance(person.Position(), frozenAt), 3);
}

TEST_F(PeopleTest, ZombieMaulsThePlayerAndPaysABounty)
{
    StartOnEmptyStreet(*this);
    ManAI& zombie = PutAhead(City().zombie, 8);
    zombie.BecomePolice();
    // Set after BecomePolice, so that the zombie gang is the one that stands.
    zombie.gangID = gang::kZombie;
    // Set by hand to match the one zombie placed here, so its death must bring the count to
    // exactly 0.
    Hub().aliveZombies = 1;
    // The player must lose at least three hits' worth of health.
    EXPECT_TRUE(RunUntil([&] { return Player().health <= PlayerController::kFullHealth - 3 * zombie.damage; }));
    Picture("zombie");

    const int money = Bank::Instance->MyMoney;
    zombie.TakeDamage(100, {}, false);
    zombie.TakeDamage(100, {}, false);
    // The bounty varies, and anything from 3 to 9 passes.
    EXPECT_NEAR(Bank::Instance->MyMoney - money, 6, 3);
    EXPECT_EQ(Hub().aliveZombies, 0);
}

TEST_F(PeopleTest, HeavyOfficerShootsThroughABystanderAndThrowsAGrenade)
{
    StartOnEmptyStreet(*this);
    ManAI& bystander = PutAhead(City().man, 9);
    // Standing still keeps the bystander at 9, in the line of fire between the player and the
    // officer at 18.
    bystander.walkSpeed = 0;
    PutAhead(City().popoHeavy, 18).IsShooter = true;
    Player().hmmm = true;
    EXPECT_TRUE(RunUntil([&] { return !bystander.IsAlive; }, 4));
    EXPECT_TRUE(RunUntil([&] { return !Hub().activeGrenades.empty(); }, 12));
}

TEST_F(PeopleTest, SizeCheatsReachLatecomersAndDoNotCompound)
{
    StartOnEmptyStreet(*this);
    City().SpawnAIMan(kQuietPavement + kForward * 5.0f);
    City().ScalePeople(3);
    // Sizes replace one another: 3 and then 2 gives 2, not 6. The person spawned afterwards must
    // have the same size.
    City().ScalePeople(2);
    City().SpawnAIMan(kQuietPavement + kForward * 8.0f);
    EXPECT_EQ(City().alivePeople[1]->LocalScale(), kOne * 2.0f);

    // A maker on a bare object, with no person around it, must not upset the cheat.
    NewObject("Mesh on its own").Add<ChibiMaker>();
    City().ActivateChibi();
    // Switched on twice, yet the scales below must be those of a single use, also for the person
    // who comes later.
    City().ActivateChibi();
    City().SpawnAIMan(kQuietPavement + kForward * 6.0f + kRight);
    RunFor(0.5f);
    for (const Ref<Object>& person : City().alivePeople) {
        EXPECT_EQ(person->LocalScale(), Vec3(0.7f, 0.6f, 0.7f));
        EXPECT_EQ(person->Get<Figure>()->head->LocalScale(), kOne * 3.0f);
    }
    Picture("chibi-town");
}

TEST_F(PeopleTest, LoneWalkerStepsRoundAPostAndStopsAtItsGoal)
{
    StartOnEmptyStreet(*this);
    const Vec3 road = OnStreet(kAvenues[3], kQuietPavement.z);
    // Stands 10 ahead, right on the straight line to the goal at 30.
    NewObject("Post", road + Vec3{0, 1, 10}).Add<BoxCollider>(Vec3{1, 2, 1});
    NPCWalk& walker = NewObject("Walker", road).Add<NPCWalk>();
    walker.layerMask = mask::kScenery;
    walker.destination = NewObject("Goal", road + kForward * 30.0f);

    float nearest = 10;
    EXPECT_TRUE(RunUntil(
        [&] {
            nearest = std::min(nearest, Distance(walker.Position(), road + kForward * 10.0f));
            return walker.destinationReached;
        },
        15));
    // The post reaches 0.5 from its centre, so coming no closer than 0.8 means the walker went
    // round it and not through.
    EXPECT_GT(nearest, 0.8f);
}

} // namespace
} // namespace vex
