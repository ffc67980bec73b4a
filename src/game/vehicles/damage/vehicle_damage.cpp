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
        constexpr float kNearest = 1e-6f;
        return reach * 0.001f / std::max(std::pow(distance, reach), kNearest);
    }

    float Capped(float falloff) const { return std::min(reach * 0.01f, falloff); }
    /// What it does to a wheel.
    float Jolt(float falloff) const { return share * reach * falloff * 10.0f; }
};

void VehicleDamage::OnStart()
{
    vp->playCrashSounds = false;
    vp->playCrashSparks = false;
    panels.resize(deformMeshes.size());
    for (const Ref<MeshCollider>& collider : deformColliders)
        hulls.push_back({collider->Shape(), collider->Shape()->corners});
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
    for (const Ref<Object>& part : displaceParts) {
        const Ref<DetachablePart> loose = part ? DetachableOf(*part) : nullptr;
        if (loose && loose->detached)
            Destroy(loose->Owner());
    }
}

void VehicleDamage::OnContactEnter(const Contact& contact)
{
    const Vec3 velocity = contact.relativeVelocity;
    if (hitTime > 0.0f || damageFactor * LengthSquared(velocity) <= 1.0f || strength >= 1.0f)
        return;
    if ((GlobalControl::damageMaskStatic & MaskOf(contact.other->Owner().Layer())) == 0)
        return;

    int count = 0;
    for (const ContactPoint& at : contact.points) {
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
    for (const Vec3 point : damagePoints)
        DamageApplication({point, Normalized(damageForce)}, {}, damageForce, damageForceLimit);
    FinalizeDamage();
}

void VehicleDamage::DamageApplication(const ContactPoint& at, Ref<Body> other, Vec3 force, float limit)
{
    const float amount = damageFactor * std::min(Length(force), maxCollisionMagnitude) * (1.0f - strength);
    if (amount <= 0.0f)
        return;
    totalDamage += amount;

    Blow blow{.point = at.point, .direction = Normalized(force), .reach = std::pow(0.5f * std::sqrt(amount), 1.5f)};
    blow.push = ClampLength(force, std::min(limit, blow.reach));
    const float massRatio = other ? Clamp01(other->Mass() / rb->Mass()) : 1.0f;
    const float aim = (Dot(blow.direction, Normalized(Position() - at.point)) + 1.0f) * 0.5f;
    blow.share = massRatio * Clamp01(Dot(blow.direction, at.normal)) * aim;
    blow.impact = blow.share * amount;

    WearDrivetrain(blow);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (deformMeshes[i])
            DentPanel(*deformMeshes[i], panels[i], blow);
    }
    for (std::size_t i = 0; i < hulls.size(); ++i)
        DentHull(deformColliders[i]->Owner(), hulls[i], blow);
    for (const Ref<Object>& part : displaceParts) {
        if (part && blow.push != Vec3{})
            Displace(*part, blow);
    }
}

void VehicleDamage::WearDrivetrain(const Blow& blow)
{
    for (const Ref<Object>& part : damageParts) {
        const float wear = blow.impact * blow.Capped(blow.Falloff(Distance(part->Position(), blow.point)));
        if (const Ref<Motor> motor = part->Get<Motor>())
            motor->health -= wear * (1.0f - motor->strength);
        if (const Ref<Transmission> transmission = part->Get<Transmission>())
            transmission->health -= wear * (1.0f - transmission->strength);
    }
}

void VehicleDamage::DentPanel(MeshRenderer& renderer, Panel& panel, const Blow& blow) const
{
    const Object& owner = renderer.Owner();
    const Ref<ShatterPart> glass = owner.Get<ShatterPart>();
    if (glass && blow.impact > glass->breakForce &&
        Distance(owner.Position(), blow.point) < blow.impact * kShatterReachPerImpact)
        glass->Shatter();

    const Vec3 center = owner.PointToLocal(blow.point);
    const Vec3 push = owner.DirectionToLocal(blow.push);
    const Ref<Object> seamKeeper = glass ? glass->seamKeeper : nullptr;
    if (push == Vec3{} ||
        blow.Falloff(Distance(renderer.mesh->LocalBounds().ClosestPoint(center), center)) <= kFaintest)
        return;
    if (renderer.mesh != panel.dented) {
        panel.pristine = renderer.mesh;
        panel.dented = renderer.mesh = std::make_shared<Mesh>(*panel.pristine);
    }

    for (Vertex& vertex : panel.dented->vertices) {
        const float falloff = blow.Falloff(Distance(vertex.position, center));
        if (falloff <= kFaintest)
            continue;
        Vec3 crumple;
        if (!seamKeeper)
            crumple = Crumple(vertex.position, blow.direction);
        else if (!seamlessDeform)
            crumple = Crumple(seamKeeper->PointToLocal(owner.PointToWorld(vertex.position)), blow.direction);
        vertex.position += (push - crumple) * (blow.share * blow.Capped(falloff));
        panel.isChanged = true;
    }
}

