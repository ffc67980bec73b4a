#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/pose_smoothing.h"

namespace vex {
namespace detail {

std::uint64_t poseChanges = 1;

} // namespace detail
namespace {

/// Orders the workings-out of world poses and the moves, so that a look at the stamps tells which came first.
std::uint64_t poseClock = 0;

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

std::uint64_t Object::Tick()
{
    return ++poseClock;
}

std::uint64_t Object::BringUpToDate() const
{
    // Nothing is marked below a move: an object is out of date when it or one above it has changed since its world
    // pose was worked out, which shows as a parent worked out later than itself.
    if (checkedAt == detail::poseChanges)
        return workedOutAt;
    const std::uint64_t above = parent ? parent->BringUpToDate() : 0;
    if (isStale || above > workedOutAt)
        RefreshWorldPose();
    checkedAt = detail::poseChanges;
    return workedOutAt;
}

void Object::RefreshWorldPose() const
{
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    if (parent) {
        const Mat4& above = parent->worldMatrix;
        for (int column = 0; column < 4; ++column)
            worldMatrix[column] = above[0] * local[column].x + above[1] * local[column].y + above[2] * local[column].z;
        worldMatrix[3] += above[3];
        worldRotation = parent->worldRotation * localRotation;
    } else {
        worldMatrix = local;
        worldRotation = localRotation;
    }
    workedOutAt = Tick();
    isStale = false;
    isMoveAnnounced = false;
}

void Object::MarkStale()
{
    isStale = true;
    ++detail::poseChanges;
}

void Object::MarkMoved()
{
    isStale = true;
    movedAt = Tick();
    ++detail::poseChanges;
    if (moveListeners > 0)
        AnnounceMove();
}

void Object::AnnounceMove()
{
    if (std::exchange(isMoveAnnounced, true))
        return;
    if (isActive && Handles(Callback::Moved)) {
        for (const auto& component : components) {
            if (component->IsRunning())
                component->OnMoved();
        }
    }
    for (Object* child : children) {
        if (child->moveListeners > 0)
            child->AnnounceMove();
    }
}

bool Object::HasMovedSinceRead() const
{
    for (const Object* above = this; above; above = above->parent) {
        if (above->movedAt > workedOutAt)
            return true;
    }
    return false;
}

void Object::CountMoveListeners(int change)
{
    // Moves are announced only where someone listens, so an object that gains its first listener learns then
    // whether a move since its last read has been announced to it.
    for (Object* above = this; above; above = above->parent) {
        if (above->moveListeners == 0)
            above->isMoveAnnounced = above->HasMovedSinceRead();
        above->moveListeners += change;
    }
}

} // namespace vex
