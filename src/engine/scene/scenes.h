#pragma once

#include "engine/scene/object.h"

#include <functional>

/// Loading, unloading and searching scenes. A scene is a function that builds objects. They stay dormant until it
/// returns, so all references are wired before any component is created, and all are created before any starts.
/// Loads and unloads are requests: they are carried out, in order, at the start of the next frame.
namespace vex::scenes {

using Builder = std::function<void()>;

constexpr int kNone = -1;

/// A whole scene, loaded by index.
void Register(int index, Builder build);

/// A part, loaded by name beside the whole scene.
void RegisterPart(std::string name, Builder build);
bool Exists(int index);

/// Replaces everything but the roots marked by KeepAcrossLoads, and drops earlier requests.
void Load(int index);

/// True from Load until the frame that carries it out.
bool IsLoadPending();
int ActiveIndex();

/// Loading a loaded part, or unloading an absent one, does nothing.
void LoadPart(std::string_view name);
void UnloadPart(std::string_view name);
bool IsPartLoaded(std::string_view name);

void KeepAcrossLoads(Object& root);

/// Every root but the templates, scene by scene in order of creation.
std::vector<Ref<Object>> Roots();

// These search the whole world, active objects only: they are not for every frame.

Ref<Object> Find(std::string_view name);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> all;
    for (const Ref<Object>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf())
            continue;
        const std::vector<Ref<T>> found = root->GetAllInChildren<T>(inactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

} // namespace vex::scenes
