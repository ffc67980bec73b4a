#pragma once

#include "engine/physics/joints.h"
#include "engine/physics/world/proxy.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace vex::physics {

/// The pushes that wait for the next step, for either kind of motion.
struct Pushes {
    btVector3 acceleration = kZero;
    btVector3 velocityChange = kZero;

    void Add(const btVector3& amount, Push push);
    /// Returns the change of velocity, and starts afresh.
    btVector3 Spend(double step);
};

/// An enabled body, as the simulation sees it.
class Actor {
public:
    explicit Actor(Body& body);
    Actor(const Actor&) = delete;
    ~Actor();

    /// In the order in which bodies were enabled, which the steps keep to whatever else changes.
    const std::uint64_t serial;

    /// Null for a disabled body.
    static Actor* Of(const Body& body) { return body.actor->get(); }

    void Attach(Proxy& proxy);
    void Detach(Proxy& proxy);
    void UprootProxies();

    /// The work that follows a change waits for the next query or step.
    void MarkTeleported();
    void MarkReshaped();
    void ReadPose();
    void Weigh();

    bool IsDynamic() const { return !body.IsKinematic(); }
    bool IsAwake() const { return awakeSeat.IsTaken(); }
    /// Nothing can meet it or be moved by it, so its moves need not be followed: a limb of an animated ragdoll.
    bool IsDormant() const { return body.IsKinematic() && !body.DetectsCollisions(); }
    const std::vector<Joint*>& Joints() const { return *body.joints; }
    /// Directly, or as limbs of one ragdoll.
    bool IsJoinedTo(const Actor& other) const;
    btTransform ObjectPose() const;
    void Wake();
    void Sleep();

    /// The stages of a step, for a body that is awake.
    void Accelerate(double step);
    void Advance(double step);
    void WritePose();

    /// The bodies that touch or are joined form an island, and sleep and wake as one.
    Actor& Island();

    Body& body;
    btRigidBody rigid;              ///< At the centre of mass.
    btVector3 centerOfMass = kZero; ///< From the object, at the world's scale.
    std::vector<Proxy*> proxies;
    Pushes linear;
    Pushes angular;
    Actor* islandParent = this;
    std::uint64_t enlistedInStep = 0;
    float restTime = 0.0f;
    bool isIslandRestless = false;
    int islandRows = 0;   ///< Of its island, when it is the root: about how many rows the solver will take.
    int islandBatch = -1; ///< Of its island, when it is the root: the solve that takes the island.
    RosterSeat seat;
    RosterSeat awakeSeat;
    RosterSeat teleportedSeat;
    RosterSeat reshapedSeat;
    RosterSeat unwrittenSeat;

private:
    /// The topmost limb of its ragdoll, or else itself.
    const Body& Trunk() const;
    double FreeShareOf(const btVector3& move) const;

    // Found when it is weighed, since every change to its colliders' shapes or kinds has it weighed again.
    const Proxy* bulkiest = nullptr; ///< Its solid collider with the thickest middle.
    double coreRadius = 0.0;         ///< Of a ball at the middle of `bulkiest`.
};

} // namespace vex::physics
