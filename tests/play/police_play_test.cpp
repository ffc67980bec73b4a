#include "content/models/weapons/weapon_models.h"
#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/places.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/ribbons.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/police/police_helicopter.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"
#include "support/people_steps.h"
#include "support/play_test.h"
#include "support/police_steps.h"

#include <cstdlib>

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

/// Someone who stands ahead of the player and a little `aside`, facing them, and falls at the first blow.
Ref<ManAI> PutVictimAhead(Playthrough& play, float distance, float aside = 0.0f, float settle = 0.3f)
{
    const Object& player = play.Hub().PlayerObject();
    const Vec3 ahead = Flat(player.Forward());
    const Vec3 place = player.Position() + ahead * distance + Flat(player.Right()) * aside;
    ManAI& person = *Clone(*AIManager::Instance->man, place, Euler(0, YawOf(-ahead), 0)).Get<ManAI>();
    person.walkSpeed = 0;
    person.health = 1;
    play.RunFor(settle);
    return person;
}

/// The first crime: a slap.
void SlapSomeone(Playthrough& play)
{
    const Ref<ManAI> person = PutVictimAhead(play, 1.8f);
    play.LookAt(person->Position() + kChest);
    play.Hold(Key::MouseLeft);
    EXPECT_TRUE(play.RunUntil([&] { return !person->IsAlive; }, 3));
    play.Release(Key::MouseLeft);
    play.RunFrames();
}

/// The pavement by the junction of the first police area, where officers come at once.
Vec3 ByThePoliceStation()
{
    const Vec3 junction = AIManager::Instance->policeAreas[0]->Position();
    return OnStreet(junction.x + kWalkOffset, junction.z + kWalkOffset + 5.0f);
}

