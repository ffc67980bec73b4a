#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/pose_smoothing.h"

namespace vex {
namespace {

/// Zero along an axis that has been scaled flat.
Vec3 Unscale(Vec3 v, Vec3 scale)
{
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

Vec3 ScaleAlongAxes(const Mat4& matrix, Quat rotation)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 scale{Dot(Vec3(matrix[0]), axes[0]), Dot(Vec3(matrix[1]), axes[1]), Dot(Vec3(matrix[2]), axes[2])};
    // An unscaled object must read exactly 1 however it is turned, or rounding would build up at each change of parent.
    return LengthSquared(scale - kOne) < 1e-10f ? kOne : scale;
}

} // namespace

void Object::SetLocalPose(Vec3 position, Quat rotation)
{
    if (position == localPosition && rotation == localRotation)
        return;
    const float rotationLength = glm::dot(rotation, rotation);
    if (!IsFinite(position) || !std::isfinite(rotationLength)) [[unlikely]] {
        LogError("'{}' was given a pose that is not a number.", Path());
        return;
    }
    if (std::abs(rotationLength - 1.0f) > 1e-6f)
        rotation = glm::normalize(rotation);
    if (smoothingIndex >= 0 || (InPhysicsStep() && isActive))
        PoseSmoothing::NoteMove(*this, {position, rotation});
    localPosition = position;
    localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale)
{
    if (std::exchange(localScale, scale) != scale)
        MarkMoved();
}

Vec3 Object::WorldScale() const
{
    return parent ? ScaleAlongAxes(WorldMatrix(), Rotation()) : localScale;
}

void Object::SetWorldScale(Vec3 scale)
{
    if (parent)
        scale = Unscale(scale, ScaleAlongAxes(parent->WorldMatrix() * Compose({}, localRotation), Rotation()));
    SetLocalScale(scale);
}

void Object::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}
void Object::SetRotation(Quat rotation)
{
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation)
{
    if (parent)
        SetLocalPose(parent->PointToLocal(position), Inverse(parent->Rotation()) * rotation);
    else
        SetLocalPose(position, rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees)
{
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Object::LookAt(Vec3 point, Vec3 up)
{
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3{})
        SetRotation(LookRotation(direction, up));
}

Vec3 Object::PointToLocal(Vec3 point) const
{
    const Vec3 inParent = parent ? parent->PointToLocal(point) : point;
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Pose Object::DrawnPose() const
{
    Pose pose = PoseSmoothing::DrawnLocalPose(*this);
    for (const Object* above = parent; above; above = above->parent) {
        const Pose frame = PoseSmoothing::DrawnLocalPose(*above);
        pose = {frame.position + frame.rotation * (above->localScale * pose.position), frame.rotation * pose.rotation};
    }
    return pose;
}

void Object::RefreshWorldPose() const
{
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    if (parent) {
        const Mat4& above = parent->WorldMatrix();
        for (int column = 0; column < 4; ++column)
            worldMatrix[column] = above[0] * local[column].x + above[1] * local[column].y + above[2] * local[column].z;
        worldMatrix[3] += above[3];
        worldRotation = parent->worldRotation * localRotation;
    } else {
        worldMatrix = local;
        worldRotation = localRotation;
    }
    isStale = false;
    isMoveAnnounced = false;
}

void Object::MarkStale()
{
    if (std::exchange(isStale, true))
        return;
    for (Object* child : children)
        child->MarkStale();
}

void Object::MarkMoved()
{
    if (isMoveAnnounced)
        return;
    isStale = true;
    isMoveAnnounced = true;
    if (isActive && Handles(Callback::Moved)) {
        for (const auto& component : components) {
            if (component->IsRunning())
                component->OnMoved();
        }
    }
    for (Object* child : children)
        child->MarkMoved();
}

} // namespace vex
