/*
 * Builds a helicopter as a child of its pad, with one root object that carries the hull colliders,
 * the physics body and the flight controller. Rotors, engine sound and camera seat hang below that
 * root, so they move with it. The controller is added before the weapons, because arming writes
 * the firing mode, rate of fire and missile mounts into it. The same mass constant sets the body's
 * mass and scales the controller's force and push.
 */
#include "content/templates/aircraft/aircraft.h"

#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"
#include "content/models/attach_mesh.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/aircraft/aircraft_kit.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/vehicles/helicopter/heli_propeller.h"
#include "game/vehicles/helicopter/heli_weapons.h"

namespace vex {
namespace {

// With these it climbs at 9 units a second, settles at under 3 and cruises at about 30.
constexpr float kMass = 60.0f;
constexpr float kDrag = 3.0f;
constexpr float kEngineForcePerMass = 45.0f;
constexpr float kPushPerMassAndDegree = 7.5f;

constexpr float kTailRotorRadius = 1.0f;
constexpr float kWeaponDip = 8.0f; ///< Degrees, so that a hovering helicopter can hit the ground.
constexpr float kCannonInterval = 0.2f;

void AddHull(Object& root)
{
    constexpr float kRoofHeight = 1.6f;
    root.tag = tag::kCar;
    root.SetLayer(layer::kVehicle);
    // The box reaches from kSkidDepth below the root's origin to kRoofHeight above it: its centre
    // is half the difference of the two and its height their sum. The origin must therefore stand
    // kSkidDepth above the ground, which AddHelicopter sees to.
    root.Add<BoxCollider>(Vec3{2.5f, kSkidDepth + kRoofHeight, 4.8f}, Vec3{0, (kRoofHeight - kSkidDepth) / 2, 0.3f});
    // Runs from z -6.4 to -2.0 and so overlaps the cabin box, which ends at -2.1, by a tenth of a
    // unit.
    root.AddChild("Boom", {0, 0.5f, -4.2f}).Add<BoxCollider>(Vec3{0.6f, 0.8f, 4.4f});
    auto& body = root.Add<Body>();
    body.SetMass(kMass);
    // Holds the centre of mass at the origin, although the cabin box is centred 0.3 ahead of it
    // and the boom 4.2 behind.
    body.SetCenterOfMass({});
    body.drag = kDrag;
    body.angularDrag = 1.0f;
}

void AddRotor(Object& root, HeliPropeller::Type type)
{
    const bool isMain = type == HeliPropeller::Type::MainRotor;
    const float radius = isMain ? kMainRotorRadius : kTailRotorRadius;
    // The meshes lie about y, and a tail rotor turns about its z, which points sideways.
    const Quat lie = isMain ? Quat{} : Euler(90, 0, 0);
    Object& object = isMain ? root.AddChild("Main rotor", kMainRotorHub)
                            : root.AddChild("Tail rotor", kTailRotorHub, Euler(0, 90, 0));
    // Side squared equals pi times radius squared; a tail rotor of radius 1 gets a side of about
    // 1.77.
    const float side = radius * std::sqrt(kPi); // Of a square as large as the disc.
    // Laying the box over can turn one of its measurements negative, so abs keeps it a valid size.
    // For the tail rotor the thin 0.2 ends up along z.
    object.Add<BoxCollider>(glm::abs(lie * Vec3{side, 0.2f, side})).SetTrigger(true);
    auto& body = object.Add<Body>();
    body.SetKinematic(true);
    body.SetMass(10.0f);

    auto& rotor = object.Add<HeliPropeller>();
    rotor.RotorType = type;
    // Only the mesh under the shaft gets the lie, so the shaft's own axes stay those of the rotor
    // object.
    rotor.HeliBlades = object.AddChild("Shaft");
    AttachMesh(*rotor.HeliBlades, "Blades", RotorMesh(), {}, lie).SetLocalScale(Vec3{radius});
    rotor.BladesBlur = AddBlur(object, lie, radius).Get<MeshRenderer>();

    ParticleSystem& sparks = effects::AddSparks(object);
    sparks.loops = true;
    sparks.emitter = Emitter::Circle;
    sparks.radius = radius;
    rotor.HitParticles = sparks;
}

/// A gun or a pod, whose particle keeps pace with its shot.
Object& AddLauncher(Object& parent, Vec3 muzzle, SoundClip sound, float pace, float size, Color color)
{
    Object& launcher = parent.AddChild("Launcher", muzzle, Euler(kWeaponDip, 0, 0));
    AddAircraftSound(launcher, sound).volume = 0.7f;
    auto& shots = launcher.Add<ParticleSystem>();
    // The preset runs first, so that the settings below have the last word over whatever it
    // chooses.
    effects::MakeStreaks(shots, 0.07f);
    shots.coneAngle = 0.0f;
    // Pace is time per unit of distance, so speed is its reciprocal: a pace of 0.01 would give 100
    // units a second.
    shots.speed = 1.0f / pace;
    shots.lifetime = 3.0f;
    shots.size = size;
    shots.endSize = 2.0f;
    shots.startColor = color;
    return launcher;
}

void Arm(HeliController& helicopter, Armament armament)
{
    Object& fittings = AttachMesh(helicopter.Owner(), "Weapons", GunshipFittingsMesh());
    const auto pod = [&](Vec3 muzzle) -> Object& {
        return AddLauncher(fittings, muzzle, sounds::MissileLaunch(), HeliWeapons::kRocketPace, 0.7f, palette::kOrange);
    };
    auto& weapons = fittings.Add<HeliWeapons>();
    // The gun comes first, then the pod and its mirrored twin; anything that picks a launcher by
    // index depends on this order.
    weapons.WeaponsPivot = {
        AddLauncher(fittings, kChinGunMuzzle, sounds::AircraftGun(), HeliWeapons::kBulletPace, 0.3f, palette::kYellow),
        pod(kPodMuzzle), pod(kPodMuzzle * kMirrorX)};
    weapons.Bullets = 2000;
    weapons.Rockets = 120;

    // Must be set before the mounts are made, as the loop below passes its opposite to AddMount.
    // Without the cannon, the rate of fire keeps the controller's default.
    helicopter.ShootBullets = armament == Armament::Cannon;
    if (helicopter.ShootBullets)
        helicopter.rateOfFire = kCannonInterval;
    for (const Vec3 side : {kOne, kMirrorX}) {
        helicopter.missilePos.emplace_back(
            AddMount(fittings, kStubWingRail * side, Euler(kWeaponDip, 0, 0), !helicopter.ShootBullets));
    }
}

} // namespace

void AddHelicopter(Object& pad, const HelicopterLook& look, Armament armament)
{
    // Lifts the root by the depth of the skids, which puts the bottom of the hull box level with
    // the pad's origin.
    Object& root = pad.AddChild(pad.name + " body", kUp * kSkidDepth);
    AddHull(root);
    ShowMesh(root, HelicopterMesh(look));
    auto& shadow = root.Add<BlobShadow>();
    shadow.size = {4, 7};
    shadow.reach = 40.0f;
    AddAircraftDoor(root, std::string(tag::kCarDoor), 4.0f);
    AddRotor(root, HeliPropeller::Type::MainRotor);
    AddRotor(root, HeliPropeller::Type::TailRotor);

    Object& engine = root.AddChild("Engine");
    AddAircraftLoop(engine, sounds::RotorLoop());
    engine.Add<HeliSounds>();

    auto& helicopter = root.Add<HeliController>();
    // Gives 60 * 45 = 2700 here, and 60 * 7.5 = 450 for the push below; both follow the mass if it
    // is changed.
    helicopter.MaxEngineForce = kMass * kEngineForcePerMass;
    helicopter.Acceleration = kMass * kPushPerMassAndDegree;
    // The camera looks over the rotor, so that the helicopter does not hide what lies ahead.
    Object& aim = root.AddChild(std::string(HeliController::kPivotName)).AddChild("Camera aim", kUp * 2.8f);
    // With the aim point's 2.8 added, the seat is 6.2 above the pivot and 14 behind it.
    helicopter.camTarget = aim.AddChild("Camera seat", {0, 3.4f, -14});
    if (armament != Armament::None)
        Arm(helicopter, armament);
}

} // namespace vex
