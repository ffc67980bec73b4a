#pragma once

#include "engine/animation/ik.h"

namespace vex {

class Animator;
class SoundSource;
class Body;
class CapsuleCollider;
class Figure;
class Mesh;
class MeshRenderer;
class NavAgent;
class PoliceTrigger;
class QuestBoss;

/// The values of ManAI::gangID that are not the index of a street gang.
namespace gang {
constexpr int kNone = -1;
constexpr int kStory = 420; ///< Its members are the children of the mission's object.
constexpr int kBatAndPistol = 777;
constexpr int kZombie = 999;
} // namespace gang

/// Everyone on foot in the city: pedestrians, posers, shopkeepers, officers, gang members and zombies.
/// Its object, tagged as a person, also carries a Figure, an Animator, a NavAgent, a capsule and a voice.
class ManAI : public Component, public IkUser {
public:
    static constexpr int kUnhurt = 100;

    // Values of `danceId` with a meaning of their own.
    static constexpr int kRandomDance = -1;
    static constexpr int kNoDance = 0;
    static constexpr int kBeatboxDance = 9;
    static constexpr int kDashersDance = 12; ///< Its dancer has a run of his own.
    static constexpr int kDanceOnTheSpot = 16;

    static constexpr int kWalkCount = 3;
    static constexpr int kGreetingCount = 6;
    static constexpr float kBoogieSeconds = 10.0f;

    // Who it is.
    int health = kUnhurt; ///< Above 200 it stops cars.
    int damage = 10;      ///< Of a blow.
    int gangID = gang::kNone;
    float walkSpeed = 2.0f;
    float runSpeed = 7.0f;
    bool IsPolice = false; ///< Hunts the player: an officer, or anyone who has turned hostile with a gang.
    bool IsShooter = false;
    bool IsIdle = false; ///< Stays where it was placed.
    bool IsShopkeeper = false;
    bool IsGangsta = false;
    bool IsCheatObject = false; ///< Drops no cash.
    bool Randomise = true;      ///< Picks its clothes and accessories when it starts.
    bool lookAtPlayer = true;
    Ref<QuestBoss> myQuestBoss;

    // How it stands. The first that is set counts.
    bool UseMobile = false;
    bool SitNAim = false;
    bool Angry = false;
    int danceId = kNoDance;

    // Its parts. Accessories start switched off; an empty entry stands for wearing none.
    Ref<Object> rig;
    std::vector<Ref<Object>> Headwear;
    std::vector<Ref<Object>> Eyewear;
    std::vector<Ref<Object>> Moustaches;
    std::vector<Ref<Object>> Beards;
    std::vector<Ref<Object>> Costumes; ///< Each is worn instead of all the above.
    std::vector<Ref<MeshRenderer>> Eyes;
    Ref<MeshRenderer> mouth;
    std::vector<std::shared_ptr<Mesh>> mouths;
    Ref<Object> hitTrigger; ///< A civilian's reach, switched on when it fights back.
    Ref<Object> bat;
    Ref<Object> pistol;
    Ref<Object> muzzle;

    // Found at creation.
    Ref<Figure> figure;
    Ref<NavAgent> agent;
    Ref<CapsuleCollider> coll;
    Ref<Animator> anim;
    Ref<SoundSource> aud;
    std::vector<Ref<Body>> bodies;
    Ref<PoliceTrigger> popoTrigger;

    // What it is doing.
    bool IsAlive = true;
    bool IsFrozen = false;
    bool IsChasingPlayer = false;
    bool RunningForLife = false;
    bool CanHit = false; ///< The player is within reach of its blows.
    bool CanGreet = true;
    Vec3 tarAngle;             ///< The way to face while it stands and shoots.
    float currentSpeed = 0.0f; ///< To return to after a dance.
    float lastSpeed = 0.0f;    ///< To return to after a freeze.
    float lookAtWeight = 0.0f;
    Ref<Object> policeLocator; ///< Its icon on the minimap.

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnIkPass(Ik& ik) override;

    // Peaceful life.

    /// True if it was running already.
    bool GetScared();
    void RunForLife();
    void Scream();
    void Tumble();
    void Duck();
    void BecomeIdle();
    void StartDancing();
    void Freeze();
    void UnFreeze();
    /// Picks a new destination if the old one has been reached.
    void SetRandomTarget();
    /// 1 stops the agent; anything else lets it go on.
    void StopAgentAnim(int stop);
    void Optimize(bool visible);

    // Harm.

    /// `hitForce` is the impulse that its ragdoll takes if this kills it.
    void TakeDamage(int amount, Vec3 hitForce, bool headHit);
    /// With `callPolice` the kill is the player's.
    void Die(Vec3 hitForce, bool callPolice, bool headHit);

    // Hostility.

    void AlertGang();
    void BecomePolice();
    /// It stands by for good: the player has been arrested.
    void DisableWalking();
    void StartHitting();
    void StopHitting();

    // Clip events.
    void Shoot();
    void ThrowGrenade();
    void HitPlayer();
    /// Sound 0 is a slap, and any other a punch.
    void ApplyDamage(int soundId);

private:
    bool IsZombieKind() const;
    float PlayerDistance() const;

    // Peaceful life.
    void StartCivilian();
    /// True if the pose keeps it in one place.
    bool TakePose();
    void StartRandomDance();
    void StartRandomWalk();
    void PickRandomLooks();
    void EnableAgent();
    void CloseEyes();
    void OpenEyes();
    void GetObjectInView();
    void Greet();
    void Greetable() { CanGreet = true; }
    void DanceToNormal();
    void EnablePopoTrigger();

    // Harm.
    void ReactToFirstHit();
    void MeetCar(Collider& car);
    void Collapse(Vec3 hitForce);
    void LeaveThePolice();
    void LeaveThePopulation();
    void SettleGangDeath();
    /// A quest giver who dies during its own quest fails it.
    void FailOwnQuest();
    void EnableDestroy();

    // Hostility.
    void StartPolice();
    void GoAfterPlayer();
    void AlertStoryGang();
    /// Whether the turf of the story's gang has already been entered, which switches its trigger off.
    bool HasRousedStoryGang() const;
    void BecomePoliceNow();
    void StartPursuit();
    void SetPoliceTarget();
    void ChasePlayer();
    void ShootCar();
    void SetHitting(bool isHitting);
    void DrawPistol(bool isDrawn);
    void UpdatePolice();
    void HurtWhatWasShot(Collider& struck);
    void DeMuzzle();
    void DeActivatePoliceDirectionIndicator();
};

/// Scares the people within `radius` who are not frozen. True if any of them was not running already.
bool ScarePeopleAround(Vec3 centre, float radius, LayerMask mask);

/// The reach of a person's blows: a trigger on a child of the person.
class PoliceTrigger : public Component {
public:
    Ref<ManAI> man;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace vex
