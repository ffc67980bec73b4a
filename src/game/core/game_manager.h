#pragma once

#include "engine/scene/object.h"
#include "game/core/hub/object_pool.h"
#include "game/player/cheats/spawn_cheat.h"
#include "game/vehicles/vehicle_ids.h"

namespace vex {

class BasicCameraInput;
class Body;
class CameraControl;
class CameraControllerPlanes;
class CameraSmoothFollow;
class CarStudio;
class CrazyTaxi;
class FollowAI;
class HeliController;
class HoverMotor;
class HoverWheel;
class ManAI;
class MeshRenderer;
class MobileInputGet;
class MySceneManager;
class PlayerController;
class Shooter;
class TimeMaster;

/// The hub of the single-player city: the references that every other component needs, and the world's shared state.
/// Each load of the city makes a fresh one.
///
/// It is one class in many files. Each group below names the folder that holds its operations.
class GameManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<GameManager> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The player and the two characters: core/hub.

    static constexpr int kJack = 0;
    static constexpr int kVarora = 1;

    Ref<PlayerController> player;
    Ref<Shooter> shooter;
    Ref<MeshRenderer> playerDress;
    std::vector<Ref<Object>> zorpPositions; ///< By character: where each waits while the other is played.
    int selectedZorp = kJack;
    std::array<int, 3> zorpGunIds{};             ///< By character: the weapon slot held while waiting.
    std::array<int, 3> zorpHealths{100, 100, 0}; ///< By character.
    int heroes = 0;                              ///< 1 if the second character was unlocked when the city started.
    bool gyroEnabled = false;
    bool CanPauseGame = true;

    /// The player's object, which follows the vehicle while hidden in one.
    Object& PlayerObject() const;
    float DistanceFromPlayer(Vec3 pos) const;
    void SpawnPlayer(int id);
    /// Dresses and arms the one body as `selectedZorp`.
    void SwitchCharacter();
    void GameOver();

    // Switching between the two: player/switching.

    void SwitchZorp(int zorpId);
    /// Sets each leg of the flight going; OnFrame flies it.
    Sequence StartSwitchCam();
    void SwitchToJack();
    void SwitchToMike();

    // Camera flights: core/hub.

    Ref<Object> switchCamAnchor; ///< The rig flown in a character switch; hidden otherwise, except in cut-scenes.
    Ref<Object> switchCam;       ///< Its first child.
    float camSpeed = 3.0f;       ///< The share of the remaining distance covered per second.
    bool IsSwitching = false;
    std::array<Vec3, 3> sCamPositions; ///< Up, across, and down into the other character's eyes.
    Vec3 sCamTarRot;                   ///< Euler angles.
    int currCamPoint = 0;
    Ref<Object> cutSceneTarget;
    bool PlayingCutScene = false;
    bool IsQuest = false; ///< The cut-scene belongs to a side quest, not to the story.
    Ref<Object> ferrisWheelCam;

    /// Ending a cut-scene needs only the first argument.
    void StartCutSceneCam(bool start, bool isQuest = false, Ref<Object> target = {},
                          std::vector<std::string> dlgs = {});
    void BlurCams(bool blur);
    void RideFerrisWheel(bool ride);

    // The world marker and the arrow that points to it: core/hub.

    Ref<Object> worldArrow;
    Ref<Object> worldMarker;
    Vec3 playerArrowOffset; ///< Only z, ahead of the player, is used.
    Vec3 carArrowOffset;    ///< y above and z ahead of the camera.
    bool ShowMarker = false;

    void ActivateMarker(bool active);
    void PositionMarker();

    // Pools: core/hub.

    Ref<Object> bulletMark;
    Ref<Object> moneyBall;
    Ref<Object> snowBall;
    Ref<Object> planeBullet;
    Ref<Object> planeRocket;
    Ref<Object> heliRocket;
    int totalBulletMarks = 10;
    int totalMoneyBalls = 50;
    int totalSnowBalls = 50;

