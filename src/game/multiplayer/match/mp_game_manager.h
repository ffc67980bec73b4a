#pragma once

#include "engine/scene/object.h"
#include "game/core/hub/object_pool.h"
#include "game/multiplayer/net/room_service.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vex {

class BasicCameraInput;
class CameraControl;
class CameraControllerPlanes;
class CameraSmoothFollow;
class HeliController;
class HoverWheel;
class MobileInputGet;
class MPPlayerController;
class MPShooter;
class NetPlayerManager;
class NetView;
class SpawnManager;
class WinnerManager;

/// The hub of a match: waiting for players, the countdown, the clock on the server's time, extra time, every way a
/// match ends, and the result. The room's master carries the shared times and sends the start and end calls; every
/// other client follows them, and ends by itself when they do not come.
class MPGameManager : public Component, public RoomCallbacks {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MPGameManager> Instance;

    static constexpr float kExtraTime = 30.0f;    ///< Seconds granted when a team match is tied at time up.
    static constexpr float kForceEndDelay = 5.0f; ///< After time up, a client ends by itself.
    static constexpr float kLastMinute = 60.0f;   ///< Seconds left when the last-minute music starts.
    static constexpr float kEndTimeScale = 0.25f; ///< Game time from the end until the result.
    static constexpr float kEndPhysicsStep = 0.005f;

    Ref<NetPlayerManager> playerManager;
    Ref<MPPlayerController> playerAvatar;
    /// A player's avatar, wherever it is: in a team match `otherPlayers` holds only the enemies.
    MPPlayerController* AvatarOf(const NetPlayer& player) const;
    std::vector<Ref<Object>> mapPrefabs; ///< One arena per map id.
    std::vector<Ref<Object>> waitSpawnPoints;
    Ref<Object> airShipInterior;
    Ref<SpawnManager> Spawner;
    Ref<WinnerManager> victoryScene;
    std::optional<NetPlayer> winner;
    Ref<Object> safeZone;
    Ref<Object> disconnectionCamera;

    bool waitingForPlayers = true;
    bool MatchInProgress = false;
    bool gameStarted = false;
    bool gameEnded = false;
    bool playingExtraTime = false;
    bool noKillsYet = true;
    float roundTime = 480.0f;
    float waitTime = 60.0f;
    float countdownTime = 6.0f;
    float roomClosingTime = 120.0f;
    double incTimer = 0.0;
    double decTimer = 999.0;
    int score_team_1 = 0;
    int score_team_2 = 0;
    int team_1_player_count = 0;
    int team_2_player_count = 0;
    int localTeam_Id = 0;
    bool we_won = false;
    std::vector<Ref<Object>> otherPlayers;
    bool gyroEnabled = false;
    Ref<MPShooter> shooter;
    bool CanPauseGame = true;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    /// The clock: every second.
    void CalculateRoundTime();
    /// The countdown begins.
    void StartMatch();
    /// The match runs.
    void StartGame();
    void SpawnDuringMatch();
    void EndMatch(bool enemyLeft);
    void ForceEndMatch();
    void CheckTDMWinner();
    void ResetExtraTimeFlag() { playingExtraTime = false; }
    void MakeTimeRed();

    void ShowResultEffect();
    void ShowResultandStuff();
    void ShowResult();
    void ShowEndScreen();
    void ShowWinner();
    /// Poses the local body where it stands, as it stood: posture, aim and the gun in hand.
    void SetAnims();
    bool IsMatchInProgress() const { return MatchInProgress; }
    /// After any team change: every remote avatar is coloured again, and `otherPlayers` holds the avatars that are
    /// not on the local team.
    void ReevaluateTeams();
    /// The local team's score first; {0, 0} without a team.
    std::array<int, 2> GetTeamsScore() const;
    Ref<Object> GetSpawnPoint() const;
    bool IsInsideSafeZone(Vec3 point) const;
    void DestroyMyNetworkObject(Object& object);
    /// The local avatar has gone while no scene was loading: the link dropped or this player was removed.
    void HandleDisconnection(const Object& look);

    void StartPrivateMatch();
    /// The host's other button: the private room shows in the lobby, open to anyone.
    void MakeRoomPublic();

