/*
 * Keeps the table that turns an EntityId into a living entity or nothing. Constructing an Entity
 * occupies a slot; retiring it raises the slot's generation before the slot is reused, so ids
 * handed out earlier stop matching. For cloning, ReserveClone picks the copy's slot in advance and
 * Entity's copy constructor moves into it.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace vex {
namespace detail {
namespace {

EntitySlot noSlot;
std::vector<EntitySlot> slots;
std::vector<std::uint32_t> vacantSlots;
int livingCount = 0;

std::uint32_t TakeSlot()
{
    if (!vacantSlots.empty()) {
        const std::uint32_t index = vacantSlots.back();
        vacantSlots.pop_back();
        return index;
    }
    // An empty table grows to two slots and yields index 1, which keeps 0 for the default id.
    // Growing can move the storage, so entitySlots must be set again.
    slots.resize(std::max<std::size_t>(slots.size(), 1) + 1);
    entitySlots = slots.data();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

EntityId Occupy(std::uint32_t index, Entity* entity)
{
    ++livingCount;
    slots[index].entity = entity;
    return {index, slots[index].generation};
}

} // namespace

EntitySlot* entitySlots = &noSlot;
bool isCloning = false;

EntityId IdInClone(EntityId id)
{
    const std::uint32_t copy = Find(id) ? slots[id.index].cloneIndex : 0;
    return copy == 0 ? id : EntityId{copy, slots[copy].generation};
}

void ReserveClone(EntityId id)
{
    const std::uint32_t copy = TakeSlot();
    slots[id.index].cloneIndex = copy;
}

void ReleaseClone(EntityId id)
{
    slots[id.index].cloneIndex = 0;
}

void ThrowEmptyReference()
{
    throw std::logic_error("followed an empty reference");
}

} // namespace detail

Entity::Entity() : id(detail::Occupy(detail::TakeSlot(), this)) {}

Entity::Entity(const Entity& original)
{
    const detail::EntityId reserved = detail::IdInClone(original.id);
    id = detail::Occupy(reserved == original.id ? detail::TakeSlot() : reserved.index, this);
}

Entity::~Entity()
{
    Retire();
}

void Entity::Retire()
{
    // After an explicit Retire the destructor comes here again, and must not vacate the slot
    // twice.
    if (detail::Find(id) != this)
        return;
    detail::slots[id.index] = {.generation = id.generation + 1};
    detail::vacantSlots.push_back(id.index);
    --detail::livingCount;
}

int Entity::LivingCount()
{
    return detail::livingCount;
}

} // namespace vex
