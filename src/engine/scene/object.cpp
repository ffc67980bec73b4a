/*
 * Carries out the tree, layer, activity and component-search side of a scene object; the pose
 * arithmetic is only called from here. Changes to activity, parent or components end in
 * Lifecycle::Refresh, which brings the components in line with the new state. Calls that switch or
 * reparent an object also drop its smoothing record, so that it is not drawn blending from a pose
 * that no longer applies. Searches are plain recursive walks in child order, and the component
 * searches take a matcher function so that one body serves every type.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/pose_smoothing.h"
#include "engine/scene/scene_tree.h"

namespace vex {
namespace {

void NotifyRunning(Object& object, void (Component::*callback)())
{
    object.Notify([callback](Component& component) {
        if (component.IsRunning())
            (component.*callback)();
    });
}

} // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::Object(const Object& original)
    : Entity(original), isActiveSelf(original.isActiveSelf), layer(original.layer),
      localPosition(original.localPosition), localRotation(original.localRotation), localScale(original.localScale),
      name(original.name), tag(original.tag)
{
}

Object::~Object()
{
    // The smoothing list holds a raw pointer to this object, which must be cleared before the
    // memory goes.
    PoseSmoothing::Forget(*this);
}

void Object::SetLayer(int newLayer)
{
    if (std::exchange(layer, newLayer) != newLayer)
        NotifyRunning(*this, &Component::OnLayerChanged);
}

void Object::SetLayerOfTree(int newLayer)
{
    SetLayer(newLayer);
    for (Object* child : children)
        child->SetLayerOfTree(newLayer);
}

std::string Object::Path() const
{
    return parent ? parent->Path() + '/' + name : name;
}

void Object::SetActive(bool active)
{
    if (std::exchange(isActiveSelf, active) == active)
        return;
    PoseSmoothing::Forget(*this);
    Lifecycle::Refresh(*this);
}

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation)
{
    Object& child = SceneTree::Make(std::move(childName));
    child.SetLocalPose(position, rotation);
    child.layer = layer;
    // Copied after the pose is set, because SetLocalPose records a smoothing start for an active
    // object during a physics step.
    child.isActive = isActive;
    SceneTree::Link(child, *this);
    return child;
}

Object& Object::Root()
{
    return parent ? parent->Root() : *this;
}

void Object::SetParent(Ref<Object> newParent, Keep keep)
{
    if (newParent.Ptr() == parent || isDying || (newParent && newParent->isDying))
        return;
    if (newParent && newParent->IsWithin(*this)) {
        LogError("'{}' cannot become a child of '{}', which is part of it.", Path(), newParent->Path());
        return;
    }
    // Read before unlinking: the world pose is worked out through the old parent, and only the
    // root at the top of the old tree knows the scene.
    const Pose worldPose{Position(), Rotation()};
    const Vec3 worldScale = WorldScale();
    Scene& home = *Root().scene;

    SceneTree::Unlink(*this);
    isTemplate = false;
    if (newParent)
        SceneTree::Link(*this, *newParent);
    else
        SceneTree::LinkAsRoot(*this, home);
    // Needed even if the local values stay equal, since SetLocalPose then returns early and the
    // world matrix would still be that of the old parent.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        // The pose goes first because SetWorldScale divides by the parent's scale along the new
        // local rotation. Under an unrotated parent of scale 2, a world scale of 1 becomes a local
        // 0.5.
        SetPose(worldPose.position, worldPose.rotation);
        SetWorldScale(worldScale);
    }
    // A recorded start pose is local to the old parent, so blending from it under the new one
    // would draw the object in the wrong place.
    PoseSmoothing::Forget(*this);
    AnnounceReparenting();
    Lifecycle::Refresh(*this);
}

void Object::AnnounceReparenting()
{
    if (!isActive)
        return;
    NotifyRunning(*this, &Component::OnReparented);
    for (Object* child : children)
        child->AnnounceReparenting();
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::ChildRefs() const
{
    return {children.begin(), children.end()};
}

Ref<Object> Object::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

int Object::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    std::vector<Object*>& siblings = parent->children;
    std::erase(siblings, this);
    // The count is already one lower after the erase, so the upper bound is the end of the list.
    // With A, B, C, moving A to index 5 clamps to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

Ref<Object> Object::FindChild(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &Object::name);
    return found == children.end() ? nullptr : *found;
}

Ref<Object> Object::FindBelow(std::string_view wantedName) const
{
    for (Object* child : children) {
        if (child->name == wantedName)
            return child;
        if (Ref<Object> found = child->FindBelow(wantedName))
            return found;
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component, const ComponentType& type)
{
    Component& attached = *components.emplace_back(std::move(component));
    attached.place->owner = this;
    attached.place->type = &type;
    // Owner, type and callback bits are set before Refresh, which may create and enable the
    // component at once.
    callbacks |= type.callbacks;
    Lifecycle::Refresh(attached);
    return attached;
}

Component* Object::FindComponent(Matcher matches) const
{
    for (const auto& component : components) {
        if (matches(*component))
            return component.get();
    }
    return nullptr;
}

Component* Object::FindComponentAbove(Matcher matches) const
{
    Component* found = FindComponent(matches);
    return found || !parent ? found : parent->FindComponentAbove(matches);
}

Component* Object::FindComponentBelow(Matcher matches, Inactive inactive) const
{
    Component* found = FindComponent(matches);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // Only the flags of children are tested, so the object where the search starts is looked
        // at even when switched off.
        if ((*child)->isActiveSelf || inactive == Inactive::Include)
            found = (*child)->FindComponentBelow(matches, inactive);
    }
    return found;
}

void Object::CollectComponents(Matcher matches, std::vector<Component*>& found) const
{
    for (const auto& component : components) {
        if (matches(*component))
            found.push_back(component.get());
    }
}

void Object::CollectComponentsBelow(Matcher matches, Inactive inactive, std::vector<Component*>& found) const
{
    CollectComponents(matches, found);
    for (const Object* child : children) {
        if (child->isActiveSelf || inactive == Inactive::Include)
            child->CollectComponentsBelow(matches, inactive, found);
    }
}

} // namespace vex
