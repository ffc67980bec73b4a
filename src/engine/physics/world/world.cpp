#include "engine/physics/world/world.h"

#include "engine/physics/world/joint_rows.h"

#include <deque>

namespace vex::physics {
namespace {

/// Empties a work list, including whatever the work adds to it.
template <class T, class Work>
void Drain(Roster<T>& list, RosterSeat T::*seat, Work&& work)
{
    while (list.Size() > 0) {
        list.ForEach([&](T& member) {
            work(member);
            list.Remove(member.*seat);
        });
    }
}

/// Ends the pairs that have drifted apart. One that was touching is kept until its exit has been reported.
void DropDistantPairs(Proxy& proxy)
{
    for (const bool hasTrigger : {false, true}) {
        std::erase_if(proxy.PairsOfKind(hasTrigger), [&](const std::shared_ptr<Pair>& pair) {
            Proxy& other = pair->Other(proxy);
            const bool isOver = !pair->isTouching && !proxy.reserved.Overlaps(other.reserved);
            if (isOver)
                std::erase(other.PairsOfKind(hasTrigger), pair);
            return isOver;
        });
    }
}

btContactSolverInfo SolverSettings(double step)
{
    btContactSolverInfo settings;
    settings.m_timeStep = step;
    settings.m_numIterations = 16;
    settings.m_warmstartingFactor = 1.0;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_linearSlop = 0.003;
    settings.m_restitutionVelocityThreshold = 1.0;
    // Overlaps are undone by moving bodies, never by speeding them up, so nothing bursts out of a wall.
    settings.m_splitImpulsePenetrationThreshold = 0.0;
    settings.m_splitImpulseTurnErp = 0.8;
    settings.m_erp2 = 0.4;
    return settings;
}

} // namespace

World& TheWorld()
{
    static World world;
    return world;
}

void World::Sync()
{
    Drain(teleported, &Actor::teleportedSeat, [](Actor& actor) { actor.ReadPose(); });
    Drain(staleProxies, &Proxy::staleSeat, [](Proxy& proxy) { proxy.Refresh(); });
    Drain(reshaped, &Actor::reshapedSeat, [](Actor& actor) { actor.Weigh(); });
}

void World::Step(double step)
{
    Sync();
    FindContacts();
    for (Actor* actor : moving)
        actor->Accelerate(step);
    Solve(step);
    ReportContacts();
    for (Actor* actor : moving)
        actor->Advance(step);
    WritePoses();
    Sync();
    TestTriggers();
    PutIslandsToSleep();
    ++stepNumber;
}

void World::FindContacts()
{
    moving.clear();
    contacts.clear();
    joints.clear();
    awake.ForEach([this](Actor& actor) { Enlist(actor); });
    Drain(jostled, &Proxy::jostledSeat, [this](Proxy& proxy) { FindContactsOf(proxy); });
    // The list grows as bodies wake those that they touch.
    for (size_t i = 0; i < moving.size(); ++i) {
        FollowJoints(*moving[i]);
        for (Proxy* proxy : moving[i]->proxies)
            FindContactsOf(*proxy);
    }
    // Pairs are found in an order that follows the tree's shape. Solved in a fixed order instead, the bodies come
    // out the same however the tree was built.
    std::ranges::sort(contacts, {},
                      [](const Pair* pair) { return std::pair(pair->first->serial, pair->second->serial); });
    std::ranges::sort(moving, {}, &Actor::serial);
    std::ranges::stable_sort(joints, {}, [](const Joint* joint) {
        return std::pair(Actor::Of(*joint->OwnBody())->serial, Actor::Of(*joint->ConnectedBody())->serial);
    });
}

void World::Enlist(Actor& actor)
{
    if (!actor.IsDynamic() || std::exchange(actor.enlistedInStep, stepNumber) == stepNumber)
        return;
    awake.Add(actor, actor.awakeSeat);
    actor.islandParent = &actor;
    actor.isIslandRestless = false;
    moving.push_back(&actor);
}

void World::FindContactsOf(Proxy& proxy)
{
    for (const std::shared_ptr<Pair>& pair : proxy.solidPairs) {
        if (std::exchange(pair->testedInStep, stepNumber) == stepNumber)
            continue;
        Proxy& other = pair->Other(proxy);
        const bool hadPoints = !pair->manifolds.empty();
        if ((proxy.IsDynamic() || other.IsDynamic()) && MayMeet(proxy, other))
            pair->UpdateManifolds();
        else
            pair->manifolds.clear();
        if (!hadPoints && pair->manifolds.empty())
            continue;
        contacts.push_back(pair.get());
        for (Proxy* side : {&proxy, &other}) {
            if (side->actor)
                Enlist(*side->actor);
        }
        if (proxy.IsDynamic() && other.IsDynamic())
            proxy.actor->Island().islandParent = &other.actor->Island();
    }
}

void World::FollowJoints(Actor& actor)
{
    for (Joint* joint : actor.Joints()) {
        const bool isOwn = joint->OwnBody() == actor.body;
        const Ref<Body> partnerBody = isOwn ? joint->ConnectedBody() : joint->OwnBody();
        Actor* partner = partnerBody ? Actor::Of(*partnerBody) : nullptr;
        if (!partner)
            continue;
        if (partner->IsDynamic()) {
            Enlist(*partner);
            actor.Island().islandParent = &partner->Island();
        } else {
            // What hangs from a kinematic body stays awake, to follow it at any time.
            partner->ReadPose();
            actor.Wake();
        }
        if (isOwn || !partner->IsDynamic())
            joints.push_back(joint);
    }
}

void World::Solve(double step)
{
    if (moving.empty())
        return;
    std::deque<JointRows> jointRows;
    std::vector<btTypedConstraint*> constraints;
    for (Joint* joint : joints) {
        constraints.push_back(
            &jointRows.emplace_back(*joint, *Actor::Of(*joint->OwnBody()), *Actor::Of(*joint->ConnectedBody()), step));
    }

    const int batchCount = SortIntoBatches(constraints);
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    for (SolverBatch& batch : std::span(batches).first(batchCount)) {
        solver.solveGroup(batch.bodies.data(), count(batch.bodies), batch.manifolds.data(), count(batch.manifolds),
                          batch.constraints.data(), count(batch.constraints), SolverSettings(step), nullptr, nullptr);
    }

    for (const JointRows& rows : jointRows) {
        if (!rows.isEnabled())
            Destroy(rows.joint);
    }
}

/// Islands neither touch nor hold each other, so the solver may take them in any grouping and every body comes out
/// the same. Taken in batches of a few, its rows stay in the cache through all of its passes over them; taken all at
/// once, they would not. Each batch keeps the order of the whole.
int World::SortIntoBatches(const std::vector<btTypedConstraint*>& rows)
{
    constexpr int kRowsPerBatch = 96;
    constexpr int kRowsPerPoint = 3; // The push apart and two of friction.
    constexpr int kRowsPerJoint = 6;
    const auto dynamicSide = [](Actor* a, Actor* b) -> Actor& { return a && a->IsDynamic() ? *a : *b; };
    const auto jointIsland = [&](const Joint& joint) -> Actor& {
        return dynamicSide(Actor::Of(*joint.OwnBody()), Actor::Of(*joint.ConnectedBody())).Island();
    };

    for (Actor* actor : moving) {
        Actor& island = actor->Island();
        island.islandRows = 0;
        island.islandBatch = -1;
    }
    for (Actor* actor : moving)
        ++actor->Island().islandRows;
    for (Pair* pair : contacts) {
        for (const Manifold& manifold : pair->manifolds)
            dynamicSide(pair->first->actor, pair->second->actor).Island().islandRows +=
                manifold.points.getNumContacts() * kRowsPerPoint;
    }
    for (Joint* joint : joints)
        jointIsland(*joint).islandRows += kRowsPerJoint;

    int batchCount = 0;
    int batchRows = 0;
    for (Actor* actor : moving) {
        Actor& island = actor->Island();
        if (island.islandBatch >= 0)
            continue;
        if (batchCount == 0 || batchRows + island.islandRows > kRowsPerBatch) {
            ++batchCount;
            batchRows = 0;
        }
        island.islandBatch = batchCount - 1;
        batchRows += island.islandRows;
    }

    if (std::ssize(batches) < batchCount)
        batches.resize(batchCount);
    for (SolverBatch& batch : std::span(batches).first(batchCount)) {
        batch.bodies.clear();
        batch.manifolds.clear();
        batch.constraints.clear();
    }
    for (Actor* actor : moving)
        batches[actor->Island().islandBatch].bodies.push_back(&actor->rigid);
    for (Pair* pair : contacts) {
        for (Manifold& manifold : pair->manifolds) {
            const Actor& island = dynamicSide(pair->first->actor, pair->second->actor).Island();
            batches[island.islandBatch].manifolds.push_back(&manifold.points);
        }
    }
    for (size_t i = 0; i < joints.size(); ++i)
        batches[jointIsland(*joints[i]).islandBatch].constraints.push_back(rows[i]);
    return batchCount;
}

void World::ReportContacts()
{
    for (Pair* pair : contacts) {
        SetTouching(*pair, pair->IsPressed() || (pair->isTouching && !pair->manifolds.empty()));
    }
}

/// Moving an object moves those below it, so a body under another is put back in its place afterwards.
void World::WritePoses()
{
    for (Actor* actor : moving)
        unwritten.Add(*actor, actor->unwrittenSeat);
    isWritingPoses = true;
    Drain(unwritten, &Actor::unwrittenSeat, [](Actor& actor) { actor.WritePose(); });
    isWritingPoses = false;
}

void World::SetTouching(Pair& pair, bool isTouching)
{
    const bool wasTouching = std::exchange(pair.isTouching, isTouching);
    reports.Note(pair, wasTouching);
    // It was kept for touching, and may have drifted apart.
    if (wasTouching && !isTouching)
        pair.first->mayLosePairs = pair.second->mayLosePairs = true;
}

void World::TestTriggers()
{
    stirred.ForEach([this](Proxy& proxy) {
        bool isInTrigger = false;
        for (const std::shared_ptr<Pair>& pair : proxy.triggerPairs) {
            if (std::exchange(pair->testedInStep, stepNumber) != stepNumber)
                SetTouching(*pair, MayMeet(*pair->first, *pair->second) && pair->Overlaps());
            isInTrigger |= pair->isTouching;
        }
        if (std::exchange(proxy.mayLosePairs, false))
            DropDistantPairs(proxy);
        // Characters and kinematic bodies never sleep, so their stay events go on while they stand still.
        if (!isInTrigger || proxy.IsScenery() || proxy.IsDynamic())
            stirred.Remove(proxy.stirredSeat);
    });
}

void World::PutIslandsToSleep()
{
    constexpr float kSleepAfter = 0.5f; // Seconds.
    for (Actor* actor : moving)
        actor->Island().isIslandRestless |= actor->restTime < kSleepAfter;
    for (Actor* actor : moving) {
        if (!actor->Island().isIslandRestless)
            actor->Sleep();
    }
}

} // namespace vex::physics
