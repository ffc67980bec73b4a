#include "content/models/weapons/weapon_models.h"
#include "content/scenes/city/places.h"
#include "engine/particles/ribbons.h"
#include "game/core/game_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"
#include "game/world/police/police_helicopter.h"
#include "support/people_steps.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr Vec3 kChest{0, 1.2f, 0};

/// Far from walls, with open sky above.
Spot Airfield()
{
    return SpotOf(Place::RunwayStart).Moved(kForward * 30.0f);
}

/// Lends the weapon and leafs through the rack to it.
void TakeOut(Playthrough& play, int slot)
{
    Shooter& shooter = *play.Hub().shooter;
    shooter.Guns[slot]->IsLocked = false;
    for (int presses = 0; shooter.currGunId != slot && presses < slot::kCount; ++presses)
        play.Press(Key::E);
    ASSERT_EQ(shooter.currGunId, slot);
    play.RunFor(0.4f);
}

/// Fires at `point` until `done`.
bool ShootAt(Playthrough& play, const std::function<Vec3()>& point, const std::function<bool()>& done,
             float seconds = 10.0f)
{
    play.Hold(Key::MouseLeft);
    const bool isDone = play.RunUntil(
        [&] {
            play.LookAt(point());
            return done();
        },
        seconds);
    play.Release(Key::MouseLeft);
    play.RunFrames();
    return isDone;
}

/// Someone stands ahead and falls to one shot: a strike.
void ShootABystander(Playthrough& play)
{
    const Object& player = play.Hub().PlayerObject();
    const Ref<ManAI> person = *Clone(*AIManager::Instance->man, player.Position() + player.Forward() * 6.0f,
                                     Euler(0, YawOf(-player.Forward()), 0))
                                   .Get<ManAI>();
    person->walkSpeed = 0;
    person->health = 1;
    play.RunFor(0.3f);
    EXPECT_TRUE(ShootAt(
        play, [&] { return person->Position() + kChest; }, [&] { return !person->IsAlive; }, 3));
}

std::vector<Ref<PoliceHelicopter>> ChasingHelicopters()
{
    std::vector<Ref<PoliceHelicopter>> helicopters;
    for (const Ref<Object>& heli : AIManager::Instance->activeHelis)
        helicopters.push_back(heli->Get<PoliceHelicopter>());
    return helicopters;
}

TEST_F(PolicePlay, HelicopterHuntsWithItsLaserAndFallsWhenShot)
{
    StartInCity();
    Teleport(Airfield().position, Airfield().yaw);
    TakeOut(*this, slot::kSniperRifle);
    Hub().wantedLevel = 3;
    Hub().strikes = 8;
    ShootABystander(*this);
    ASSERT_EQ(Hub().wantedLevel, 4);
    ASSERT_EQ(ChasingHelicopters().size(), 1U);
    const Ref<PoliceHelicopter> heli = ChasingHelicopters().front();

    ASSERT_TRUE(RunUntil([&] { return heli->laser->Owner().IsActive(); }, 60));
    RunFor(3);
    EXPECT_NEAR(heli->Position().y - Hub().PlayerObject().Position().y, heli->heliHeight, 4);
    const Object& player = Hub().PlayerObject();
    const Vec3 eye = player.Position() + player.Right() * 45.0f - player.Forward() * 10.0f + kUp * 5.0f;
    PictureFrom("helicopter-laser", eye, player.Position() + kUp * 13.0f);
    LookAt(heli->Position());
    Picture("helicopter-overhead");

    // Standing still under its aim is soon painful.
    EXPECT_TRUE(RunUntil([&] { return Player().health < PlayerController::kFullHealth; }, 20));

    // Shots at the body bring it down, and that is two more strikes. From here on the player is not to be stopped:
    // neither by an arrest, nor by the blasts of the crash.
    AIManager::Instance->hmm = true;
    Player().health = 100000;
    const Ref<Object> hull = heli->Owner().FindChild("HeliBody");
    EXPECT_TRUE(ShootAt(
        *this, [&] { return hull->Position(); }, [&] { return heli->health <= 0; }, 20));
    EXPECT_EQ(Hub().strikes, 2);
    EXPECT_FALSE(heli->laser->Owner().IsActive());
    RunFor(0.3f);
    Picture("helicopter-falling");
    EXPECT_TRUE(RunUntil([&] { return !heli; }, 20));
    EXPECT_TRUE(AIManager::Instance->activeHelis.empty());
    EXPECT_TRUE(AIManager::Instance->IsPending(&AIManager::SpawnOneHeli));

    // Another comes a minute later while the chase goes on, here for a player who neither escapes nor falls.
    AIManager::Instance->escapeDistance = 100000;
    const float downed = GameTime();
    ASSERT_TRUE(RunUntil([&] { return !AIManager::Instance->activeHelis.empty(); }, 90));
    EXPECT_NEAR(GameTime() - downed, 60, 0.5f);
}

} // namespace
} // namespace vex
