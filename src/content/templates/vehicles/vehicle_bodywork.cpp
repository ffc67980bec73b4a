/*
 * Hangs the visible and breakable parts of a vehicle on its root. Panels, glass and lamps pass
 * through AddPanel, which also lists them for denting; the beam and the beacons do not.
 * FitBodywork must add the body before any other child, because glass and lamps refer to the
 * root's first child. FitLampSwitches is a separate, later pass: it needs the lamps made here and
 * the transmission that comes with the drive.
 */
#include "content/effects/particle_kit.h"
#include "content/models/attach_mesh.h"
#include "content/sounds/impact_sounds.h"
#include "content/templates/vehicles/vehicle_fitting.h"
#include "game/core/tags.h"
#include "game/vehicles/damage/loose_parts.h"
#include "game/vehicles/drivetrain/transmission.h"
#include "game/vehicles/effects/vehicle_lights.h"
#include "game/vehicles/looks/mesh_randomizer.h"

namespace vex {
namespace {

// The first paint is written to kPaint here, while MeshRandomizer has its own index. If the two
// differed, the starting colour and the chosen one would land in different tints.
static_assert(kPaint == MeshRandomizer::kPaintTint);

// These names are used twice, to create the lamps and to find them again in FitLampSwitches.
constexpr std::string_view kHeadLamps = "Head Lamps";
constexpr std::string_view kTailLamps = "Tail Lamps";
constexpr std::string_view kReverseLamps = "Reverse Lamps";
constexpr float kDetailDistance = 70.0f; ///< Beyond it, small parts are not drawn.

MaterialPtr GlassMaterial()
{
    // One material serves the glass of all vehicles, so a change to it shows on every one.
    static const MaterialPtr glass = MakeMaterial({.blend = Blend::Alpha, .color = Color::Hex(0x5FA8D8, 0.5f)});
    return glass;
}

/// A part that dents with the body.
MeshRenderer& AddPanel(const VehicleFitting& fitting, std::string_view name, const ModelPart& part)
{
    MeshRenderer& renderer = ShowMesh(fitting.root.AddChild(std::string(name), part.position), part.mesh);
    fitting.damage.deformMeshes.emplace_back(renderer);
    return renderer;
}

MeshRenderer& AddPaintedPanel(const VehicleFitting& fitting, std::string_view name, const ModelPart& part)
{
    MeshRenderer& renderer = AddPanel(fitting, name, part);
    // The row must list at least one paint. The first is the starting colour, and the whole list
    // goes to the randomizer.
    renderer.tints[kPaint] = fitting.row.paints.front();
    renderer.Owner().Add<MeshRandomizer>().paints.assign(fitting.row.paints.begin(), fitting.row.paints.end());
    return renderer;
}

/// `hinge` is stated for a part that reaches from -1 to 1 each way.
void AddLoosePart(const VehicleFitting& fitting, std::string_view name, const ModelPart& part,
                  std::optional<PartJoint> hinge = {})
{
    // A model may lack a part; then no object is made for it.
    if (!part.mesh)
        return;
    MeshRenderer& renderer = AddPaintedPanel(fitting, name, part);
    // Bumpers and doors have a hinge and cast no shadow of their own; the wing has none and does.
    renderer.castsShadow = !hinge;
    Object& object = renderer.Owner();
    const Vec3 size = part.mesh->LocalBounds().Size();
    // Each side is at least 0.15, so a door 0.05 thick, 0.8 high and 1.2 long gets a box of 0.15
    // by 0.8 by 1.2. The box starts disabled, so it does not collide while the part is still in
    // place.
    object.Add<BoxCollider>(glm::max(size, Vec3{0.15f})).SetEnabled(false);
    fitting.damage.displaceParts.emplace_back(object);

    auto& loose = object.Add<DetachablePart>();
    loose.mass = 0.3f;
    loose.drag = 0.3f;
    loose.breakForce = 20.0f;
    if (hinge) {
        // Turns the stated anchor into units of the part: on a door 1.2 long, an anchor of 1
        // forward becomes 0.6, its front edge.
        hinge->hingeAnchor *= size / 2.0f;
        loose.joints = {*hinge};
        // A hinged part has a loose stage first, at 13, and takes 30 to break off instead of 20.
        loose.looseForce = 13.0f;
        loose.breakForce = 30.0f;
    }
}

void AddLooseParts(const VehicleFitting& fitting)
{
    const auto hinge = [](Vec3 anchor, Vec3 axis, float from, float to) {
        return PartJoint{.hingeAnchor = anchor,
                         .hingeAxis = axis,
                         .useLimits = true,
                         .minLimit = from,
                         .maxLimit = to,
                         .bounciness = 0.3f};
    };
    const VehicleModel& model = fitting.model;
    // The signs of the limits follow from which end is held. The front bumper is held at its right
    // end and the rear one at its left, and in both the free end drops by up to 25 degrees. Doors
    // are held at the front edge, so their opposite signs both swing the rear edge outwards, up to
    // 75 degrees, and not into the body.
    AddLoosePart(fitting, "Front Bumper", model.frontBumper, hinge(kRight, kForward, 0, 25));
    AddLoosePart(fitting, "Rear Bumper", model.rearBumper, hinge(-kRight, kForward, -25, 0));
    AddLoosePart(fitting, "Right Door", model.rightDoor, hinge(kForward, kUp, -75, 0));
    AddLoosePart(fitting, "Left Door", model.leftDoor, hinge(kForward, kUp, 0, 75));
    AddLoosePart(fitting, "Wing", model.wing);
}

void AddGlass(const VehicleFitting& fitting)
{
    MeshRenderer& renderer = AddPanel(fitting, named::kGlass, fitting.model.glass);
    renderer.material = GlassMaterial();
    Object& glass = renderer.Owner();
    const Vec3 size = renderer.mesh->LocalBounds().Size();
    // Like a tyre, it is found by bullets alone.
    glass.SetLayer(layer::kWheel);
    // The box reaches 0.15 beyond the mesh on each side, so even a flat pane has some depth to
    // hit. As a trigger it pushes nothing away.
    glass.Add<BoxCollider>(size + 0.3f).SetTrigger(true);

    ParticleSystem& shards = effects::NewBurst(glass, "Shards", 36);
    effects::MakeSolid(shards, effects::ChipMesh(), 500.0f);
    shards.radius = 0.8f;
    shards.speed = {2.0f, 6.0f};
    shards.size = {0.08f, 0.2f};
    shards.acceleration = effects::kFalling;
    shards.startColor = palette::kSky;

    auto& shatter = glass.Add<ShatterPart>();
    shatter.breakForce = 22.0f;
    // The first child is the body panel, which FitBodywork adds before the glass.
    shatter.seamKeeper = fitting.root.Child(0);
    shatter.shatterParticles = shards;
    shatter.shatterSnd = AddVehicleSound(glass);
    // Set here and not passed to AddVehicleSound, which would make the clip loop.
    shatter.shatterSnd->clip = sounds::GlassShatter();
}

void AddLamps(const VehicleFitting& fitting, std::string_view name, const ModelPart& part, Color glow)
{
    // Broken lamps look alike and share this material; the lit one is made for each set of lamps,
    // as its glow differs.
    static const MaterialPtr broken = MakeMaterial({.color = palette::kCharcoal});
    if (!part.mesh)
        return;
    MeshRenderer& renderer = AddPanel(fitting, name, part);
    renderer.castsShadow = false;
    auto& shatter = renderer.Owner().Add<ShatterPart>();
    shatter.breakForce = 18.0f;
    shatter.seamKeeper = fitting.root.Child(0);
    shatter.brokenMaterial = broken;
    renderer.Owner().Add<VehicleLight>().onMaterial = MakeMaterial({.emission = glow});
}

/// The pool of light that the head lamps throw on the road at night.
void AddBeam(const VehicleFitting& fitting)
{
    static const MaterialPtr light =
        MakeMaterial({.shader = Shader::Unlit, .blend = Blend::Additive, .isNightOnly = true});
    static const MeshPtr pool = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices.push_back({.position = {0, 0, 2.6f}, .color = palette::kLamplight.WithAlpha(0.4f)});
        for (const Vec2 edge : {Vec2{-1.1f, 0}, {-2.8f, 5}, {-2, 9}, {2, 9}, {2.8f, 5}, {1.1f, 0}})
            mesh->vertices.push_back({.position = {edge.x, 0, edge.y}, .color = kClear});
        // A fan around vertex 0, the bright spot, with six clear points as its rim, so the light
        // fades to nothing at the edge. The remainder closes the ring: for i = 6 the triangle is
        // 0, 6, 1.
        for (std::uint32_t i = 1; i <= 6; ++i)
            mesh->indices.insert(mesh->indices.end(), {0, i, i % 6 + 1});
        return mesh;
    }();
    // Starts at the vehicle's front end and is raised 0.22, which keeps it from lying in the road
    // surface.
    const Vec3 ahead = FromGround({0, 0.22f, fitting.model.Extent().max.z});
    MeshRenderer& renderer = ShowMesh(fitting.root.AddChild("Beam", ahead), pool, light);
    renderer.castsShadow = false;
    renderer.maxDistance = kDetailDistance;
}

void AddBeacons(const VehicleFitting& fitting)
{
    // These are plain attached meshes, so they do not dent. A model with a red beacon is expected
    // to have a blue one too.
    Object& beacons = fitting.root.AddChild(std::string(vehicle_child::kBeacons));
    AttachMesh(beacons, "Red", fitting.model.redBeacon.mesh, fitting.model.redBeacon.position);
    AttachMesh(beacons, "Blue", fitting.model.blueBeacon.mesh, fitting.model.blueBeacon.position);
}

} // namespace

