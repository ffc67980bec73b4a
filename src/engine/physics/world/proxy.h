#pragma once

#include "engine/base/roster.h"
#include "engine/physics/collider.h"
#include "engine/physics/world/manifold.h"

namespace vex::physics {

/// Two proxies near enough to be worth testing.
struct Pair {
    Proxy* first = nullptr;
    Proxy* second = nullptr;
    std::vector<Manifold> manifolds;
    std::uint64_t testedInStep = 0;
    bool isTouching = false;
    /// Whether either side is a trigger. A collider that changes kind loses its pairs, so this holds for life, and
    /// it tells in which of its proxies' lists the pair is kept.
    bool hasTrigger = false;

    Proxy& Other(const Proxy& one) const { return first == &one ? *second : *first; }
    bool HasTrigger() const { return hasTrigger; }

    /// For solids, of which at least one is dynamic.
    void UpdateManifolds();
    /// For solids, after the solver: whether any contact point is closed or has borne a load.
    bool IsPressed() const;
    /// For triggers: whether they overlap now, or passed through each other in this step.
    bool Overlaps() const;
};

/// An enabled collider, as the simulation sees it.
class Proxy {
public:
    explicit Proxy(Collider& collider);
    Proxy(const Proxy&) = delete;
    ~Proxy();

    /// Null for a collider that is not running.
    static Proxy* Of(const Collider& collider) { return collider.proxy->get(); }

    /// The collider has moved or changed. The work waits for the next query or step.
    void MarkStale();
    /// It may belong to another body now, or meet other things. Its pairs end without exit events.
    void Uproot();
    void Refresh();

    /// `moved` is the way it came, if it did not teleport.
    void Place(const btTransform& newPose, const btVector3& moved = kZero);

    bool IsDynamic() const;
    bool IsCharacter() const { return collider.IsCharacter(); }
    bool IsScenery() const { return !actor && !IsCharacter(); }
    // Copies of the collider's, kept by the collider, so that the tests of every step and query stay here.
    int Layer() const { return layer; }
    bool IsTrigger() const { return isTrigger; }
    Ref<Body> AttachedBody() const;
    /// How far it has come in the current step.
    btVector3 Travel() const;
    void ForgetContactPoints();
    /// Has its pairs tested in the next step, even if they are at rest.
    void Jostle();
    void SetLayer(int newLayer);
    bool HasPairs() const { return !solidPairs.empty() || !triggerPairs.empty(); }
    std::vector<std::shared_ptr<Pair>>& PairsOfKind(bool hasTrigger) { return hasTrigger ? triggerPairs : solidPairs; }

    Collider& collider;
    const std::uint64_t serial;
    int layer = 0;
    bool isTrigger = false;
    Actor* actor = nullptr;
    ScaledShape shape;
    btTransform offset = btTransform::getIdentity(); ///< From its body's object.
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
    Bounds reserved; ///< Its box in the world's tree, with room to move in.
    // Kept apart by kind, since each stage of a step looks at one kind only. Each list is in the order found.
    std::vector<std::shared_ptr<Pair>> solidPairs;
    std::vector<std::shared_ptr<Pair>> triggerPairs;
    /// Its box in the tree has changed, or a pair stopped touching, since its pairs were last looked over for any
    /// that have drifted apart. Until then, none can have.
    bool mayLosePairs = false;
    RosterSeat staleSeat;
    RosterSeat jostledSeat;
    RosterSeat stirredSeat;

private:
    void JoinBody();
    bool ReadShapeAndOffset();
    void Reserve();
    void PairWith(Proxy& other);
    void Withdraw();
    /// The tree that holds its box, or will.
    BoundsTree<Proxy*>& Tree() const;

    btVector3 travel = kZero;
    std::uint64_t travelledInStep = 0;
    int leaf = BoundsTree<Proxy*>::kNone;
    bool isInMovingTree = false;
    bool isRooted = false;
};

/// Whether their layers and their bodies let two proxies meet.
bool MayMeet(const Proxy& a, const Proxy& b);

} // namespace vex::physics
