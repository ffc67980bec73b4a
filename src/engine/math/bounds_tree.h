#pragma once

#include "engine/math/bounds.h"

#include <cstdint>
#include <vector>

namespace vex {

/// Finds items by their boxes in logarithmic time, whatever the order in which they come and go.
/// It must not change during a visit.
///
/// Each item may be of some of 32 kinds, and a search may look for some kinds only: it then skips whole branches that
/// hold none of them.
template <class Item>
class BoundsTree {
public:
    using Kinds = std::uint32_t;
    static constexpr int kNone = -1;
    static constexpr Kinds kAllKinds = ~Kinds{0};

    /// Returns the leaf to remove it by.
    int Insert(const Bounds& bounds, Item item, Kinds kinds = kAllKinds)
    {
        const int leaf = Allocate({.bounds = bounds, .kinds = kinds, .item = item});
        if (root == kNone)
            return root = leaf;
        const int sibling = BestSibling(bounds);
        const int fork = Allocate({.children = {sibling, leaf}});
        Replace(sibling, fork);
        nodes[sibling].parent = nodes[leaf].parent = fork;
        RefitFrom(fork);
        return leaf;
    }

    void Remove(int leaf)
    {
        const int fork = nodes[leaf].parent;
        spare.push_back(leaf);
        if (fork == kNone) {
            root = kNone;
            return;
        }
        Replace(fork, nodes[fork].children[nodes[fork].children[0] == leaf ? 1 : 0]);
        spare.push_back(fork);
        RefitFrom(nodes[fork].parent);
    }

    void SetKinds(int leaf, Kinds kinds)
    {
        nodes[leaf].kinds = kinds;
        for (int index = nodes[leaf].parent; index != kNone; index = nodes[index].parent)
            Fit(index);
    }

    template <class Visit>
    void ForEachIn(const Bounds& region, Visit&& visit, Kinds kinds = kAllKinds) const
    {
        if (root != kNone)
            Walk(
                root, [&](const Node& node) { return (node.kinds & kinds) != 0 && node.bounds.Overlaps(region); },
                visit);
    }

    /// Visits the items whose boxes the ray meets within `reach`, which the visitor may shorten as it goes.
    template <class Visit>
    void ForEachAlong(const Ray& ray, const float& reach, Visit&& visit, Kinds kinds = kAllKinds) const
    {
        constexpr float kSlack = 0.002f; // Covers rounding far from the origin.
        const Vec3 inverse = glm::clamp(1.0f / ray.direction, -1e30f, 1e30f);
        const auto isMet = [&](const Node& node) {
            const Bounds& bounds = node.bounds;
            if ((node.kinds & kinds) == 0)
                return false;
            const Vec3 a = (bounds.min - ray.origin - kSlack) * inverse;
            const Vec3 b = (bounds.max - ray.origin + kSlack) * inverse;
            const Vec3 entries = glm::min(a, b);
            const Vec3 exits = glm::max(a, b);
            return std::max({entries.x, entries.y, entries.z, 0.0f}) <= std::min({exits.x, exits.y, exits.z, reach});
        };
        if (root != kNone)
            Walk(root, isMet, visit);
    }

private:
    struct Node {
        Bounds bounds;
        int parent = kNone;
        int children[2] = {kNone, kNone};
        Kinds kinds = kAllKinds; ///< Of its item, or of all below it.
        Item item{};

        bool IsLeaf() const { return children[0] == kNone; }
    };

    static Bounds Union(Bounds a, const Bounds& b)
    {
        a.Include(b);
        return a;
    }

    /// In proportion to the chance that a query has to look inside.
    static float Cost(const Bounds& bounds)
    {
        const Vec3 size = bounds.Size();
        return size.x + size.y + size.z;
    }

    template <class Test, class Visit>
    void Walk(int index, const Test& test, Visit& visit) const
    {
        for (; test(nodes[index]); index = nodes[index].children[1]) {
            if (nodes[index].IsLeaf()) {
                visit(nodes[index].item);
                return;
            }
            Walk(nodes[index].children[0], test, visit);
        }
    }

    int Allocate(const Node& node)
    {
        if (spare.empty()) {
            spare.push_back(static_cast<int>(nodes.size()));
            nodes.emplace_back();
        }
        const int index = spare.back();
        spare.pop_back();
        nodes[index] = node;
        return index;
    }

    int BestSibling(const Bounds& bounds) const
    {
        const auto costBelow = [&](const Node& node) {
            return Cost(Union(node.bounds, bounds)) - (node.IsLeaf() ? 0.0f : Cost(node.bounds) - Cost(bounds));
        };
        const auto offset = [&](const Node& node) { return LengthSquared(node.bounds.Center() - bounds.Center()); };
        int index = root;
        while (!nodes[index].IsLeaf()) {
            const Node& node = nodes[index];
            const Node& left = nodes[node.children[0]];
            const Node& right = nodes[node.children[1]];
            const float leftCost = costBelow(left);
            const float rightCost = costBelow(right);
            if (Cost(node.bounds) < std::min(leftCost, rightCost))
                break;
            const bool goesLeft = leftCost == rightCost ? offset(left) < offset(right) : leftCost < rightCost;
            index = node.children[goesLeft ? 0 : 1];
        }
        return index;
    }

    /// Hangs `replacement` where `old` hangs.
    void Replace(int old, int replacement)
    {
        const int parent = nodes[replacement].parent = nodes[old].parent;
        (parent == kNone ? root : nodes[parent].children[nodes[parent].children[0] == old ? 0 : 1]) = replacement;
    }

    void RefitFrom(int index)
    {
        for (; index != kNone; index = nodes[index].parent) {
            Rotate(index);
            Fit(index);
        }
    }

    void Fit(int index)
    {
        Node& node = nodes[index];
        node.bounds = Union(nodes[node.children[0]].bounds, nodes[node.children[1]].bounds);
        node.kinds = nodes[node.children[0]].kinds | nodes[node.children[1]].kinds;
    }

    /// Swaps a child with the grandchild for which that tightens the tree most. This keeps it shallow.
    void Rotate(int index)
    {
        float bestGain = 0.0f;
        int* upper = nullptr;
        int* lower = nullptr;
        for (const int side : {0, 1}) {
            int& child = nodes[index].children[side];
            Node& other = nodes[nodes[index].children[1 - side]];
            for (int which = 0; which < 2 && !other.IsLeaf(); ++which) {
                const Bounds swapped = Union(nodes[child].bounds, nodes[other.children[1 - which]].bounds);
                if (const float gain = Cost(other.bounds) - Cost(swapped); gain > bestGain) {
                    bestGain = gain;
                    upper = &child;
                    lower = &other.children[which];
                }
            }
        }
        if (!upper)
            return;
        std::swap(nodes[*upper].parent, nodes[*lower].parent);
        std::swap(*upper, *lower);
        Fit(nodes[*lower].parent);
    }

    std::vector<Node> nodes;
    std::vector<int> spare;
    int root = kNone;
};

} // namespace vex
