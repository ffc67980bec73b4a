#pragma once

#include "engine/base/transient.h"
#include "engine/math/bounds.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/handle.h"
#include "engine/scene/object.h"

namespace vex {

class Body;

struct Surface {
    float friction = 0.6f; ///< Two surfaces rub with the geometric mean of theirs, so 0 slides on anything.
    float bounce = 0.0f;   ///< The share of speed a blow gives back. The greater of two surfaces' counts.
};

enum class Axis { X, Y, Z };

/// A shape that follows its object's transform, scale included. Under a Body it is part of that body; with none above
/// it, it is scenery. Two colliders meet only when at least one has a body or is a CharacterMover.
class Collider : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Surface surface;

    /// A trigger stops nothing, and reports what enters, stays and leaves.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool on);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local);

    /// The nearest body on its object or above.
    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

protected:
    explicit Collider(Vec3 center = {}) : center(center) {}

    /// Call after a change of size.
    void Reshape();

private:
    friend class physics::Proxy;

    /// Its shape about its centre under a world scale.
    virtual ScaledShape ShapeAt(Vec3 scale) const = 0;
    virtual bool IsCharacter() const { return false; }

    Vec3 center;
    bool isTrigger = false;
    Transient<physics::Handle<physics::Proxy>> proxy;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    ScaledShape ShapeAt(Vec3 scale) const override;

    Vec3 size;
};

/// It stays round: it follows the largest of its object's scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    ScaledShape ShapeAt(Vec3 scale) const override;

    float radius;
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Vec3 center = {}, Axis axis = Axis::Y)
        : Collider(center), radius(radius), height(height), axis(axis)
    {
    }

    float Radius() const { return radius; }
    void SetRadius(float value);
    /// From tip to tip. Below twice the radius the capsule is a sphere.
    float Height() const { return height; }
    void SetHeight(float value);
    void SetAxis(Axis value);

private:
    ScaledShape ShapeAt(Vec3 scale) const override;

    float radius;
    float height;
    Axis axis;
};

/// Places a prebuilt CollisionShape, which costs no more than placing one box.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(CollisionShapePtr shape = {}) : shape(std::move(shape)) {}

    const CollisionShapePtr& Shape() const { return shape; }
    void SetShape(CollisionShapePtr value);

private:
    ScaledShape ShapeAt(Vec3 scale) const override;

    CollisionShapePtr shape;
};

} // namespace vex
