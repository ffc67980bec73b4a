/*
 * Carries one enabled body through the simulation as a Bullet rigid body placed at its centre of
 * mass. Changes to pose or colliders put the actor on the world's rosters and wake it; ReadPose
 * and Weigh then bring the rigid body up to date. In a step, Accelerate turns the waiting pushes
 * into velocities on the rigid body, and Advance takes the velocities found there, moves the body
 * and places its proxies. WritePose hands the result to the scene object.
 */
#include "engine/physics/world/actor.h"

#include "engine/physics/physics.h"
#include "engine/physics/world/world.h"
#include "engine/scene/object.h"

namespace vex::physics {
namespace {

/// How a body's solid colliders spread its mass, each taken as its box.
struct Bulk {
    btVector3 center = kZero;
    btVector3 inertia{1.0, 1.0, 1.0}; ///< For a mass of 1, about the centre.
};

// Gathers volume, first moments and second moments in the object's frame. A unit cube centred at x
// = 2 gives squares.x = 4 + 1/12; taking off the squared centre leaves 1/12 on each axis, so the
// inertia is 1/6 about each.
Bulk BulkOf(const std::vector<Proxy*>& proxies)
{
    constexpr float kThinnest = 0.02f;
    constexpr double kRoundness = 0.6; // A ball's inertia against that of its box.
    double volume = 0.0;
    btVector3 sum = kZero;
    btVector3 squares = kZero;
    for (const Proxy* proxy : proxies) {
        if (proxy->collider.IsTrigger())
            continue;
        const Bounds box = proxy->shape.LocalBounds();
        const btVector3 size = Precise(glm::max(box.Size(), kThinnest));
        const btVector3 center = proxy->offset * Precise(box.Center());
        // A box of side d has a mean square of d * d / 12 about its middle, and a ball of that
        // diameter has d * d / 20, which is 0.6 of it.
        const btVector3 spread = size * size * ((proxy->shape.radius > 0.0f ? kRoundness : 1.0) / 12.0);
        const btMatrix3x3& axes = proxy->offset.getBasis();
        const double share = size.x() * size.y() * size.z();
        volume += share;
        sum += center * share;
        // The squared rows of the basis turn the box's own spread into that along the object's
        // axes. The products between axes are dropped, as the result holds a diagonal only.
        squares += (center * center + spread.dot3(axes[0] * axes[0], axes[1] * axes[1], axes[2] * axes[2])) * share;
    }
    if (volume == 0.0)
        return {};
    const btVector3 center = sum / volume;
    const btVector3 spread = squares / volume - center * center;
    return {center, {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()}};
}

/// The radius of a ball that fits inside.
double Girth(const Proxy& proxy)
{
    const Vec3 extents = proxy.shape.LocalBounds().Extents();
    return proxy.collider.IsTrigger() ? 0.0 : std::min({extents.x, extents.y, extents.z});
}

btVector3 Capped(const btVector3& v, double limit)
{
    return v.length2() > limit * limit ? v.normalized() * limit : v;
}

} // namespace

// Nothing here divides by mass, so a force must arrive already shared out over it.
void Pushes::Add(const btVector3& amount, Push push)
{
    (push == Push::Force || push == Push::Acceleration ? acceleration : velocityChange) += amount;
}

btVector3 Pushes::Spend(double step)
{
    return std::exchange(acceleration, kZero) * step + std::exchange(velocityChange, kZero);
}

void Release::operator()(Actor* actor) const
{
    std::default_delete<Actor>()(actor);
}

Actor::Actor(Body& body) : serial(TheWorld().nextSerial++), body(body), rigid(1.0, nullptr, nullptr)
{
    rigid.setFlags(0); // No gyroscopic force: it only unsettles.
    TheWorld().actors.Add(*this, seat);
    MarkTeleported();
    MarkReshaped();
}

Actor::~Actor()
{
    // The proxies go first, because uprooting them calls back into this actor, which may put it on
    // rosters again; the removals below then clear those too.
    UprootProxies();
    World& world = TheWorld();
    world.actors.Remove(seat);
    world.awake.Remove(awakeSeat);
    world.teleported.Remove(teleportedSeat);
    world.reshaped.Remove(reshapedSeat);
    world.unwritten.Remove(unwrittenSeat);
}

void Actor::Attach(Proxy& proxy)
{
    proxies.push_back(&proxy);
    MarkReshaped();
}

void Actor::Detach(Proxy& proxy)
{
    std::erase(proxies, &proxy);
    // The pointer would dangle until the next weighing. FreeShareOf takes null as nothing to
    // sweep.
    if (bulkiest == &proxy)
        bulkiest = nullptr;
    MarkReshaped();
}

void Actor::UprootProxies()
{
    // The loop ends only because uprooting a proxy takes it off this list.
    while (!proxies.empty())
        proxies.back()->Uproot();
}

void Actor::MarkTeleported()
{
    TheWorld().teleported.Add(*this, teleportedSeat);
    for (Proxy* proxy : proxies)
        proxy->MarkStale();
    Wake();
}

void Actor::MarkReshaped()
{
    TheWorld().reshaped.Add(*this, reshapedSeat);
    Wake();
}

void Actor::ReadPose()
{
    const btTransform pose(Precise(body.Owner().Rotation()), Precise(body.Owner().Position()));
    // The inverse of ObjectPose: an unturned object at (5, 0, 0) with its centre of mass at (0, 1,
    // 0) puts the rigid body at (5, 1, 0).
    rigid.setCenterOfMassTransform(btTransform(pose.getBasis(), pose * centerOfMass));
}

btTransform Actor::ObjectPose() const
{
    const btTransform& pose = rigid.getWorldTransform();
    return btTransform(pose.getBasis(), pose * -centerOfMass);
}

void Actor::Weigh()
{
    // Thin, light limbs would whip about and never settle.
    constexpr double kLeastLimbInertia = 0.04;
    Bulk bulk = BulkOf(proxies);
    if (std::ranges::any_of(Joints(), [](const Joint* joint) { return joint->IsLimb(); }))
        bulk.inertia.setMax({kLeastLimbInertia, kLeastLimbInertia, kLeastLimbInertia});
    if (body.chosenCenterOfMass)
        bulk.center = Precise(*body.chosenCenterOfMass * body.Owner().WorldScale());

    if (bulk.center != centerOfMass) {
        // ObjectPose still uses the old centre here, so the object stays where it is while the
        // rigid body shifts. The new centre must be stored after this line.
        rigid.getWorldTransform().setOrigin(ObjectPose() * bulk.center);
        centerOfMass = bulk.center;
        // Contact points are held relative to the rigid body's origin, which has just moved within
        // the object.
        for (Proxy* proxy : proxies)
            proxy->ForgetContactPoints();
    }
    const double mass = IsDynamic() ? body.Mass() : 0.0;
    // Bullet reads zero mass or inertia as immovable, so a kinematic body yields to nothing and a
    // frozen one does not turn.
    rigid.setMassProps(mass, body.IsRotationFrozen() ? kZero : bulk.inertia * mass);
    rigid.updateInertiaTensor();

    constexpr double kCore = 0.7; // Of the girth.
    bulkiest =
        proxies.empty() ? nullptr : std::ranges::max(proxies, {}, [](const Proxy* proxy) { return Girth(*proxy); });
    coreRadius = bulkiest ? Girth(*bulkiest) * kCore : 0.0;
}

bool Actor::IsJoinedTo(const Actor& other) const
{
    const auto reachesOther = [&](const Joint* j) { return j->own == other.body || j->connected == other.body; };
    // Two limbs without a joint between them still count as joined when they climb to the same
    // trunk. A body that is no limb is its own trunk.
    return std::ranges::any_of(Joints(), reachesOther) || &Trunk() == &other.Trunk();
}

const Body& Actor::Trunk() const
{
    // Climbs one limb joint at a time and stops below a disabled body. The limb joints must not
    // form a ring, or the climb would not end.
    for (const Joint* joint : Joints()) {
        if (joint->IsLimb() && joint->own == body && joint->connected && Of(*joint->connected))
            return Of(*joint->connected)->Trunk();
    }
    return body;
}

void Actor::Wake()
{
    restTime = 0.0f;
    if (IsDynamic())
        TheWorld().awake.Add(*this, awakeSeat);
}

void Actor::Sleep()
{
    TheWorld().awake.Remove(awakeSeat);
    *body.motion = {};
    // Pushes still waiting are dropped, or they would fire when the body next wakes.
    linear = angular = {};
    rigid.setLinearVelocity(kZero);
    rigid.setAngularVelocity(kZero);
}

void Actor::Accelerate(double step)
{
    constexpr double kMaxSpeed = 1000.0;
    if (body.UsesGravity())
        linear.Add(Precise(Gravity()), Push::Acceleration);
    const btVector3 velocity = Precise(body.Velocity()) + linear.Spend(step);
    // Spent even when rotation is frozen, so that pushes do not pile up until it is freed.
    const btVector3 spin = Precise(body.AngularVelocity()) + angular.Spend(step);
    // A drag of 2 over a step of 0.02 keeps 0.96 of the spin. The floor at zero makes a huge drag
    // stop the body instead of reversing it.
    const double keptSpin = body.IsRotationFrozen() ? 0.0 : std::max(0.0, 1.0 - body.angularDrag * step);
    rigid.setLinearVelocity(Capped(velocity * std::max(0.0, 1.0 - body.drag * step), kMaxSpeed));
    rigid.setAngularVelocity(Capped(spin * keptSpin, body.maxAngularSpeed));
}

/// A body that would pass through something in one step is carried only a little way into it. It keeps its speed, so
/// that the next step finds an ordinary contact and reports the whole blow.
double Actor::FreeShareOf(const btVector3& move) const
{
    if (!bulkiest || !body.DetectsCollisions())
        return 1.0;
    const double radius = coreRadius;
    const double distance = move.length();
    // A move shorter than the core's radius leaves an overlap for the next step to find. This also
    // keeps a distance of zero out of the divisions below.
    if (radius == 0.0 || distance < radius)
        return 1.0;

    const Piece core = Piece::Ball(bulkiest->pose * Precise(bulkiest->shape.LocalBounds().Center()), radius);
    double free = distance;
    TheWorld().ForEachSolidPiece(
        *bulkiest, Smeared(core.Enclosure(), Rounded(move)), [&](Proxy& other, const Piece& p) {
            // Another fast body may be flying along with this one.
            const btVector3 own = other.IsDynamic() ? other.actor->rigid.getLinearVelocity() : kZero;
            // A quarter of the squared speed is half the speed: a body heading the same way at
            // more than that is not swept against.
            if (own.dot(move) > 0.0 && own.length2() > rigid.getLinearVelocity().length2() / 4)
                return;
            const std::optional<Impact> impact = Sweep(core, move / distance, free, p);
            // Something already touched does not hold the body back, nor does a slanting move that
            // goes into the surface by less than the radius.
            if (impact && impact->distance > 0.0 && -impact->normal.dot(move) > radius)
                free = impact->distance;
        });
    // With a girth of 0.5 the core's radius is 0.35, so a body stopped head-on has sunk about
    // 0.15. A move of 2 that meets a wall after 0.5 gives 0.25.
    return free / distance;
}

void Actor::Advance(double step)
{
    constexpr float kRestSpeed = 0.08f;
    constexpr float kRestSpin = 0.25f;
    *body.motion = {Rounded(rigid.getLinearVelocity()), Rounded(rigid.getAngularVelocity())};
    const bool isResting = body.Speed() < kRestSpeed && Length(body.AngularVelocity()) < kRestSpin;
    restTime = isResting ? restTime + static_cast<float>(step) : 0.0f;

    btVector3 move = rigid.getLinearVelocity() * step;
    move *= FreeShareOf(move);
    btTransform next;
    // Used for its rotation alone; the origin is replaced below by the shortened move.
    rigid.predictIntegratedTransform(step, next);
    next.setOrigin(rigid.getCenterOfMassPosition() + move);
    rigid.setCenterOfMassTransform(next);
    // Read after the rigid body has moved, since the proxies are placed from it.
    const btTransform pose = ObjectPose();
    for (Proxy* proxy : proxies)
        proxy->Place(pose * proxy->offset, move);
}

void Actor::WritePose()
{
    const btTransform pose = ObjectPose();
    body.Owner().SetPose(Rounded(pose.getOrigin()), Rounded(pose.getRotation()));
    // Only an object that has been read reports its next move.
    body.Owner().WorldMatrix();
    for (const Proxy* proxy : proxies)
        proxy->collider.Owner().WorldMatrix();
}

Actor& Actor::Island()
{
    // The root is its own parent. On the way up each actor is pointed at its grandparent, which
    // shortens later searches: from a chain A, B, C, D, A ends up under C and B under D.
    Actor* root = this;
    while (root->islandParent != root)
        root = std::exchange(root->islandParent, root->islandParent->islandParent);
    return *root;
}

} // namespace vex::physics
