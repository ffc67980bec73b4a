/*
 * Turns a figure's bones into a ragdoll. AddRagdoll walks a table of eleven parts and gives each
 * bone a body and a capsule, and every bone but the hips a joint to its parent. It collects the
 * bodies in the figure and ends by switching them off. Hands, feet and brows have no part of their
 * own and follow the bone they hang on.
 */
#include "content/models/people/humanoid.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/tags.h"

namespace vex {
namespace {

using namespace skeleton;

constexpr float kLimbDrag = 0.1f;
constexpr float kLimbAngularDrag = 1.5f;

struct RagdollPart {
    Bone bone;
    // The shares in kParts add up to 1, so the whole ragdoll weighs kRagdollMass.
    float massShare;
    float radius;
    float from; ///< The heights, on the bone, of the capsule's tips.
    float to;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    float swing = 0.0f;
};

/// Parents come before their children.
constexpr std::array<RagdollPart, 11> kParts{{
    {Hips, 0.2f, 0.2f, -0.2f, 0.2f},
    {Chest, 0.2f, 0.22f, 0.04f, 0.54f, -25, 45, 20},
    {Head, 0.12f, 0.31f, 0.0f, 0.62f, -35, 35, 35},
    {LeftThigh, 0.08f, 0.11f, -kThighLength, 0.0f, -100, 25, 35},
    {LeftShin, 0.06f, 0.1f, -kShinLength - kAnkleHeight, 0.0f, 0, 125, 0},
    {RightThigh, 0.08f, 0.11f, -kThighLength, 0.0f, -100, 25, 35},
    {RightShin, 0.06f, 0.1f, -kShinLength - kAnkleHeight, 0.0f, 0, 125, 0},
    {LeftArm, 0.05f, 0.09f, -kArmLength, 0.0f, -150, 60, 80},
    {LeftForearm, 0.05f, 0.09f, -kForearmLength - 0.15f, 0.0f, -130, 0, 15},
    {RightArm, 0.05f, 0.09f, -kArmLength, 0.0f, -150, 60, 80},
    {RightForearm, 0.05f, 0.09f, -kForearmLength - 0.15f, 0.0f, -130, 0, 15},
}};

void AddJoint(Object& bone, const RagdollPart& part)
{
    RagdollJoint& joint = bone.Add<RagdollJoint>();
    joint.minAngle = part.minAngle;
    joint.maxAngle = part.maxAngle;
    joint.swing = part.swing;
    // The parent bone must already have its Body, which the order of kParts ensures.
    joint.Connect(*bone.Parent()->Get<Body>());
}

} // namespace

void AddRagdoll(Figure& figure, int layer)
{
    for (const RagdollPart& part : kParts) {
        Object& bone = *figure.body->bones[part.bone];
        bone.tag = tag::kRagdollPart;
        bone.SetLayer(layer);
        Body& body = bone.Add<Body>();
        body.SetMass(kRagdollMass * part.massShare);
        body.drag = kLimbDrag;
        body.angularDrag = kLimbAngularDrag;
        // The capsule spans the two tips and is centred between them: a shin from -0.44 to 0 gets
        // a length of 0.44 and a centre at -0.22.
        bone.Add<CapsuleCollider>(part.radius, part.to - part.from, kUp * (part.from + part.to) / 2.0f);
        if (part.bone != Hips)
            AddJoint(bone, part);
        figure.bodies.emplace_back(body);
    }
    // Comes last, when every body is in the figure's list.
    figure.SetLimp(false);
}

} // namespace vex
