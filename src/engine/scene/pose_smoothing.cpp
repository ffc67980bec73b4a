#include "engine/scene/pose_smoothing.h"

namespace vex {
namespace {

/// World units. A longer move in one step is a teleport, and is drawn as one.
constexpr float kLongestSmoothedMove = 6.0f;

/// Local poses.
struct Motion {
    Object* object;
    Pose before;
    Pose actual; ///< Kept here while the object stands at its drawn pose.
};

std::vector<Motion> motions;
float stepFraction = 1.0f;

} // namespace

PoseSmoothing::PoseSmoothing()
{
    if (depth > 0) {
        ++depth;
        return;
    }
    for (Motion& motion : motions) {
        if (Object* object = motion.object) {
            motion.actual = {object->localPosition, object->localRotation};
            Place(*object, DrawnLocalPose(*object));
        }
    }
    depth = 1;
}

PoseSmoothing::~PoseSmoothing()
{
    if (--depth > 0)
        return;
    for (const Motion& motion : motions) {
        if (motion.object)
            Place(*motion.object, motion.actual);
    }
}

void PoseSmoothing::Place(Object& object, const Pose& pose)
{
    object.localPosition = pose.position;
    object.localRotation = pose.rotation;
    object.MarkStale();
}

void PoseSmoothing::BeginStep()
{
    for (const Motion& motion : motions) {
        if (motion.object)
            motion.object->smoothingIndex = -1;
    }
    motions.clear();
}

void PoseSmoothing::SetFraction(float fraction)
{
    stepFraction = fraction;
}

void PoseSmoothing::NoteMove(Object& object, const Pose& next)
{
    if (object.smoothingIndex < 0) {
        object.smoothingIndex = static_cast<int>(motions.size());
        motions.push_back({&object, {object.localPosition, object.localRotation}});
    }
    Pose& before = motions[object.smoothingIndex].before;
    if (LengthSquared(next.position - object.localPosition) > Square(kLongestSmoothedMove)) {
        before = next;
    } else if (!InPhysicsStep()) {
        // A move between steps shows at once: it carries the start of the blend along with it.
        before.position += next.position - object.localPosition;
        before.rotation = next.rotation * Inverse(object.localRotation) * before.rotation;
    }
}

void PoseSmoothing::Forget(Object& object)
{
    if (object.smoothingIndex >= 0)
        motions[std::exchange(object.smoothingIndex, -1)].object = nullptr;
}

Pose PoseSmoothing::DrawnLocalPose(const Object& object)
{
    if (object.smoothingIndex < 0 || depth > 0)
        return {object.localPosition, object.localRotation};
    const Pose& before = motions[object.smoothingIndex].before;
    return {Lerp(before.position, object.localPosition, stepFraction),
            Lerp(before.rotation, object.localRotation, stepFraction)};
}

} // namespace vex
