#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Physics steps and frames do not line up, so whatever moved in the last step is drawn part of the way between its
/// last two poses. While a PoseSmoothing exists, those objects stand at their drawn poses; game code never sees them.
class PoseSmoothing {
public:
    PoseSmoothing();
    ~PoseSmoothing();
    PoseSmoothing(const PoseSmoothing&) = delete;
    PoseSmoothing& operator=(const PoseSmoothing&) = delete;

    static void BeginStep();

    /// How far the clock has got from the last step to the next, from 0 to 1.
    static void SetFraction(float fraction);

    /// Before `object` takes the local pose `next`.
    static void NoteMove(Object& object, const Pose& next);

    /// Draws `object` where it is, until it next moves in a step.
    static void Forget(Object& object);
    static Pose DrawnLocalPose(const Object& object);

private:
    static void Place(Object& object, const Pose& pose);

    static inline int depth = 0; ///< A picture may be drawn from within another.
};

} // namespace vex
