/*
 * Turns what game code asks of a body into state that the physics world picks up. Settings live in
 * the component and outlast the actor, which exists only while the body is enabled; setters mark
 * the actor as changed or wake it, and CurrentActor syncs the world before handing it out. Pushes
 * go through PushableActor, which filters and wakes, and then pile up on the actor as
 * accelerations or velocity changes.
 */
#include "engine/physics/body.h"

#include "engine/base/log.h"
#include "engine/physics/world/world.h"

namespace vex {

using physics::Actor;
using physics::Precise;
using physics::Rounded;

namespace {

bool IsByMass(Push push)
{
    return push == Push::Force || push == Push::Impulse;
}

/// One number that is not one would spread through every body that this one touches.
bool IsSound(const Body& body, Vec3 amount)
{
    if (!IsFinite(amount))
        LogError("The body on '{}' was given a motion that is not a number.", body.Owner().Path());
    return IsFinite(amount);
}

} // namespace

void Body::SetMass(float value)
{
    constexpr float kLightest = 1e-4f;
    // Compared this way round so that a NaN also ends up as the lightest mass; AddForce divides by
    // it.
    mass = value > kLightest ? value : kLightest;
    if (*actor)
        (*actor)->MarkReshaped();
}

Vec3 Body::CenterOfMass() const
{
    if (chosenCenterOfMass)
        return *chosenCenterOfMass;
    const Actor* current = CurrentActor();
    // The actor's centre includes the object's scale, so it is divided out: 1 at a scale of 2
    // gives 0.5.
    return current ? Rounded(current->centerOfMass) / Owner().WorldScale() : Vec3{};
}

void Body::SetCenterOfMass(Vec3 local)
{
    chosenCenterOfMass = local;
    if (*actor)
        (*actor)->MarkReshaped();
}

Vec3 Body::WorldCenterOfMass() const
{
    return Owner().PointToWorld(CenterOfMass());
}

void Body::SetUsesGravity(bool on)
{
    // Only a real change wakes the body, so setting the same value every frame lets it sleep.
    if (std::exchange(usesGravity, on) != on)
        Wake();
}

void Body::SetKinematic(bool on)
{
    if (std::exchange(isKinematic, on) == on)
        return;
    *motion = {};
    if (*actor)
        (*actor)->Sleep();
    Refresh();
}

void Body::SetRotationFrozen(bool on)
{
    if (std::exchange(isRotationFrozen, on) != on)
        Refresh();
}

void Body::SetDetectsCollisions(bool on)
{
    if (std::exchange(detectsCollisions, on) == on)
        return;
    if (*actor)
        (*actor)->UprootProxies();
    Refresh();
}

void Body::SetVelocity(Vec3 velocity)
{
    if (!isKinematic && IsSound(*this, velocity) && std::exchange(motion->velocity, velocity) != velocity)
        Wake();
}

void Body::SetAngularVelocity(Vec3 spin)
{
    if (!isKinematic && IsSound(*this, spin) && std::exchange(motion->spin, spin) != spin)
        Wake();
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const
{
    // A spin of (0, 2, 0) adds (0, 0, -6) at a point 3 units along x from the centre of mass.
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Body::AddForce(Vec3 force, Push push)
{
    // Mass is divided out here: a force of 10 on a mass of 2 is added as 5.
    if (Actor* pushed = PushableActor(force))
        pushed->linear.Add(Precise(IsByMass(push) ? force / mass : force), push);
}

void Body::AddLocalForce(Vec3 force, Push push)
{
    AddForce(Rotation() * force, push);
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, Push push)
{
    AddForce(force, push);
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), force), push);
}

void Body::AddTorque(Vec3 torque, Push push)
{
    if (Actor* pushed = PushableActor(torque)) {
        const btVector3 amount = Precise(torque);
        pushed->angular.Add(IsByMass(push) ? pushed->rigid.getInvInertiaTensorWorld() * amount : amount, push);
    }
}

void Body::AddLocalTorque(Vec3 torque, Push push)
{
    AddTorque(Rotation() * torque, push);
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, float lift, Push push)
{
    const Actor* current = CurrentActor();
    if (!current)
        return;
    // The blast strikes the body's near side, which also sets it spinning.
    Bounds bounds;
    // With the centre in from the start, a body without solid colliders still has a point to
    // strike.
    bounds.Include(WorldCenterOfMass());
    for (const physics::Proxy* proxy : current->proxies) {
        if (!proxy->collider.IsTrigger())
            bounds.Include(proxy->bounds);
    }
    const Vec3 source = center - kUp * lift;
    // From inside the bounds there is no near side, so the push goes through the centre of mass
    // and adds no spin.
    const Vec3 struck = bounds.Contains(source) ? WorldCenterOfMass() : bounds.ClosestPoint(source);
    // Fading is measured from the true centre, not the lowered one: with a radius of 10 and the
    // nearest point 4 away, the share is 0.6.
    const float share = radius > 0.0f ? Clamp01(1.0f - Distance(bounds.ClosestPoint(center), center) / radius) : 1.0f;
    AddForceAt(Normalized(WorldCenterOfMass() - source) * (force * share), struck, push);
}

bool Body::IsSleeping() const
{
    return !*actor || !(*actor)->IsAwake();
}

void Body::Wake()
{
    if (*actor)
        (*actor)->Wake();
}

void Body::Sleep()
{
    if (Actor* current = CurrentActor(); current && current->IsDynamic() && current->IsAwake())
        current->Sleep();
}

void Body::OnEnable()
{
    actor = physics::Handle<Actor>(std::make_unique<Actor>(*this).release());
    // Colliders that are already running began without this body, so they are told as if they had
    // been reparented.
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) {
        if (collider->IsRunning())
            collider->OnReparented();
    }
}

void Body::OnDisable()
{
    actor->reset();
    *motion = {};
}

void Body::OnMoved()
{
    physics::World& world = physics::TheWorld();
    Actor& own = **actor;
    // While the world writes poses, a move of a dynamic body is noted in `unwritten` and not taken
    // for a teleport. The actor is dereferenced unchecked, so this relies on the body being
    // enabled.
    if (world.isWritingPoses && own.IsDynamic())
        world.unwritten.Add(own, own.unwrittenSeat);
    else if (!own.IsDormant())
        own.MarkTeleported();
}

Actor* Body::CurrentActor() const
{
    physics::TheWorld().Sync();
    return actor->get();
}

Actor* Body::PushableActor(Vec3 push)
{
    // A zero push returns before the wake, so adding nothing every frame does not keep a body from
    // sleeping.
    if (isKinematic || push == Vec3{} || !IsSound(*this, push))
        return nullptr;
    Wake();
    return CurrentActor();
}

void Body::Refresh()
{
    if (*actor) {
        (*actor)->MarkTeleported();
        (*actor)->MarkReshaped();
    }
}

} // namespace vex
