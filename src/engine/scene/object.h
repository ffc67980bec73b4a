#pragma once

#include "engine/scene/component.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vex {

struct Scene;

constexpr int kLayerCount = 32;

/// One bit for each layer.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers)
{
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

/// Whether a search of the tree looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

namespace detail {

/// Counts the changes of local poses and parents, so that a world pose read again with none between is not checked.
extern std::uint64_t poseChanges;

} // namespace detail

/// A node of the scene tree: a name, a tag, a layer, a transform, children in order, and components.
/// Made by NewObject, NewTemplate, AddChild or Clone; ended by Destroy or by the unloading of its scene.
class Object final : public Entity {
    // What a read of the world pose and a move look at, together at the front: a frame reads and moves many objects.
    Object* parent = nullptr;
    mutable std::uint64_t checkedAt = 0; ///< The count of pose changes when the world pose was last known current.
    mutable std::uint64_t workedOutAt = Tick(); ///< The tick of the pose clock at which the world pose was worked out.
    std::uint64_t movedAt = 0;                  ///< The tick of the pose clock at which this object was last moved.
    mutable bool isStale = true;                ///< The own pose has changed since the world pose was worked out.
    mutable bool isMoveAnnounced = false; ///< OnMoved has been sent, here and below, since the pose was last read.
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDying = false;
    int smoothingIndex = -1;
    unsigned callbacks = 0;
    int moveListeners = 0; ///< Running components that handle Moved, here and below. Only they need a move's walk.
    int layer = 0;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = kOne;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;

public:
    std::string name;
    std::string tag;

    /// For the scene tree only. A copy has the original's own values, without its children or components.
    explicit Object(std::string name);
    Object(const Object& original);
    ~Object();

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerOfTree(int newLayer);

    /// The names from the root down, joined by '/'.
    std::string Path() const;

    /// The object's own flag.
    bool IsActiveSelf() const { return isActiveSelf; }

    /// This object and all above it are switched on, in a loaded scene.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    // The tree.

    /// A new last child on this object's layer.
    Object& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);

    /// Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;

    /// Good until the children change; ChildRefs gives a copy that is safe to walk while they do.
    std::span<Object* const> Children() const { return children; }
    std::vector<Ref<Object>> ChildRefs() const;
    int ChildCount() const { return static_cast<int>(children.size()); }

    /// Empty when out of range.
    Ref<Object> Child(int index) const;
    int SiblingIndex() const;

    /// Clamps the index.
    void SetSiblingIndex(int index);

    /// The first direct child of that name, active or not.
    Ref<Object> FindChild(std::string_view childName) const;

    /// The first object of that name below this one, depth first, active or not.
    Ref<Object> FindBelow(std::string_view wantedName) const;

    // The transform.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return vex::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Mat4& WorldMatrix() const
    {
        if (checkedAt != detail::poseChanges)
            BringUpToDate();
        return worldMatrix;
    }

    Vec3 Position() const { return WorldMatrix()[3]; }

    Quat Rotation() const
    {
        WorldMatrix();
        return worldRotation;
    }

    Vec3 EulerAngles() const { return vex::EulerAngles(Rotation()); }

    /// The scale along the object's own axes, with its parents' scales applied.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    void SetWorldScale(Vec3 scale);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    /// Moves and turns along the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Euler(angles)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);

    /// Points follow scale; directions do not.
    Vec3 PointToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Where the object will be drawn this frame: what moves in physics steps is drawn between its last two poses.
    /// A camera that follows such a thing from a frame callback must follow this pose, or the picture judders.
    Pose DrawnPose() const;

    // Components. Searches match derived classes too, and return an empty Ref when nothing is found.

    /// On an active object the component is created and enabled inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), detail::kComponentType<T>));
    }

    template <class T>
    Ref<T> Get() const
    {
        return static_cast<T*>(FindComponent(&Is<T>));
    }

    /// Looks at this object first.
    template <class T>
    Ref<T> GetInParents() const
    {
        return static_cast<T*>(FindComponentAbove(&Is<T>));
    }

    /// Looks at this object first, then depth first. Skip passes over children whose own flag is off.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        return static_cast<T*>(FindComponentBelow(&Is<T>, inactive));
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Component*> found;
        CollectComponents(&Is<T>, found);
        return AsRefs<T>(found);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Component*> found;
        CollectComponentsBelow(&Is<T>, inactive, found);
        return AsRefs<T>(found);
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Whether any component here overrides `callback`.
    bool Handles(Callback callback) const { return (callbacks & Bit(callback)) != 0; }

    /// Calls `call(T&)`, guarded, for each created component here that is a T, enabled or not. T may be any interface.
    template <class T = Component, class Call>
    void Notify(Call&& call)
    {
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            Component* component = components[i].get();
            if (T* receiver = dynamic_cast<T*>(component); receiver && component->IsCreated())
                Guarded(component, [&] { call(*receiver); });
        }
    }

