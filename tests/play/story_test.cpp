#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/places.h"
#include "engine/physics/body.h"
#include "engine/storage/storage.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/taxi/crazy_taxi.h"
#include "game/vehicles/taxi/taxi_fx.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"
#include "game/world/story/race_manager.h"
#include "game/world/traffic/follow_ai.h"
#include "support/play_test.h"

#include <map>
#include <stdexcept>

namespace vex {
namespace {

constexpr float kLineTime = 0.35f;

MissionControl& Story()
{
    return *MissionControl::Control;
}

Mission& Vezid()
{
    return *Story().Giver();
}

/// Walks up to Vezid from the street, and waits for him to speak.
void TalkToVezid(Playthrough& game)
{
    const Vec3 giver = Vezid().Position();
    game.Teleport(giver - kRight * 6.0f, 90);

    // He is met at his trigger's edge, and the conversation stops the walk.
    game.WalkTo(giver, 1.0f);
    if (!game.RunUntil([&] { return game.Sees("Dialogue card"); }, 2)) {
        game.Picture("vezid-silent");
        throw std::runtime_error(fmt::format("Vezid does not speak at step {}", Vezid().currDlg));
    }
}

/// Walks up to Vezid when he is not to speak.
void TalkToVezidExpectingNoAnswer(Playthrough& game)
{
    const Vec3 giver = Vezid().Position();
    game.Teleport(giver - kRight * 6.0f, 90);
    game.WalkTo(giver, 1.0f);
    game.RunFor(0.3f);
    if (game.Sees("Dialogue card"))
        throw std::runtime_error("Vezid speaks");
}

/// Taps through the conversation, and gives what was said.
std::vector<std::string> ListenToTheEnd(Playthrough& game)
{
    std::vector<std::string> heard;
    for (int line = 0; line < 12 && game.Sees("Dialogue card"); ++line) {
        heard.push_back(game.TextOf("Dialogue text"));
        game.Press(Key::Space);
        game.RunFor(kLineTime);
    }
    if (game.Sees("Dialogue card"))
        throw std::runtime_error("The conversation never ends");
    return heard;
}

/// Walks along the pavement into the nearest of the story's pickups.
void PickUpTheNearest(Playthrough& game)
{
    Ref<Object> nearest;
    for (const Ref<Object>& pickup : Vezid().devices) {
        const auto distance = [&](const Ref<Object>& object) {
            return game.Hub().DistanceFromPlayer(object->Position());
        };
        if (pickup->IsActive() && (!nearest || distance(pickup) < distance(nearest)))
            nearest = pickup;
    }
    if (!nearest)
        throw std::runtime_error("No pickup is out");
    const Vec3 at = nearest->Position();
    game.Teleport(Flat(at) + Vec3{0, at.y, -6}, 0);
    game.WalkTo(at, 0.3f);
}

/// Stands before a quest giver until an offer comes, and takes it.
std::vector<std::string> TakeASideQuest(Playthrough& game)
{
    constexpr float kLongestWaitForOffer = 481.0f;
    const Spot giver = SpotOf(Place::FirstQuestGiver);
    game.Teleport(giver.Moved({0, 0, 4}).position, giver.yaw + 180);
    game.LookAt(giver.position + kUp * 1.5f);
    if (!game.RunUntil([&] { return game.Sees("Quest button"); }, kLongestWaitForOffer))
        throw std::runtime_error("No side quest is offered");
    game.Press(Key::Return);
    game.RunFor(0.6f);
    return ListenToTheEnd(game);
}

/// Takes the taxi at the rank and drives three riders, each on time; the travel between is skipped.
void DriveThreeFares(Playthrough& game)
{
    const Spot rank = SpotOf(Place::TaxiRank);
    Ref<VehicleParent> taxi;
    for (const Ref<VehicleParent>& vehicle : scenes::FindAll<VehicleParent>(Inactive::Include))
        if (vehicle->crazyTaxi && Distance(vehicle->Position(), rank.position) < 25.0f)
            taxi = vehicle;
    if (!taxi)
        throw std::runtime_error("No taxi at the rank");
    game.Teleport(Flat(taxi->Position() + taxi->Owner().Right() * 4.0f) + kUp, YawOf(-taxi->Owner().Right()));
    game.WalkTo(taxi->Position(), 2.5f);
    game.Press(Key::F);
    game.RunFor(0.5f);
    if (!game.Hub().IsDriving(taxi->Owner()))
        throw std::runtime_error("The taxi is not offered");
    const auto place = [&](Vec3 position, float yaw) {
        taxi->Owner().SetPose(position, Euler(0, yaw, 0));
        taxi->rb->SetVelocity({});
        taxi->rb->SetAngularVelocity({});
    };
    CrazyTaxi& riders = *game.Hub().crazyTaxi;
    TaxiFx& film = *taxi->Get<TaxiFx>();
    for (int fare = 0; fare < MissionControl::kFaresInARow; ++fare) {
        if (!game.RunUntil([&] { return riders.IsEnabled() && !riders.currentRiders.empty(); }, 10))
            throw std::runtime_error("Nobody waits for a taxi");
        const Object& rider = **std::ranges::min_element(riders.currentRiders, {}, [&](const Ref<Object>& waiting) {
            return Distance(waiting->Position(), taxi->Position());
        });
        place(rider.Position() + rider.Parent()->Forward() * 4.0f + kUp * 0.8f, YawOf(rider.Parent()->Right()));
        if (!game.RunUntil([&] { return film.HasPassenger() && game.Hub().worldMarker->IsActive(); }, 4))
            throw std::runtime_error("The rider did not get in");
        const Vec3 destination = game.Hub().worldMarker->Position();
        const Object& stop = **std::ranges::find_if(riders.RiderSpawnPoints, [&](const Ref<Object>& point) {
            return Distance(point->Position(), destination) < 0.1f;
        });
        place(destination + stop.Forward() * 3.0f - stop.Right() * 8.0f + kUp * 0.8f, YawOf(stop.Right()));
        game.Hold(Key::W);
        const bool arrived = game.RunUntil([&] { return !game.Hub().worldMarker->IsActive(); }, 4);
        game.Release(Key::W);
        game.HoldFor(Key::S, 1.0f);
        if (!arrived)
            throw std::runtime_error("The taxi did not reach the marker");
        game.RunFor(TaxiFx::kPaidAfter);
    }
    if (riders.streak != MissionControl::kFaresInARow)
        throw std::runtime_error(fmt::format("Only {} fares in a row", riders.streak));
}

/// Walks into the save point on the plaza.
void SaveTheGame(Playthrough& game)
{
    const Vec3 point = SpotsOf(Places::SavePoints)[3].position;
    game.Teleport(point - kRight * 5.0f, 90);
    game.WalkTo(point, 0.3f);
    if (!game.SeesText("游戏已保存!"))
        throw std::runtime_error("The game was not saved");
}

/// Talks to Vezid and hears him out.
std::vector<std::string> Visit(Playthrough& game)
{
    TalkToVezid(game);
    return ListenToTheEnd(game);
}

/// No traffic or passers-by to run into: the story's gang alone stays.
void ClearTheStreets()
{
    for (const Ref<FollowAI>& driver : scenes::FindAll<FollowAI>(Inactive::Include))
        Destroy(driver->Owner());
    for (const Ref<ManAI>& person : scenes::FindAll<ManAI>(Inactive::Include))
        if (person->gangID != gang::kStory)
            Destroy(person->Owner());
    AIManager::Instance->manCountAtStart = 0;
}

/// Before each frame: holds the throttle and steers through the points in turn, slowing for the corners.
class RouteDriver {
public:
    explicit RouteDriver(std::vector<Vec3> route) : route(std::move(route)) {}

