#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Takes components from creation to destruction and delivers their frame callbacks.
/// Only the frame loop and the scene call it.
class Lifecycle {
public:
    /// Brings the trees in line with their active flags: creates, enables or disables their components.
    static void Refresh(std::span<Object* const> trees);
    static void Refresh(Object& tree);
    static void Refresh(Component& component);

    static void RunStarts();

    /// For PhysicsStep, Frame and LateFrame. Starts whatever is waiting first.
    static void RunCallbacks(Callback callback);

    /// Carries out the calls of Destroy that are due.
    static void RunDestructions();

    /// Not while any callback is under way.
    static void DestroyNow(Object& object);
    static void Reset();

private:
    static void UpdateActivity(Object& object, bool isParentActive, std::vector<Component*>& affected);
    static void MarkDying(Object& object, std::vector<Component*>& affected);
    static void Create(Component& component);
    static void UpdateRunning(Component& component);
    static void JoinRosters(Component& component);
    static void Finish(std::span<Component* const> dying);
    static void DestroyNow(Component& component);
    static void Free(Object& object);
    static bool RunsBefore(const Component* a, const Component* b);
};

} // namespace vex
