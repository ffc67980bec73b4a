#pragma once

#include "engine/scene/object.h"

namespace vex {

class FollowAI;
class ManAI;
class Mesh;
class Texture;
struct StateMachine;

/// A street gang. Its id is its index in AIManager::Gangs.
struct Gang {
    std::vector<Ref<ManAI>> members;
    Ref<Object> point;
};

/// Keeps the city alive round the player: the crowd, the gangs, the traffic and the police.
///
/// It is one class in several files. Each group below names the folder that holds its operations.
class AIManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<AIManager> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The crowd: people/.

    Ref<Object> man;                     ///< The pedestrians' template.
    std::vector<Ref<Object>> manTargets; ///< Where they appear, and where they walk to.
    std::shared_ptr<Mesh> angryEyes;     ///< The eye of one who fights back.
    int manCountAtStart = 25;
    int peopleMade = 0;
    int maxManCount = 15; ///< The crowd is topped up until this many people, placed ones included, are active.
    int ActivePeopleCount = 0;
    float aiPeopleDist = 150.0f; ///< Beyond these distances from the player, people are switched off.
    float idleDist = 100.0f;
    float shopDist = 40.0f;
    float ini_aiPeopleDist = 0.0f;
    float drivablesDist = 100.0f; ///< Kept beside the people's distance, for vehicles.
    float ini_drivablesDist = 0.0f;
    std::vector<Ref<Object>> alivePeople; ///< The living crowd, switched on or off.
    std::vector<Ref<Object>> idlePeople;
    std::vector<Ref<Object>> shopPeople;

    /// One step of the fill at the start.
    void MakePeople();
    void SpawnAIManRandomPos();
    void SpawnAIMan(Vec3 pos);
    /// Empty when there are no targets.
    Ref<Object> GetRandomTarget() const;
    /// The player has gone indoors.
    void MinimizeDist();
    void ResetDist();

    // Street gangs: people/.

    Ref<Object> zombie;                                     ///< The template of gang members and zombies.
    std::vector<Ref<Object>> gangPoints;                    ///< The places that no gang holds.
    std::shared_ptr<const StateMachine> popoAnimController; ///< For the story's gang, once it is hostile.
    int gangCount = 2;
    int GangMin = 4;
    int GangMax = 10;
    std::vector<Gang> Gangs;

    void SpawnGang();
    /// An id that is no street gang's is ignored.
    void AlertGang(int gangId);
    /// A member has died.
    void UpdateGang(ManAI& member);

    // Crowd cheats: people/.

    bool chibiTown = false;
    std::vector<Ref<Object>> otherSMRs; ///< Figures that chibi town is to reach besides the crowd.

    void ScalePeople(float scale);
    void ActivateChibi();

    // Traffic: traffic/.

    Ref<Object> david;   ///< The template of passengers.
    Ref<Object> timothy; ///< The template of drivers.
    std::vector<std::shared_ptr<Texture>> timothyClothes;
    std::vector<Ref<Object>> aiCars;
    std::vector<Ref<Object>> planes;
    Ref<Object> taxiSpawnPoint;
    std::vector<Ref<Object>> carTargets; ///< The loop of Car_AI.
    float aiCarSpeed = 1.0f;             ///< Multiplies the waypoints' speeds.
    float s = 0.75f;                     ///< How far the stand-in of a culled car moves in a step,
    float n = 0.15f;                     ///< and the share of a turn that it makes.

    Object& GetTimothy();
    Object& GetDavid();
    Object& GetNextCarTarget(int index) const { return *carTargets.at(index); }
    /// Blows up the traffic that is not culled. The police are spared.
    void ExplodeAIandPOPOCars();

    // Police dispatch: police/.

    // Values of `popoLevel`.
    static constexpr int kUnarmed = 1;
    static constexpr int kArmed = 2;

    // Templates.
    Ref<Object> popo;
    Ref<Object> popoHeavy;
    Ref<Object> popoCar;
    Ref<Object> policeCarBig;
    Ref<Object> policeHeli;

    std::array<Ref<Object>, 3> policeAreas; ///< Units start from the points of the one nearest to the player.
    std::vector<Ref<Object>> areaOneTargets;
    std::vector<Ref<Object>> areaTwoTargets;
    std::vector<Ref<Object>> areaThreeTargets;
    Ref<Object> popoCarIdleTarget; ///< Where cars and helicopters go when there is nobody to chase.
    std::vector<Vec3> roadPoints;  ///< For a car that would otherwise be put in a building or the sea.

    std::vector<Ref<Object>> alivePolice; ///< These three hold parked units too.
    std::vector<Ref<FollowAI>> popoCars;
    std::vector<Ref<Object>> activeHelis;
    int AlivePolice = 0;
    int extraPolice = 10; ///< The reinforcements left in this visit to the city.
    int maxPopos = 6;     ///< No more than these are woken.
    int maxPopoCars = 4;
    int activePopos = 0;
    int activePopoCars = 0;
    float renderDist = 200.0f; ///< Units beyond it are parked.

    Object& GetPolicePoint() const;
    /// Officers and ordinary cars start parked: switched off, until the next pass wakes them.
    void SpawnPoPos(int count, int popoLevel);
    void SpawnPoliceCars(int count);
    void SpawnPoliceCars_Big(int count);
    void SpawnPoPoHeli(int count);
    /// Replaces a lost helicopter, unless the chase has died down.
    void SpawnOneHeli();
    /// Replaces the patrol in the sky.
    void SpawnIdleHeli();
    /// An officer has died.
    void SubtractPolice();
    /// The ground at `point` if a car fits there under the open sky, or else the nearest road.
    Vec3 OpenGroundNear(Vec3 point) const;

    // Escape and arrest: police/.

    int escapeDistance = 150; ///< The player is getting away while no unit is nearer.
    float totalEscapeTime = 30.0f;
    float escapeTimer = 0.0f; ///< Seconds left.
    bool CanCheckEscape = false;
    float bustedTimer = 0.0f;  ///< The arrest bar, from 0 to 1.
    bool hmm = false;          ///< The player is invincible, and cannot be arrested.
    Ref<Object> popoTarTr;     ///< The decoy that the police search for while the player escapes.
    Ref<Object> policeLooking; ///< The officer who has just shot the player.
    Ref<Object> policeDirUi;   ///< The HUD's arrow to that officer.

    /// Fills the escape timer for that many stars.
    void UpdateEscapeTimer(int wantedLvl);
    void PauseEscapeCheck(float seconds);
    /// Also turns the police from the player to the decoy, and back.
    bool IsEscaping();
    /// Makes `quarry` the hub's police target, and tells the units if that is news.
    void SendPoliceAfter(Object& quarry);
    /// Ends the chase: by an escape if `vanished`, or else by an arrest.
    void WantedLevelZero(bool vanished);

private:
    // people/.
    void StartCrowd();
    void OptimizePeople();
    void ManagePeopleCount();
    void PeopleZero() { ActivePeopleCount = 0; }
    Ref<Object> FindPointAtCrowdsEdge() const;

    // police/.
    void StartPolice();
    Object& SpawnPoliceVehicle(const Object& original);
    Object& SpawnHelicopterBehindPlayer();
    void OptimizePolice();
    void StandCarsDown();
    void CalculateEscape();
    void EnableEscapeCheck() { CanCheckEscape = true; }
    void RandomisePopoTarget();
    void RunEscapeTimer(bool isEscaping);
    void RunArrestBar();
    void SetArrestBar(float progress, bool isShown);
    void PointAtShooter();
    void WithdrawPolice();
};

} // namespace vex