    bool IsDone() const { return next >= route.size(); }
    std::size_t Next() const { return next; }

    void Drive(Playthrough& play, const VehicleParent& car)
    {
        constexpr float kReach = 9.0f;
        constexpr float kFast = 20.0f;
        constexpr float kCornering = 9.0f;
        constexpr float kSteerSlack = 5.0f; ///< Degrees.
        while (!IsDone() && Distance(Flat(car.Position()), Flat(route[next])) < kReach)
            ++next;
        if (IsDone())
            return Stop(play);
        const Vec3 to = Flat(route[next] - car.Position());
        // Where the car will point once its present turn has run on a little, so that it does not weave.
        const float turning = glm::degrees(car.rb->AngularVelocity().y);
        const float turn = DeltaAngle(YawOf(car.Owner().Forward()) + turning * 0.3f, YawOf(to));
        const float speed = Length(to) < 25.0f || std::abs(turn) > 30.0f ? kCornering : kFast;
        Set(play, Key::D, turn > kSteerSlack);
        Set(play, Key::A, turn < -kSteerSlack);
        Set(play, Key::W, car.velMag < speed);
        Set(play, Key::S, car.velMag > speed + 5.0f);
    }

    void Stop(Playthrough& play)
    {
        for (const Key key : {Key::W, Key::A, Key::D})
            Set(play, key, false);
        Set(play, Key::S, true);
    }

