/*
 * Holds the registered builders and the loaded scenes, and carries out loads and unloads in
 * SceneTree::RunRequests. Load, LoadPart and UnloadPart only record what is wanted; RunRequests
 * replaces the active scene first, then works through the part requests. New roots go to the scene
 * being built or else to the active one, which decides the order of emptying.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_tree.h"

#include <list>

namespace vex {
namespace {

struct PartRequest {
    std::string name;
    bool isLoad;
};

std::map<int, scenes::Builder> wholeScenes;
std::map<std::string, scenes::Builder, std::less<>> partBuilders;

Scene keptScene;
Scene activeScene;
// Roots hold a pointer to their Scene, so parts sit in a list, where adding or erasing one does
// not move the others.
std::list<Scene> parts;
Scene* sceneBeingBuilt = nullptr;

int activeIndex = scenes::kNone;
int requestedIndex = scenes::kNone;
std::vector<PartRequest> partRequests;

std::vector<Object*> RootsOf(Scene& scene)
{
    std::vector<Object*> roots;
    scene.roots.ForEach([&](Object& root) { roots.push_back(&root); });
    return roots;
}

void Build(Scene& scene, const scenes::Builder& build)
{
    // While isLive is false, IsLive refuses every root of this scene, so what the builder makes
    // stays dormant until Refresh gets the finished roots.
    scene.isLive = false;
    sceneBeingBuilt = &scene;
    Guarded(nullptr, build);
    sceneBeingBuilt = nullptr;
    scene.isLive = true;
    Lifecycle::Refresh(RootsOf(scene));
}

void Empty(Scene& scene)
{
    // Destroy callbacks may make new roots. They stay dormant and go in the next round.
    scene.isLive = false;
    while (scene.roots.Size() > 0)
        scene.roots.ForEach([](Object& root) { Lifecycle::DestroyNow(root); });
    scene.isLive = true;
}

void UnloadActiveSceneAndParts()
{
    // Parts go before the active scene because roots made by their destroy callbacks land in the
    // active scene, which is emptied next.
    for (Scene& part : parts)
        Empty(part);
    parts.clear();
    Empty(activeScene);
    partRequests.clear();
}

void CarryOut(const PartRequest& request)
{
    const auto loaded = std::ranges::find(parts, request.name, &Scene::name);
    // The part joins the list before its builder runs, so IsPartLoaded is already true inside the
    // builder.
    if (request.isLoad && loaded == parts.end()) {
        Build(parts.emplace_back(request.name), partBuilders.at(request.name));
    } else if (!request.isLoad && loaded != parts.end()) {
        Empty(*loaded);
        parts.erase(loaded);
    }
}

template <class Visit>
void ForEachActive(Object& tree, const Visit& visit)
{
    if (!tree.IsActive())
        return;
    visit(tree);
    for (Object* child : tree.Children())
        ForEachActive(*child, visit);
}

template <class Test>
std::vector<Ref<Object>> FindActive(Test passes)
{
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : scenes::Roots()) {
        ForEachActive(*root, [&](Object& object) {
            if (passes(object))
                found.emplace_back(object);
        });
    }
    return found;
}

} // namespace

Scene& SceneTree::SceneForNewRoots()
{
    return sceneBeingBuilt ? *sceneBeingBuilt : activeScene;
}

bool SceneTree::RunRequests()
{
    const bool isWholeLoad = requestedIndex != scenes::kNone;
    if (isWholeLoad) {
        UnloadActiveSceneAndParts();
        // Taken only after the unloading, so a Load from a destroy callback still decides which
        // scene is built. A Load from the builder waits for the next call.
        activeIndex = std::exchange(requestedIndex, scenes::kNone);
        Build(activeScene, wholeScenes.at(activeIndex));
    }
    // The queue is swapped out before the work starts. Parts requested by the whole scene's
    // builder load in this call; those requested by a part's builder wait for the next.
    for (const PartRequest& request : std::exchange(partRequests, {}))
        CarryOut(request);
    return isWholeLoad;
}

void SceneTree::Reset()
{
    UnloadActiveSceneAndParts();
    Empty(keptScene);
    // Destroying the kept roots can create new ones in the active scene, so it is emptied once
    // more.
    Empty(activeScene);
    wholeScenes.clear();
    partBuilders.clear();
    sceneBeingBuilt = nullptr;
    activeIndex = requestedIndex = scenes::kNone;
}

namespace scenes {

void Register(int index, Builder build)
{
    wholeScenes[index] = std::move(build);
}
void RegisterPart(std::string name, Builder build)
{
    partBuilders[std::move(name)] = std::move(build);
}
bool Exists(int index)
{
    return wholeScenes.contains(index);
}

void Load(int index)
{
    // A later Load replaces an earlier one: after Load(2) and Load(3), both registered, only 3 is
    // built.
    if (Exists(index))
        requestedIndex = index;
    else
        LogError("There is no scene {}.", index);
}

bool IsLoadPending()
{
    return requestedIndex != kNone;
}
int ActiveIndex()
{
    return activeIndex;
}

void LoadPart(std::string_view name)
{
    if (partBuilders.contains(name))
        partRequests.push_back({std::string(name), true});
    else
        LogError("There is no scene part '{}'.", name);
}

void UnloadPart(std::string_view name)
{
    partRequests.push_back({std::string(name), false});
}
bool IsPartLoaded(std::string_view name)
{
    return std::ranges::find(parts, name, &Scene::name) != parts.end();
}

void KeepAcrossLoads(Object& root)
{
    if (root.Parent()) {
        LogError("'{}' is not a root, so it cannot be kept across loads.", root.Path());
        return;
    }
    SceneTree::Unlink(root);
    SceneTree::LinkAsRoot(root, keptScene);
}

std::vector<Ref<Object>> Roots()
{
    std::vector<Ref<Object>> roots;
    const auto collect = [&](Object& root) {
        if (!SceneTree::IsTemplate(root))
            roots.emplace_back(root);
    };
    // This order shows in Find, which returns the first match: a kept object wins over an active
    // one of the same name in the active scene or a part.
    keptScene.roots.ForEach(collect);
    activeScene.roots.ForEach(collect);
    for (Scene& part : parts)
        part.roots.ForEach(collect);
    return roots;
}

Ref<Object> Find(std::string_view name)
{
    const auto found = FindActive([name](const Object& object) { return object.name == name; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag)
{
    return FindActive([tag](const Object& object) { return object.HasTag(tag); });
}

} // namespace scenes
} // namespace vex