    // The world of a match (match/mp_game_world.cpp): blasts, thrown things, small pools, broken fences and trees,
    // frightened people, the ragdoll's stand-up and the destination marker. Every client runs them for itself; only
    // the thrown grenades and the notice of a blast go over the network.
    static constexpr int kNeutralBlast = 100; ///< The gun id of a rocket's or a wreck's blast.
    static constexpr const char* kGrenadeTemplate = "0_MP Grenade";
    static constexpr const char* kBoogieBombTemplate = "1_MP Boogie Bomb";
    static constexpr const char* kRocketTemplate = "Rocket";
    static constexpr const char* kAmmoTemplate = "Ammo Pick Up";
    static constexpr const char* kPowerUpTemplate = "NaniPow";
    int grenadeForce = 500;
    int grenadeRadius = 10;
    LayerMask explosionMask = kAllLayers;
    LayerMask scareMask = kAllLayers;
    std::vector<Ref<Object>> activeGrenades; ///< This player's grenades in flight, oldest first.
    Ref<Object> bulletMark, snowBall, planeBullet, planeRocket, heliRocket, cash;
    ObjectPool bulletDecals{ObjectPool::Reuse::Detach};
    ObjectPool snowBalls{ObjectPool::Reuse::Activate};
    ObjectPool planeBullets{ObjectPool::Reuse::Deactivate};
    ObjectPool planeRockets{ObjectPool::Reuse::Deactivate};
    ObjectPool HeliRockets{ObjectPool::Reuse::Deactivate};
    // The slot of each pool that is handed out next once it is full.
    int nextBulletMark = 0;
    int nextsnowBall = 0;
    int nextPlaneBullet = 0;
    int nextPlaneRocket = 0;
    int nextHeliRocket = 0;
    int totalBulletMarks = 10;
    int totalSnowBalls = 10;
    std::vector<Ref<Object>> fences; ///< Broken fences and trees, oldest first.
    std::vector<Ref<Object>> grabRbs;
    bool CanPlayRunMusic = true;
    Ref<Object> worldArrow, worldMarker;
    bool ShowMarker = false;
    Vec3 playerArrowOffset{0, 0, 4};
    Vec3 carArrowOffset{0, 2, 8};
    Ref<Object> ferrisWheelCam;
    Ref<Object> powUp;            ///< The power-up in the arena, while there is one.
    Ref<Object> portal1, portal2; ///< The current arena's pair of portals.
    Ref<Object> ragdollRoot;      ///< The local avatar's fallen body, while it lies on the ground.

    static constexpr const char* kPortals = "Portals"; ///< In an arena, the group of its two portals.
    /// Takes up the arena's portals.
    void AdoptArena(Object& arena);
    /// Pushes, breaks and hurts what is within `radius`; a boogie bomb makes avatars dance instead.
    void MakeExplosion(Vec3 pos, float radius, float forceMultiplier, bool boogieNade, int gunId);
    /// A rocket's or a wreck's blast: shown to the others, set off here, and the rocket removed.
    void NetworkExplosion(Vec3 pos, Object* rocket);
    /// A grenade or a snowball leaves the hand at the held one's pose.
    void SpawnGrenade(Object& fakeNade, Vec3 force, float explodeDelay, int tPow);
    void ExplodeOldestGrenade();
    Object& GetBulletDecal();
    Object& GetSnowBall();
    Object& GetPlaneBullet();
    Object& GetPlaneRocket();
    Object& GetHeliRocket();
    void BreakFence(Object& fence);
    void BreakTree(Object& tree);
    void EnableLastFence();
    /// The local avatar takes hold of what it looks at, or lets go.
    void GrabIt(bool grab);
    void DestroyLastRigidBody();
    void ScarePeople(Vec3 pos, bool runMusic);
    void AllowRunMusic() { CanPlayRunMusic = true; }
    /// After a fall, the avatar stands up where its body came to rest.
    void TryStandUp();
    void StandUp();
    void ActivateMarker(bool active);
    void PositionMarker();
    float DistanceFromPlayer(Vec3 p) const;
    static Ref<NetView> GetNetView(Object& object);
    void SpawnCash(Vec3 pos);
    void RideFerrisWheel(bool ride);
    void GameOver();
    void MP_CarExplosion() {}