    void Release(Playthrough& play)
    {
        for (const Key key : {Key::W, Key::A, Key::S, Key::D})
            Set(play, key, false);
    }

private:
    void Set(Playthrough& play, Key key, bool down)
    {
        if (down != std::exchange(held[key], down))
            down ? play.Hold(key) : play.Release(key);
    }

    std::vector<Vec3> route;
    std::size_t next = 0;
    std::map<Key, bool> held;
};

/// Up the last avenue, along the north edge, down the next avenue and back along the street to Vezid.
std::vector<Vec3> RaceRoute()
{
    return {OnStreet(282.7f, 170), OnStreet(282.7f, 216), OnStreet(276, 222.7f), OnStreet(245, 222.7f),
            OnStreet(204, 222.7f), OnStreet(197.3f, 216), OnStreet(197.3f, 185), OnStreet(197.3f, 110),
            OnStreet(197.3f, 64),  OnStreet(204, 57.3f),  OnStreet(240, 57.3f),  OnStreet(276, 57.3f),
            OnStreet(282.7f, 64),  OnStreet(282.7f, 95)};
}

/// Drives the race car round until the race is over, and gives whether every gate was reached.
bool DriveTheRace(Playthrough& game, RaceManager& race)
{
    RouteDriver driver(RaceRoute());
    bool isFirstLook = true;
    const Ref<VehicleParent> car = race.car->Get<VehicleParent>();
    for (float time = 0.0f; time < 70.0f && race.IsRacing(); time += 1.0f / 60) {
        driver.Drive(game, *car);
        game.RunFrames();
        if (race.tarPoint == 0 && Distance(car->Position(), race.checkPoints[0]->Position()) < 35.0f &&
            std::exchange(isFirstLook, false))
            game.Picture("race-gate");
    }
    driver.Release(game);
    game.Picture("race-over");
    return race.tarPoint >= std::ssize(race.checkPoints);
}

void TakeThePhoto(Playthrough& game)
{
    game.StandFacing("Cell number", 5.0f);
    game.Press(Key::Tab);
    game.RunFor(0.4f);
    game.Click("Camera app");
    game.RunFor(0.3f);
    game.Press(Key::R); // The camera turns from the face to what is ahead.
    game.RunFor(0.3f);
    game.Press(Key::Space);
    if (!game.RunUntil([&] { return game.Sees("Photo"); }, 2.0f))
        throw std::runtime_error("No photo was taken");
    game.Click("Close photo");
    game.RunFrames(2);
    game.Press(Key::Tab);
    game.RunFor(0.3f);
}

/// How near the nearest police unit is to a point.
float PoliceNear(Vec3 point)
{
    const AIManager& police = *AIManager::Instance;
    float nearest = 1e9f;
    const auto check = [&](const Object& unit) {
        nearest = std::min(nearest, Distance(Flat(unit.Position()), Flat(point)));
    };
    for (const Ref<Object>& unit : police.alivePolice)
        if (unit)
            check(*unit);
    for (const Ref<FollowAI>& car : police.popoCars)
        if (car)
            check(car->Owner());
    for (const Ref<Object>& heli : police.activeHelis)
        if (heli)
            check(*heli);
    return nearest;
}

/// Hops to whichever far corner of town the police are farthest from, until the stars are gone.
bool LoseThePolice(Playthrough& game)
{
    const std::array hideouts{SpotOf(Place::RunwayStart), SpotOf(Place::FirstStart), SpotOf(Place::ZombieYard),
                              SpotOf(Place::Beach),       SpotOf(Place::GolfTee),    SpotOf(Place::StuntPark),
                              SpotOf(Place::TaxiRank),    SpotOf(Place::FerrisWheel)};
    for (int hop = 0; hop < 30 && game.Hub().wantedLevel > 0; ++hop) {
        const Spot& hideout = *std::ranges::max_element(
            hideouts, {}, [](const Spot& spot) { return std::min(PoliceNear(spot.position), 600.0f); });
        game.Teleport(hideout.position, hideout.yaw);
        if (game.RunUntil([&] { return game.Hub().wantedLevel == 0; }, 5.0f))
            break;
    }
    return game.Hub().wantedLevel == 0;
}

/// From the conversation after the fares to Varora at home, the story put away, and a side quest after it.
void FreeVaroraAndBringHerHome(Playthrough& game)
{
    // The jailbreak follows the conversation, and the alarms go off part of the way in.
    Visit(game);
    ASSERT_TRUE(Story().IsShowingCutScene);
    EXPECT_FALSE(game.Player().Owner().IsActive());
    EXPECT_FALSE(Story().jailDoor->IsActive());
    game.RunFor(17);
    game.Picture("jailbreak");
    EXPECT_FALSE(Story().policeDepLights->IsActive());
    game.RunFor(8);
    EXPECT_TRUE(Story().policeDepLights->IsActive());
    game.Picture("jailbreak-alarm");
    game.Press(Key::Return);
    game.RunFrames(2);
    EXPECT_FALSE(Story().IsShowingCutScene);
    EXPECT_FALSE(Story().prisonMike->IsActive());
    EXPECT_TRUE(UIManager::Instance->showingChars);
    EXPECT_TRUE(UIManager::Instance->VaroraBtn->IsEnabled());

    // The switch lands Varora outside the jail, and every officer in town comes for her.
    game.Press(Key::Digit2);
    ASSERT_TRUE(game.RunUntil([&] { return game.Hub().IsSwitching; }, 2.0f));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Hub().IsSwitching; }, 15.0f));
    EXPECT_EQ(Story().currGoal, MissionControl::kLosePolice);
    EXPECT_EQ(game.TextOf("Mission text"), Story().missionGoals[MissionControl::kLosePolice]);
    EXPECT_LT(Distance(game.Player().Position(), MissionControl::kJailExit), 2.0f);
    EXPECT_FALSE(Vezid().Owner().IsActive());
    ASSERT_TRUE(game.RunUntil([&] { return game.Hub().wantedLevel == GameManager::kMaxWantedLevel; }, 5.0f));
    game.Picture("five-stars-for-varora");

    ASSERT_TRUE(LoseThePolice(game));
    // The helicopters stay and roam, and two that meet bring each other down, which earns the player strikes and,
    // with officers at hand, an arrest at any later moment. The finale is played without them.
    for (const Ref<Object>& heli : AIManager::Instance->activeHelis)
        if (heli)
            Destroy(*heli);
    EXPECT_EQ(Story().currGoal, MissionControl::kVarorasHouse);
    EXPECT_EQ(game.TextOf("Mission text"), Story().missionGoals[MissionControl::kVarorasHouse]);
    const Object& house = *Story().varoraHouseTrigger;
    ASSERT_TRUE(house.IsActive());
    EXPECT_LT(Distance(Flat(game.Hub().worldMarker->Position()), Flat(house.Position())), 0.1f);
    // No going back to Jack before she is home: the picker will not even open.
    game.Press(Key::Digit2);
    game.RunFor(0.3f);
    EXPECT_EQ(UIManager::Instance->actionText->text, "Go To Varora's House!");
    EXPECT_FALSE(game.Hub().IsSwitching);

    // The finale.
    game.Teleport(house.Position() + Vec3{0, 0, 6}, 180);
    game.WalkTo(house.Position(), 0.3f);
    ASSERT_TRUE(Story().IsShowingCutScene);
    game.RunFor(6);
    game.Picture("finale");
    ASSERT_TRUE(game.RunUntil([&] { return !Story().IsShowingCutScene; }, MissionControl::kSceneSeconds));
    EXPECT_TRUE(game.SeesText("Mission Complete!"));
    EXPECT_EQ(Settings().GetInt(MyPlayerPrefs::Heros), 1);
    EXPECT_FALSE(Vezid().missionInProgress);
    EXPECT_FALSE(QuestManager::Instance->storyMissionInProgress);
    EXPECT_TRUE(Story().VaroraDoor->HasTag(tag::kHouseDoor));
    EXPECT_TRUE(game.Player().Owner().IsActive());
    EXPECT_FALSE(house.IsActive());
    SaveTheGame(game);

    // The finished story clears itself away; saving and talking still work without it.
    game.Relaunch();
    game.StartInCity();
    EXPECT_EQ(MissionControl::Control->Giver(), nullptr);
    EXPECT_EQ(MissionControl::Control->CutScene2, nullptr);
    EXPECT_EQ(MissionControl::Control->prisonMike, nullptr);
    EXPECT_TRUE(MissionControl::Control->VaroraDoor->HasTag(tag::kHouseDoor));
    SaveTheGame(game);
    EXPECT_EQ(Settings().GetInt(MyPlayerPrefs::Story), MissionControl::kJailbreakStep);
    EXPECT_TRUE(UIManager::Instance->VaroraBtn->IsEnabled());
    EXPECT_FALSE(TakeASideQuest(game).empty());
}

} // namespace

