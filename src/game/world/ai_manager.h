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

    Object& GetTimothy();
    Object& GetDavid();

    // The police: police/.

    Ref<Object> popo; ///< Templates of officers on foot.
    Ref<Object> popoHeavy;
    std::vector<Ref<Object>> alivePolice;
    Ref<Object> policeLooking; ///< The officer who has just shot the player.
    Ref<Object> popoTarTr;     ///< The decoy that the police search for while the player escapes.
    float renderDist = 200.0f; ///< Units beyond it are parked.
    bool hmm = false;          ///< The player is invincible, and cannot be arrested.

private:
    // people/.
    void StartCrowd();
    void OptimizePeople();
    void ManagePeopleCount();
    void PeopleZero() { ActivePeopleCount = 0; }
    Ref<Object> FindPointAtCrowdsEdge() const;
};

} // namespace vex
