/*
 * Creates objects, copies whole trees and hooks them to a parent or a scene. NewObject and both
 * Clone functions link and pose the object first and call Lifecycle::Refresh last, so that it sees
 * the object in place. A copy takes two passes over the original: the first reserves an id for
 * each entity, the second builds the copies.
 */
#include "engine/scene/scene_tree.h"

#include "engine/scene/lifecycle.h"

#include <stdexcept>

namespace vex {
namespace {

void ForEachEntity(const Object& tree, void (*visit)(detail::EntityId))
{
    visit(tree.Id());
    for (const auto& component : tree.Components())
        visit(component->Id());
    for (const Object* child : tree.Children())
        ForEachEntity(*child, visit);
}

/// Reserves ids for a tree's copy. While it lasts, copying a Ref into the tree gives a Ref into the copy.
class CloneScope {
public:
    explicit CloneScope(const Object& tree) : tree(tree)
    {
        // All ids are reserved before the first copy is made. If A holds a Ref to its child B, A's
        // copy gets the id of B's copy before that copy exists.
        ForEachEntity(tree, detail::ReserveClone);
        detail::isCloning = true;
    }

    ~CloneScope()
    {
        detail::isCloning = false;
        ForEachEntity(tree, detail::ReleaseClone);
    }

private:
    const Object& tree;
};

Object& LinkCopy(const Object& original, Ref<Object> parent)
{
    Object& copy = SceneTree::MakeCopy(original);
    copy.name += "(Clone)";
    if (parent)
        SceneTree::Link(copy, *parent);
    else
        SceneTree::LinkAsRoot(copy, SceneTree::SceneForNewRoots());
    return copy;
}

} // namespace

Object& SceneTree::Adopt(std::unique_ptr<Object> object)
{
    Object& adopted = *object;
    // The object owns itself through self, so the returned reference stays good until self is
    // released.
    adopted.self = std::move(object);
    return adopted;
}

Object& SceneTree::Make(std::string name)
{
    return Adopt(std::make_unique<Object>(std::move(name)));
}

Object& SceneTree::MakeCopy(const Object& original)
{
    const CloneScope scope(original);
    // CopyTree recurses under this single scope. A nested one would reserve new ids for the
    // children and switch cloning off too early.
    return CopyTree(original);
}

Object& SceneTree::CopyTree(const Object& original)
{
    Object& copy = Adopt(std::make_unique<Object>(original));
    copy.components.reserve(original.components.size());
    for (const auto& component : original.components) {
        const ComponentType& type = component->Type();
        if (!type.copy)
            throw std::logic_error("a component of '" + original.Path() + "' cannot be copied");
        copy.Attach(type.copy(*component), type);
    }
    copy.children.reserve(original.children.size());
    for (const Object* child : original.children)
        Link(CopyTree(*child), copy);
    return copy;
}

void SceneTree::Link(Object& object, Object& parent)
{
    object.parent = &parent;
    parent.children.push_back(&object);
    // The parent is told of the listeners the object brings, for example 3; Unlink passes -3 to
    // take them off again.
    if (object.moveListeners > 0)
        parent.CountMoveListeners(object.moveListeners);
}

void SceneTree::LinkAsRoot(Object& object, Scene& scene)
{
    object.scene = &scene;
    scene.roots.Add(object, object.rootSeat);
}

void SceneTree::Unlink(Object& object)
{
    // Both links are cleared as they are read, so unlinking an object that is linked nowhere does
    // nothing.
    if (Object* parent = std::exchange(object.parent, nullptr)) {
        std::erase(parent->children, &object);
        if (object.moveListeners > 0)
            parent->CountMoveListeners(-object.moveListeners);
    }
    if (Scene* scene = std::exchange(object.scene, nullptr))
        scene->roots.Remove(object.rootSeat);
}

Object& NewObject(std::string name, Vec3 position, Quat rotation)
{
    Object& object = SceneTree::Make(std::move(name));
    object.SetLocalPose(position, rotation);
    SceneTree::LinkAsRoot(object, SceneTree::SceneForNewRoots());
    Lifecycle::Refresh(object);
    return object;
}

Object& NewTemplate(std::string name)
{
    Object& object = SceneTree::Make(std::move(name));
    SceneTree::MarkAsTemplate(object);
    // A template is not refreshed, since IsLive is false for its root.
    SceneTree::LinkAsRoot(object, SceneTree::SceneForNewRoots());
    return object;
}

Object& Clone(const Object& original, Ref<Object> parent)
{
    Object& copy = LinkCopy(original, parent);
    Lifecycle::Refresh(copy);
    return copy;
}

Object& Clone(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent)
{
    Object& copy = LinkCopy(original, parent);
    copy.SetPose(position, rotation);
    Lifecycle::Refresh(copy);
    return copy;
}

} // namespace vex
