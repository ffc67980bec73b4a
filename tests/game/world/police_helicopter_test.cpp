/*
 * Flies the police helicopter in a running scene and checks what is left once frames have passed.
 * Most cases get it from Launch, which copies the manager's template near the player and enters it
 * in the manager's list; the last case raises the wanted level instead and takes the helicopter
 * that this brings. The cases act on shared singletons, AIManager, FxManager and Hub(), so a flag
 * or list changed in one step is what the next step sees. State is recorded before a stretch of
 * running and compared after it, which makes the order of those lines matter.
 */
#include "content/scenes/city/places.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"
#include "game/world/police/police_helicopter.h"
#include "game/world/traffic/follow_ai.h"
#include "support/play_test.h"
#include "support/runway_steps.h"

#include <ranges>

namespace vex {
namespace {

class PoliceHelicopterTest : public PlayTest {
protected:
    void SetUp() override { StartOnTheRunway(*this); }

    /// A chasing helicopter `height` above the player, and a little ahead.
    PoliceHelicopter& Launch(float height)
    {
        const Object& player = Hub().PlayerObject();
        // A negative height works too: Launch(300) leaves a long way to fall, while Launch(-1)
        // starts it one unit below the player's own position, so it meets the ground at once.
        Object& heli = Clone(*AIManager::Instance->policeHeli,
                             player.Position() + player.Forward() * 20.0f + kUp * height, player.Rotation());
        // The copy has to be entered by hand. Otherwise the crash case, which expects an empty
        // list at the end, would pass without anything having been removed.
        AIManager::Instance->activeHelis.emplace_back(heli);
        RunFrames();
        return *heli.Get<PoliceHelicopter>();
    }
};

TEST_F(PoliceHelicopterTest, AShotPilotBringsItDownSpinningWithTwoStrikesAndNoBurstForASecond)
{
    PoliceHelicopter& heli = Launch(300);
    heli.TakeDamageToPilot(12);
    EXPECT_EQ(heli.health, 0);
    EXPECT_EQ(Hub().wantedLevel, 1); // Two strikes earn the first star.
    EXPECT_FALSE(heli.pilot->IsActive());
    EXPECT_FALSE(heli.canCrash);

    // It falls faster and faster, spinning: more than a whole turn in a second, counted frame by frame.
    const float height = heli.Position().y;
    float turned = 0.0f;
    // Headings wrap, so comparing only the first and last would lose whole turns. DeltaAngle takes
    // the short way round, 350 to 10 counting as 20, which is right as long as one frame turns it
    // by less than half a circle.
    const auto fallFor = [&](float seconds) {
        for (float time = 0.0f; time < seconds; time += FrameTime()) {
            const float heading = heli.Owner().EulerAngles().y;
            RunFrames();
            turned += std::abs(DeltaAngle(heading, heli.Owner().EulerAngles().y));
        }
    };
    fallFor(0.5f);
    const float firstDrop = height - heli.Position().y;
    fallFor(0.6f);
    // The second stretch lasts 0.6 seconds against 0.5, so a fall at steady speed would cover just
    // 1.2 times the first drop. Anything more means that it gathers speed.
    EXPECT_GT(height - heli.Position().y - firstDrop, firstDrop * 1.2f);
    EXPECT_GT(turned, 360);
    EXPECT_TRUE(heli.canCrash);
}

TEST_F(PoliceHelicopterTest, OneThatHitsTheGroundFirstEarnsNoStrikesAndBreaksUpOnTheThirdBlow)
{
    // Held by Ref, not by reference, because the helicopter is destroyed during the test and the
    // wait below ends when the Ref turns empty.
    const Ref<PoliceHelicopter> heli = Launch(-1);
    // Noted now, since there is no helicopter left to ask once the wait is over.
    const Vec3 crash = heli->Position();
    ASSERT_TRUE(RunUntil([&] { return !heli; }, 10));
    // Its rotor flew off, and then its body.
    EXPECT_GE(std::ranges::count_if(scenes::FindAll<MeshRenderer>(),
                                    [&](const Ref<MeshRenderer>& part) {
                                        // A part without a parent has come loose; one still
                                        // mounted on a vehicle is not counted.
                                        return part->Owner().HasTag(tag::kCar) && !part->Owner().Parent() &&
                                               Distance(part->Position(), crash) < 30;
                                    }),
              1);
    EXPECT_EQ(Hub().strikes, 0);
    EXPECT_EQ(Hub().wantedLevel, 0);
    EXPECT_TRUE(AIManager::Instance->activeHelis.empty());

    // With the chase below two stars, no other comes.
    RunFor(61);
    EXPECT_TRUE(AIManager::Instance->activeHelis.empty());
}

TEST_F(PoliceHelicopterTest, TheFreezePowerHoldsItStillRotorsAndAll)
{
    PoliceHelicopter& heli = Launch(60);
    RunFor(1);
    FxManager::Instance->IsUsingFreezePow = true;
    // Both values are read after the flag is set and with no frame between, so the comparisons
    // below can demand exact equality.
    const Vec3 position = heli.Position();
    const Quat rotor = heli.wings->Rotation();
    RunFor(1);
    EXPECT_EQ(heli.Position(), position);
    EXPECT_EQ(heli.wings->Rotation(), rotor);
    FxManager::Instance->IsUsingFreezePow = false;
    RunFor(0.5f);
    // Moving again shows that the flag held it, and not a helicopter that had nowhere to go.
    EXPECT_NE(heli.Position(), position);
}

TEST_F(PoliceHelicopterTest, OneThatStoppedChasingFliesHomeAndNeverMovesThePlayerAside)
{
    PoliceHelicopter& heli = Launch(40);
    heli.StopChasingPlayer();
    EXPECT_FALSE(heli.laser->Owner().IsActive());
    // A wall in its way, which it sees within a second.
    Object& wall = NewObject("Wall", heli.Owner().PointToWorld({0, 0, 30}), heli.Rotation());
    wall.Add<BoxCollider>(Vec3{200, 200, 2});
    const Vec3 player = Hub().PlayerObject().Position();
    // Only a shrinking distance is asked for, as 1.5 seconds are not enough to rely on its
    // arrival.
    const float home = Distance(heli.Position(), AIManager::Instance->popoCarIdleTarget->Position());
    RunFor(1.5f);
    EXPECT_EQ(Hub().PlayerObject().Position(), player);
    EXPECT_LT(Distance(heli.Position(), AIManager::Instance->popoCarIdleTarget->Position()), home);
    EXPECT_FALSE(heli.laser->Owner().IsActive());
}

TEST_F(PoliceHelicopterTest, TheDecoyLeadsItAwayAndAClearedLevelSendsEveryoneHome)
{
    for (const int strikes : {1, 3, 6, 9})
        Hub().WantedLevelUp(strikes);
    ASSERT_EQ(Hub().wantedLevel, 4);
    AIManager& police = *AIManager::Instance;
    // No Launch here: this one came with the wanted level. If none had come, at() would throw
    // instead of reading past the end.
    const Ref<PoliceHelicopter> heli = police.activeHelis.at(0)->Get<PoliceHelicopter>();
    RunFor(1);
    EXPECT_EQ(heli->myTarget, Hub().policeTarget);

    // Far from every unit, the police follow the decoy instead.
    Teleport(SpotOf(Place::JailRelease).position);
    RunFrames();
    ASSERT_EQ(Hub().policeTarget, police.popoTarTr);
    EXPECT_EQ(heli->myTarget, police.popoTarTr);

    police.WantedLevelZero(true);
    RunFrames();
    EXPECT_EQ(Hub().wantedLevel, 0);
    EXPECT_EQ(Hub().strikes, 0);
    EXPECT_TRUE(police.alivePolice.empty());
    // Inactive men are included, so policemen who were merely switched off would still be counted.
    EXPECT_EQ(std::ranges::count_if(scenes::FindAll<ManAI>(Inactive::Include),
                                    [](const Ref<ManAI>& man) { return man->IsPolice && man->gangID == gang::kNone; }),
              0);
    for (const Ref<FollowAI>& car : police.popoCars) {
        EXPECT_FALSE(car->sirenAud->IsEnabled());
        EXPECT_EQ(car->target, police.popoCarIdleTarget);
    }
    EXPECT_FALSE(heli->IsChasingPlayer);
    EXPECT_FALSE(heli->laser->Owner().IsActive());
    EXPECT_EQ(police.activeHelis.size(), 1U); // Helicopters stay.

    // The cars leave the city once they are far from the player: the one that waits by the player stays, and those
    // sent off to the base go.
    ASSERT_GE(police.popoCars.size(), 2U);
    const Ref<FollowAI> byThePlayer = police.popoCars.front();
    // Ten units off along both axes counts as near the player. The ride height is added because a
    // vehicle's position lies above the ground it stands on.
    byThePlayer->Owner().SetPosition(police.OpenGroundNear(Hub().PlayerObject().Position() + Vec3{10, 0, 10}) +
                                     kUp * kVehicleRideHeight);
    for (const Ref<FollowAI>& car : std::span(police.popoCars).subspan(1))
        car->Owner().SetPosition(SpotOf(Place::BaseGate).position + kUp * kVehicleRideHeight);
    RunFor(21);
    // Comparing the whole list proves both that the others went and that the one left is the car
    // by the player.
    EXPECT_EQ(police.popoCars, std::vector{byThePlayer});
    // This time the player moves and the car stays put, so distance alone must be what removes it.
    Teleport(SpotOf(Place::RunwayStart).position);
    RunFor(3.5f);
    EXPECT_TRUE(police.popoCars.empty());
}

} // namespace
} // namespace vex
