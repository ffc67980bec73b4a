#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The roots that are loaded and unloaded together.
struct Scene {
    explicit Scene(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    bool isLive = true; ///< False while its builder runs.
    Roster<Object> roots;
};

/// Makes objects and links them into the tree. Only the scene's own files and the frame loop call it.
class SceneTree {
public:
    /// A new object that is not linked anywhere yet.
    static Object& Make(std::string name);
    static Object& MakeCopy(const Object& original);

    static void Link(Object& object, Object& parent);
    static void LinkAsRoot(Object& object, Scene& scene);
    static void Unlink(Object& object);
    static void MarkAsTemplate(Object& root) { root.isTemplate = true; }
    static bool IsTemplate(const Object& root) { return root.isTemplate; }

    /// Whether a root may be active.
    static bool IsLive(const Object& root) { return root.scene && root.scene->isLive && !root.isTemplate; }

    /// The scene being built, or else the active one.
    static Scene& SceneForNewRoots();

    /// Carries out the loads and unloads asked for. True if a whole scene was loaded.
    static bool RunRequests();

    /// Destroys every object and forgets every registered scene.
    static void Reset();

private:
    static Object& Adopt(std::unique_ptr<Object> object);
    static Object& CopyTree(const Object& original);
};

} // namespace vex
