#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/templates/vehicles/vehicle_fitting.h"
#include "engine/audio/engine_sound.h"
#include "engine/physics/physics.h"
#include "game/core/audio/mixer_groups.h"
#include "game/vehicles/drivetrain/drive_force.h"
#include "game/vehicles/drivetrain/engine_sound_feed.h"
#include "game/vehicles/drivetrain/gas_motor.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"
#include "game/vehicles/effects/tire_marks.h"
#include "game/vehicles/effects/tire_screech.h"
#include "game/vehicles/hover/hover_motor.h"
#include "game/vehicles/hover/hover_wheel.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/suspension/suspension_part.h"
#include "game/vehicles/wheels/wheel.h"

// Wheels push a vehicle with accelerations, which turn it by their distance from its centre of mass whatever its
// inertia. So a long vehicle needs softer tyres and dampers than a short one, or each physics step overshoots.

namespace vex {
namespace {

constexpr float kGravity = -kDefaultGravity.y;
constexpr float kSag = 0.45f; ///< The share of its travel that a spring gives under the vehicle's weight.
constexpr float kDampingRatio = 0.6f;
constexpr float kMostDamping = 55.0f; ///< A second, of pitch or yaw: what a physics step can follow.
// A tyre's push on a road for each unit of its friction. It bites harder in a turn.
constexpr float kStraightPurchase = 0.6f;
constexpr float kTurningPurchase = 0.85f;

// Forward slip is scaled by the wheel's radius, so that these hold for any wheel.
constexpr float kSlipPerSpeed = 0.3125f;
constexpr float kFullGripSlip = 0.25f;
constexpr float kSkidSlip = 0.42f;

constexpr float kEngineLimit = 8.0f; ///< Thousands of revolutions a minute.
constexpr float kTorqueAtRest = 0.85f;
constexpr float kEngineInertia = 0.5f;
constexpr float kSpeedPerWheelRpm = 1.0f / 50.0f; ///< For a wheel of radius 1.
/// Where each gear runs out, as a share of the top speed: reverse, neutral and four forward.
constexpr std::array kGearReach{-0.42f, 0.0f, 0.53f, 0.76f, 1.02f, 1.3f};
constexpr int kFirstGear = 2;

struct Corner {
    const Axle* axle;
    float side; ///< 1 on the right, -1 on the left, and 0 for a single wheel.
    bool isFront;
};

/// In the order that the game expects of two, three, four and six wheels.
std::vector<Corner> CornersOf(const std::vector<Axle>& axles)
{
    std::vector<Corner> corners;
    for (const Axle& axle : axles) {
        const bool isFront = &axle == &axles.front();
        if (axle.halfTrack == 0.0f)
            corners.push_back({&axle, 0.0f, isFront});
        else
            corners.insert(corners.end(), {{&axle, 1.0f, isFront}, {&axle, -1.0f, isFront}});
    }
    if (corners.size() < 4)
        std::swap(corners[0], corners[1]);
    else if (corners.size() == 4)
        std::swap(corners[1], corners[2]);
    return corners;
}

struct Layout {
    explicit Layout(const std::vector<Axle>& axles)
        : corners(CornersOf(axles)), count(static_cast<float>(corners.size()))
    {
        for (const Corner& corner : corners) {
            middle += corner.axle->z / count;
            radius += corner.axle->radius / count;
        }
        for (const Corner& corner : corners)
            spread += Square(corner.axle->z - middle) / count;
        wheelbase = axles.front().z - axles.back().z;
    }