void FitBodywork(const VehicleFitting& fitting)
{
    const VehicleModel& model = fitting.model;
    fitting.vehicle.myRenderer = AddPaintedPanel(fitting, "Body", model.body);
    AddLooseParts(fitting);
    if (model.glass.mesh)
        AddGlass(fitting);
    AddLamps(fitting, kHeadLamps, model.headLamps, palette::kLamplight);
    AddLamps(fitting, kTailLamps, model.tailLamps, Color::Hex(0xFF2010));
    AddLamps(fitting, kReverseLamps, model.reverseLamps, kWhite);
    if (model.headLamps.mesh && !model.Hovers() && !model.IsBike())
        AddBeam(fitting);
    if (model.redBeacon.mesh)
        AddBeacons(fitting);

    VehicleDamage& damage = fitting.damage;
    damage.strength = fitting.row.handling.strength;
    damage.damageFactor = 2.0f;
    damage.maxCollisionMagnitude = 30.0f;
    // The limit lies 0.2 above the model's lowest point: with a lowest point of -0.5 it is -0.3.
    damage.collisionIgnoreHeight = model.Extent().min.y + 0.2f;
}

void FitLampSwitches(const VehicleFitting& fitting)
{
    const auto lamps = [&fitting](std::string_view name) {
        const Ref<Object> found = fitting.root.FindChild(name);
        // A vehicle without such lamps gets an empty list, so the switches need no special case
        // for it.
        return found ? found->GetAll<VehicleLight>() : LightController::Lamps{};
    };
    auto& switches = fitting.root.Add<LightController>();
    switches.transmission = fitting.root.GetInChildren<Transmission>();
    switches.headlights = lamps(kHeadLamps);
    switches.brakeLights = lamps(kTailLamps);
    switches.ReverseLights = lamps(kReverseLamps);
}

} // namespace vex