    Object& GetBulletDecal();
    Object& GetMoney();
    Object& GetSnowBall();
    // Once their pools are full these three come deactivated, for the caller to place and activate.
    Object& GetPlaneBullet();
    Object& GetPlaneRocket();
    Object& GetHeliRocket();

    // The streets: core/hub.

    Ref<MySceneManager> sceneManager;
    int firstLoad = 0; ///< How many FirstLoad components have started in this visit.
    Ref<Object> cash;  ///< The template of the cash pickup.
    LayerMask scareMask = 0;
    bool CanPlayRunMusic = true;
    std::vector<Ref<Object>> fences; ///< Broken fences and trees, in breaking order.

    void BreakFence(Object& fence);
    void BreakTree(Object& tree);
    void EnableLastFence();
    void ScarePeople(Vec3 pos, bool runMusic);
    void AllowRunMusic() { CanPlayRunMusic = true; }
    void SpawnCash(Vec3 pos);

    // Grenades, explosions, grabbing and the freeze power: player/.

    Ref<Object> grenade;
    Ref<Object> boogieBomb;
    int grenadeForce = 500;
    int grenadeRadius = 10;
    std::vector<Ref<Object>> activeGrenades;
    std::vector<Ref<Body>> grabRbs;
    std::vector<Ref<Body>> frozenRBs;
    std::vector<Vec3> RBForces; ///< By entry of `frozenRBs`.
    std::vector<Ref<ManAI>> frozenPeeps;
    std::vector<Ref<FollowAI>> frozenAiCars;

    void GrabIt(bool grab);
    /// Takes the body off the oldest thrown object once the player has left it behind.
    void DestroyLastRigidBody();
    void TryStandUp();
    void StandUp();
    /// Throws a real one in place of `fakeNade`. See ThrowableOf for `tPow`.
    void SpawnGrenade(Object& fakeNade, Vec3 force, float explodeDelay, int tPow);
    void ExplodeOldestGrenade();
    /// Every blast in the city. A boogie bomb's only makes people dance.
    void MakeExplosion(Vec3 pos, float radius, float forceMultiplier, bool boogieNade);
    void FreezeStuffAround();
    void UnFreezeRBs();

    // Cheats and zombie mode: player/cheats.

    std::vector<std::string> cheatCodes; ///< By effect: see Cheat.
    std::vector<SpawnCheat> spawnCheats;
    bool UnlimitedNos = false;
    bool zombieMode = false;
    std::vector<Ref<Object>> zombiePoints;
    int aliveZombies = 0;
    int zTimer = 120;   ///< Seconds.
    Ref<Object> zomBtn; ///< The handle of the lever that started the round.

    void ActivateCheat(int id, int cheatValue);
    void SpawnCheatObject(const SpawnCheat& cheat);
    // These six toggle, and give whether the effect is on now.
    bool LowGravity();
    bool ScalePlayer(float scale);
    bool SuperSpeed();
    bool SuperSlap();
    bool ScaleAIPeople(float scale);
    bool NosForever() { return UnlimitedNos = !UnlimitedNos; }
    void ChibiTown();

    void StartZombieMode(Object& btn);
    /// Zombies that are already out keep hunting.
    void StopZombieMode();
    void UpdateZModeTimer();
    void SpawnZombie();

    // Getting into and out of vehicles: vehicles/.

    Ref<MobileInputGet> carToDrive; ///< The car on offer, or being driven.
    Ref<HeliController> heliToDrive;
    Ref<Object> planeToDrive;
    bool InTheCar = false; ///< In any vehicle, aircraft included.
    std::vector<Ref<HoverWheel>> hoverWheels;
    Vec3 carLastVelocity;
    float carExitDist = 0.0f;
    Ref<CameraControl> carCam;
    Ref<BasicCameraInput> carCamInput;
    Ref<CameraSmoothFollow> heliCam;
    Ref<CameraControllerPlanes> planeCam;
    Ref<TimeMaster> timeMaster;