TEST_F(StoryPlay, TheWholeStoryFromTheIntroToVarora)
{
    StartInCity({.money = 2600});
    ClearTheStreets();

    // The intro: the beam by the first home starts it, and Return skips it.
    WalkInto(named::kCutSceneTrigger, 4.0f);
    ASSERT_TRUE(Story().IsShowingCutScene);
    RunFor(12);
    EXPECT_TRUE(SeesText("I am Vezid"));
    Picture("intro");
    Press(Key::Return);
    RunFrames(2);
    EXPECT_FALSE(Story().IsShowingCutScene);
    EXPECT_TRUE(Player().Owner().IsActive());
    EXPECT_TRUE(Find("Vezid").IsActive());
    EXPECT_LT(Distance(Flat(Hub().worldMarker->Position()), Flat(Vezid().Position())), 0.1f);
    EXPECT_EQ(TextOf("Mission text"), Story().missionGoals[0]);

    // The delivery.
    TalkToVezid(*this);
    RunFor(0.5f);
    Picture("dialogue");
    const std::vector<std::string> first = ListenToTheEnd(*this);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], Vezid().AllDialogues[0].dialogue[0]);
    EXPECT_EQ(TextOf("Mission text"), Story().missionGoals[1]);
    ASSERT_TRUE(Find("Drop-off").IsActive());
    Ref<VehicleParent> delivery;
    for (const Ref<VehicleParent>& car : scenes::FindAll<VehicleParent>(Inactive::Include))
        if (car->carToDeliver)
            delivery = car;
    ASSERT_TRUE(delivery);
    Teleport(Flat(delivery->Position() + delivery->Owner().Right() * 4.0f) + kUp, 270);
    WalkTo(delivery->Position(), 2.5f);
    ASSERT_TRUE(SeesText("Drive"));
    Press(Key::F);
    RunFor(1);
    ASSERT_TRUE(Hub().InTheCar);
    // Skips the drive across town to the harbour.
    const Vec3 dropOff = Find("Drop-off").Position();
    delivery->Owner().SetPose(dropOff + Vec3{-25, 0.8f, 0}, Euler(0, 90, 0));
    Hold(Key::W);
    EXPECT_TRUE(RunUntil([&] { return SeesText("Mission Complete!"); }, 10));
    Release(Key::W);
    HoldFor(Key::S, 1.5f);
    EXPECT_FALSE(delivery->carToDeliver);
    EXPECT_EQ(Vezid().currDlg, 1);
    Press(Key::F);
    RunFor(1);
    ASSERT_FALSE(Hub().InTheCar);

    // The race.
    Visit(*this);
    EXPECT_EQ(Story().currGoal, MissionControl::kRace);
    RaceManager& race = *Vezid().races[0];
    EXPECT_TRUE(RunUntil([&] { return Sees("Count-down"); }, 1));
    RunFor(3);
    Picture("race-countdown");
    ASSERT_TRUE(RunUntil([&] { return race.IsRacing(); }, 4));
    RunFrames(2);
    EXPECT_TRUE(Hub().InTheCar);
    EXPECT_EQ(TextOf("Mission counter"), "59 sec left");
    EXPECT_FALSE(Sees("Bail out"));
    RunFor(0.5f);
    Picture("race-start");
    const int moneyBeforeWin = Bank::Instance->MyMoney;
    ASSERT_TRUE(DriveTheRace(*this, race)) << "reached gate " << race.tarPoint;
    EXPECT_EQ(Vezid().currDlg, 2);
    RunFor(3.5f);
    EXPECT_EQ(Bank::Instance->MyMoney, moneyBeforeWin + Mission::kRaceReward);
    Picture("race-won");
    Press(Key::F);
    RunFor(1);
    ASSERT_FALSE(Hub().InTheCar);
    ASSERT_TRUE(Player().Owner().IsActive());

    // Three gadgets, and the true count on a second visit.
    Visit(*this);
    EXPECT_EQ(TextOf("Mission counter"), "0/3 Collected");
    PickUpTheNearest(*this);
    EXPECT_EQ(TextOf("Mission counter"), "1/3 Collected");
    Visit(*this);
    EXPECT_EQ(TextOf("Mission counter"), "1/3 Collected");
    PickUpTheNearest(*this);
    PickUpTheNearest(*this);
    EXPECT_TRUE(SeesText("Mission Complete!"));
    EXPECT_EQ(TextOf("Mission counter"), "");
    EXPECT_EQ(Vezid().currDlg, 3);

    // The payment: asked for first, and paid on the next visit.
    const int beforePaying = Bank::Instance->MyMoney;
    ASSERT_GE(beforePaying, 3000);
    Visit(*this);
    EXPECT_EQ(Bank::Instance->MyMoney, beforePaying);
    RunFor(1.2f);
    const std::vector<std::string> paid = Visit(*this);
    EXPECT_EQ(Bank::Instance->MyMoney, beforePaying - 3000);
    EXPECT_EQ(paid.front(), Vezid().AllDialogues[4].dialogue.front());

    // The battery.
    PickUpTheNearest(*this);
    EXPECT_EQ(Vezid().currDlg, 5);

    // The gang: its corner wakes every member, and the last to fall ends the goal.
    Visit(*this);
    const Object& turf = Find(named::kGangTurf);
    const std::vector<Ref<ManAI>> gang = turf.GetAllInChildren<ManAI>();
    ASSERT_EQ(gang.size(), 4u);
    Player().hmmm = true; // The fight is not what is played here.
    Teleport(turf.Position() - kRight * 20.0f, 90);
    WalkTo(turf.Position(), 11.0f);
    RunFor(0.5f);
    EXPECT_EQ(Story().aliveGangstas, 4);
    for (const Ref<ManAI>& member : gang) {
        EXPECT_EQ(Vezid().currDlg, 5);
        member->TakeDamage(member->health, kForward, true); // As a gun would.
        RunFor(0.3f);
    }
    EXPECT_EQ(Vezid().currDlg, 6);
    EXPECT_FALSE(turf.IsActive());
    Player().hmmm = false;

    // The cell number.
    Visit(*this);
    EXPECT_EQ(Story().photoObj, Vezid().jailNumber);
    TakeThePhoto(*this);
    EXPECT_TRUE(Story().photoTaken);
    EXPECT_EQ(Vezid().currDlg, 7);

    // Saved, and played on after a relaunch.
    SaveTheGame(*this);
    EXPECT_EQ(Settings().GetInt(MyPlayerPrefs::Story), 7);
    Relaunch();
    StartInCity();
    EXPECT_EQ(Vezid().currDlg, 7);
    EXPECT_TRUE(scenes::FindAll<MissionControl>().front()->cutSceneTrigger == nullptr);
    EXPECT_TRUE(Find("Vezid").IsActive());

    // Three fares in a row.
    ClearTheStreets();
    Visit(*this);
    EXPECT_EQ(Story().currGoal, MissionControl::kTaxiFares);
    DriveThreeFares(*this);
    EXPECT_TRUE(SeesText("Mission Complete!"));
    EXPECT_EQ(Vezid().currDlg, MissionControl::kJailbreakStep);
    Press(Key::F);
    RunFor(1);
    ASSERT_FALSE(Hub().InTheCar);
    ClearTheStreets();
    FreeVaroraAndBringHerHome(*this);
}