    std::vector<Corner> corners;
    float count;
    float middle = 0.0f; ///< The mean z of the wheels, over which the weight is put.
    float radius = 0.0f; ///< The mean.
    float spread = 0.0f; ///< The mean square of the wheels' distances from `middle`.
    float wheelbase = 0.0f;
};

Object& AddCorner(Object& root, std::string_view kind, const Corner& corner, float height)
{
    const bool isLeft = corner.side < 0.0f;
    const std::string_view name = kWheelCorners[(corner.isFront ? 0 : 2) + (isLeft ? 1 : 0)];
    const Vec3 position{corner.axle->halfTrack * corner.side, height, corner.axle->z};
    return root.AddChild(fmt::format("{} {}", kind, name), FromGround(position), Euler(0, isLeft ? -90.0f : 90.0f, 0));
}

float TopOfTravel(float wheelRadius, const VehicleHandling& handling)
{
    return wheelRadius + handling.travel * (1.0f - kSag);
}

/// The wheels of a flimsy vehicle, and every hover vehicle's thrusters, come off in a hard enough blow unless they are
/// on the ground. Blows move `corner`, which carries the wheel's suspension or is the thruster.
void MakeDetachable(const VehicleFitting& fitting, WheelBase& wheel, Object& corner, const Layout& layout)
{
    constexpr float kDetachForce = 12.0f;
    const bool isFlimsy = fitting.vehicle.hover || fitting.row.handling.strength < 0.5f;
    if (layout.count < 4.0f || !isFlimsy)
        return;
    wheel.detachForce = kDetachForce;
    fitting.damage.displaceParts.push_back(corner);
    fitting.damage.ignoreGroundedWheels = true;
}

void TuneSpring(Suspension& suspension, const VehicleHandling& handling, const Layout& layout)
{
    const float frequency = std::sqrt(kGravity / (kSag * handling.travel));
    const float damping = std::min(2.0f * kDampingRatio * frequency, kMostDamping / layout.spread);
    suspension.suspensionDistance = handling.travel;
    suspension.springForce = kGravity / kSag / layout.count;
    suspension.springDampening = damping / layout.count / suspension.springForce;
    // Hung from above its centre of mass, a narrow vehicle stands up by itself.
    suspension.applyForceAtGroundContact = handling.sway >= 0.0f;
}

void TuneTire(Wheel& wheel, const Corner& corner, const VehicleHandling& handling, const Layout& layout)
{
    // The rear grips a little more than the front, so that only the hand brake starts a slide.
    const float sideways = handling.grip / layout.count / kTurningPurchase * (corner.isFront ? 1.1f : 1.18f);
    const float softest = layout.count == 2.0f ? 3.0f : 1.6f;
    const float fullGripSpeed = std::max(softest, 1.4f * handling.grip * layout.spread / kMostDamping);
    wheel.sidewaysFriction = sideways;
    wheel.sidewaysRimFriction = sideways * 0.55f;
    wheel.sidewaysFrictionCurve =
        Curve::Linear({{0, 0}, {fullGripSpeed * 0.1f, 1}, {fullGripSpeed * 0.1f + 0.8f, 0.85f}});
    wheel.sidewaysSlipDependence = corner.isFront ? 2.0f : 1.0f + handling.driftGrip;

    wheel.forwardFriction = handling.braking / layout.count / kStraightPurchase;
    wheel.forwardRimFriction = wheel.forwardFriction * 0.5f;
    wheel.forwardCurveStretch = 0.01f / (kSpeedPerWheelRpm * corner.axle->radius * kSlipPerSpeed);
    // A locked rear wheel slides easily, so that a drift keeps its speed.
    wheel.forwardFrictionCurve =
        Curve::Linear({{0, 0}, {kFullGripSlip, 1}, {1, 1}, {2.5f, corner.isFront ? 1.0f : 0.25f}});
    wheel.slipDependence = SlipDependenceMode::independent;
    wheel.frictionSmoothness = 0.2f;
    wheel.feedbackRpmBias = 0.9f;
    wheel.axleFriction = 0.7f;
}

void AddSkidding(Wheel& wheel)
{
    static const MaterialPtr rubber =
        MakeMaterial({.blend = Blend::Alpha, .color = palette::kInk.WithAlpha(0.75f), .isTwoSided = true});
    static const MaterialPtr scratch =
        MakeMaterial({.blend = Blend::Alpha, .color = palette::kSilver, .isTwoSided = true});
    auto& marks = wheel.Owner().Add<TireMarkCreate>();
    marks.slipThreshold = kSkidSlip;
    marks.tireMarkMaterials = {rubber};
    marks.rimMarkMaterials = {scratch};
    marks.sparks = effects::AddSparks(wheel.Owner());
    marks.sparks->Owner().SetLocalPosition(-kUp * wheel.tireRadius);
    marks.sparks->bursts.clear();
    marks.sparks->loops = true;
    marks.sparks->rate = 60.0f;
}

Wheel& AddWheel(Object& suspension, const Axle& axle, SoundSource& impacts)
{
    Object& object = suspension.AddChild("Wheel");
    object.Add<DriveForce>();
    auto& wheel = object.Add<Wheel>();
    wheel.tireRadius = axle.radius;
    wheel.rimRadius = MeshesOf(axle).rimRadius;
    wheel.tireWidth = wheel.rimWidth = axle.halfWidth;
    wheel.generateHardCollider = false;
    if (axle.style == WheelStyle::Hidden)
        return wheel;

    Object& rim = AttachMesh(object, "Rim", MeshesOf(axle).rim);
    rim.Get<MeshRenderer>()->castsShadow = false;
    AttachMesh(rim, "Tyre", MeshesOf(axle).tire);
    wheel.canPop = true;
    wheel.deformAmount = 0.5f * (wheel.tireRadius - wheel.rimRadius);
    wheel.rimGlow = 1.0f;
    wheel.mass = 1.0f;
    wheel.impactSnd = impacts;
    wheel.tireHitClips = sounds::TyreHits();
    wheel.rimHitClip = sounds::RimHit();
    wheel.tireAirClip = sounds::TyreLeak();
    wheel.tirePopClip = sounds::TyrePop();
    AddSkidding(wheel);
    return wheel;
}

Suspension& AddSuspension(const VehicleFitting& fitting, const Corner& corner, const Layout& layout,
                          SoundSource& impacts)
{
    const VehicleHandling& handling = fitting.row.handling;
    Object& object = AddCorner(fitting.root, "Suspension", corner, TopOfTravel(corner.axle->radius, handling));
    object.Add<DriveForce>();
    auto& suspension = object.Add<Suspension>();
    TuneSpring(suspension, handling, layout);
    // The rear brakes are too weak to lock, which would spin it.
    suspension.brakeForce = corner.isFront ? 0.7f : 0.22f;
    suspension.ebrakeForce = corner.isFront ? 0.0f : 1.0f;
    suspension.steerRangeMin = -handling.lock;
    suspension.steerRangeMax = handling.lock;

    Wheel& wheel = AddWheel(object, *corner.axle, impacts);
    TuneTire(wheel, corner, handling, layout);
    suspension.wheel = wheel;
    fitting.vehicle.wheels.push_back(wheel);
    MakeDetachable(fitting, wheel, object, layout);
    return suspension;
}

/// At each speed, a little more lock than takes all the grip there is. Keys can then be held down.
Curve SteeringLimit(const VehicleHandling& handling, const Layout& layout)
{
    constexpr float kSpareDegrees = 2.5f;
    const auto at = [&](float speed) {
        const float degrees = Degrees(layout.wheelbase * handling.grip / Square(speed)) + kSpareDegrees;
        return Vec2{speed, std::min(degrees / handling.lock, 1.0f)};
    };
    return Curve::Linear({at(4), at(7), at(10), at(14), at(19), at(26), at(36), at(55)});
}

/// The engine's `power` that gives the wanted acceleration from rest in first gear.
float PowerFor(const VehicleHandling& handling, float firstRatio)
{
    // A driven wheel slips by the speed it is short of, times the square of its torque.
    const float slip = kFullGripSlip * handling.pull / handling.braking;
    const float wheelTorque = std::sqrt(slip / (kSlipPerSpeed * handling.topSpeed * kGearReach[kFirstGear]));
    const float settledShare = kTorqueAtRest * (1.0f - kEngineInertia) / (1.0f - kTorqueAtRest * kEngineInertia);
    return wheelTorque / firstRatio / settledShare;
}

Object& AddEngineBay(const VehicleFitting& fitting)
{
    const Axle& front = fitting.model.axles.front();
    return fitting.root.AddChild("Engine", FromGround({0, 2.0f * front.radius, front.z}));
}

void AddEngineVoice(Object& engine, sounds::EngineVoice kind)
{
    auto& voice = engine.Add<EngineSound>();
    voice.pullingLoop = sounds::EngineLoop(kind);
    voice.coastingLoop = sounds::CoastingLoop(kind);
    voice.loopRpm = sounds::kEngineLoopRpm;
    voice.reverseLoop = sounds::ReverseWhineLoop();
    voice.shiftClip = sounds::GearShift();
    voice.group = mixer::kVehicles;
    engine.Add<EngineSoundFeed>();
}

float RatioFor(float reach, const VehicleHandling& handling, const Layout& layout)
{
    const float limitSpeed = kEngineLimit * kRpmPerCurveUnit * kSpeedPerWheelRpm * layout.radius;
    return reach == 0.0f ? 0.0f : limitSpeed / (reach * handling.topSpeed);
}

Transmission& AddTransmission(Object& box, const VehicleHandling& handling, const Layout& layout)
{
    // A stepless one reaches its top ratio only when the wheels spin as fast as the engine can.
    constexpr float kLargestSteplessWheel = 0.15f;
    if (layout.radius <= kLargestSteplessWheel) {
        auto& stepless = box.Add<ContinuousTransmission>();
        stepless.minRatio = RatioFor(kGearReach[kFirstGear], handling, layout);
        stepless.maxRatio = RatioFor(kGearReach.back(), handling, layout);
        stepless.canReverse = true;
        return stepless;
    }
    auto& gearbox = box.Add<GearboxTransmission>();
    for (const float reach : kGearReach)
        gearbox.gears.push_back({RatioFor(reach, handling, layout)});
    gearbox.startGear = kFirstGear;
    gearbox.shiftDelay = 10.0f;
    gearbox.shiftThreshold = 1.4f;
    return gearbox;
}

Transmission& FitDrivetrain(const VehicleFitting& fitting, const Layout& layout)
{
    const VehicleHandling& handling = fitting.row.handling;
    Object& engine = AddEngineBay(fitting);
    Object& box = fitting.root.AddChild("Gearbox");
    Transmission& gearbox = AddTransmission(box, handling, layout);
    gearbox.automatic = true;
    gearbox.driveDividePower = 0.0f;

    engine.Add<DriveForce>();
    auto& motor = engine.Add<GasMotor>();
    motor.torqueCurve = Curve::Linear({{0, kTorqueAtRest}, {4, 1}, {kEngineLimit, 1}});
    motor.inertia = kEngineInertia;
    motor.power = PowerFor(handling, RatioFor(kGearReach[kFirstGear], handling, layout));
    motor.outputDrives = {box.Add<DriveForce>()};
    motor.transmission = box.Get<GearboxTransmission>();
    EquipMotor(fitting, motor);
    AddEngineVoice(engine, handling.voice);
    return gearbox;
}

/// The axle beams and springs that show under a lifted body.
void FitLinkage(const VehicleFitting& fitting)
{
    static const MeshPtr beam =
        MeshBuilder().Paint(palette::kSlate).Cylinder({}, 0.13f, 2.4f, Along::Z, 6).Sphere({}, 0.32f, 6).Build();
    static const MeshPtr spring = MeshBuilder().Paint(palette::kYellow).Rod({}, kForward, 0.11f, 5).Build();
    const VehicleParent& vehicle = fitting.vehicle;
    for (const int right : {0, 2}) {
        const Axle& axle = right == 0 ? fitting.model.axles.front() : fitting.model.axles.back();
        Object& beamObject =
            AttachMesh(fitting.root, "Axle", beam, FromGround({0, axle.radius, axle.z}), Euler(0, 90, 0));
        auto& solid = beamObject.Add<SuspensionPart>();
        solid.solidAxle = true;
        solid.wheel1 = vehicle.FindWheelbyID(right);
        solid.wheel2 = vehicle.FindWheelbyID(right + 1);

        for (const auto& [wheel, x] : {std::pair{solid.wheel1, 0.7f}, {solid.wheel2, -0.7f}}) {
            Object& strut = AttachMesh(fitting.root, "Spring", spring, FromGround({x, axle.radius + 1.0f, axle.z}));
            auto& link = strut.Add<SuspensionPart>();
            link.suspension = wheel->Owner().Parent()->Get<Suspension>();
            link.connectObj = beamObject;
            link.connectPoint = kForward * x;
            link.rotate = link.stretch = link.solidAxleConnector = true;
        }
    }
}

} // namespace

void FitRunningGear(const VehicleFitting& fitting)
{
    const VehicleHandling& handling = fitting.row.handling;
    const Layout layout(fitting.model.axles);
    fitting.vehicle.centerOfMassOffset =
        FromGround({0, TopOfTravel(layout.radius, handling) + handling.sway, layout.middle});

    // Components step in tree order, so drive and steering reach the wheels within one step.
    const Ref<Transmission> gearbox = fitting.HasEngine() ? &FitDrivetrain(fitting, layout) : nullptr;
    Ref<SteeringControl> steering;
    if (handling.lock > 0.0f) {
        steering = fitting.root.AddChild("Steering").Add<SteeringControl>();
        steering->steerCurve = SteeringLimit(handling, layout);
        steering->steerRate = 0.09f;
    }

    SoundSource& impacts = AddVehicleSound(fitting.root.AddChild("Tyre Impacts"));
    for (const Corner& corner : layout.corners) {
        Suspension& suspension = AddSuspension(fitting, corner, layout, impacts);
        if (gearbox)
            gearbox->outputDrives.push_back(suspension.Get<DriveForce>());
        if (steering && corner.isFront)
            steering->steeredWheels.push_back(suspension);
    }
    if (fitting.model.showsAxles)
        FitLinkage(fitting);
    Object& screech = fitting.root.AddChild("Screech");
    AddVehicleSound(screech, sounds::ScreechLoop());
    screech.Add<TireScreech>();
}

void FitHoverDrive(const VehicleFitting& fitting)
{
    constexpr float kThrusterHeight = 0.45f;
    constexpr float kFloatSag = 0.5f; ///< Also scales every push of a thruster.
    const VehicleHandling& handling = fitting.row.handling;
    const Layout layout(fitting.model.axles);
    const float share = 1.0f / (layout.count * kFloatSag);
    fitting.vehicle.hover = true;
    fitting.vehicle.centerOfMassOffset = FromGround({0, kThrusterHeight, layout.middle});

    auto& motor = AddEngineBay(fitting).Add<HoverMotor>();
    motor.power = handling.pull * share;
    motor.forceCurve = {{0.0f, 1.0f}, {handling.topSpeed * 1.3f, 0.0f}};
    motor.minHeight = 2;
    motor.maxHeight = 14;
    motor.minPitch = 0.6f;
    motor.maxPitch = 1.8f;
    motor.damagePitchWiggle = 0.5f;
    AddVehicleSound(motor.Owner(), sounds::EngineLoop(handling.voice)).playsOnEnable = true;
    EquipMotor(fitting, motor);
    auto& steering = fitting.root.AddChild("Steering").Add<HoverSteer>();

    for (const Corner& corner : layout.corners) {
        Object& object = AddCorner(fitting.root, "Thruster", corner, kThrusterHeight);
        auto& thruster = object.Add<HoverWheel>();
        thruster.visualWheel = AttachMesh(object, "Pod", MeshesOf(*corner.axle).rim);
        thruster.visualTiltAmount = 0.3f;
        thruster.hoverDistance = handling.travel;
        thruster.bufferDistance = 1.0f;
        thruster.floatForce = kGravity * share;
        thruster.floatDampening = 0.22f;
        thruster.bufferFloatForce = 6.0f;
        thruster.brakeForce = 0.7f * share;
        thruster.ebrakeForce = 0.2f * share;
        thruster.sideFriction = 2.2f * share;
        thruster.steerFactor = corner.isFront ? share : -share;
        MakeDetachable(fitting, thruster, object, layout);
        motor.wheels.push_back(thruster);
    }
    steering.steeredWheels = fitting.vehicle.hoverWheels = motor.wheels;
}

} // namespace vex
