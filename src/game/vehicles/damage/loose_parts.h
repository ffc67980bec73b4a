#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace vex {

class Body;
class HingeJoint;
class MeshRenderer;
class ParticleSystem;
class SoundSource;

/// One way in which a part can hang from its vehicle. Points and axes are local to the part.
struct PartJoint {
    Vec3 hingeAnchor;
    Vec3 hingeAxis = kRight;
    bool useLimits = false;
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
    float bounciness = 0.0f;
    bool useSpring = false;
    float springTargetPosition = 0.0f;
    float springForce = 0.0f;
    float springDamper = 0.0f;
};

/// A door, bumper or bonnet that a blow can leave hanging or tear off. A collider on it is solid only while it is
/// loose.
class DetachablePart : public Component {
public:
    float mass = 0.1f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float looseForce = -1.0f; ///< The blow that leaves it hanging. Negative for never.
    float breakForce = 25.0f; ///< The blow that tears it off, and the pull that breaks its hinge.
    std::vector<PartJoint> joints;

    bool detached = false;
    Ref<HingeJoint> hinge;
    Vec3 initialPos; ///< Where on the vehicle its hinge holds it.
    Vec3 displacedAnchor;

    void OnStart() override;
    void OnFrame() override;

    void Detach(bool makeJoint);
    void Reattach();

private:
    void HangFrom(const PartJoint& joint);
    void SetSolid(bool isSolid);

    Ref<Body> rb;
    Ref<Body> parentBody;
    Ref<Object> initialParent;
    Vec3 initialLocalPos;
    Quat initialLocalRot;
    int initialLayer = 0;
    Vec3 initialAnchor;
};

/// Glass, or a lamp, that breaks.
class ShatterPart : public Component {
public:
    float breakForce = 5.0f;
    Ref<Object> seamKeeper;     ///< Dents are worked out in its axes, so that they match the panels around.
    MaterialPtr brokenMaterial; ///< Without one, it vanishes.
    Ref<ParticleSystem> shatterParticles;
    Ref<SoundSource> shatterSnd;
    bool shattered = false;

    void OnCreate() override;

    void Shatter();
    void Mend();

private:
    Ref<MeshRenderer> rend;
    MaterialPtr initialMat;
};

} // namespace vex