    /// The player has walked into the trigger round a vehicle, or out of it.
    void OfferVehicle(const Object& door);
    void WithdrawVehicle(const Object& door);
    /// Whether the player is at the wheel of the ground vehicle with this root.
    bool IsDriving(const Object& vehicle) const;
    void EnterOrExitCar();
    void EnterCar();
    void ExitCar();
    /// Gets out of whatever the player is in, if anything.
    void LeaveVehicle();
    /// The same at speed, as a ragdoll.
    void JumpFromVehicle();
    void EnableCarScripts(bool active);
    /// Toggles stunt mode, and returns whether it is on.
    bool ActivateStunts();
    void Lookback(bool back);
    void SetHoverHeight(float h);
    /// Starts the taxi rides: riders come out to wait. Getting into a taxi calls it; `crazyTaxi->streak` then counts
    /// the fares made in a row.
    void SpawnTaxiRiders();
    /// However the driver leaves a taxi, its ride, clock and marker end, and the riders go home. An arrest ends them
    /// as it begins, so that no ride plays on over it.
    void EndTaxiShift();
    void EnterExitHeli();
    void EnterHeli();
    void ExitHeli();
    void EnterExitPlane();
    void EnterPlane();
    void ExitPlane();

    // The vehicle catalogue, orders and trades: vehicles/.

    using CarOrder = std::function<void()>;

    std::vector<Ref<Object>> garageCars; ///< Templates, by vehicle id.
    std::vector<Ref<Object>> aiCars;     ///< Templates of the traffic.
    CarOrder currentOrder;               ///< Waits for its rewarded video.
    Ref<Object> CarToSpawn;
    Ref<CarStudio> carStudio;
    Ref<CrazyTaxi> crazyTaxi;
    /// Templates of what the phone delivers.
    Ref<Object> O_MicroVan, O_BuggyChiron, O_ClassicVroom, O_ZorpMustang, O_SheepbotghiniGT2, O_Lambo, O_Rampy,
        O_Buggati, O_Kart, O_Quad, O_Skate, O_MuscleCar, O_Delorean, O_Sanchez, O_Cycle, O_Formula, O_Chair, O_Thanos,
        O_Santa, O_Daig, O_Segway, O_TuKTuK;

    void OrderMicroVan() { CarToSpawn = O_MicroVan; }
    void OrderBuggyChiron() { CarToSpawn = O_BuggyChiron; }
    void OrderClassicVroom() { CarToSpawn = O_ClassicVroom; }
    void OrderZorpMustang() { CarToSpawn = O_ZorpMustang; }
    void OrderSheepbotghiniGT2() { CarToSpawn = O_SheepbotghiniGT2; }
    void OrderLambo() { CarToSpawn = O_Lambo; }
    void OrderRampy() { CarToSpawn = O_Rampy; }
    void OrderBuggati() { CarToSpawn = O_Buggati; }
    void OrderKart() { CarToSpawn = O_Kart; }
    void OrderQuad() { CarToSpawn = O_Quad; }
    void OrderSkate() { CarToSpawn = O_Skate; }
    void OrderMuscleCar() { CarToSpawn = O_MuscleCar; }
    void OrderDelorean() { CarToSpawn = O_Delorean; }
    void OrderSanchez() { CarToSpawn = O_Sanchez; }
    void OrderCycle() { CarToSpawn = O_Cycle; }
    void OrderThanos() { CarToSpawn = O_Thanos; }
    void OrderSanta() { CarToSpawn = O_Santa; }
    void OrderDaig() { CarToSpawn = O_Daig; }
    void OrderSegway() { CarToSpawn = O_Segway; }
    void OrderTukTuk() { CarToSpawn = O_TuKTuK; }
    void OrderCyberTruck() { CarToSpawn = garageCars.at(vehicle_id::kFoldedPickup); }
    void OrderPlane() { CarToSpawn = garageCars.at(vehicle_id::kAirplane); }
    void OrderTank() { CarToSpawn = garageCars.at(vehicle_id::kTank); }
    void OrderPorshay() { CarToSpawn = garageCars.at(vehicle_id::kCoupe); }
    void OrderBus() { CarToSpawn = garageCars.at(vehicle_id::kBus); }
    void OrderHeavyBike() { CarToSpawn = garageCars.at(vehicle_id::kHeavyBike); }

