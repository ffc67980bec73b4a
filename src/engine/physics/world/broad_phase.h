#pragma once

#include "engine/math/bounds_tree.h"
#include "engine/scene/object.h"

namespace vex::physics {

class Proxy;

/// The boxes of every proxy, in two trees: one for what has never moved, which is most of a city and is never
/// rebuilt, and a small one for what moves, which takes a moved box back cheaply.
struct BroadPhase {
    BoundsTree<Proxy*> settled;
    BoundsTree<Proxy*> moving;

    /// Of the proxies on the given layers only.
    template <class Visit>
    void ForEachIn(const Bounds& region, Visit&& visit, LayerMask layers = kAllLayers) const
    {
        settled.ForEachIn(region, visit, layers);
        moving.ForEachIn(region, visit, layers);
    }

    /// The visitor may shorten `reach`.
    template <class Visit>
    void ForEachAlong(const Ray& ray, const float& reach, Visit&& visit, LayerMask layers = kAllLayers) const
    {
        settled.ForEachAlong(ray, reach, visit, layers);
        moving.ForEachAlong(ray, reach, visit, layers);
    }
};

} // namespace vex::physics
