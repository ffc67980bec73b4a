#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace vex {

class Entity;

namespace detail {

/// A place in the table of living entities. The generation changes whenever the place is vacated.
struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t cloneIndex = 0; ///< While a tree is cloned: the slot reserved for this entity's copy.
};

/// Slot 0 is never used, so a default id finds nothing.
extern EntitySlot* entitySlots;
extern bool isCloning;

inline Entity* Find(EntityId id)
{
    const EntitySlot& slot = entitySlots[id.index];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

/// The id of the copy when `id` is part of the tree being cloned, otherwise `id`.
EntityId IdInClone(EntityId id);
void ReserveClone(EntityId id);
void ReleaseClone(EntityId id);

[[noreturn]] void ThrowEmptyReference();

} // namespace detail

/// What a Ref can point to: an Object or a Component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;

    detail::EntityId Id() const { return id; }

    /// How many objects and components exist.
    static int LivingCount();

protected:
    Entity();
    Entity(const Entity& original);
    ~Entity();

    /// Makes every Ref to this read as empty.
    void Retire();

private:
    detail::EntityId id;
};

/// A weak handle to an Object or Component that reads as empty once its target is destroyed.
///
/// Following an empty one is a logged error that abandons the current callback. T may be merely declared where the
/// Ref is stored or tested. When a tree is cloned, every Ref into it points into the copy, also inside containers and
/// lambda captures. A plain pointer or reference to an entity is good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->Id() : detail::EntityId{}) {}
    Ref(T& target) : id(target.Id()) {}
    Ref(const Ref& other) : id(detail::isCloning ? detail::IdInClone(other.id) : other.id) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : id(other.Id()) {}

    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return detail::Find(id) != nullptr; }

    /// Null when empty.
    T* Ptr() const { return static_cast<T*>(detail::Find(id)); }

    T* operator->() const
    {
        T* target = Ptr();
        if (!target) [[unlikely]]
            detail::ThrowEmptyReference();
        return target;
    }

    T& operator*() const { return *operator->(); }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return detail::Find(a.id) == detail::Find(b.id); }
    friend bool operator==(const Ref& a, const T* b) { return a.Ptr() == b; }
    friend bool operator==(const Ref& a, const T& b) { return a.Ptr() == &b; }

    detail::EntityId Id() const { return id; }

private:
    detail::EntityId id;
};

/// Drops the entries whose targets have been destroyed.
template <class T>
void RemoveEmpty(std::vector<Ref<T>>& refs)
{
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

} // namespace vex
