#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

class Body;
class FollowAI;
class HoverWheel;
class Mesh;
class MeshRenderer;
class Motor;
class NetCar;
class ParticleSystem;
class SoundSource;
class Wheel;
struct ContactPoint;
struct Material;

/// Wheels that cast their ground rays in the same physics step.
struct WheelCheckGroup {
    std::vector<Ref<Wheel>> wheels;
    std::vector<Ref<HoverWheel>> hoverWheels;

    void SetCasting(bool isCasting) const;
};

/// The root of a ground vehicle. It holds the driver's inputs, works out the motion state that the other vehicle
/// components read in each physics step, and carries what the game knows of a vehicle.
///
/// It is one class in several files. Each group below names the folder that holds its operations.
class VehicleParent : public Component {
public:
    /// Before the wheels, drivetrain and assists. Whatever writes the inputs should come earlier still.
    static constexpr int kOrder = -20;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // What the game knows of it.

    std::string carName;
    int id = 0; ///< Its index in the catalogue.
    bool popoCar = false;
    bool crazyTaxi = false;
    bool carToDeliver = false;
    int minValue = 100; ///< The range of the dealer's offer.
    int maxValue = 200;
    float exitDist = 2.0f;   ///< How far to its left the driver gets out.
    float carDamageX = 1.0f; ///< Multiplies the damage it deals to avatars in a match.
    float cameraDistanceChange = 0.0f;
    float cameraHeightChange = 0.0f;
    float cameraXRotation = 0.0f;

    /// Whether the player is at its wheel.
    bool ThrowsRider(const Contact& contact) const;
    bool IsDriven() const;

    // The driver's inputs: root/.

    float accelInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float ebrakeInput = 0.0f;
    bool boostButton = false;
    bool upshiftPressed = false; ///< Shift requests last one frame.
    bool downshiftPressed = false;
    float upshiftHold = 0.0f;
    float downshiftHold = 0.0f;
    float pitchInput = 0.0f;
    float yawInput = 0.0f;
    float rollInput = 0.0f;

    bool accelAxisIsBrake = false;   ///< Negative throttle brakes.
    bool brakeIsReverse = false;     ///< The brake reverses once the vehicle is slow.
    bool holdEbrakePark = false;     ///< The hand brake stays on while it is parked.
    Ref<VehicleParent> inputInherit; ///< The vehicle whose inputs a trailer copies.

    void SetAccel(float f) { accelInput = Clamp(f, -1.0f, 1.0f); }
    void SetBrake(float f) { brakeInput = accelAxisIsBrake ? Clamp01(-accelInput) : Clamp(f, -1.0f, 1.0f); }
    void SetSteer(float f) { steerInput = Clamp(f, -1.0f, 1.0f); }
    void SetEbrake(float f);
    void SetBoost(bool b) { boostButton = b; }
    void SetPitch(float f) { pitchInput = Clamp(f, -1.0f, 1.0f); }
    void SetYaw(float f) { yawInput = Clamp(f, -1.0f, 1.0f); }
    void SetRoll(float f) { rollInput = Clamp(f, -1.0f, 1.0f); }
    void PressUpshift() { upshiftPressed = true; }
    void PressDownshift() { downshiftPressed = true; }
    void SetUpshift(float f) { upshiftHold = f; }
    void SetDownshift(float f) { downshiftHold = f; }
    void InheritInputOneShot();
    /// It stood still long enough to send its body to sleep, and its wheels, springs and assists rest with it until
    /// a touch, a push or the driver's input wakes it.
    bool IsAsleep() const;

    // The chassis: root/.

    Ref<Body> rb;
    Ref<Motor> engine;
    std::vector<Ref<Wheel>> wheels;
    std::vector<Ref<HoverWheel>> hoverWheels;
    std::vector<WheelCheckGroup> wheelGroups; ///< They take turns. With none, every wheel casts in every step.
    bool hover = false;
    bool suspensionCenterOfMass = false; ///< Lowers the centre of mass by the suspension's travel.
    Vec3 centerOfMassOffset;
    float burnoutThreshold = 0.9f; ///< Throttle and brake both above it start a burnout. Negative for none.
    float burnoutSpin = 5.0f;
    float burnoutSmoothness = 0.5f;
    Ref<Object> towVehicle; ///< The template of a trailer, whose Joint names the hitch.
    Ref<Object> newTow;

    /// 0 is front right, 1 front left, 2 rear right and 3 rear left. Any other id finds the last wheel.
    Ref<Wheel> FindWheelbyID(int wheelId) const;
    /// Sets the body's velocity and angular velocity.
    void ApplyForce(Vec3 velocity, Vec3 torque);

    // The motion state of this physics step.

    Ref<Object> norm;   ///< The ground frame: forward along the ground's normal, up along the vehicle's forward.
    Vec3 localVelocity; ///< Relative to the ground under the wheels.
    Vec3 localAngularVel;
    Vec3 forwardDir = kForward;
    Vec3 rightDir = kRight;
    Vec3 upDir = kUp;
    float forwardDot = 0.0f; ///< These three are the axes above, dotted with the world's up.
    float rightDot = 0.0f;
    float upDot = 1.0f;
    float velMag = 0.0f;
    float sqrVelMag = 0.0f;
    float speed = 0.0f; ///< Twice `velMag`.
    float burnout = 0.0f;
    bool reversing = false;
    int groundedWheels = 0;
    float stillTime = 0.0f; ///< How long it has stood still on its wheels with nobody at the controls.
    bool isResting = false; ///< It sent its body to sleep, and nothing has woken it since.
    Vec3 wheelNormalAverage;
    Vec3 wheelContactsVelocity;

    // Crashes: root/.