TEST_F(StoryPlay, AReloadAfterTheFaresStartsAgainAtTheJailbreak)
{
    // A game saved anywhere from the fares to Varora's house.
    Settings().SetInt(MyPlayerPrefs::Story, MissionControl::kJailbreakStep);
    StartInCity();
    ClearTheStreets();
    EXPECT_EQ(Vezid().currDlg, MissionControl::kJailbreakStep);
    EXPECT_EQ(scenes::FindAll<MissionControl>().front()->CutScene1, nullptr);
    Visit(*this);
    EXPECT_EQ(Story().currGoal, MissionControl::kJailbreak);
    EXPECT_TRUE(Story().IsShowingCutScene);
}

TEST_F(StoryPlay, VezidWaitsWhileASideQuestIsUnderWay)
{
    StartInCity();
    // The first is a chat, over when it is told; the second sends the player off.
    TakeASideQuest(*this);
    TakeASideQuest(*this);
    ASSERT_TRUE(QuestManager::Instance->IsQuestInProgress());
    const std::string giver = QuestManager::Instance->questInProgress->questStartLocation->name;
    Settings().SetInt(MyPlayerPrefs::Story, 1); // Vezid is out once the intro has been seen.
    Vezid().Owner().SetActive(true);
    TalkToVezidExpectingNoAnswer(*this);
    EXPECT_TRUE(SeesText("Complete " + giver + "'s quest and come back"));
    EXPECT_FALSE(Vezid().missionInProgress);
}

