#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Copies of one template. The pool fills to its capacity, and then hands its copies out again, oldest first.
class ObjectPool {
public:
    /// What is done to a copy before it is handed out again.
    enum class Reuse { Detach, Activate, Deactivate };

    explicit ObjectPool(Reuse reuse) : reuse(reuse) {}

    /// A copy that has been destroyed meanwhile is replaced.
    Object& Next(const Object& original, int capacity);

private:
    Reuse reuse;
    std::vector<Ref<Object>> copies;
    int cursor = 0;
};

} // namespace vex