    bool crashing = false; ///< The body has struck something with no wheel on the ground.
    bool canCrash = true;
    Ref<SoundSource> crashSnd; ///< Also sounds the horn.
    std::vector<SoundClip> crashClips;
    bool playCrashSounds = true;
    Ref<ParticleSystem> sparks; ///< Only its presence counts: the sparks shown are the shared ones.
    bool playCrashSparks = true;

    void PlayCrashSound(Vec3 relativeVelocity);
    static void PlayCrashSparks(const ContactPoint& at, Vec3 relativeVelocity);

    // Traffic: root/.

    bool IsNPC = false; ///< It has a computer driver.
    Ref<Object> driverPos;
    Ref<Object> passengerPos;
    Ref<Object> driver;
    Ref<Object> passenger;
    Ref<Object> carLod;              ///< Stands in for it while it is culled.
    Ref<Component> vlm;              ///< Moves the stand-in.
    float distanceFromGround = 1.0f; ///< How far above the stand-in a traffic car comes back.
    float visibilityAngle = 75.0f;   ///< Degrees off the player's view beyond which a parked vehicle is culled.
    int renderDistance = 200;
    bool debug = false; ///< Logs the culling angle.

    void ShowDriver(bool show);
    void ShowPassenger(bool show);
    void PauseCulling();
    void ResumeCulling();
    void EnableMe();
    void DisableMe();

    // In a match: the network side of a shared car, in multiplayer/vehicles/.

    Ref<Object> mpSetup; ///< The template of the seats' name tags: two texts under its first child.
    Ref<NetCar> netCar;

    /// Makes the vehicle a shared car: its network view and pose, its seats and their name tags.
    void AddMultiplayer();
    /// The local player sits in it in a match.
    bool HoldsLocalAvatar() const;

    // Its weapon: root/.

    Ref<Object> rocket; ///< A template; empty for an unarmed vehicle.
    Ref<Object> rocketSpawnPos;
    float rateOfFire = 1.5f; ///< Seconds between rockets.

    void ShootRocket();

    // Health and the wreck: damage/.

    enum FireLevel { kIntact, kSmoking, kBurning };

    int carHealth = 1000;
    FireLevel fireLevel = kIntact;
    Ref<Object> fire; ///< The smoke, whose first child is the flames.

    void TakeDamage(int dmg);
    void StartSmoke();
    void StartFire();
    void ExplodeCar();
    void MakeCarUseless();
    bool IsWrecked() const { return isWrecked; }

    // Paint and tyres: looks/.

    int numOfMeshes = 0; ///< How many body variants it has.
    int myMeshId = 0;
    float frontSize = 1.0f;
    float rearSize = 1.0f;
    Ref<MeshRenderer> myRenderer;
    std::vector<std::shared_ptr<Mesh>> meshes;        ///< `myRenderer` starts with one of these at random,
    std::vector<std::shared_ptr<Material>> materials; ///< or else with one of these.

    /// Steps to the next (1) or previous (-1) variant, and returns it.
    int ChangeMesh(int next);
    void ApplyMesh();
    /// Takes effect a moment later, so that it can be asked of a vehicle that has not started yet.
    void ApplyTireSize(float front, float rear);
    /// The same without the wait, for a vehicle that is already running.
    void ApplyTireSizeAtOnce(float front, float rear);
    void ApplyTireRotation(float rot);
    /// The camber of its first wheel, or 0 if it has none.
    float TireRotation() const;

    // Authoring aids: root/.

    /// Adds the two seats.
    void DoStuff();
    void RenameCar();
    /// Logs the vehicle's height above the ground beside it.
    void SetMyValues() const;

private:
    void PlaceCenterOfMass();
    void HitchTrailer();
    void InheritInput();
    bool HasInput() const;
    void AdvanceWheelGroups();
    void CountGroundedWheels();
    void MeasureMotion();
    void UpdateBurnout();
    void UpdateReversing();
    void SleepWhenStill();

    bool CountsAsCrash(const Contact& contact) const;
    void HitPlayer(const Contact& contact);
    void HitOnlinePlayer(const Contact& contact);
    /// The wreck in a match: the driver is thrown out, the blast is everyone's, and everyone hears of it.
    void ExplodeOnline(Vec3 center);
    /// The smoke and fire, and the crash sparks, of the effects bank that this game has: the city's, or the match's.
    static ParticleSystem* SmokeAndFireEffect();
    static ParticleSystem* SparksEffect();
    void PlayBreakingSound();
    /// Heavy, many-wheeled or fast enough to knock a tree down.
    bool BreaksTrees() const;
    /// In a match, fences and trees are the match hub's to break.
    void BreakSceneryOnline(Object& touched);
    /// In a match every car, ordered or shared, comes down in the conjuring sparkle.
    void PlaySpawnEffectOnline();
    void JoinTraffic(FollowAI& ai);
    void ScheduleFirstHonk();
    void Honk();
    void Culling();
    void TakeOverFromLod();
    void IncreaseRD();
    void DecreaseRD();
    void ApplySpringsAtGround(bool atGround);

    void EnableShoot();
    void SendReplacement();
    /// A wrecked delivery is sent again from the giver's yard.
    void SendDeliveryReplacement();
    void LeaveStudio();
    void SeatFigure(Object& figure, Vec3 position);
    void PickRandomBody();
    void ApplyTireSizeNow();

    bool stopUpshift = false;
    bool stopDownShift = false;
    bool isWrecked = false;
    std::size_t nextWheelGroup = 0;
    bool wheelLoopDone = false; ///< Every group has cast in turn since the cycle began.
    Vec3 LOD_ini_pos;
    Vec3 LOD_ini_Rot;
};

} // namespace vex
