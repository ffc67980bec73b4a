#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace vex {

/// Bends an animated pose toward goals. Content names the bones; an IkUser sets the goals anew each frame.
class Ik {
public:
    struct Limb {
        Ref<Object> upper;
        Ref<Object> lower;
        Ref<Object> end;
        Vec3 bendHint = -kForward; ///< Where the middle joint points, along the axes of the bone above `upper`.
    };

    Ref<Object> chest; ///< It and the head face along their +Z.
    Ref<Object> head;
    Limb leftArm;
    Limb rightArm;
    float neckLimit = 75.0f; ///< Degrees by which the head can turn from the chest.

    /// Turns the head toward `point`, and the chest by `bodyShare` of the way.
    void LookAt(Vec3 point, float weight, float bodyShare = 0.0f);

    /// Brings the limb's end to `point`, or points the limb at it when it is out of reach.
    void Reach(const Limb& limb, Vec3 point, float weight = 1.0f);
    void TurnEnd(const Limb& limb, Quat rotation, float weight = 1.0f);

private:
    friend class Animator;

    struct Bent {
        Ref<Object> bone;
        Quat localRotation;
    };

    void Turn(Object& bone, Quat rotation);
    void Swing(Object& bone, Vec3 from, Vec3 to);

    /// Undoes the last frame's bends, which would otherwise pile up on bones that no clip drives.
    void Straighten();

    std::vector<Bent> bent;
};

/// For a component beside an Animator that bends the pose. It is called while it is enabled and the pose is seen.
class IkUser {
public:
    virtual void OnIkPass(Ik& ik) = 0;

protected:
    ~IkUser() = default;
};

} // namespace vex