TEST_F(StoryPlay, ThePaymentIsAskedForFirstAndTakenOnlyWhenThereIsEnough)
{
    // Reloaded at the payment: the goal is rebuilt from the step, not left at the intro's.
    Settings().SetInt(MyPlayerPrefs::Story, 3);
    StartInCity({.money = 2000});
    ClearTheStreets();
    const std::vector<std::string> asked = Visit(*this);
    EXPECT_EQ(asked, Vezid().AllDialogues[3].dialogue);
    EXPECT_EQ(TextOf("Mission text"), Story().missionGoals[MissionControl::kPayment]);
    EXPECT_EQ(Bank::Instance->MyMoney, 2000);
    EXPECT_TRUE(QuestManager::Instance->storyMissionInProgress); // Side quests wait now.

    RunFor(1.2f);
    EXPECT_EQ(Visit(*this), Vezid().AllDialogues[3].dialogue); // Still short of it.
    EXPECT_EQ(Bank::Instance->MyMoney, 2000);

    Bank::Instance->MyMoney = 3000;
    TalkToVezid(*this);
    EXPECT_TRUE(SeesText("Mission Complete!"));
    EXPECT_EQ(ListenToTheEnd(*this), Vezid().AllDialogues[4].dialogue);
    EXPECT_EQ(Bank::Instance->MyMoney, 0);
    EXPECT_EQ(Story().currGoal, MissionControl::kBattery);
    EXPECT_TRUE(Vezid().batteryCollectMission->IsActive());
}

