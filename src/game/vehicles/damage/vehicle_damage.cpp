/*
 * Turns blows into worn drivetrains, dented meshes and colliders, and parts that shift, bend or
 * come off, and repairs them. Contacts and the `ApplyDamage` calls meet in `DamageApplication`,
 * which sizes a `Blow` for one point and hands it to the separate steps. Denting changes vertex
 * copies and flags them; `FinalizeDamage` then shows the flagged ones, so it has to follow each
 * batch of points. The arrays filled in `OnStart` share their indices with the public lists, which
 * therefore must keep their length and order.
 */
#include "game/vehicles/damage/vehicle_damage.h"

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/tags.h"
#include "game/vehicles/damage/loose_parts.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/drivetrain/transmission.h"
#include "game/vehicles/hover/hover_wheel.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/suspension/suspension_part.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {
namespace {

constexpr float kFaintest = 0.001f; ///< The falloff below which a blow does nothing.
constexpr float kShatterReachPerImpact = 0.1f;
constexpr float kBendDegrees = 20.0f;
constexpr float kNoiseScale = 100.0f;

/// The part's own, or else its parent's.
Ref<DetachablePart> DetachableOf(const Object& part)
{
    const Ref<DetachablePart> own = part.Get<DetachablePart>();
    return own || !part.Parent() ? own : part.Parent()->Get<DetachablePart>();
}

} // namespace

struct VehicleDamage::Blow {
    Vec3 point;
    Vec3 direction;
    Vec3 push;    ///< The force, no longer than `reach`.
    float reach;  ///< Grows with the force, and sets both how deep and how wide the dent is.
    float share;  ///< Less for a light object, a glancing blow, or one aimed past the vehicle's middle.
    float impact; ///< The force times `share`.

    float Falloff(float distance) const
    {
        // The floor keeps a distance of zero from dividing by zero. With a reach of 2, the falloff
        // is 0.002 at distance 1 and 0.0005 at 2; it sinks to `kFaintest` at about 1.41, where the
        // dent ends.
        constexpr float kNearest = 1e-6f;
        return reach * 0.001f / std::max(std::pow(distance, reach), kNearest);
    }

    // Close to the point the raw falloff grows enormous. With a reach of 2 the cap is 0.02, so a
    // vertex moves by at most that share of the push. `Jolt` takes the falloff uncapped.
    float Capped(float falloff) const { return std::min(reach * 0.01f, falloff); }
    /// What it does to a wheel.
    float Jolt(float falloff) const { return share * reach * falloff * 10.0f; }
};

void VehicleDamage::OnStart()
{
    // `OnContactEnter` calls for the sound and the sparks itself, once for each contact that
    // counts.
    vp->playCrashSounds = false;
    vp->playCrashSparks = false;
    tempMeshes.resize(deformMeshes.size());
    meshVertices.resize(deformMeshes.size());
    ownMeshes.resize(deformMeshes.size());
    damagedMeshes.resize(deformMeshes.size());
    // Every slot is filled, even for an empty renderer, so that the indices stay in step.
    for (std::size_t i = 0; i < deformMeshes.size(); ++i)
        TakeMesh(i);
    for (const Ref<MeshCollider>& collider : deformColliders) {
        tempCols.push_back(collider->Shape());
        // The first copy takes the dents, the second stays as it was for `Repair`.
        colVertices.push_back({collider->Shape()->corners, collider->Shape()->corners});
        damagedCols.push_back(false);
    }
    for (const Ref<Object>& part : displaceParts)
        initialPartPositions.push_back(part->LocalPosition());
}

void VehicleDamage::OnPhysicsStep()
{
    hitTime = std::max(hitTime - PhysicsStep(), 0.0f);
    damageFactor = std::max(damageFactor, 0.0f);
}

void VehicleDamage::OnDestroy()
{
    // A detached part no longer has the vehicle as its parent, so it would outlive the vehicle if
    // it were not destroyed here.
    for (const Ref<Object>& part : displaceParts) {
        const Ref<DetachablePart> loose = part ? DetachableOf(*part) : nullptr;
        if (loose && loose->detached)
            Destroy(loose->Owner());
    }
}

