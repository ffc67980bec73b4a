/*
 * Decides whether two proxies may meet, and follows their contact from step to step.
 * UpdateManifolds refreshes the contact points that the solver works on, and IsPressed reads them
 * together with the impulses left there. Overlaps answers only whether the two meet, or met on the
 * way. Both it and UpdateManifolds find their candidates through ForEachPiecePair.
 */
#include "engine/physics/physics.h"
#include "engine/physics/world/world.h"

namespace vex::physics {
namespace {

/// Visits the pieces of two proxies that may meet while the first moves by `travel` to where it is now.
template <class Visit>
void ForEachPiecePair(const Proxy& a, const Proxy& b, Vec3 travel, Visit&& visit)
{
    const Bounds passage = Smeared(a.bounds, -travel);
    if (!passage.Overlaps(b.bounds))
        return;
    ForEachPiece(b.shape, b.pose, passage, [&](const Piece& second) {
        // The first proxy's pieces stand where the move ended, so the region reaches from the
        // second piece forward along the travel.
        const Bounds region = Smeared(Grown(second.Enclosure(), kContactMargin), travel);
        ForEachPiece(a.shape, a.pose, region, [&](const Piece& first) { visit(first, second); });
    });
}

const btCollisionObject& SolverBody(const Proxy& proxy)
{
    return proxy.actor ? proxy.actor->rigid : TheWorld().ground;
}

} // namespace

bool MayMeet(const Proxy& a, const Proxy& b)
{
    return LayersCollide(a.Layer(), b.Layer()) &&
           !(a.actor && b.actor && (a.actor == b.actor || a.actor->IsJoinedTo(*b.actor)));
}

void Pair::UpdateManifolds()
{
    if (!first->IsDynamic()) {
        std::swap(first, second);
        // The manifolds name their bodies in the old order, so they cannot outlive the swap.
        manifolds.clear();
    }
    ForEachPiecePair(*first, *second, {}, [this](const Piece& a, const Piece& b) {
        // Reusing the manifold of the same two pieces keeps the impulses that the solver starts
        // from.
        const auto known = std::ranges::find_if(manifolds, [&](const Manifold& m) { return m.IsFor(a, b); });
        Manifold& manifold = known != manifolds.end()
                                 ? *known
                                 : manifolds.emplace_back(SolverBody(*first), SolverBody(*second), a.index, b.index);
        manifold.Update(a, b);
    });
    // Drops the pieces that were not visited this time; the flags are lowered below for the next
    // update.
    std::erase_if(manifolds, [](const Manifold& m) { return !m.isCurrent || m.points.getNumContacts() == 0; });

    const Surface& a = first->collider.surface;
    const Surface& b = second->collider.surface;
    for (Manifold& manifold : manifolds) {
        manifold.isCurrent = false;
        for (int i = 0; i < manifold.points.getNumContacts(); ++i) {
            btManifoldPoint& point = manifold.points.getContactPoint(i);
            // Frictions of 0.4 and 0.9 give 0.6, and a surface without friction makes the pair
            // slide freely.
            point.m_combinedFriction = std::sqrt(a.friction * b.friction);
            point.m_combinedRestitution = std::max(a.bounce, b.bounce);
        }
    }
}

bool Pair::IsPressed() const
{
    constexpr double kClosed = 0.005;
    for (const Manifold& manifold : manifolds) {
        for (int i = 0; i < manifold.points.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.points.getContactPoint(i);
            // Points are kept up to the contact margin, so having one does not mean touching: it
            // must be almost closed or have taken an impulse.
            if (point.getDistance() < kClosed || point.getAppliedImpulse() > 0.0)
                return true;
        }
    }
    return false;
}

bool Pair::Overlaps() const
{
    constexpr double kLongMove = 0.1; // A shorter move cannot skip a trigger.
    // A pair that was touching is not swept, or it would always seem to be touching still.
    const btVector3 travel = isTouching ? kZero : first->Travel() - second->Travel();
    const double distance = travel.length();
    bool meets = false;
    ForEachPiecePair(*first, *second, Rounded(travel), [&](const Piece& a, const Piece& b) {
        // Swept backwards from the present poses, by the first's travel relative to the second.
        // The length test also keeps a zero distance from being divided by.
        meets = meets || Overlap(a, b) || (distance > kLongMove && Sweep(a, -travel / distance, distance, b));
    });
    return meets;
}

} // namespace vex::physics
