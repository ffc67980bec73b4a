/*
 * Assembles the template of the police helicopter, which its script moves and physics only holds
 * in place. The root carries the body, the hull colliders, the shadow and the noise, while the
 * visible parts and the pilot hang under a frame that the script can move apart from them. Each
 * helper makes one part and hands the script references to what it has to drive, so the script
 * component is added first. The minimap icon is a template of its own, outside this tree.
 */
#include "content/templates/aircraft/aircraft.h"

#include "content/animations/people_clips.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/templates/aircraft/aircraft_kit.h"
#include "content/templates/vehicles/driven_vehicles.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/hud/map_parts.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/police/police_helicopter.h"

namespace vex {
namespace {

using namespace palette;

constexpr HelicopterLook kPoliceLook{kNavy, kSnow, "POLICE", kSnow};
constexpr float kMass = 60.0f;
constexpr float kHeldStill = 300.0f; ///< Drag that leaves the script alone to move it.

constexpr Vec3 kPilotSeat{0.35f, -0.75f, 1.1f};
constexpr float kPilotSize = 0.85f;
constexpr Vec3 kCanopy{0, 0.05f, 1.45f};
constexpr float kCanopyRadius = 1.05f;
constexpr Vec3 kGunMount{0, -1.45f, 2.0f};
constexpr Vec3 kSearchLamp{0, -1.3f, -0.8f};

/// The shots that strike its body, and the blasts that bring it down, find these.
void AddHullColliders(Object& root)
{
    // The hull hangs from the root and not from the frame, so tilting the frame leaves these boxes
    // level.
    Object& hull = root.AddChild(std::string(named::kHelicopterBody));
    hull.tag = tag::kPoliceHelicopter;
    hull.SetLayer(layer::kVehicle);
    // Ends at z 0.3, just behind the canopy sphere, which begins at 0.4. If it reached further
    // forward, it would stop shots before they met the glass.
    hull.Add<BoxCollider>(Vec3{2.4f, 2.3f, 2.4f}, Vec3{0, 0, -0.9f});
    // The belly runs forward under the canopy up to z 2.4, but its top is at y -0.45, so the upper
    // part of the glass stays open to shots.
    hull.Add<BoxCollider>(Vec3{2.2f, 0.8f, 4.4f}, Vec3{0, -0.85f, 0.2f});
    hull.Add<BoxCollider>(Vec3{0.6f, 0.8f, 4.4f}, Vec3{0, 0.5f, -4.2f});
    auto& body = root.Add<Body>();
    body.SetMass(kMass);
    // With no gravity and no turning, and with drag this heavy, a knock can hardly shift the
    // helicopter.
    body.SetUsesGravity(false);
    body.SetRotationFrozen(true);
    body.drag = kHeldStill;
}

/// Behind the canopy, where a shot through the glass finds him.
Object& AddPilot(PoliceHelicopter& heli, Object& frame)
{
    // The seat's origin is the centre of the canopy, so the sphere needs no offset.
    Object& seat = frame.AddChild(std::string(named::kPilot), kCanopy);
    seat.SetLayer(layer::kVehicle);
    seat.Add<SphereCollider>(kCanopyRadius);
    // kPilotSeat is measured from the frame, so the canopy's position is taken off again: the
    // pilot sits at (0.35, -0.8, -0.35) within the seat.
    Object& pilot = seat.AddChild("Officer at the controls", kPilotSeat - kCanopy);
    pilot.SetLocalScale(Vec3{kPilotSize});
    BuildStillFigure(pilot, BakeFigure(outfits::Officer(), stances::Driving()));
    heli.pilot = pilot;
    // The figure in the seat is a still one, so a separate template stands ready for the pilot's
    // fall.
    heli.pilotRagdoll = DeadDriverTemplate();
    return seat;
}

// The lie goes to the blades and the blur but not to the rotor object, whose axes stay in line
// with its parent's. Whoever spins it must pick the axis to suit: y for the main rotor, x for the
// tail.
Object& AddRotor(Object& parent, std::string name, Vec3 hub, Quat lie, float radius)
{
    Object& rotor = parent.AddChild(std::move(name), hub);
    Object& blades = AttachMesh(rotor, "Blades", RotorMesh(), {}, lie);
    blades.SetLocalScale(Vec3{radius});
    AddBlur(rotor, lie, radius);
    return rotor;
}

/// A rifle under the chin that follows its aim, with the laser running from its muzzle.
void AddSniperArm(PoliceHelicopter& heli, Object& body)
{
    // Static, so the mesh is built on the first call and shared by later ones.
    static const MeshPtr arm = MeshBuilder()
                                   .Paint(kCharcoal)
                                   .Sphere({}, 0.3f, 8)
                                   .Cylinder({0, 0, 0.6f}, 0.08f, 1.2f, Along::Z, 6)
                                   .Box({0, 0.12f, 0.35f}, {0.14f, 0.14f, 0.5f})
                                   .Build();
    Object& mount = AttachMesh(body, "Sniper arm", arm, kGunMount);
    heli.SniperArm = mount;
    // The barrel ends at z 1.2, so the beam starts just clear of it. As a child of the mount it
    // turns with the rifle.
    Object& beam = mount.AddChild("Laser", {0, 0, 1.25f});
    auto& laser = beam.Add<Line>();
    laser.startWidth = 0.07f;
    laser.endWidth = 0.12f;
    laser.startColor = Color{1, 0.1f, 0.1f, 0.9f};
    laser.endColor = Color{1, 0.1f, 0.1f, 0.25f};
    // Additive light can only brighten what lies behind it, so the beam thins out as its alpha
    // falls from 0.9 to 0.25.
    laser.blend = Blend::Additive;
    heli.laser = laser;
}

void AddSearchLight(PoliceHelicopter& heli, Object& body)
{
    static const MeshPtr lamp = MeshBuilder()
                                    .Paint(kSteel)
                                    .Cylinder({}, 0.3f, 0.3f, Along::Z, 8)
                                    .Glow(kSnow)
                                    .Sphere({0, 0, 0.16f}, 0.2f, 6)
                                    .Build();
    // Tipped 55 degrees from level. The lamp's glowing lens sits on its +z side, and the light
    // shares this object, so lens and cone turn together.
    Object& head = AttachMesh(body, "Search light", lamp, kSearchLamp, Euler(55, 0, 0));
    auto& light = head.Add<Light>();
    light.color = Color{1, 0.96f, 0.85f};
    light.range = 70.0f;
    light.coneAngle = 28.0f;
    heli.spotLight = light;
}

/// Turns on the minimap like a rotor.
Object& NewMapIcon()
{
    using namespace ui;
    Object& icon = NewTemplate("Police helicopter icon");
    // Two bars at right angles make a cross of four blades.
    for (const float angle : {0.0f, 90.0f}) {
        Image& blade = Shape(icon, "Blade", Centered({}, {22, 5}), palette::kBlue, 2);
        blade.outline = 1.0f;
        blade.outlineColor = palette::kSnow;
        blade.Owner().SetLocalEulerAngles({0, 0, angle});
    }
    // Only the hub blinks, as the blinker sits on its own object and not on the icon.
    Shape(icon, "Hub", Centered({}, {8, 8}), palette::kSnow, Image::kFullyRound).Owner().Add<Blinker>();
    return icon;
}

void AddEngineNoise(Object& root)
{
    auto& noise = root.Add<SoundSource>();
    noise.clip = sounds::RotorLoop();
    // Spatial and started on enable, so a spawned helicopter is heard without any call to play it.
    noise.loops = noise.playsOnEnable = noise.isSpatial = true;
    noise.volume = 0.7f;
    noise.nearDistance = 30.0f;
    noise.farDistance = 300.0f;
    noise.group = mixer::kWorld;
}

} // namespace

Object& PoliceHelicopterTemplate()
{
    Object& root = NewTemplate("Police helicopter");
    auto& heli = root.Add<PoliceHelicopter>();
    // Two bands of distance, with the slower speed in the nearer one.
    heli.close = {.distance = 25.0f, .speed = 12.0f};
    heli.mid = {.distance = 80.0f, .speed = 22.0f};
    heli.sinSpeed = 0.02f;
    heli.xDist = 1.2f;
    heli.zDist = 6.0f;
    heli.uiWings = NewMapIcon();
    AddHullColliders(root);

    Object& frame = root.AddChild("Frame");
    // The script gets the frame as the part to tilt and sway; the pilot's collider goes along with
    // it, the hull's does not.
    heli.heliRoot = frame;
    Object& body = AttachMesh(frame, "Body", HelicopterMesh(kPoliceLook));
    // A quarter turn about z lays the disc's axis along x, so the tail rotor faces sideways. It
    // hangs from the body mesh, the main rotor from the frame.
    heli.tailWing = AddRotor(body, "Tail rotor", kTailRotorHub, Euler(0, 0, 90), 1.0f);
    heli.wings = AddRotor(frame, "Main rotor", kMainRotorHub, {}, kMainRotorRadius);
    AddPilot(heli, frame);
    AddSniperArm(heli, body);
    AddSearchLight(heli, body);

    auto& shadow = root.Add<BlobShadow>();
    shadow.size = {4, 7};
    shadow.reach = 60.0f;
    AddEngineNoise(root);
    return root;
}

} // namespace vex