void VehicleDamage::OnContactEnter(const Contact& contact)
{
    const Vec3 velocity = contact.relativeVelocity;
    // After a contact that counted, others are ignored until `hitTime` runs out. The speed is
    // squared: with a `damageFactor` of 1 a contact must be faster than 1, with 0.25 faster than
    // 2.
    if (hitTime > 0.0f || damageFactor * LengthSquared(velocity) <= 1.0f || strength >= 1.0f)
        return;
    if ((GlobalControl::damageMaskStatic & MaskOf(contact.other->Owner().Layer())) == 0)
        return;

    int count = 0;
    for (const ContactPoint& at : contact.points) {
        // Measured in the vehicle's axes, so it holds when the vehicle is tilted or overturned.
        // Points at or below the height use up none of `maxCollisionPoints` and do not start the
        // time gap.
        if (Owner().PointToLocal(at.point).y > collisionIgnoreHeight) {
            if (count++ == 0) {
                hitTime = collisionTimeGap;
                vp->PlayCrashSound(velocity);
                if (!contact.OtherObject().HasTag(tag::kRagdollPart))
                    VehicleParent::PlayCrashSparks(at, velocity);
            }
            DamageApplication(at, contact.otherBody, velocity, maxCollisionMagnitude);
        }
        if (count >= maxCollisionPoints)
            break;
    }
    FinalizeDamage();
}

void VehicleDamage::ApplyDamage(const ContactPoint& at, Ref<Body> other, Vec3 colVel, float damageForceLimit)
{
    DamageApplication(at, other, colVel, damageForceLimit);
    FinalizeDamage();
}

void VehicleDamage::ApplyDamage(Vec3 damagePoint, Vec3 damageForce, float damageForceLimit)
{
    ApplyDamage(std::span(&damagePoint, 1), damageForce, damageForceLimit);
}

void VehicleDamage::ApplyDamage(std::span<const Vec3> damagePoints, Vec3 damageForce, float damageForceLimit)
{
    // The force's own direction serves as the normal, so a nonzero force counts as a square hit,
    // and without another body the mass ratio is 1. Only the aim can still lessen it.
    for (const Vec3 point : damagePoints)
        DamageApplication({point, Normalized(damageForce)}, {}, damageForce, damageForceLimit);
    FinalizeDamage();
}

void VehicleDamage::DamageApplication(const ContactPoint& at, Ref<Body> other, Vec3 force, float limit)
{
    // `maxCollisionMagnitude` bounds the damage, whereas `limit` further down bounds only the
    // push. A `strength` of 1 or more leaves nothing, and the return also keeps a negative amount
    // from the square root.
    const float amount = damageFactor * std::min(Length(force), maxCollisionMagnitude) * (1.0f - strength);
    if (amount <= 0.0f)
        return;
    totalDamage += amount;

    // An amount of 16 gives 0.5 * 4 = 2, and 2 to the power 1.5 is a reach of about 2.83. An
    // amount of 4 gives a reach of 1.
    Blow blow{.point = at.point, .direction = Normalized(force), .reach = std::pow(0.5f * std::sqrt(amount), 1.5f)};
    blow.push = ClampLength(force, std::min(limit, blow.reach));
    // A body of 200 against a vehicle of 1000 deals a fifth. A heavier one is held to 1, and
    // scenery without a body counts in full.
    const float massRatio = other ? Clamp01(other->Mass() / rb->Mass()) : 1.0f;
    // 1 for a blow straight at the vehicle's position, 0.5 for one at right angles to it, and 0
    // for one straight away.
    const float aim = (Dot(blow.direction, Normalized(Position() - at.point)) + 1.0f) * 0.5f;
    blow.share = massRatio * Clamp01(Dot(blow.direction, at.normal)) * aim;
    blow.impact = blow.share * amount;

    WearDrivetrain(blow);
    for (std::size_t i = 0; i < meshVertices.size(); ++i) {
        if (deformMeshes[i])
            DentMesh(i, blow);
    }
    for (std::size_t i = 0; i < colVertices.size(); ++i)
        DentCollider(i, blow);
    for (const Ref<Object>& part : displaceParts) {
        if (part && blow.push != Vec3{})
            Displace(*part, blow);
    }
}

