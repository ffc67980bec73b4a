/*
 * Fills a pool by cloning and then reuses its copies in turn, applying the reuse mode only from
 * then on.
 */
#include "game/core/hub/object_pool.h"

namespace vex {

Object& ObjectPool::Next(const Object& original, int capacity, int& next)
{
    if (std::ssize(copies) < capacity)
        return *copies.emplace_back(Clone(original));

    // The last call may have left the counter at the capacity: with 10 copies, slot 9 leaves it at
    // 10, and it wraps to 0 here.
    if (next < 0 || next >= capacity)
        next = 0;
    Ref<Object>& copy = copies.at(static_cast<size_t>(next++));
    if (!copy)
        copy = Clone(original);
    if (reuse == Reuse::Detach)
        copy->SetParent(nullptr);
    else
        copy->SetActive(reuse == Reuse::Activate);
    return *copy;
}

} // namespace vex
