#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/world/actor.h"
#include "engine/physics/world/broad_phase.h"
#include "engine/physics/world/reports.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace vex::physics {

/// Islands that the solver takes in one go.
struct SolverBatch {
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
};

/// Every running collider and body. It works from lists of what has changed or is awake, and never from a list of
/// everything, so that what is at rest costs nothing.
class World {
public:
    /// Catches up with the changes that components have noted.
    void Sync();
    void Step(double step);
    /// Of the step under way or, between steps, of the next.
    std::uint64_t StepNumber() const { return stepNumber; }

    /// Visits the solid pieces in a region that could stop `mover`.
    template <class Visit>
    void ForEachSolidPiece(const Proxy& mover, const Bounds& region, Visit&& visit) const
    {
        broadPhase.ForEachIn(
            region,
            [&](Proxy* other) {
                if (other != &mover && !other->IsTrigger() && MayMeet(mover, *other))
                    ForEachPiece(other->shape, other->pose, region, [&](const Piece& piece) { visit(*other, piece); });
            },
            ~ignoredLayers[mover.Layer()]);
    }

    Vec3 gravity = kDefaultGravity;
    std::array<LayerMask, kLayerCount> ignoredLayers{};

    BroadPhase broadPhase;
    btRigidBody ground{0.0, nullptr, nullptr}; ///< Stands in the solver for every collider without a body.
    std::uint64_t nextSerial = 0;
    Reports reports;

    Roster<Actor> actors;
    Roster<Actor> awake;
    Roster<Actor> teleported;
    Roster<Actor> reshaped;
    Roster<Actor> unwritten; ///< Their objects have yet to be given their simulated poses.
    Roster<Proxy> staleProxies;
    Roster<Proxy> jostled; ///< Moved by hand: what they touch must wake.
    Roster<Proxy> stirred; ///< Moved in any way: their triggers must be tested.
    bool isWritingPoses = false;

private:
    void FindContacts();
    void FindContactsOf(Proxy& proxy);
    void FollowJoints(Actor& actor);
    void Enlist(Actor& actor);
    void Solve(double step);
    /// Fills the first of `batches` and returns how many. `rows` stand for `joints`, in the same order.
    int SortIntoBatches(const std::vector<btTypedConstraint*>& rows);
    void ReportContacts();
    /// Notes the pair's event, if it has one.
    void SetTouching(Pair& pair, bool isTouching);
    void WritePoses();
    void TestTriggers();
    void PutIslandsToSleep();

    btSequentialImpulseConstraintSolver solver;
    std::uint64_t stepNumber = 1;

    // What takes part in the current step.
    std::vector<Actor*> moving;
    std::vector<Pair*> contacts;
    std::vector<Joint*> joints;
    std::vector<SolverBatch> batches; ///< Kept between steps, with their room.
};

World& TheWorld();

} // namespace vex::physics