void VehicleDamage::WearDrivetrain(const Blow& blow)
{
    for (const Ref<Object>& part : damageParts) {
        // Distance is taken to the part's position, not its surface. A part that carries both a
        // motor and a transmission wears in both.
        const float wear = blow.impact * blow.Capped(blow.Falloff(Distance(part->Position(), blow.point)));
        if (const Ref<Motor> motor = part->Get<Motor>())
            motor->health -= wear * (1.0f - motor->strength);
        if (const Ref<Transmission> transmission = part->Get<Transmission>())
            transmission->health -= wear * (1.0f - transmission->strength);
    }
}

// Takes the renderer's present mesh as the undamaged state. Clearing `ownMeshes` makes `ShowMesh`
// copy it before the first dent is written.
void VehicleDamage::TakeMesh(std::size_t index)
{
    const Ref<MeshRenderer>& renderer = deformMeshes[index];
    meshVerts& mesh = meshVertices[index];
    tempMeshes[index] = renderer ? renderer->mesh : nullptr;
    ownMeshes[index] = false;
    mesh.verts.clear();
    if (tempMeshes[index]) {
        for (const Vertex& vertex : tempMeshes[index]->vertices)
            mesh.verts.push_back(vertex.position);
    }
    mesh.initialVerts = mesh.verts;
}

void VehicleDamage::DentMesh(std::size_t index, const Blow& blow)
{
    // A new paint job may have swapped the body for another shape.
    if (deformMeshes[index]->mesh != tempMeshes[index])
        TakeMesh(index);
    const Object& owner = deformMeshes[index]->Owner();
    const Ref<ShatterPart> glass = owner.Get<ShatterPart>();
    // Tested before the returns below, so glass can break even where the blow is too faint to dent
    // it. An impact of 6 breaks glass of `breakForce` 5 whose position lies within 0.6 of the
    // point.
    if (glass && blow.impact > glass->breakForce &&
        Distance(owner.Position(), blow.point) < blow.impact * kShatterReachPerImpact)
        glass->Shatter();

    const Vec3 center = owner.PointToLocal(blow.point);
    const Vec3 push = owner.DirectionToLocal(blow.push);
    const Ref<Object> seamKeeper = glass ? glass->seamKeeper : nullptr;
    // Falloff shrinks with distance, so if the nearest point of the bounds is already too faint,
    // the walk over the vertices can be skipped.
    if (push == Vec3{} || !tempMeshes[index] ||
        blow.Falloff(Distance(tempMeshes[index]->LocalBounds().ClosestPoint(center), center)) <= kFaintest)
        return;

    for (Vec3& vertex : meshVertices[index].verts) {
        const float falloff = blow.Falloff(Distance(vertex, center));
        if (falloff <= kFaintest)
            continue;
        // Without a seam keeper the crumple comes from the vertex in its own mesh's axes,
        // otherwise from its place in the keeper's axes. With both a keeper and `seamlessDeform`
        // it stays zero, and the vertex follows the push alone.
        Vec3 crumple;
        if (!seamKeeper)
            crumple = Crumple(vertex, blow.direction);
        else if (!seamlessDeform)
            crumple = Crumple(seamKeeper->PointToLocal(owner.PointToWorld(vertex)), blow.direction);
        vertex += (push - crumple) * (blow.share * blow.Capped(falloff));
        damagedMeshes[index] = true;
    }
}

