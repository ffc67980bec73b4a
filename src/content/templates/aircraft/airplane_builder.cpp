/*
 * Assembles an airplane, either one that can be flown or a prop with only the looks. BuildAirplane
 * puts the colliders, body and controls on the root, hangs the visible parts under one model
 * object, and hands references to the controls and to the components for flaps, propeller, trails,
 * effects and sounds. BuildAirplaneProp reuses the airframe, the pilot and the propeller blur but
 * adds none of those components. The airframe must come first, because later steps attach to the
 * model and look up its parts by name.
 */
#include "content/templates/aircraft/aircraft.h"

#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/templates/aircraft/aircraft_kit.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/vehicles/airplane/airplane_controls.h"
#include "game/vehicles/airplane/plane_parts.h"

namespace vex {
namespace {

constexpr float kMass = 200.0f;
// Sets maxSpeed from topSpeed: a design with a top speed of 50 may reach 85.
constexpr float kDiveSpeedFactor = 1.7f;
constexpr float kGunInterval = 0.12f;
// The nose points along negative z, so a positive z puts the seat behind the tail.
constexpr Vec3 kChaseCameraSeat{0, 4.6f, 13.5f};

Object& AddAirframe(Object& root, const AirplaneDesign& design)
{
    // The moving surfaces are children of the model, each placed at its hinge. AddFlaps finds them
    // again by these names, so a name has to be changed in both places.
    Object& model = AttachMesh(root, "Model", AirframeMesh(design.airframe));
    AttachMesh(model, "Elevator", ElevatorMesh(), kElevatorHinge);
    AttachMesh(model, "Rudder", RudderMesh(), kRudderHinge);
    AttachMesh(model, "Left aileron", AileronMesh(), kAileronHinge);
    AttachMesh(model, "Right aileron", AileronMesh(), kAileronHinge * kMirrorX);
    // Tints every renderer under the model, so it has to run before the pilot, propeller and
    // missiles are added, or they would be painted in the plane's colours too.
    for (const Ref<MeshRenderer>& part : model.GetAllInChildren<MeshRenderer>()) {
        part->tints[0] = design.body;
        part->tints[1] = design.wings;
    }
    return model;
}

Object& AddPilot(Object& model)
{
    Outfit aviator = outfits::Jack();
    aviator.hat = Hat::Headphones;
    aviator.eyewear = Eyewear::Aviators;
    Object& pilot = model.AddChild("Aviator", kPilotSeat, Euler(0, 180, 0));
    Strike(BuildFigure(pilot, aviator), stances::Driving());
    return pilot;
}

Object& AddPropellerBlur(Object& hub)
{
    // The blur lies flat about the y axis, and a quarter turn about x stands it up to face along
    // the fuselage.
    return AddBlur(hub, Euler(90, 0, 0), kPropellerRadius);
}

void AddPropeller(Object& model)
{
    Object& hub = model.AddChild("Propeller", kPropellerHub);
    auto& propeller = hub.Add<PlanePropeller>();
    // Blades and blur share one hub, and the plane starts with the blades showing and the blur
    // off.
    propeller.low = AttachMesh(hub, "Blades", PropellerMesh());
    propeller.high = AddPropellerBlur(hub);
    propeller.high->SetActive(false);

    auto& flicker = propeller.high->Add<PropellerAnimation>();
    flicker.rend = propeller.high->Get<MeshRenderer>();
    // Two materials for the flicker: the blur's own, and a copy of it. The copy matters, because
    // the line below would otherwise change the colour of both.
    flicker.mats = {flicker.rend->material, MakeMaterial(*flicker.rend->material)};
    flicker.mats[1]->color = kWhite.WithAlpha(0.7f);
}

void AddFlaps(Object& model)
{
    auto& flaps = model.Add<PlaneFlaps>();
    flaps.elevator = model.FindChild("Elevator");
    flaps.rudder = model.FindChild("Rudder");
    flaps.aileronL = model.FindChild("Left aileron");
    flaps.aileronR = model.FindChild("Right aileron");
}

Trail& AddTrail(Object& model, Vec3 tip)
{
    auto& trail = model.AddChild("Trail", tip).Add<Trail>();
    trail.lifetime = 0.9f;
    trail.spacing = 1.0f;
    // With no width the trail cannot be seen until something widens it.
    trail.startWidth = trail.endWidth = 0.0f;
    trail.startColor = kWhite.WithAlpha(0.45f);
    trail.endColor = kWhite.WithAlpha(0.0f);
    return trail;
}

void AddEffects(Object& root)
{
    Object& object = root.AddChild("Effects");
    auto& parts = object.Add<PlaneEffects>();
    // Adds a dust system and moves it to a place relative to the effects object, so one helper
    // serves both the tyres and the engine.
    const auto puffAt = [&](Vec3 position) -> ParticleSystem& {
        ParticleSystem& puff = effects::AddDust(object);
        puff.Owner().SetLocalPosition(position);
        return puff;
    };
    // kOne leaves a position as it is and kMirrorX flips it to the other side, so the entries at
    // one index of both lists belong to the same side.
    for (const Vec3 side : {kOne, kMirrorX}) {
        // Takes the wheel's place without its height and lowers it by the gear height, so the dust
        // rises where the tyre meets the ground.
        parts.tyreSkid.emplace_back(puffAt(Flat(kMainWheel * side) - kUp * kGearHeight));
        parts.engineSmoke.emplace_back(puffAt(kExhaustPipe * side))->palette = {palette::kSlate, palette::kGrey};
    }
    // Faint and low, because the camera flies through it.
    ParticleSystem& exhaust = effects::AddExhaustTrail(object);
    exhaust.startColor = kWhite.WithAlpha(0.3f);
    exhaust.lifetime = {0.15f, 0.25f};
    exhaust.Owner().SetLocalPosition({0, -0.8f, 0});
    // Starts switched off; PlaneEffects keeps the object so that it can be turned on.
    exhaust.Owner().SetActive(false);
    parts.engineExhaustPs = exhaust.Owner();
}

void AddSounds(Object& root)
{
    Object& object = root.AddChild("Sounds");
    auto& parts = object.Add<PlaneSounds>();
    // All the loops start silent. Idle, mid and far play the same propeller clip from separate
    // sources, so each can have its own volume, pitch and range.
    parts.idle = AddAircraftLoop(object, sounds::PropellerLoop());
    parts.mid = AddAircraftLoop(object, sounds::PropellerLoop());
    parts.high = AddAircraftLoop(object, sounds::JetLoop());
    parts.high->nearDistance = 4.0f; // The rush of air, kept well under the engine.
    parts.far = AddAircraftLoop(object, sounds::PropellerLoop());
    parts.far->farDistance = 500.0f;
    parts.planeRoll = AddAircraftLoop(object, sounds::RunwayRollLoop());
    // The touchdown is the one sound here that does not loop or play by itself.
    parts.land = AddAircraftSound(object, sounds::Touchdown());
    // Idle volume rises steeply to 0.5 at 0.05 and then eases to 0.35 at 1. For the wheels, an
    // input of 20 gives the full volume of 0.5 and a pitch of 0.6 + 0.8 * 20 / 40 = 1.
    parts.idle_volume = Curve::Linear({{0, 0}, {0.05f, 0.5f}, {1, 0.35f}});
    parts.planeRoll_Volume = Curve::Linear({{0.5f, 0}, {20, 0.5f}});
    parts.planeRoll_Pitch = Curve::Linear({{0, 0.6f}, {40, 1.4f}});
}

// Three boxes on child objects form the shape of the single body on the root. The undercarriage is
// 0.7 tall and centred 0.35 above the gear height, so its underside lies exactly kGearHeight below
// the origin, where the ground is.
void AddHull(Object& root)
{
    Object& hull = root.AddChild("Hull");
    hull.tag = tag::kCar;
    hull.Add<BoxCollider>(Vec3{1.6f, 1.5f, 7.6f}, Vec3{0, 0, 0.2f});
    root.AddChild("Wings", {0, kWingTip.y, kWingTip.z}).Add<BoxCollider>(Vec3{2 * kWingTip.x, 0.25f, 2});
    // As long as it is, so that a parked airplane stands level on it.
    root.AddChild("Undercarriage", {0, 0.35f - kGearHeight, 0.2f}).Add<BoxCollider>(Vec3{2.2f, 0.7f, 3.8f});
    auto& body = root.Add<Body>();
    body.SetMass(kMass);
    // Fixed at the origin, so that the low undercarriage box does not pull the balance point down.
    body.SetCenterOfMass({});
}

} // namespace

void BuildAirplane(Object& root, const AirplaneDesign& design)
{
    root.SetLayer(layer::kVehicle);
    AddHull(root);
    auto& shadow = root.Add<BlobShadow>();
    shadow.size = {7, 7};
    shadow.reach = 40.0f;

    auto& plane = root.Add<AirplaneControls>();
    root.Add<PlaneCollider>().planeController = plane;
    plane.topSpeed = design.topSpeed;
    plane.maxSpeed = design.topSpeed * kDiveSpeedFactor;
    plane.tiltPlaneWhenLanded = true;
    plane.tiltAngle = kTailDownAngle;
    // The trigger reaches half a unit beyond the wing tips, so a player can board from anywhere
    // around the plane.
    plane.doorTrigger = AddAircraftDoor(root, std::string(named::kPlaneDoor), kWingTip.x + 0.5f);
    plane.landingGearPosition = root.AddChild("Landing gear", -kUp * kGearHeight);
    plane.lockedCameraPosition = root.AddChild("Camera seat", kChaseCameraSeat);

    Object& model = AddAirframe(root, design);
    plane.planeModel = model;
    plane.pilot = AddPilot(model);
    // The airframe alone decides the weapon. Without guns, the mounts below show a missile each.
    plane.ShootBullets = design.airframe == Airframe::Biplane;
    if (plane.ShootBullets)
        plane.rateOfFire = kGunInterval;
    // The mirrored side comes first, so the mount at index 0 is on the opposite side from the
    // first entries in AddEffects. The mounts hang on the model and tilt with it.
    for (const Vec3 side : {kMirrorX, kOne})
        plane.missilePos.emplace_back(AddMount(model, kWingMount * side, Euler(0, 180, 0), !plane.ShootBullets));

    auto& trails = model.Add<PlaneTrails>();
    trails.trail1 = AddTrail(model, kWingTip);
    trails.trail2 = AddTrail(model, kWingTip * kMirrorX);
    AddFlaps(model);
    AddPropeller(model);
    AddEffects(root);
    AddSounds(root);
}

// The root gets no body, collider, controls or sound, so whatever moves it has full charge of it.
// The propeller is only the blur, with no blades to switch to.
void BuildAirplaneProp(Object& root, const AirplaneDesign& design)
{
    Object& model = AddAirframe(root, design);
    AddPilot(model);
    AddPropellerBlur(model.AddChild("Propeller", kPropellerHub));
}

} // namespace vex