TEST_F(StoryPlay, ALostRaceIsRetriedWithThreeSecondsMore)
{
    Settings().SetInt(MyPlayerPrefs::Story, 1);
    StartInCity();
    ClearTheStreets();
    RaceManager& race = *Vezid().races[0];
    for (const int seconds : {59, 62}) {
        Visit(*this);
        ASSERT_TRUE(RunUntil([&] { return race.IsRacing(); }, RaceManager::kCountDownSeconds + 1));
        RunFrames(2);
        EXPECT_EQ(TextOf("Mission counter"), fmt::format("{} sec left", seconds));
        RunFor(static_cast<float>(seconds) - 1.5f);
        EXPECT_TRUE(race.IsRacing());
        ASSERT_TRUE(RunUntil([&] { return !race.IsRacing(); }, 2));
        EXPECT_TRUE(SeesText("Mission Failed!"));
        EXPECT_EQ(race.tarPoint, 0);
        EXPECT_EQ(TextOf("Mission counter"), "");
        EXPECT_FALSE(Hub().worldArrow->IsActive());
        EXPECT_EQ(Vezid().currDlg, 1);
        Press(Key::F);
        RunFor(1);
        ASSERT_FALSE(Hub().InTheCar);
    }
    EXPECT_EQ(race.extraTime, 2 * RaceManager::kPenaltyBonus);
}

