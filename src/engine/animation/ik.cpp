#include "engine/animation/ik.h"

namespace vex {
namespace {

constexpr float kNegligibleWeight = 0.001f;

/// Keeps a limb just short of straight and of folded, where its bend would have no direction.
constexpr float kSlack = 0.001f;

} // namespace

void Ik::LookAt(Vec3 point, float weight, float bodyShare)
{
    if (!chest || !head || weight < kNegligibleWeight)
        return;
    const Quat facing = LookRotation(point - head->Position());
    if (bodyShare > 0.0f)
        Turn(*chest, Slerp(chest->Rotation(), facing, weight * bodyShare));

    // A head lets go of what passes behind it; at the neck's limit it would snap from one shoulder to the other.
    const float interest = InverseLerp(180.0f, neckLimit, Angle(chest->Rotation(), facing));
    Turn(*head, Slerp(head->Rotation(), RotateTowards(chest->Rotation(), facing, neckLimit), weight * interest));
}

void Ik::Reach(const Limb& limb, Vec3 point, float weight)
{
    if (!limb.end || weight < kNegligibleWeight)
        return;
    const Vec3 root = limb.upper->Position();
    const Vec3 joint = limb.lower->Position();
    const float upperLength = Distance(root, joint);
    const float lowerLength = Distance(joint, limb.end->Position());
    const Vec3 goal = Lerp(limb.end->Position(), point, weight);
    const Vec3 along = Normalized(goal - root);
    const float span =
        Clamp(Distance(root, goal), std::abs(upperLength - lowerLength) + kSlack, upperLength + lowerLength - kSlack);

    // The middle joint lies on the circle where spheres round the root and the goal meet.
    const float advance = (Square(span) + Square(upperLength) - Square(lowerLength)) / (2.0f * span);
    const float radius = std::sqrt(std::max(Square(upperLength) - Square(advance), 0.0f));
    const Vec3 hint = Lerp(joint - root, limb.upper->Parent()->DirectionToWorld(limb.bendHint) * upperLength, weight);
    Swing(*limb.upper, joint - root, along * advance + Normalized(ProjectOnPlane(hint, along)) * radius);

    const Vec3 bentJoint = limb.lower->Position();
    Swing(*limb.lower, limb.end->Position() - bentJoint, root + along * span - bentJoint);
}

void Ik::TurnEnd(const Limb& limb, Quat rotation, float weight)
{
    if (limb.end && weight >= kNegligibleWeight)
        Turn(*limb.end, Slerp(limb.end->Rotation(), rotation, weight));
}

void Ik::Turn(Object& bone, Quat rotation)
{
    bent.push_back({bone, bone.LocalRotation()});
    bone.SetRotation(rotation);
}

void Ik::Swing(Object& bone, Vec3 from, Vec3 to)
{
    Turn(bone, FromToRotation(from, to) * bone.Rotation());
}

void Ik::Straighten()
{
    for (; !bent.empty(); bent.pop_back()) {
        if (Object* bone = bent.back().bone.Ptr())
            bone->SetLocalRotation(bent.back().localRotation);
    }
}

} // namespace vex