Vec3 VehicleDamage::Crumple(Vec3 vertex, Vec3 direction) const
{
    const float noise = usePerlinNoise ? 1.0f + Noise(vertex.x * kNoiseScale, vertex.y * kNoiseScale) : 1.0f;
    // The share of the direction that lies along the line from the origin to the vertex. It
    // changes from vertex to vertex, which makes the dent uneven; for the direction (0, 0, 1) and
    // the vertex (0, 3, 4) it is (0, 0.48, 0.64) before the noise.
    return Project(direction, vertex) * noise;
}

// Corners take the push without any crumple, so the collider follows the dent only roughly.
void VehicleDamage::DentCollider(std::size_t index, const Blow& blow)
{
    const Object& owner = deformColliders[index]->Owner();
    const Vec3 center = owner.PointToLocal(blow.point);
    const Vec3 push = owner.DirectionToLocal(blow.push);
    for (Vec3& corner : colVertices[index].verts) {
        const float falloff = blow.Falloff(Distance(corner, center));
        if (falloff > kFaintest) {
            corner += push * (blow.share * blow.Capped(falloff));
            damagedCols[index] = true;
        }
    }
}

void VehicleDamage::Displace(Object& part, const Blow& blow)
{
    const float falloff = blow.Falloff(Distance(part.Position(), blow.point));
    if (falloff <= kFaintest)
        return;
    const Vec3 shift = blow.push * (blow.share * blow.Capped(falloff));
    part.SetPosition(part.Position() + shift);

    if (const Ref<DetachablePart> loose = DetachableOf(part)) {
        // A part carried by a hanging one strains its hinge: the shift adds up in
        // `displacedAnchor` until `DetachablePart::OnFrame` breaks the hinge. A part that is still
        // fixed may come loose instead, and one that is already off is left alone.
        if (loose->hinge && &loose->Owner() != &part)
            loose->displacedAnchor += loose->Owner().DirectionToLocal(shift);
        else if (!loose->detached)
            Loosen(*loose, blow);
    }
    const auto isExposed = [this](const WheelBase& wheel) { return !(wheel.grounded && ignoreGroundedWheels); };
    if (const Ref<Suspension> suspension = part.Get<Suspension>(); suspension && isExposed(*suspension->wheel))
        Bend(*suspension, blow, falloff, shift);
    if (const Ref<HoverWheel> thruster = part.Get<HoverWheel>();
        thruster && isExposed(*thruster) && blow.Jolt(falloff) > thruster->detachForce)
        thruster->Detach();
}

void VehicleDamage::Loosen(DetachablePart& part, const Blow& blow)
{
    if (part.looseForce >= 0.0f && blow.impact > part.looseForce) {
        // Read before `Detach` takes the part off its parent, while the local position is still
        // relative to the vehicle. `Displace` has already moved the part, so it hangs from its
        // dented place.
        part.initialPos = part.Owner().LocalPosition();
        part.Detach(true);
    } else if (blow.impact > part.breakForce) {
        part.Detach(false);
    }
}

void VehicleDamage::Bend(Suspension& suspension, const Blow& blow, float falloff, Vec3 shift)
{
    Object& part = suspension.Owner();
    const Vec3 axis = Flat(ProjectOnPlane(blow.point - part.Position(), blow.direction));
    // A blow whose line passes through the part's position leaves no axis, and the part then
    // shifts without turning.
    if (Normalized(axis) != Vec3{}) {
        part.RotateAround(part.PointToWorld(suspension.damagePivot), axis,
                          blow.share * blow.reach * falloff * kBendDegrees);
    }

    // Half the number of degrees turned above: a share of 0.5, a reach of 2 and a falloff of 0.1
    // give 2 degrees and a jolt of 1. The wheel's damage adds up over blows, but jamming and
    // detaching depend on this jolt alone.
    const float jolt = blow.Jolt(falloff);
    Wheel& wheel = *suspension.wheel;
    wheel.damage += jolt;
    if (jolt > suspension.jamForce)
        suspension.jammed = true;
    if (jolt > wheel.detachForce)
        wheel.Detach();

    for (const Ref<SuspensionPart>& link : suspension.movingParts) {
        // Where the far end sits on something other than a suspension part, its connection point
        // moves by the same shift, expressed in that object's axes.
        if (!link->isHub && !link->solidAxle && link->connectObj && !link->connectObj->Get<SuspensionPart>())
            link->connectPoint += link->connectObj->DirectionToLocal(shift);
    }
}

