#pragma once

#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace vex {

class Animator;
class Camera;
class DepthOfField;

/// The body that poses for the selfie camera in place of the first-person arms.
class Selfie : public Component {
public:
    static constexpr int kOrder = 1; ///< After Look has moved the phone.

    using Variants = std::vector<Ref<Object>>;

    Ref<Object> rightArm; ///< The arm hangs along its -Y.
    Ref<Object> head;
    Ref<Object> handTarget;
    Ref<Object> headTargetCam;
    Variants headwear; ///< By character.
    Variants moustache;
    Variants beard;
    Variants eyewear;
    Variants costumes;
    std::array<int, 5> wearIds{}; ///< The variant shown of each of those five kinds.
    Ref<DepthOfField> dof;        ///< On the selfie camera.
    Vec3 focusTarPos;

    static bool FacesCharacter(const Camera& selfieCam);

    void OnCreate() override;
    void OnLateFrame() override;

    void RondomiseLook();
    /// Gives whether the background is blurred now.
    bool SwitchAperture();
    void UpdateDOF();

private:
    Ref<Animator> anim;
    Rng looks{0x5E1F1E};    ///< Its own, because a look must not change how the game plays.
    Ref<Object> focusPoint; ///< Stands for whatever is in focus while the camera faces away.
};

} // namespace vex