/// Someone stands ahead and falls to one shot: a strike.
void ShootABystander(Playthrough& play)
{
    const Ref<ManAI> person = PutVictimAhead(play, 6.0f);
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

TEST_F(PolicePlay, OneSlapGrowsIntoFiveStarsWithTheRightUnitsAtEachLevel)
{
    StartInCity();
    Teleport(Airfield().position, Airfield().yaw);
    AIManager& police = *AIManager::Instance;
    // Nothing is to end the climb early: no escape, no arrest, no death.
    police.escapeDistance = 100000;
    police.hmm = true;
    Player().health = 100000;

    SlapSomeone(*this);
    EXPECT_EQ(Hub().wantedLevel, 1);
    ASSERT_EQ(police.alivePolice.size(), 2U);
    for (const Ref<Object>& officer : police.alivePolice) {
        EXPECT_FALSE(officer->Get<ManAI>()->IsShooter);
        EXPECT_FALSE(officer->IsActiveSelf()); // Parked until the next pass.
    }
    EXPECT_EQ(UIManager::Instance->policeStatusTxt->text, "保安正在搜查该地区");

    struct Star {
        int officers;
        int cars;
        int bigVehicles;
        int helicopters;
    };
    // What each star from the second brings.
    constexpr Star kStars[] = {{2, 0, 0, 0}, {2, 2, 0, 0}, {1, 1, 0, 1}, {1, 0, 3, 1}};
    TakeOut(*this, slot::kSniperRifle);
    for (const Star& star : kStars) {
        const int level = Hub().wantedLevel;
        const std::size_t cars = police.popoCars.size();
        const std::size_t helicopters = police.activeHelis.size();
        // Seen in the frame that brings the star. The police shoot bystanders and each other too, which may earn
        // it, and an officer who falls in that frame brings a replacement of his kind and a reinforcement.
        std::vector<Ref<Object>> before = police.alivePolice;
        int stock = police.extraPolice;
        std::vector<Ref<Object>> sent;
        std::size_t fallen = 0;
        for (int crimes = 0; Hub().wantedLevel == level && crimes < 20; ++crimes) {
            // Not where someone lies already: a body that falls on another kills it.
            const auto [row, inRow] = std::div(crimes, 5);
            const Ref<ManAI> person = PutVictimAhead(*this, 6.0f + static_cast<float>(row) * 2.0f,
                                                     static_cast<float>(inRow - 2) * 2.0f, 0.0f);
            ShootAt(
                *this, [&] { return person->Position() + kChest; },
                [&] {
                    if (Hub().wantedLevel == level) {
                        before = police.alivePolice;
                        stock = police.extraPolice;
                        return !person->IsAlive;
                    }
                    for (const Ref<Object>& officer : police.alivePolice) {
                        if (std::ranges::find(before, officer) == before.end())
                            sent.push_back(officer);
                    }
                    fallen = before.size() + sent.size() - police.alivePolice.size();
                    return true;
                },
                3);
        }
        ASSERT_EQ(Hub().wantedLevel, level + 1) << Hub().strikes;
        const bool isHeavy = level + 1 >= 4;
        EXPECT_EQ(sent.size(), star.officers + fallen + std::min(fallen, static_cast<std::size_t>(stock))) << level;
        EXPECT_GE(std::ranges::count_if(sent,
                                        [&](const Ref<Object>& officer) {
                                            return officer->Get<ManAI>()->IsShooter &&
                                                   officer->name.starts_with("Heavy officer") == isHeavy;
                                        }),
                  star.officers)
            << level;
        EXPECT_EQ(police.popoCars.size() - cars, static_cast<std::size_t>(star.cars + star.bigVehicles)) << level;
        EXPECT_EQ(police.activeHelis.size() - helicopters, static_cast<std::size_t>(star.helicopters)) << level;
    }
    EXPECT_EQ(Hub().wantedLevel, 5);
    EXPECT_EQ(std::ranges::count_if(police.popoCars, [](auto& car) { return car->IsPoliceCar; }), 3);
    EXPECT_TRUE(AudioManager::Instance->gangMusic->IsPlaying());

    // Two helicopters, one above the other and on either side of the player.
    const std::vector<Ref<PoliceHelicopter>> helicopters = ChasingHelicopters();
    EXPECT_EQ(helicopters[0]->heliHeight, 20);
    EXPECT_EQ(helicopters[1]->heliHeight, 30);
    EXPECT_EQ(helicopters[0]->xOffset, -helicopters[1]->xOffset);

    // A fifth star is the last, whatever falls in the crossfire.
    RunFor(20);
    EXPECT_EQ(Hub().wantedLevel, 5);
    EXPECT_EQ(Hub().strikes, 0);
    Picture("five-stars");
}

TEST_F(PolicePlay, GettingFarFromEveryUnitClearsTheStars)
{
    StartInCity();
    Teleport(ByThePoliceStation());
    SlapSomeone(*this);
    ASSERT_EQ(Hub().wantedLevel, 1);
    EXPECT_EQ(AIManager::Instance->escapeTimer, 10);

    // Out at the base, beyond any point that the police come from.
    const Spot hideout = SpotOf(Place::BaseGate);
    Teleport(hideout.position, hideout.yaw);
    for (const Ref<Object>& officer : AIManager::Instance->alivePolice)
        ASSERT_GT(Hub().DistanceFromPlayer(officer->Position()), 500);
    RunFor(2);
    // The police search round where the player was last seen.
    EXPECT_EQ(Hub().policeTarget, AIManager::Instance->popoTarTr);
    EXPECT_EQ(UIManager::Instance->policeStatusTxt->text, "保安正在搜查该地区");
    RunFor(9);
    EXPECT_EQ(UIManager::Instance->policeStatusTxt->text, "逃离!");
    EXPECT_EQ(Hub().wantedLevel, 1);
    Picture("escaping");
    ASSERT_TRUE(RunUntil([&] { return Hub().wantedLevel == 0; }, 10));
    EXPECT_EQ(UIManager::Instance->policeStatusTxt->text, "逃脱!");
    EXPECT_TRUE(SeesText("已安全!"));
    EXPECT_TRUE(AIManager::Instance->alivePolice.empty());
    RunFor(1);
    EXPECT_TRUE(scenes::FindAll<ManAI>(Inactive::Include).size() >= 25);
    Picture("escaped");
}

TEST_F(PolicePlay, AnEscapeLeavesTheStoryGangsFightMusicPlaying)
{
    StartInCity();
    Player().hmmm = true; // The fight is not what is played here.
    // The gang's corner, as Vezid sends the player to it.
    Object& turf = *MissionControl::Control->Giver()->gangMission1;
    turf.SetActive(true);
    Teleport(turf.Position() - kRight * 20.0f, 90);
    WalkTo(turf.Position(), 11.0f);
    RunFor(0.5f);
    const SoundSource& music = *AudioManager::Instance->gangMusic;
    ASSERT_TRUE(music.loops && music.IsPlaying());
    Picture("gang-roused");

    Teleport(ByThePoliceStation());
    SlapSomeone(*this);
    ASSERT_EQ(Hub().wantedLevel, 1);
    const Spot hideout = SpotOf(Place::BaseGate);
    Teleport(hideout.position, hideout.yaw);
    ASSERT_TRUE(RunUntil([&] { return Hub().wantedLevel == 0; }, 25));
    EXPECT_TRUE(music.loops);
    Picture("escaped-with-the-gang-on");
}

TEST_F(PolicePlay, AnOfficerAtTheStandingPlayersSideMakesAnArrestAndAFine)
{
    StartInCity({.money = 1000});
    Teleport(ByThePoliceStation());
    SlapSomeone(*this);
    ASSERT_EQ(Hub().wantedLevel, 1);
    // Nobody but the police about, to knock an officer down or stand in his way.
    for (const Ref<ManAI>& person : scenes::FindAll<ManAI>(Inactive::Include)) {
        if (!person->IsPolice)
            Destroy(person->Owner());
    }
    ASSERT_TRUE(RunUntil([&] { return UIManager::Instance->policeStatusTxt->text == "被抓到!"; }, 30));
    // The bar starts again whenever no officer is near, so the fifteen seconds are counted from when one stands by.
    const auto isOneAtTheSide = [&] {
        return std::ranges::any_of(AIManager::Instance->alivePolice, [&](const Ref<Object>& officer) {
            return officer && Hub().DistanceFromPlayer(officer->Position()) < 3;
        });
    };
    ASSERT_TRUE(RunUntil(isOneAtTheSide, 20));
    Player().health = 10 * PlayerController::kFullHealth; // Enough to outlast the officers' blows meanwhile.
    EXPECT_TRUE(RunUntil([&] { return Hub().busted; }, 16));
    EXPECT_EQ(Hub().wantedLevel, 1);
    RunFor(2);
    EXPECT_TRUE(Hub().bustedScene1->IsActive());
    EXPECT_FALSE(Hub().PlayerObject().IsActive());
    Picture("arrest");

    EXPECT_TRUE(RunUntil([&] { return Hub().bustedScene2->IsActive(); }, 10));
    EXPECT_EQ(Hub().wantedLevel, 0);
    EXPECT_TRUE(AIManager::Instance->alivePolice.empty());
    RunFor(2);
    Picture("jail");
    EXPECT_TRUE(RunUntil([&] { return !Hub().busted; }, 14));
    EXPECT_TRUE(Hub().PlayerObject().IsActive());
    EXPECT_LT(Hub().DistanceFromPlayer(SpotOf(Place::JailRelease).position), 2);
    EXPECT_EQ(Bank::Instance->MyMoney, 1000);
    RunFor(1.1f);
    EXPECT_EQ(Bank::Instance->MyMoney, 970);
    EXPECT_EQ(Hub().shooter->currGunId, slot::kHand);
}

TEST_F(PolicePlay, AnArrestAtTheWheelEndsOnFootAfterSlowMotion)
{
    StartInCity({.money = 33});
    Teleport(ByThePoliceStation());
    SlapSomeone(*this);
    ASSERT_EQ(Hub().wantedLevel, 1);
    const Vec3 pavement = Hub().PlayerObject().Position();
    // A car at the kerb.
    const Vec3 parking = pavement - kRight * 5.0f + kUp * kVehicleRideHeight;
    const Ref<VehicleParent> car = Clone(*Hub().garageCars[vehicle_id::kSaloon], parking, {}).Get<VehicleParent>();
    RunFor(1);
    WalkTo(car->Position(), 2.0f);
    ASSERT_TRUE(RunUntil([&] { return Sees("Drive"); }, 2));
    Press(Key::F);
    RunFor(1);
    ASSERT_TRUE(Hub().InTheCar);

    // An officer comes up beside the car on the pavement, where no traffic runs him down, and stands there.
    const AIManager& police = *AIManager::Instance;
    ASSERT_TRUE(RunUntil([&] { return !police.alivePolice.empty() && police.alivePolice.front()->IsActive(); }, 10));
    police.alivePolice.front()->SetPosition(pavement + kForward * 6.0f);
    ASSERT_TRUE(RunUntil([&] { return Hub().busted; }, 20));
    RunFor(0.5f);
    EXPECT_TRUE(Hub().InCarBCanvas->IsActive());
    EXPECT_NEAR(TimeScale(), 0.3f, 0.01f);
    Picture("arrest-at-the-wheel");
    // Three seconds of slowed time last ten.
    EXPECT_TRUE(RunUntil([&] { return Hub().bustedScene2->IsActive(); }, 10));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(FxManager::Instance->powerActive);
    EXPECT_TRUE(RunUntil([&] { return !Hub().busted; }, 15));
    EXPECT_FALSE(Hub().InTheCar);
    RunFor(1.1f);
    EXPECT_EQ(Bank::Instance->MyMoney, 33);
}

TEST_F(PolicePlay, PoliceCarsChaseTheDrivingPlayerRoundTheBlock)
{
    StartInCity();
    AIManager& police = *AIManager::Instance;
    police.hmm = true; // So that the chase lasts.
    Teleport(kByTheLoopStart, 90);
    TakeOut(*this, slot::kPistol);
    Hub().wantedLevel = 2;
    Hub().strikes = 5;
    ShootABystander(*this);
    ASSERT_EQ(Hub().wantedLevel, 3);
    ASSERT_EQ(police.popoCars.size(), 2U);
    VehicleParent& car = *GetInACarOnTheLoop(*this);
    car.carHealth = 1'000'000; // So that police fire cannot wreck it during the chase.

    LoopDriver driver;
    const auto isChased = [&] {
        return std::ranges::any_of(police.popoCars, [&](const Ref<FollowAI>& unit) {
            return unit->Owner().IsActive() && Distance(unit->Position(), car.Position()) < 30;
        });
    };
    // Once the player is well on the way, the police catch up.
    const float start = GameTime();
    ASSERT_TRUE(RunUntil(
        [&] {
            driver.Drive(*this, car);
            return GameTime() - start > 15 && isChased();
        },
        120));
    EXPECT_GT(car.velMag, 5);
    for (const Ref<FollowAI>& unit : police.popoCars)
        EXPECT_EQ(unit->target, Hub().PlayerObject());
    RunFor(0.5f);
    const Ref<FollowAI> nearest = *std::ranges::min_element(
        police.popoCars, {}, [&](const Ref<FollowAI>& unit) { return Distance(unit->Position(), car.Position()); });
    PictureFrom("car-chase", car.Owner().PointToWorld({3, 3, 16}), (car.Position() + nearest->Position()) / 2.0f);
    Picture("chased");
}

TEST_F(PolicePlay, HelicoptersClimbOverTheTowersOnADriveDowntown)
{
    StartInCity();
    AIManager& police = *AIManager::Instance;
    police.hmm = true; // So that the chase lasts.
    police.escapeDistance = 100000;
    const Ref<VehicleParent> driven = GetInACarOnTheLoop(*this);
    VehicleParent& car = *driven;
    car.carHealth = 1'000'000; // Five stars of fire would otherwise wreck it before the drive is done.
    Player().health = 100000;
    Hub().Run(Hub().SetWantedLevel_Max());
    ASSERT_TRUE(RunUntil([&] { return ChasingHelicopters().size() == 2; }, 5));
    const std::vector<Ref<PoliceHelicopter>> helicopters = ChasingHelicopters();

    // Round the towers and over them, with no blow to either.
    LoopDriver driver;
    float highest = 0.0f;
    bool isPictured = false;
    const float start = GameTime();
    (void)RunUntil(
        [&] {
            if (!driven || !Hub().InTheCar)
                return true;
            driver.Drive(*this, car);
            for (const Ref<PoliceHelicopter>& heli : helicopters) {
                if (!heli)
                    continue;
                const float climb = heli->Position().y - car.Position().y - heli->heliHeight;
                highest = std::max(highest, climb);
                if (climb > 30 && !std::exchange(isPictured, true)) {
                    const Vec3 back = Flat(heli->Owner().Forward()) * -45.0f;
                    PictureFrom("helicopter-over-towers", heli->Position() + back + kUp * 8.0f - kRight * 10.0f,
                                heli->Position() - kUp * 10.0f);
                }
            }
            return GameTime() - start > 90;
        },
        100);
    ASSERT_TRUE(driven && Hub().InTheCar) << "The drive ended early";
    for (const Ref<PoliceHelicopter>& heli : helicopters) {
        ASSERT_TRUE(heli);
        EXPECT_FALSE(heli->justCollided);
        EXPECT_EQ(heli->health, 300);
    }
    EXPECT_GT(highest, 30) << "The drive passes no tower";
}

TEST_F(PolicePlay, TrespassingOnTheMilitaryBaseBringsAllFiveStars)
{
    StartInCity();
    const Spot gate = SpotOf(Place::BaseGate);
    Teleport(gate.position, gate.yaw);
    RunFor(3);
    EXPECT_EQ(Hub().wantedLevel, 0);
    const Spot centre = SpotOf(Place::BaseCentre);
    Teleport(centre.position, centre.yaw);
    ASSERT_TRUE(RunUntil([&] { return Hub().wantedLevel > 0; }, 2));
    // A star every half second.
    RunFor(1.1f);
    EXPECT_EQ(Hub().wantedLevel, 4);
    RunFor(0.5f);
    EXPECT_EQ(Hub().wantedLevel, 5);
}

TEST_F(PolicePlay, SleepingInTheBedPassesSixHours)
{
    StartInCity();
    Teleport({224, 0.8f, 167.5f});
    ASSERT_TRUE(RunUntil([this] { return Sees("Sleep"); }));
    const float before = FxManager::Instance->MyTime;
    Press(Key::Z);
    RunFor(3);
    EXPECT_FALSE(Hub().PlayerObject().IsActive());
    EXPECT_TRUE(Hub().sleepScene->IsActive());
    EXPECT_NEAR(Distance(Hub().sleepScene->Position(), {227.1f, 0.739f, 170.4f}), 0, 0.01f);
    Picture("sleeping");
    RunFor(3.5f);
    EXPECT_NEAR(std::fmod(FxManager::Instance->MyTime - before + 24.0f, 24.0f), 6, 0.3f);
    EXPECT_TRUE(RunUntil([&] { return Hub().PlayerObject().IsActive(); }, 10));
    EXPECT_FALSE(Hub().sleepScene->IsActive());
}

} // namespace
} // namespace vex