private:
    friend class Lifecycle;
    friend class PoseSmoothing;
    friend class SceneTree;

    using Matcher = bool (*)(const Component&);

    /// The classes of component already seen to be, or not to be, a T. Whether one is depends on its class alone, which
    /// is far cheaper to look up than to work out again by a cast for each lookup.
    struct Kinds {
        static constexpr std::size_t kSize = 128;
        std::array<const std::type_info*, kSize> classes;
        std::array<bool, kSize> answers;
    };

    template <class T>
    static bool Is(const Component& component)
    {
        thread_local Kinds kinds{};
        const std::type_info* kind = &typeid(component);
        std::size_t slot = std::hash<const void*>{}(kind) / alignof(std::type_info) % Kinds::kSize;
        for (std::size_t probe = 0; probe < Kinds::kSize; ++probe, slot = (slot + 1) % Kinds::kSize) {
            if (kinds.classes[slot] == kind)
                return kinds.answers[slot];
            if (!kinds.classes[slot]) {
                kinds.classes[slot] = kind;
                return kinds.answers[slot] = dynamic_cast<const T*>(&component) != nullptr;
            }
        }
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<Component*>& found)
    {
        std::vector<Ref<T>> refs(found.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            refs[i] = static_cast<T*>(found[i]);
        return refs;
    }

    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    Component* FindComponent(Matcher matches) const;
    Component* FindComponentAbove(Matcher matches) const;
    Component* FindComponentBelow(Matcher matches, Inactive inactive) const;
    void CollectComponents(Matcher matches, std::vector<Component*>& found) const;
    void CollectComponentsBelow(Matcher matches, Inactive inactive, std::vector<Component*>& found) const;

    static std::uint64_t Tick();
    std::uint64_t BringUpToDate() const;
    void RefreshWorldPose() const;
    void MarkStale();
    void MarkMoved();
    void AnnounceMove();
    bool HasMovedSinceRead() const;
    void CountMoveListeners(int change);
    void AnnounceReparenting();

    std::unique_ptr<Object> self; ///< An object owns itself, so that it can change parents; destruction lets go.

    // Of roots only.
    Scene* scene = nullptr;
    RosterSeat rootSeat;
    bool isTemplate = false;
};

/// A new root in the scene being built, or else in the active scene.
Object& NewObject(std::string name, Vec3 position = {}, Quat rotation = {});

/// A new root that never becomes active itself, but whose clones do. It goes with its scene.
Object& NewTemplate(std::string name);

/// Copies a tree; handles into the tree point into the copy. The copy is named with the suffix "(Clone)" and is in
/// place before its components are created. Without a pose it has the original's local one.
Object& Clone(const Object& original, Ref<Object> parent = {});
Object& Clone(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// Destroys at the end of the frame in which `delay` scaled seconds have passed. May be repeated; empty is ignored.
void Destroy(Ref<Object> object, float delay = 0.0f);
void Destroy(Ref<Component> component, float delay = 0.0f);

inline Vec3 Component::Position() const
{
    return Owner().Position();
}
inline Quat Component::Rotation() const
{
    return Owner().Rotation();
}
inline Vec3 Component::Forward() const
{
    return Owner().Forward();
}
inline Vec3 Component::Right() const
{
    return Owner().Right();
}
inline Vec3 Component::Up() const
{
    return Owner().Up();
}

template <class T>
Ref<T> Component::Get() const
{
    return Owner().Get<T>();
}

template <class T>
Ref<T> Component::GetInParents() const
{
    return Owner().GetInParents<T>();
}

template <class T>
Ref<T> Component::GetInChildren() const
{
    return Owner().GetInChildren<T>();
}

} // namespace vex
