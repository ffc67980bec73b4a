#include "content/templates/vehicles/vehicle_builder.h"

#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"
#include "content/models/attach_mesh.h"
#include "content/templates/vehicles/vehicle_fitting.h"
#include "content/templates/weapons/projectiles.h"
#include "engine/physics/joints.h"
#include "engine/render/blob_shadow.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/tags.h"
#include "game/player/explosions/rocket.h"
#include "game/vehicles/assists/flip_control.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "game/vehicles/assists/vehicle_balance.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/looks/mesh_randomizer.h"
#include "game/vehicles/stunts/stunt_detect.h"

#include <list>

namespace vex {
namespace {

constexpr float kAirDrag = 0.05f;
constexpr float kLargestDoorMargin = 0.7f; ///< How far beyond the hull a vehicle is offered.

// A look either draws itself or names a shape to be drawn as a car and trimmed. Without a draw
// function the shape must be set.
Coachwork Draw(const VehicleLook& look)
{
    if (look.draw)
        return look.draw();
    Coachwork work = DrawCar(*look.shape);
    AddTrim(work, *look.shape, look.trim);
    return work;
}

void Describe(const VehicleFitting& fitting)
{
    const VehicleRow& row = fitting.row;
    const Vec3 size = fitting.model.Extent().Size();
    VehicleParent& vehicle = fitting.vehicle;
    vehicle.carName = row.name;
    vehicle.popoCar = row.duty == Duty::Police;
    vehicle.crazyTaxi = row.duty == Duty::Taxi;
    // The price ranges a quarter either way: a value of 1000 gives 750 to 1250.
    vehicle.minValue = row.value * 3 / 4;
    vehicle.maxValue = row.value * 5 / 4;
    vehicle.numOfMeshes = static_cast<int>(row.paints.size());
    // Half the width plus 0.9, but at least 1.5: a car 2 wide gets 1.9, while a bike 0.6 wide
    // would get 1.2 and is raised to 1.5.
    vehicle.exitDist = std::max(size.x / 2 + 0.9f, 1.5f);
    // Larger vehicles push the camera back and up. One 4 long and 1.5 high gets 3.4 + 2.4 + 0.6 =
    // 6.4 back and 1.1 + 1.35 = 2.45 up; with a trailer these become 13.4 and 3.95.
    vehicle.cameraDistanceChange = 3.4f + 0.6f * size.z + 0.4f * size.y + (row.trailer ? 7.0f : 0.0f);
    vehicle.cameraHeightChange = 1.1f + 0.9f * size.y + (row.trailer ? 1.5f : 0.0f);
    vehicle.cameraXRotation = 10.0f;
    vehicle.distanceFromGround = kVehicleRideHeight;
    vehicle.brakeIsReverse = true;
    vehicle.holdEbrakePark = true;
    vehicle.ebrakeInput = 1.0f;
    vehicle.crashClips = sounds::Crashes();
    vehicle.crashSnd = AddVehicleSound(fitting.root);
}

void FitColliders(const VehicleFitting& fitting)
{
    Body& body = fitting.root.Add<Body>();
    body.SetMass(fitting.row.handling.mass);
    body.drag = kAirDrag;
    body.angularDrag = fitting.model.IsBike() ? 1.5f : 0.4f;

    Object& hull = fitting.root.AddChild("Hull");
    hull.tag = tag::kCar;
    // Slippery, so that it glances off walls.
    hull.Add<MeshCollider>(fitting.model.hull).surface = {.friction = 0.12f, .bounce = 0.1f};
    // Without an engine there is nothing to drive, so a trailer gets no door.
    if (!fitting.HasEngine())
        return;

    const Bounds& extent = fitting.model.Extent();
    Object& door = fitting.root.AddChild("Door");
    door.tag = tag::kCarDoor;
    door.SetLayer(layer::kVehicleDoor);
    // The first term is the distance from the centre to a corner, so the sphere holds the whole
    // vehicle. Half sizes of 1, 0.75 and 2 give about 2.36. The second term wins on small
    // vehicles: 0.3, 0.5 and 0.5 give 0.77, so 0.3 + 0.7 = 1 is used.
    const float radius = std::max(Length(extent.Extents()), extent.Extents().x + kLargestDoorMargin);
    door.Add<SphereCollider>(radius, extent.Center()).SetTrigger(true);
}

void FitSeats(const VehicleFitting& fitting)
{
    const Seat& seat = fitting.model.seat;
    const auto addSeat = [&](std::string name, Vec3 position) -> Object& {
        Object& place = fitting.root.AddChild(std::move(name), FromGround(position));
        place.SetLocalScale(Vec3{seat.scale});
        return place;
    };
    // A seat left of the middle, say at x = -0.4, puts the passenger beside it at 0.4. Any other
    // seat counts as central, and the passenger sits 0.6 behind.
    const bool isCentral = seat.position.x >= 0.0f;
    fitting.vehicle.driverPos = addSeat("Driver Position", seat.position);
    fitting.vehicle.passengerPos =
        addSeat("Passenger Position", isCentral ? seat.position - kForward * 0.6f : seat.position * Vec3{-1, 1, 1});

    // Just ahead of the driver's own face.
    const Vec3 eye = seat.posture == Posture::Driving  ? Vec3{0, 1.25f, 0.36f}
                     : seat.posture == Posture::Riding ? Vec3{0, 1.1f, 0.62f}
                                                       : Vec3{0, 1.85f, 0.5f};
    // The offset shrinks with the seat: at a scale of 0.8 the eye of a seated driver is 1.0 above
    // the seat and 0.288 ahead of it.
    fitting.root.AddChild(std::string(vehicle_child::kEye), FromGround(seat.position + eye * seat.scale),
                          Euler(4, 0, 0));
}

void FitGun(const VehicleFitting& fitting)
{
    // A rocket bursts on any trigger, so it starts clear of the vehicle's own.
    constexpr float kRocketLength = 1.5f;
    // Expects the door to be the first sphere collider found under the root, so a vehicle with a
    // muzzle needs an engine and must have its colliders fitted already.
    const SphereCollider& door = *fitting.root.GetInChildren<SphereCollider>();
    Vec3 muzzle = FromGround(*fitting.model.muzzle);
    // The muzzle may be moved forward but not back. With a door sphere centred at z = 0.1 and a
    // radius of 2.4, a muzzle at 2.2 is moved to 4.0.
    muzzle.z = std::max(muzzle.z, door.Center().z + door.Radius() + kRocketLength);
    fitting.vehicle.rocketSpawnPos = fitting.root.AddChild("Muzzle", muzzle);
    fitting.vehicle.rocket = NewRocket({}).Owner();
}

void TuneDrift(VehicleAssist& assist, const VehicleFitting& fitting)
{
    const VehicleHandling& handling = fitting.row.handling;
    // A bike leans by slipping a little, which must not count as a slide.
    const float gripsUpTo = fitting.model.IsBike() ? 3.5f : 2.0f;
    // Up to the first point the spin assist has the strength of `pivot`, and it grows to full over
    // the next 3 units. For a car with a pivot of 0 that means nothing at 2, half at 3.5 and full
    // at 5; a tank with a pivot of 1 has full strength throughout.
    assist.driftSpinCurve = Curve::Linear({{gripsUpTo, handling.pivot}, {gripsUpTo + 3.0f, 1.0f}});
    assist.driftPush = 3.0f;
    // A pivot of exactly 0 selects the drifting set of values; anything above it makes the vehicle
    // turn at its own pivot speed.
    assist.autoSteerDrift = handling.pivot == 0.0f;
    assist.maxDriftAngle = handling.driftAngle;
    assist.driftSpinAssist = assist.autoSteerDrift ? 4.0f : 12.0f;
    assist.driftSpinSpeed = assist.autoSteerDrift ? 10.0f : handling.pivotSpeed;
}

void FitAssists(const VehicleFitting& fitting)
{
    const Bounds& extent = fitting.model.Extent();
    auto& assist = fitting.root.Add<VehicleAssist>();
    // Assist, flips and stunts all start disabled and do nothing until something enables them. The
    // balance of a bike, added last, is left on.
    assist.SetEnabled(false);
    TuneDrift(assist, fitting);
    assist.downforce = fitting.model.Hovers() ? 0.0f : 2.0f;
    assist.autoRollOver = assist.steerRollOver = true;
    // Uses the larger of height and half width, plus 1, so the check reaches the ground from the
    // roof as well as from a side: a top at 1.2 and a side at 1.0 give 2.2.
    assist.rollCheckDistance = std::max(extent.max.y, extent.max.x) + 1.0f;
    assist.rollOverForce = 16.0f;
    assist.rollSpeedThreshold = 8.0f;
    assist.angularDragOnJump = true;

    auto& flips = fitting.root.Add<FlipControl>();
    flips.SetEnabled(false);
    flips.disableDuringCrash = true;
    flips.flipPower = {10, 10, -10};
    flips.rotationCorrection = {12, 2, 12};

    auto& stunts = fitting.root.Add<StuntDetect>();
    stunts.SetEnabled(false);
    // EquipMotor sets the engine, so the drive must be fitted before this.
    stunts.engine = fitting.vehicle.engine;

    if (fitting.model.IsBike()) {
        auto& balance = fitting.root.Add<VehicleBalance>();
        balance.leanFactor = {0.5f, 2.0f, 0.45f};
        balance.leanSmoothness = 0.95f;
        balance.pitchExponent = 1.0f;
        balance.slideLeanFactor = 1.0f;
    }
}

// The trailer is a full vehicle made by BuildVehicle, which calls this again if that row has a
// trailer too; a chain of rows must therefore come to an end. Both models need a hitch.
void FitTrailer(const VehicleFitting& fitting)
{
    Object& trailer = BuildVehicle(*fitting.row.trailer).Owner();
    auto& hitch = trailer.Add<RagdollJoint>();
    // The two anchors are the same point, each stated in its own vehicle's axes, and the joint
    // keeps them together. The trailer can turn up to 85 degrees to either side about the upright
    // axis.
    hitch.anchor = FromGround(*ModelOf(*fitting.row.trailer).hitch);
    hitch.connectedAnchor = FromGround(*fitting.model.hitch);
    hitch.axis = kUp;
    hitch.minAngle = -85.0f;
    hitch.maxAngle = 85.0f;
    hitch.swing = 25.0f;
    hitch.stiffness = 0.0f;
    fitting.vehicle.towVehicle = trailer;
}

ParticleSystem& AddBoostFlame(Object& root, Vec3 exhaust)
{
    ParticleSystem& flame = effects::NewStream(root, "Boost Flame", 90.0f);
    // Turned around so that the cone points out behind the vehicle.
    flame.Owner().SetLocalPose(exhaust, Euler(0, 180, 0));
    flame.playsOnEnable = false;
    // Local particles stay with the exhaust; otherwise a fast vehicle would leave its flame
    // behind.
    flame.isLocal = true;
    flame.emitter = Emitter::Cone;
    flame.coneAngle = 6.0f;
    flame.lifetime = {0.12f, 0.22f};
    flame.speed = {7.0f, 10.0f};
    flame.size = {0.45f, 0.65f};
    flame.endSize = 0.2f;
    flame.shape = ParticleShape::Glow;
    flame.blend = Blend::Additive;
    flame.startColor = Color::Hex(0xFFB35C);
    flame.endTint = Color::Hex(0xFF4020);
    return flame;
}

/// The body and wheels as one mesh, in the root's axes.
MeshPtr WholeMesh(const VehicleModel& model)
{
    MeshBuilder whole;
    for (const ModelPart* part :
         {&model.body, &model.headLamps, &model.tailLamps, &model.frontBumper, &model.rearBumper, &model.rightDoor,
          &model.leftDoor, &model.wing, &model.redBeacon, &model.blueBeacon}) {
        if (part->mesh)
            whole.Push(part->position).Append(*part->mesh).Pop();
    }
    if (model.glass.mesh) {
        // Works on a copy, because the model's mesh is shared by every vehicle of that look. One
        // mesh has one material, so the glass gets a plain colour here in place of its transparent
        // material.
        Mesh opaque = *model.glass.mesh;
        for (Vertex& vertex : opaque.vertices)
            vertex.color = palette::kGlass;
        whole.Push(model.glass.position).Append(opaque).Pop();
    }
    for (const Axle& axle : model.axles) {
        if (axle.style == WheelStyle::Hidden)
            continue;
        // An axle describes one side, and mirroring yields the other wheel. Each Push needs its
        // Pop, or the next wheel would be placed relative to this one.
        whole.Mirrored([&] {
            const WheelMeshes& wheel = MeshesOf(axle);
            whole.Push(FromGround({axle.halfTrack, axle.radius, axle.z}), {0, 90, 0}).Append(*wheel.rim);
            if (wheel.tire)
                whole.Append(*wheel.tire);
            whole.Pop();
        });
    }
    return whole.Build();
}

} // namespace

const VehicleModel& ModelOf(const VehicleRow& row)
{
    // A list, because callers keep references to the models: its entries stay where they are as it
    // grows, while a vector could move them. Rows with equal looks share one entry.
    static std::list<std::pair<VehicleLook, VehicleModel>> drawn;
    const auto known = std::ranges::find(drawn, row.look, [](const auto& entry) { return entry.first; });
    return known != drawn.end() ? known->second : drawn.emplace_back(row.look, Draw(row.look)).second;
}

SoundSource& AddVehicleSound(Object& object, SoundClip loop)
{
    auto& source = object.Add<SoundSource>();
    source.clip = loop;
    // Given a clip, the source loops it; without one it is set up for single sounds that are
    // supplied later.
    source.loops = static_cast<bool>(loop);
    source.group = mixer::kVehicles;
    source.isSpatial = true;
    source.nearDistance = 9.0f;
    source.farDistance = 60.0f;
    return source;
}

// Links the motor to the vehicle and the damage, then adds its boost and smoke. It must run before
// FitAssists, which reads the engine from the vehicle.
void EquipMotor(const VehicleFitting& fitting, Motor& motor)
{
    Object& engine = motor.Owner();
    fitting.vehicle.engine = motor;
    fitting.damage.damageParts.push_back(engine);
    motor.ignition = true;
    motor.strength = 0.78f;

    motor.canBoost = fitting.row.handling.hasBoost;
    motor.boostBurnRate = 0.035f;
    motor.boostPowerCurve = {{0.0f, 0.2f}, {50.0f, 0.17f}};
    motor.boostLoopSnd = AddVehicleSound(engine.AddChild("Boost Sound"), sounds::BoostLoop());
    motor.boostStart = sounds::BoostStart();
    motor.boostEnd = sounds::BoostEnd();
    // The flame hangs on the root and not on the engine, since the exhaust is stated in the
    // vehicle's own axes.
    motor.boostParticles = {AddBoostFlame(fitting.root, FromGround(fitting.model.exhaust))};

    motor.smoke = effects::AddSmoke(engine);
    // Stays off until something starts it, so a new engine does not smoke.
    motor.smoke->playsOnEnable = false;
    motor.smoke->Owner().SetLocalScale(Vec3{0.6f});
}

VehicleParent& BuildVehicle(const VehicleRow& row)
{
    Object& root = NewTemplate(std::string(row.name));
    root.SetLayer(layer::kVehicle);
    auto& vehicle = root.Add<VehicleParent>();
    const VehicleFitting fitting{root, vehicle, root.Add<VehicleDamage>(), row, ModelOf(row)};
    Describe(fitting);
    FitBodywork(fitting);
    FitColliders(fitting);
    if (fitting.model.Hovers())
        FitHoverDrive(fitting);
    else
        FitRunningGear(fitting);
    // Has to follow both the bodywork and the drive, as it searches the finished children for
    // lamps and the transmission.
    FitLampSwitches(fitting);
    if (fitting.HasEngine()) {
        FitSeats(fitting);
        FitDriver(fitting);
        FitAssists(fitting);
    }
    if (fitting.model.muzzle)
        FitGun(fitting);
    if (row.trailer)
        FitTrailer(fitting);

    const Vec3 size = fitting.model.Extent().Size();
    root.Add<BlobShadow>().size = Vec2{size.x, size.z} * 1.25f;
    return vehicle;
}

Stance DrivingStance(const VehicleRow& row)
{
    switch (ModelOf(row).seat.posture) {
    case Posture::Riding: return stances::Riding();
    case Posture::Standing: return stances::Scooting();
    default: return stances::Driving();
    }
}

void MakeTraffic(VehicleParent& vehicle, const VehicleRow& row)
{
    // Its mover carries it a little above the road, which is lower than a vehicle's origin.
    constexpr float kStandInHeight = 0.3f;
    // The height by which the mover's origin is lower than a vehicle's. If the ride height were
    // 0.8, it would be 0.5.
    const Vec3 lift = kUp * (kVehicleRideHeight - kStandInHeight);
    Object& body = *vehicle.Owner().Child(0);
    const MeshPtr mesh = MeshBuilder().Push(lift).Append(*WholeMesh(ModelOf(row))).Pop().Build();
    Object& standIn = AttachMesh(body, "Stand-in", mesh, -lift - body.LocalPosition());
    standIn.Get<MeshRenderer>()->castsShadow = false;
    standIn.Add<MeshRandomizer>().paints.assign(row.paints.begin(), row.paints.end());
    standIn.SetActive(false);
    vehicle.carLod = standIn;
    vehicle.distanceFromGround = lift.y;
    vehicle.IsNPC = true;
}

std::vector<Model> PortraitOf(const VehicleRow& row)
{
    Model model{.mesh = WholeMesh(ModelOf(row))};
    // Takes the first paint and no random one, so a vehicle's portrait has the same colour each
    // time.
    model.tints[kPaint] = row.paints.front();
    return {model};
}

} // namespace vex
