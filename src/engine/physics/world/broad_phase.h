#pragma once

#include "engine/math/bounds_tree.h"

namespace vex::physics {

class Proxy;

/// The boxes of every proxy, in two trees: one for what has never moved, which is most of a city and is never
/// rebuilt, and a small one for what moves, which takes a moved box back cheaply.
struct BroadPhase {
    BoundsTree<Proxy*> settled;
    BoundsTree<Proxy*> moving;

    template <class Visit>
    void ForEachIn(const Bounds& region, Visit&& visit) const
    {
        settled.ForEachIn(region, visit);
        moving.ForEachIn(region, visit);
    }

    /// The visitor may shorten `reach`.
    template <class Visit>
    void ForEachAlong(const Ray& ray, const float& reach, Visit&& visit) const
    {
        settled.ForEachAlong(ray, reach, visit);
        moving.ForEachAlong(ray, reach, visit);
    }
};

} // namespace vex::physics
