#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Copies of one template. The pool fills to its capacity, and then hands its copies out again in turn, from the slot
/// that its owner keeps.
class ObjectPool {
public:
    /// What is done to a copy before it is handed out again.
    enum class Reuse { Detach, Activate, Deactivate };

    explicit ObjectPool(Reuse reuse) : reuse(reuse) {}

    /// Once the pool is full, the copy in slot `next` is handed out, and `next` moves on. A copy that has been
    /// destroyed meanwhile is replaced.
    Object& Next(const Object& original, int capacity, int& next);

private:
    Reuse reuse;
    std::vector<Ref<Object>> copies;
};

} // namespace vex
