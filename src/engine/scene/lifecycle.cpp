/*
 * Takes components through creation, enabling, starting, the per-step callbacks and destruction. A
 * change of activity passes through Refresh, which creates components and then updates whether
 * they run; newly running ones wait in a list until RunStarts gives them seats in the rosters that
 * RunCallbacks walks. Destroy only queues a doom, and RunDestructions carries it out once game
 * time reaches it. State flags are set before the matching callback, because callbacks may come
 * back into this code.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"

#include <cstdlib>
#include <cxxabi.h>
#include <limits>

namespace vex {
namespace {

// The order must match the start of the Callback enum and the methods below: RunCallbacks uses the
// enum's value as the index into both the rosters and the methods, so it accepts only these three.
constexpr Callback kRosterCallbacks[] = {Callback::PhysicsStep, Callback::Frame, Callback::LateFrame};
constexpr void (Component::*kRosterMethods[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                   &Component::OnLateFrame};

/// Kept in the order of the members' types. Most newcomers keep it by joining at the end, and then nothing is sorted.
struct CallbackRoster {
    Roster<Component> members;
    int highestOrder = std::numeric_limits<int>::min(); ///< Of all that have joined.
    bool isUnsorted = false; ///< A newcomer has joined behind members whose order is higher than its own.
};

/// One of the two handles is set.
struct Doom {
    Ref<Object> object;
    Ref<Component> component;
};

std::array<CallbackRoster, std::size(kRosterCallbacks)> rosters;
std::vector<Ref<Component>> waitingToStart;
// Keyed by the game time at which they fall due. Equal times keep the order in which they were
// added.
std::multimap<double, Doom> dooms;

void Call(Component& component, void (Component::*callback)())
{
    Guarded(&component, [&] { (component.*callback)(); });
}

std::string ClassName(const Component& component)
{
    const char* mangled = typeid(component).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

double DueAfter(float delay)
{
    // A negative or NaN delay counts as 0. A NaN key would also upset the map's ordering.
    return engineClock.gameTime + (delay > 0.0f ? delay : 0.0f);
}

} // namespace

Component::~Component()
{
    CancelAll();
}

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    // Before it is attached to an object, a component has only its flag changed.
    if (place->owner)
        Lifecycle::Refresh(*this);
}

void ReportFault(const Component* component)
{
    try {
        // Rethrows the exception being handled to sort it by type, so calling this outside a catch
        // block ends the program. Fatal errors, and anything not derived from std::exception, pass
        // on through Guarded to its caller.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& fault) {
        if (component)
            LogError("{} on '{}': {}", ClassName(*component), component->Owner().Path(), fault.what());
        else
            LogError("{}", fault.what());
    }
}

void Destroy(Ref<Object> object, float delay)
{
    if (object)
        dooms.insert({DueAfter(delay), {.object = object}});
}

void Destroy(Ref<Component> component, float delay)
{
    if (component)
        dooms.insert({DueAfter(delay), {.component = component}});
}

bool Lifecycle::RunsBefore(const Component* a, const Component* b)
{
    return a->place->type->order < b->place->type->order;
}

void Lifecycle::Refresh(std::span<Object* const> trees)
{
    std::vector<Component*> affected;
    for (Object* tree : trees)
        UpdateActivity(*tree, tree->parent ? tree->parent->isActive : SceneTree::IsLive(*tree), affected);
    std::ranges::stable_sort(affected, RunsBefore);

    // Callbacks may switch objects again, so each step looks afresh at what its component should be doing.
    for (auto first = affected.begin(); first != affected.end();) {
        // Components of equal order are all created before any of them is enabled. With orders
        // -1000, 0 and 0, the first is created and enabled before either of the others is created.
        const std::span sameOrder(first, std::upper_bound(first, affected.end(), *first, RunsBefore));
        for (Component* component : sameOrder)
            Create(*component);
        for (Component* component : sameOrder)
            UpdateRunning(*component);
        first += std::ssize(sameOrder);
    }
}

void Lifecycle::Refresh(Object& tree)
{
    Refresh(std::array{&tree});
}

void Lifecycle::Refresh(Component& component)
{
    Create(component);
    UpdateRunning(component);
}

void Lifecycle::UpdateActivity(Object& object, bool isParentActive, std::vector<Component*>& affected)
{
    const bool isActive = isParentActive && object.isActiveSelf && !object.isDying;
    // Activity below depends on this object's, so if it has not changed, nothing beneath it needs
    // a visit.
    if (isActive == object.isActive)
        return;
    object.isActive = isActive;
    for (const auto& component : object.components) {
        affected.push_back(component.get());
        if (!isActive)
            component->StopSequences();
    }
    for (Object* child : object.children)
        UpdateActivity(*child, isActive, affected);
}

void Lifecycle::Create(Component& component)
{
    if (component.place->isCreated || component.place->isDying || !component.Owner().isActive)
        return;
    // Set before the call so that OnCreate cannot run twice. If OnCreate disables its own
    // component, the nested Refresh returns from Create at once, and OnEnable is not called.
    component.place->isCreated = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::UpdateRunning(Component& component)
{
    Component::Place& place = *component.place;
    const bool shouldRun = place.isCreated && !place.isDying && component.isEnabled && place.owner->isActive;
    if (shouldRun == place.isRunning)
        return;
    place.isRunning = shouldRun;
    if (component.Handles(Callback::Moved))
        place.owner->CountMoveListeners(shouldRun ? 1 : -1);
    if (!shouldRun) {
        // This covers all three seats, including those the component never took because it has not
        // started or lacks the callback.
        for (std::size_t i = 0; i < std::size(kRosterCallbacks); ++i)
            rosters[i].members.Remove(place.seats[i]);
    } else if (place.isStarted) {
        JoinRosters(component);
    } else {
        waitingToStart.emplace_back(component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::JoinRosters(Component& component)
{
    for (std::size_t i = 0; i < std::size(kRosterCallbacks); ++i) {
        if (component.Handles(kRosterCallbacks[i])) {
            CallbackRoster& roster = rosters[i];
            const int order = component.place->type->order;
            roster.members.Add(component, component.place->seats[i]);
            // With a highest order of 0, a newcomer of -100 causes a sort before the next run. The
            // highest order does not fall when members leave, which at worst costs a needless
            // sort.
            roster.isUnsorted |= order < roster.highestOrder;
            roster.highestOrder = std::max(roster.highestOrder, order);
        }
    }
}

void Lifecycle::RunStarts()
{
    // OnStart may enable further components, which join a fresh list and are started in the next
    // round.
    while (!waitingToStart.empty()) {
        std::vector<Component*> starting;
        for (const Ref<Component>& component : std::exchange(waitingToStart, {})) {
            if (component)
                starting.push_back(component.Ptr());
        }
        std::ranges::stable_sort(starting, RunsBefore);
        for (Component* component : starting) {
            // A component switched off and on again before its start is listed twice, and the flag
            // stops the second start. IsRunning is asked first, so one that is off stays unstarted
            // and is queued again when next enabled.
            if (!component->IsRunning() || std::exchange(component->place->isStarted, true))
                continue;
            // Joins before OnStart, so that if OnStart disables the component, UpdateRunning can
            // take it out of the rosters again.
            JoinRosters(*component);
            Call(*component, &Component::OnStart);
        }
    }
}

void Lifecycle::RunCallbacks(Callback callback)
{
    RunStarts();
    const auto index = static_cast<std::size_t>(callback);
    CallbackRoster& roster = rosters[index];
    if (std::exchange(roster.isUnsorted, false))
        roster.members.Sort([](const Component& a, const Component& b) { return RunsBefore(&a, &b); });
    roster.members.ForEach([method = kRosterMethods[index]](Component& component) { Call(component, method); });
}

void Lifecycle::RunDestructions()
{
    while (!dooms.empty() && dooms.begin()->first <= engineClock.gameTime) {
        // Taken out of the map first, as OnDestroy may add more dooms; one added without delay is
        // handled in this same loop. A doom whose target is already gone is dropped.
        const Doom doom = dooms.extract(dooms.begin()).mapped();
        if (doom.object)
            DestroyNow(*doom.object);
        else if (doom.component)
            DestroyNow(*doom.component);
    }
}

void Lifecycle::MarkDying(Object& object, std::vector<Component*>& affected)
{
    object.isDying = true;
    object.isActive = false;
    // Unlike UpdateActivity, this also collects from objects that were already inactive, since
    // their created components are still owed OnDestroy.
    for (const auto& component : object.components)
        affected.push_back(component.get());
    for (Object* child : object.children)
        MarkDying(*child, affected);
}

void Lifecycle::Finish(std::span<Component* const> dying)
{
    // Every OnDisable in the group comes before the first OnDestroy.
    for (Component* component : dying) {
        component->place->isDying = true;
        UpdateRunning(*component);
    }
    for (Component* component : dying) {
        if (component->IsCreated())
            Call(*component, &Component::OnDestroy);
    }
}

void Lifecycle::DestroyNow(Object& object)
{
    std::vector<Component*> dying;
    MarkDying(object, dying);
    // Game components go first, while the engine's components beside them still work.
    std::ranges::stable_sort(dying, [](const Component* a, const Component* b) { return RunsBefore(b, a); });
    Finish(dying);
    // Unlinked only after the callbacks, so that they still find the object in its place in the
    // tree.
    SceneTree::Unlink(object);
    Free(object);
}

void Lifecycle::DestroyNow(Component& component)
{
    Finish(std::array{&component});
    // Fetched before the erase, which destroys the component and the place that holds its owner.
    Object& owner = component.Owner();
    std::erase_if(owner.components, [&](const auto& other) { return other.get() == &component; });
    // Rebuilt from those that remain, because another component may handle the same callback as
    // the one removed.
    owner.callbacks = 0;
    for (const auto& other : owner.components)
        owner.callbacks |= other->place->type->callbacks;
}

void Lifecycle::Free(Object& object)
{
    for (Object* child : std::exchange(object.children, {}))
        Free(*child);
    // The object owns itself through self. Moving that into a local destroys it as this function
    // returns, after its children, and the reference is dead from then on.
    const std::unique_ptr<Object> last = std::move(object.self);
}

void Lifecycle::Reset()
{
    // The rosters are left alone: components leave them through UpdateRunning.
    waitingToStart.clear();
    dooms.clear();
}

} // namespace vex
