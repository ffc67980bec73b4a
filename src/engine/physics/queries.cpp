/*
 * Answers ray and sphere queries by finding candidates in the broad phase and then testing their
 * exact shapes. Each query syncs the world first through CurrentBroadPhase, so that earlier
 * changes count. The ray casts share ForEachHit and differ in what their visitor does with a hit.
 * Proxies stay inside, and callers get Refs and plain values.
 */
#include "engine/physics/queries.h"

#include "engine/physics/world/world.h"

namespace vex {

using physics::Proxy;
using physics::Rounded;

namespace {

const physics::BroadPhase& CurrentBroadPhase()
{
    physics::TheWorld().Sync();
    return physics::TheWorld().broadPhase;
}

bool IsWanted(const Proxy& proxy, LayerMask layers, Triggers triggers)
{
    return (layers & MaskOf(proxy.Layer())) != 0 && (triggers == Triggers::Hit || !proxy.IsTrigger());
}

/// The visitor may shorten `reach`.
template <class Visit>
void ForEachHit(Vec3 origin, Vec3 direction, const float& reach, LayerMask layers, Triggers triggers, Visit&& visit)
{
    const Ray ray{origin, Normalized(direction)};
    // A zero direction or a ray that is not finite hits nothing, and returns before the world is
    // synced.
    if (ray.direction == Vec3{} || !IsFinite(ray.At(1.0f)))
        return;
    CurrentBroadPhase().ForEachAlong(
        ray, reach,
        [&](Proxy* proxy) {
            if (!IsWanted(*proxy, layers, triggers))
                return;
            // `reach` is a reference read again for each candidate, so a visitor that shortens it
            // narrows the tests still to come. An infinite reach is cut to kEndless here.
            if (const auto hit = physics::Trace(ray, std::min(reach, kEndless), proxy->shape, proxy->pose)) {
                visit(RayHit{proxy->collider, proxy->AttachedBody(), Rounded(hit->point), Rounded(hit->normal),
                             static_cast<float>(hit->distance)});
            }
        },
        layers);
}

} // namespace

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers, Triggers triggers)
{
    std::optional<RayHit> nearest;
    // Candidates need not come in order of distance. After a hit at 8 the reach is 8, so one at 5
    // replaces it and one at 9 is no longer found; the last hit kept is the nearest.
    ForEachHit(origin, direction, reach, layers, triggers, [&](const RayHit& hit) {
        nearest = hit;
        reach = hit.distance;
    });
    return nearest;
}

std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float reach, LayerMask layers, Triggers triggers)
{
    std::vector<RayHit> hits;
    ForEachHit(origin, direction, reach, layers, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    // The reach is never shortened here, so hits are gathered in the tree's order and need
    // sorting.
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers)
{
    // When `from` equals `to` the direction is zero, so there is no hit.
    return CastRay(from, to - from, Distance(from, to), layers, triggers);
}

std::vector<Ref<Collider>> CollidersInSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    const physics::Piece ball = physics::Piece::Ball(physics::Precise(center), radius);
    const Bounds region = ball.Enclosure();
    std::vector<const Proxy*> found;
    CurrentBroadPhase().ForEachIn(
        region,
        [&](const Proxy* proxy) {
            if (!IsWanted(*proxy, layers, triggers))
                return;
            // A collider may touch the ball with several pieces, but the flag lets it be added
            // only once, and spares further overlap tests after the first success.
            bool touches = false;
            physics::ForEachPiece(proxy->shape, proxy->pose, region,
                                  [&](const physics::Piece& piece) { touches = touches || Overlap(ball, piece); });
            if (touches)
                found.push_back(proxy);
        },
        layers);
    // Sorting by serial makes the result independent of the tree's layout. It is done on the
    // proxies, since a Ref to the collider does not carry the serial.
    std::ranges::sort(found, {}, &Proxy::serial);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const Proxy* proxy : found)
        colliders.emplace_back(proxy->collider);
    return colliders;
}

} // namespace vex