void VehicleDamage::FinalizeDamage()
{
    for (std::size_t i = 0; i < damagedMeshes.size(); ++i) {
        if (damagedMeshes[i])
            ShowMesh(i);
        damagedMeshes[i] = false;
    }
    for (std::size_t i = 0; i < damagedCols.size(); ++i) {
        if (damagedCols[i])
            deformColliders[i]->SetShape(CollisionShape::Convex(colVertices[i].verts));
        damagedCols[i] = false;
    }
}

void VehicleDamage::ShowMesh(std::size_t index)
{
    MeshPtr& mesh = tempMeshes[index];
    // The mesh may be shared with other renderers, so the first dent goes into a copy. Both
    // pointers are set to it, because `DentMesh` and `RepairMeshes` take a difference between them
    // for a swapped body.
    if (!ownMeshes[index]) {
        mesh = deformMeshes[index]->mesh = std::make_shared<Mesh>(*mesh);
        ownMeshes[index] = true;
    }
    const std::vector<Vec3>& points = meshVertices[index].verts;
    for (std::size_t i = 0; i < points.size(); ++i)
        mesh->vertices[i].position = points[i];
    if (calculateNormals)
        mesh->RecalculateNormals();
    mesh->MarkChanged();
}

void VehicleDamage::Repair()
{
    for (const Ref<Object>& part : damageParts) {
        if (const Ref<Motor> motor = part->Get<Motor>())
            motor->health = 1.0f;
        if (const Ref<Transmission> transmission = part->Get<Transmission>())
            transmission->health = 1.0f;
    }
    RepairMeshes();
    RepairDisplacedParts();
    RepairWheels();
}

void VehicleDamage::RepairMeshes()
{
    for (std::size_t i = 0; i < meshVertices.size(); ++i) {
        meshVerts& mesh = meshVertices[i];
        // A body swapped since the last dent never received these vertices, so it is left as it
        // is.
        if (mesh.verts != mesh.initialVerts && deformMeshes[i]->mesh == tempMeshes[i]) {
            mesh.verts = mesh.initialVerts;
            ShowMesh(i);
        }
        if (const Ref<ShatterPart> glass = deformMeshes[i]->Get<ShatterPart>())
            glass->Mend();
    }
    for (std::size_t i = 0; i < colVertices.size(); ++i) {
        colVertices[i].verts = colVertices[i].initialVerts;
        // The original shape itself goes back, not a convex one rebuilt from its corners.
        deformColliders[i]->SetShape(tempCols[i]);
    }
}

void VehicleDamage::RepairDisplacedParts()
{
    for (std::size_t i = 0; i < initialPartPositions.size(); ++i) {
        Object& part = *displaceParts[i];
        // Reattaching has to come first: the recorded position is relative to the parent that this
        // restores.
        if (const Ref<DetachablePart> loose = DetachableOf(part))
            loose->Reattach();
        part.SetLocalPosition(initialPartPositions[i]);
        if (const Ref<Suspension> suspension = part.Get<Suspension>()) {
            part.SetLocalRotation(suspension->initialRotation);
            suspension->jammed = false;
            for (const Ref<SuspensionPart>& link : suspension->movingParts)
                link->connectPoint = link->initialConnectPoint;
        }
    }
}

void VehicleDamage::RepairWheels()
{
    // These are the vehicle's own lists, so wheels are mended whether or not their suspension is
    // among `displaceParts`.
    for (const Ref<Wheel>& wheel : vp->wheels) {
        wheel->Reattach();
        wheel->FixTire();
        wheel->damage = 0.0f;
    }
    for (const Ref<HoverWheel>& thruster : vp->hoverWheels)
        thruster->Reattach();
}

} // namespace vex