    // The spectator camera that follows the killer while the local player is dead.
    Ref<Object> deathCam;
    Ref<Object> deathCamTarget; ///< Empty while alive.
    Ref<Object> deathcamAvatarNeck;
    std::vector<Vec3> DeathCamOffsets{{0, 2, 4}, {0, 2, -4}}; ///< Facing the killer, then over their shoulder.
    int deathCamId = 0;
    Vec3 neckOffset{0, 0.25f, 0.2f};
    float KillCamYPos = 2.0f;

    /// Each frame, from the HUD, while there is a killer to follow.
    void UpdateDeathCamera();
    /// Behind the killer, in front of them, then through their eyes.
    void ChangeSpectateCamera();

    // The local player's vehicle: multiplayer/vehicles/mp_game_manager_cars.cpp.
    Ref<MobileInputGet> carToDrive; ///< On offer at the avatar's side, or the one it sits in.
    Ref<HeliController> heliToDrive;
    Ref<CameraSmoothFollow> heliCam;
    Ref<Object> planeToDrive; ///< Its root, which carries the AirplaneControls.
    Ref<CameraControllerPlanes> planeCam;
    std::vector<Ref<HoverWheel>> hoverWheels; ///< Of the hover car being driven.
    bool InTheCar = false;
    Ref<CameraControl> carCam;
    Ref<BasicCameraInput> carCamInput;
    Vec3 carLastVelocity; ///< The throw of the last exit.
    float carExitDist = 0.0f;
    bool UnlimitedNos = false;
    Ref<Object> CarToSpawn;
    /// Templates of what the phone orders: local cars, never shared. Only the city's map has them.
    Ref<Object> O_driftCar, O_Lambo, O_Rampy, O_Buggati, O_Kart, O_Quad, O_Skate, O_MuscleCar, O_Delorean, O_Sanchez,
        O_Cycle, O_Thanos, O_Santa, O_Daig, O_Segway, O_TuKTuK, O_Formula, O_Chair;
    std::vector<Ref<Object>> garageCars; ///< By vehicle id.

    /// The avatar stands at a vehicle's door, or steps away from it.
    void OfferVehicle(const Object& door);
    void WithdrawVehicle(const Object& door);
    bool IsCarOnOffer() const;
    void EnterOrExitCar();
    void EnterCar();
    void ExitCar();
    void EnterExitHeli();
    void EnterHeli();
    void ExitHeli();
    void EnterExitPlane();
    void EnterPlane();
    void ExitPlane();
    void JumpFromVehicle();
    void EnableCarScripts(bool active);
    bool ActivateStunts();
    void Lookback(bool back);
    void SetHoverHeight(float h);
    /// The pause's blur: over the vehicle's camera while in one.
    void BlurCams(bool blur);
    // The phone's orders, as in single player: each picks what `SpawnOrderedCar` makes.
    void OrderDrifty() { CarToSpawn = O_driftCar; }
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
    void OrderCyberTruck() { CarToSpawn = GarageCar(kCyberTruckEntry); }
    void OrderPlane() { CarToSpawn = GarageCar(kPlaneEntry); }
    void OrderTank() { CarToSpawn = GarageCar(kTankEntry); }
    // Each makes a local copy, ahead of and above the avatar; one with nothing to copy does nothing.
    void SpawnOrderedCar();
    void SpawnFormula() { Deliver(O_Formula); }
    void SpawnChair() { Deliver(O_Chair); }
    void SpawnCar(int carID) { Deliver(GarageCar(carID)); }

    /// Seconds since a server-clock start, wrapping as the clock does.
    static double SecondsSince(int start);
    static int ServerNow();

private:
    // The catalogue entries that the match's orders name.
    static constexpr int kCyberTruckEntry = 32;
    static constexpr int kPlaneEntry = 64;
    static constexpr int kTankEntry = 54;

    Ref<Object> GarageCar(int id) const;
    void Deliver(const Ref<Object>& original);

    /// The avatar is shown again beside a vehicle it leaves, a little higher on low ground.
    void StepOut(Vec3 spot, Quat facing);
    /// The waiting area moves to the arena of each map.
    static Vec3 WaitingAreaOffset(int mapId);
    void EndSlowdown();
};

} // namespace vex
