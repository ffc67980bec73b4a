#pragma once

#include "engine/base/roster.h"
#include "engine/base/time.h"
#include "engine/base/transient.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

#include <array>
#include <memory>
#include <string>

namespace vex {

class Collider;
class Component;
class Object;
struct Contact;

/// The callbacks whose delivery is skipped, and costs nothing, for a type that does not override them.
enum class Callback {
    PhysicsStep,
    Frame,
    LateFrame,
    Moved,
    ContactEnter,
    ContactStay,
    ContactExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};

constexpr unsigned Bit(Callback callback)
{
    return 1U << static_cast<unsigned>(callback);
}

/// What the engine knows of a component class; Object::Add works it out.
struct ComponentType {
    std::unique_ptr<Component> (*copy)(const Component&); ///< Null for a class that cannot be copied.
    unsigned callbacks;
    int order;
};

namespace detail {

/// One of a component's calls in the scheduler's table. It goes stale once the call is cancelled or made.
struct TimerHandle {
    std::uint32_t index;
    std::uint64_t serial;
};

} // namespace detail

/// Names a started sequence so that it can be stopped.
enum class SequenceId : std::uint64_t { None };

/// A behaviour attached to an Object. Derive from it, give it public fields for content to fill in, and override
/// (publicly) the callbacks it needs. Cloning copy-constructs it; see Transient for state that a copy must not have.
/// Its helpers for reaching the object are defined in object.h, which is the header to include.
class Component : public Entity {
public:
    /// Redeclare this to be called before (lower) or after (higher) other types. Equal orders go in tree order.
    static constexpr int kOrder = 0;

    /// The order of the engine's own components: they are ready before any game code runs.
    static constexpr int kEngineOrder = -1000;

    /// The order of a manager that publishes an `Instance` which others use when they are created.
    static constexpr int kManagerOrder = -100;

    virtual ~Component();

    /// Once, inside the call that first activates the object, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, just before the component's first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}

    /// Only for a component that was created. At scene unload, managers may already be gone.
    virtual void OnDestroy() {}

    /// These come after the physics step, also to disabled components.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// For engine systems, while running: the world pose or scale has changed since it was last read. It comes from
    /// inside the write, so only make a note of it and read the pose later.
    virtual void OnMoved() {}

    /// For engine systems, while running: this object or one above it has a new parent.
    virtual void OnReparented() {}

    /// For engine systems, while running: this object has a new layer.
    virtual void OnLayerChanged() {}

    Object& Owner() const { return *place->owner; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return place->isRunning; }
    bool IsCreated() const { return place->isCreated; }
    const ComponentType& Type() const { return *place->type; }
    bool Handles(Callback callback) const { return (place->type->callbacks & Bit(callback)) != 0; }

    // Shortcuts to the owner.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;

    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren() const;

    /// Calls `method` after `delay` scaled seconds, never from inside this call. Calls stack, go on while the
    /// component is disabled or its object inactive, and die with the component.
    template <class T>
    void After(float delay, void (T::*method)())
    {
        Schedule(static_cast<Method>(method), delay, kOnce);
    }

    /// As After, then again every `period` seconds, at most once a frame.
    template <class T>
    void Every(float delay, float period, void (T::*method)())
    {
        Schedule(static_cast<Method>(method), delay, std::max(period, 0.0f));
    }

    /// Cancels every pending call of `method`.
    template <class T>
    void Cancel(void (T::*method)())
    {
        Unschedule(static_cast<Method>(method));
    }

    /// A one-off call is not pending while it runs.
    template <class T>
    bool IsPending(void (T::*method)()) const
    {
        return IsScheduled(static_cast<Method>(method));
    }

    void CancelAll();

    /// Runs `sequence` up to its first wait, and on from there until it ends, the object is deactivated or the
    /// component is destroyed. On an inactive object it does not start.
    SequenceId Run(Sequence sequence);
    void StopSequence(SequenceId sequence);
    void StopSequences();

protected:
    Component() = default;
    Component(const Component&) = default;

private:
    friend class Lifecycle;
    friend class Object;
    friend class Scheduler;

    using Method = void (Component::*)();
    static constexpr float kOnce = -1.0f;

    /// Where the component stands in the running game. A copy has none of it.
    struct Place {
        Object* owner = nullptr;
        const ComponentType* type = nullptr;
        std::array<RosterSeat, 3> seats;         ///< For physics steps, frames and late frames.
        std::vector<detail::TimerHandle> timers; ///< May hold stale handles, which are dropped as the list grows.
        bool isCreated = false;
        bool isStarted = false;
        bool isRunning = false;
        bool isDying = false;
        bool hasSequences = false;
    };

    void Schedule(Method method, float delay, float period);
    void Unschedule(Method method);
    bool IsScheduled(Method method) const;

    Transient<Place> place;
    bool isEnabled = true;
};

/// Logs the exception being handled as a fault of `component`. Call it from a catch block.
void ReportFault(const Component* component);

/// Runs game code on behalf of `component` (which may be null). If it follows an empty Ref or throws, the fault is
/// logged and the game goes on. Engine systems wrap every call into game code in this.
template <class Call>
void Guarded(const Component* component, Call&& call)
{
    try {
        call();
    } catch (...) {
        ReportFault(component);
    }
}

namespace detail {

template <class T>
std::unique_ptr<Component> CopyComponent(const Component& original)
{
    return std::make_unique<T>(static_cast<const T&>(original));
}

/// A method that a class merely inherits still has Component as its class.
template <class Class, class... Args>
constexpr unsigned BitIfOverridden(void (Class::*)(Args...), Callback callback)
{
    return std::is_same_v<Class, Component> ? 0 : Bit(callback);
}

template <class T>
constexpr ComponentType DescribeComponent()
{
    ComponentType type{nullptr, 0, T::kOrder};
    if constexpr (std::is_copy_constructible_v<T>)
        type.copy = &CopyComponent<T>;
    type.callbacks =
        BitIfOverridden(&T::OnPhysicsStep, Callback::PhysicsStep) | BitIfOverridden(&T::OnFrame, Callback::Frame) |
        BitIfOverridden(&T::OnLateFrame, Callback::LateFrame) | BitIfOverridden(&T::OnMoved, Callback::Moved) |
        BitIfOverridden(&T::OnContactEnter, Callback::ContactEnter) |
        BitIfOverridden(&T::OnContactStay, Callback::ContactStay) |
        BitIfOverridden(&T::OnContactExit, Callback::ContactExit) |
        BitIfOverridden(&T::OnTriggerEnter, Callback::TriggerEnter) |
        BitIfOverridden(&T::OnTriggerStay, Callback::TriggerStay) |
        BitIfOverridden(&T::OnTriggerExit, Callback::TriggerExit);
    return type;
}

template <class T>
inline constexpr ComponentType kComponentType = DescribeComponent<T>();

} // namespace detail
} // namespace vex
