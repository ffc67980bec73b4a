#pragma once

#include "engine/scene/object.h"

namespace vex {

class SoundSource;

/// A ragdoll bone that thuds and raises dust at a knock and, given a canvas, pays for it with a floating number.
class RagdollCollider : public Component {
public:
    Ref<SoundSource> aud;
    Ref<Object> ragdollText; ///< The template of a number. Its label is the first child of its first child.
    Ref<Object> ragdollCanvas;
    bool calculateHit = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnContactEnter(const Contact& contact) override;
    void EnableHit() { calculateHit = true; }

private:
    void PayForKnock(int strength, Vec3 point);
};

} // namespace vex
