/*
 * Turns drawn coachwork into the meshes, offsets and collision hull that vehicles of one kind
 * share. Centered moves each part about its own middle and keeps the offset in the root's axes,
 * and HullOf then wraps the body, wheels and rider in one convex shape. The order of the members
 * matters, because the left door is made from the right one and the hull reads the body, axles and
 * seat.
 */
#include "content/templates/vehicles/vehicle_model.h"

namespace vex {
namespace {

constexpr float kClearance = 0.3f;      ///< Between the hull and level ground.
constexpr float kOverhangSlope = 0.3f;  ///< The hull rises beyond the axles, to clear the foot of a ramp.
constexpr float kLeastHalfWidth = 0.4f; ///< Of a rider.

ModelPart Centered(MeshBuilder& drawing)
{
    if (drawing.IsEmpty())
        return {};
    const MeshPtr mesh = drawing.Build();
    // A part from y 1 to 2 has its middle at 1.5: its vertices end up from -0.5 to 0.5, and its
    // position is 0.8 above the root.
    const Vec3 center = mesh->LocalBounds().Center();
    for (Vertex& vertex : mesh->vertices)
        vertex.position -= center;
    mesh->MarkChanged();
    return {mesh, FromGround(center)};
}

ModelPart MirrorImage(const ModelPart& part)
{
    constexpr Vec3 kMirror{-1, 1, 1};
    if (!part.mesh)
        return {};
    return {MeshBuilder().Push({}, {}, kMirror).Append(*part.mesh).Pop().Build(), part.position * kMirror};
}

/// A box with a shorter one on top: few corners, and a flat roof and sides to come to rest on.
CollisionShapePtr HullOf(const VehicleModel& model)
{
    const auto groundPoint = [&model](const Vertex& vertex) {
        // Undoes both the centering and FromGround, so heights here are measured from the ground.
        return vertex.position + model.body.position + kUp * kVehicleRideHeight;
    };
    // Leaves room for a rider 0.8 wide even on a bike, whose wheels and frame add little width.
    Bounds whole = Bounds::Around(model.seat.position + kUp * 0.5f, Vec3{2 * kLeastHalfWidth});
    for (const Vertex& vertex : model.body.mesh->vertices)
        whole.Include(groundPoint(vertex));
    for (const Axle& axle : model.axles)
        whole.Include(Bounds::Around({0, axle.radius, axle.z}, Vec3{axle.halfTrack, axle.radius, axle.radius} * 2.0f));

    // With a top of 1.5 the waist is at 0.96, and only vertices above 1.338 shape the roof.
    const float waist = Lerp(kClearance, whole.max.y, 0.55f);
    Bounds upper = Bounds::Around({0, whole.max.y, model.seat.position.z}, {2 * kLeastHalfWidth, 0, 0.5f});
    for (const Vertex& vertex : model.body.mesh->vertices) {
        if (groundPoint(vertex).y > Lerp(waist, whole.max.y, 0.7f))
            upper.Include(groundPoint(vertex));
    }

    std::vector<Vec3> corners;
    const auto addPair = [&corners](float x, float y, float z) {
        corners.insert(corners.end(), {FromGround({x, y, z}), FromGround({-x, y, z})});
    };
    const auto addEnd = [&](float axleZ, float endZ, float roofZ) {
        addPair(whole.max.x, kClearance, axleZ);
        // An end 0.8 beyond its axle has its lower edge at 0.3 + 0.24 = 0.54. The cap keeps that
        // edge below the waist on long overhangs.
        addPair(whole.max.x, std::min(kClearance + kOverhangSlope * std::abs(endZ - axleZ), waist - 0.1f), endZ);
        addPair(whole.max.x, waist, endZ);
        addPair(upper.max.x, whole.max.y, roofZ);
    };
    // The axles must run from front to back, with at least one in the list.
    addEnd(model.axles.front().z, whole.max.z, upper.max.z);
    addEnd(model.axles.back().z, whole.min.z, upper.min.z);
    return CollisionShape::Convex(corners);
}

} // namespace

// The body must have been drawn, because HullOf reads its mesh without a null check; other parts
// may be empty.
VehicleModel::VehicleModel(Coachwork work)
    : body(Centered(work.body)), glass(Centered(work.glass)), headLamps(Centered(work.headLamps)),
      tailLamps(Centered(work.tailLamps)), reverseLamps(Centered(work.reverseLamps)),
      frontBumper(Centered(work.frontBumper)), rearBumper(Centered(work.rearBumper)), rightDoor(Centered(work.door)),
      leftDoor(MirrorImage(rightDoor)), wing(Centered(work.wing)), redBeacon(Centered(work.redBeacon)),
      blueBeacon(Centered(work.blueBeacon)), axles(std::move(work.axles)), showsAxles(work.showsAxles), seat(work.seat),
      exhaust(work.exhaust), muzzle(work.muzzle), hitch(work.hitch), hull(HullOf(*this))
{
}

} // namespace vex