Vec3 VehicleDamage::Crumple(Vec3 vertex, Vec3 direction) const
{
    const float noise = usePerlinNoise ? 1.0f + Noise(vertex.x * kNoiseScale, vertex.y * kNoiseScale) : 1.0f;
    return Project(direction, vertex) * noise;
}

void VehicleDamage::DentHull(const Object& owner, Hull& hull, const Blow& blow)
{
    const Vec3 center = owner.PointToLocal(blow.point);
    const Vec3 push = owner.DirectionToLocal(blow.push);
    for (Vec3& corner : hull.corners) {
        const float falloff = blow.Falloff(Distance(corner, center));
        if (falloff > kFaintest) {
            corner += push * (blow.share * blow.Capped(falloff));
            hull.isChanged = true;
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
    if (Normalized(axis) != Vec3{}) {
        part.RotateAround(part.PointToWorld(suspension.damagePivot), axis,
                          blow.share * blow.reach * falloff * kBendDegrees);
    }

    const float jolt = blow.Jolt(falloff);
    Wheel& wheel = *suspension.wheel;
    wheel.damage += jolt;
    if (jolt > suspension.jamForce)
        suspension.jammed = true;
    if (jolt > wheel.detachForce)
        wheel.Detach();

    for (const Ref<SuspensionPart>& link : suspension.movingParts) {
        if (!link->isHub && !link->solidAxle && link->connectObj && !link->connectObj->Get<SuspensionPart>())
            link->connectPoint += link->connectObj->DirectionToLocal(shift);
    }
}

void VehicleDamage::FinalizeDamage()
{
    for (Panel& panel : panels) {
        if (!std::exchange(panel.isChanged, false))
            continue;
        if (calculateNormals)
            panel.dented->RecalculateNormals();
        panel.dented->MarkChanged();
    }
    for (std::size_t i = 0; i < hulls.size(); ++i) {
        if (std::exchange(hulls[i].isChanged, false))
            deformColliders[i]->SetShape(CollisionShape::Convex(hulls[i].corners));
    }
}

void VehicleDamage::Repair()
{
    for (const Ref<Object>& part : damageParts) {
        if (const Ref<Motor> motor = part->Get<Motor>())
            motor->health = 1.0f;
        if (const Ref<Transmission> transmission = part->Get<Transmission>())
            transmission->health = 1.0f;
    }
    RepairPanels();
    RepairDisplacedParts();
    RepairWheels();
}

void VehicleDamage::RepairPanels()
{
    for (std::size_t i = 0; i < panels.size(); ++i) {
        MeshRenderer& renderer = *deformMeshes[i];
        if (renderer.mesh == panels[i].dented)
            renderer.mesh = panels[i].pristine;
        panels[i] = {};
        if (const Ref<ShatterPart> glass = renderer.Get<ShatterPart>())
            glass->Mend();
    }
    for (std::size_t i = 0; i < hulls.size(); ++i) {
        hulls[i].corners = hulls[i].pristine->corners;
        deformColliders[i]->SetShape(hulls[i].pristine);
    }
}

void VehicleDamage::RepairDisplacedParts()
{
    for (std::size_t i = 0; i < initialPartPositions.size(); ++i) {
        Object& part = *displaceParts[i];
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
    for (const Ref<Wheel>& wheel : vp->wheels) {
        wheel->Reattach();
        wheel->FixTire();
        wheel->damage = 0.0f;
    }
    for (const Ref<HoverWheel>& thruster : vp->hoverWheels)
        thruster->Reattach();
}

} // namespace vex
