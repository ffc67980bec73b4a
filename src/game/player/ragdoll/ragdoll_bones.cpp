/*
 * Swells a bone at a hard knock, throws it upward and shrinks it again after a moment.
 */
#include "game/player/ragdoll/ragdoll_bones.h"

#include "engine/physics/contact.h"

namespace vex {
namespace {

constexpr float kSoftestKnock = 3.0f;
constexpr float kBulge = 1.1f;
constexpr float kBulgeTime = 0.3f;
constexpr float kHopImpulse = 10.0f;

} // namespace

void RagdollBones::OnContactEnter(const Contact& contact)
{
    if (Length(contact.impulse) < kSoftestKnock)
        return;
    Bulge(kBulge);
    Get<Body>()->AddForce(kUp * kHopImpulse, Push::Impulse);
    After(kBulgeTime, &RagdollBones::ResizeBone);
}

void RagdollBones::ResizeBone()
{
    // Scales multiply, so each bulge needs one such inverse: the bone goes from 1 to 1.1 and back,
    // its attachments from 1 to about 0.91 and back.
    Bulge(1.0f / kBulge);
}

void RagdollBones::Bulge(float factor)
{
    Owner().SetLocalScale(Owner().LocalScale() * factor);
    if (const Ref<Object> attachments = Owner().Child(0))
        attachments->SetLocalScale(attachments->LocalScale() / factor);
}

} // namespace vex
