#pragma once

#include <memory>

namespace vex::physics {

class Actor;
class JointRows;
class Proxy;

struct Release {
    void operator()(Actor* actor) const;
    void operator()(Proxy* proxy) const;
};

/// Owns a component's counterpart in the simulation without showing the simulation's headers.
template <class T>
using Handle = std::unique_ptr<T, Release>;

} // namespace vex::physics
