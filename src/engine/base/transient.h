#pragma once

#include <utility>

namespace vex {

/// A component's running state that a clone must not inherit: a copy starts from T's default.
/// Group such fields in one struct; T need not be copyable.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;

    Transient& operator=(T other)
    {
        value = std::move(other);
        return *this;
    }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

} // namespace vex