TEST_F(StoryPlay, VezidTurnsAwayTheWantedAndAStepOutOfRangeResumesAtTheLast)
{
    Settings().SetInt(MyPlayerPrefs::Story, 99);
    StartInCity();
    EXPECT_EQ(Vezid().currDlg, std::ssize(Vezid().AllDialogues) - 1);
    EXPECT_TRUE(Logged("out of range"));

    Hub().wantedLevel = 2;
    const Vec3 giver = Vezid().Position();
    Teleport(giver - kRight * 6.0f, 90);
    WalkTo(giver, 1.0f);
    RunFor(0.2f);
    EXPECT_EQ(UIManager::Instance->actionText->text, "降低通缉级别 ★★");
    EXPECT_FALSE(Sees("Dialogue card"));
    EXPECT_FALSE(Vezid().missionInProgress);
}

TEST_F(StoryPlay, ReturnEndsTheIntroAtOnceAndForGood)
{
    StartInCity();
    ClearTheStreets();
    WalkInto(named::kCutSceneTrigger, 4.0f);
    ASSERT_TRUE(Story().IsShowingCutScene);
    RunFor(2);
    Press(Key::Return);
    RunFrames(2);
    ASSERT_FALSE(Story().IsShowingCutScene);
    const Vec3 freed = Player().Position();
    RunFor(MissionControl::kIntroSeconds);
    EXPECT_LT(Distance(Player().Position(), freed), 0.5f); // No late end moves the player on again.
    EXPECT_TRUE(Story().cutSceneTrigger->IsActive());
    EXPECT_FALSE(Story().CutScene1->IsActive());
}

TEST_F(StoryPlay, AWreckedDeliveryIsSentAgainFromVezidsYard)
{
    StartInCity();
    ClearTheStreets();
    WalkInto(named::kCutSceneTrigger, 4.0f);
    Press(Key::Return);
    RunFrames(2);
    Visit(*this);
    const Ref<Object> first = Vezid().races[0]->car;
    ASSERT_TRUE(first);
    const Ref<VehicleParent> wreck = first->Get<VehicleParent>();
    ASSERT_TRUE(wreck->carToDeliver);
    Visit(*this); // Talking again sends no second car.
    EXPECT_EQ(Vezid().races[0]->car, first);
    // Far from the yard, as if it had been driven off and crashed.
    first->SetPosition(first->Position() + Vec3{0, 0, 60});
    RunFor(0.5f);
    wreck->TakeDamage(wreck->carHealth);
    ASSERT_TRUE(RunUntil([&] { return wreck->IsWrecked(); }, 8));
    const Ref<Object> second = Vezid().races[0]->car;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->Get<VehicleParent>()->carToDeliver);
    EXPECT_LT(Distance(second->Position(), Story().vezidCarLocation->Position()), 1.0f);
}

} // namespace vex