    // Each of these drops a new vehicle in front of the player.
    void SpawnOrderedCar();
    Sequence SpawnOrderedCarNew();
    /// False when it is refused.
    bool SpawnCar(int carID);
    void SpawnFormula() { DeliverVehicle(*O_Formula); }
    void SpawnChair() { DeliverVehicle(*O_Chair); }

    // The wanted level, arrest and sleep: world/.

    static constexpr int kMaxWantedLevel = 5;
    // The lengths of the staged scenes.
    static constexpr float kArrestSceneSeconds = 10.5f;
    static constexpr float kJailSceneSeconds = 14.0f;
    static constexpr float kFallingAsleepSeconds = 6.0f;
    static constexpr float kWakingSeconds = 9.5f;
    static constexpr float kArrestSceneDrop = 0.9f; ///< How far below the player's soles its root is put.

    Ref<Object> policeTarget; ///< The player, or the decoy during an escape.
    int wantedLevel = 0;      ///< Stars.
    int strikes = 0;          ///< Toward the next star.
    bool busted = false;
    Ref<Object> bustedScene1; ///< The arrest on foot.
    Ref<Object> bustedScene2; ///< The jail.
    Ref<Object> InCarBCanvas; ///< Shown over an arrest in a vehicle.
    Ref<Object> playerBustedPos;
    Ref<Object> sleepScene;

    /// Counts a crime. One call earns one star at most.
    void WantedLevelUp(int strikeCount);
    void WantedLevelDown();
    /// Starts the escape afresh.
    void CancelEscape();
    /// Starts or stops CheckMBaseEntry, which sets the whole force on a trespasser.
    void WatchMilitaryBase(bool watch);
    Sequence SetWantedLevel_Max();
    Sequence GotBusted();
    Sequence StartSleepScene();

private:
    // core/hub.
    void FlySwitchCamera();
    void EndSwitchFlight();
    void FollowCutSceneTarget();
    void HideUntilMended(Object& scenery);

    // player/.
    void LeaveCharacter();
    void TakeUpCharacter(int zorpId);
    Object& TakeThrowable(float explodeDelay, int tPow);
    void FreezePerson(Object& person);
    void FreezeVehicle(Object& hull);
    void FreezeHelicopter(Object& hull);
    void FreezeBody(Ref<Body> body);

    // vehicles/.
    bool IsCarOnOffer() const;
    void PrepareBoost();
    void TakeHoverControls(const HoverMotor& motor);
    void StartTaxiShift();
    /// Keeps the hidden character where its vehicle is.
    void CarryPlayerAlong();
    /// Shows the character again beside its vehicle, looking along `rotation`.
    void StepOut(Vec3 position, Quat rotation);
    void ReadBailOutKeys();
    void DeliverVehicle(const Object& original);

    // world/.
    void CheckMBaseEntry();
    Sequence ShowArrest();
    void ReleaseFromJail();

    ObjectPool bulletDecals{ObjectPool::Reuse::Detach};
    ObjectPool moneyBalls{ObjectPool::Reuse::Activate};
    ObjectPool snowBalls{ObjectPool::Reuse::Activate};
    ObjectPool planeBullets{ObjectPool::Reuse::Deactivate};
    ObjectPool planeRockets{ObjectPool::Reuse::Deactivate};
    ObjectPool HeliRockets{ObjectPool::Reuse::Deactivate};
    // The slot of each pool that is handed out next once it is full.
    int nextBulletMark = 0;
    int nextMoneyBall = 0;
    int nextSnowBall = 0;
    int nextPlaneBullet = 0;
    int nextPlaneRocket = 0;
    int nextHeliRocket = 0;
};

} // namespace vex
