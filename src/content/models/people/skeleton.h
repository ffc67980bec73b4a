#pragma once

#include "engine/math/math.h"

#include <array>
#include <string_view>

/// The one skeleton that every person has. At rest it stands upright with hanging arms, facing +Z, and every bone has
/// the axes of the root.
namespace vex::skeleton {

enum Bone {
    Hips,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Chest,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    Head,
    LeftBrow,
    RightBrow,
    kBoneCount,
};

constexpr float kAnkleHeight = 0.11f;
constexpr float kShinLength = 0.33f;
constexpr float kThighLength = 0.34f;
constexpr float kHipDrop = 0.06f; ///< From the hips bone down to where the legs turn.
constexpr float kHipHeight = kAnkleHeight + kShinLength + kThighLength + kHipDrop;
constexpr float kWaistRise = 0.1f;
constexpr float kNeckHeight = 1.5f;
constexpr float kTorsoLength = kNeckHeight - kHipHeight - kWaistRise;
constexpr float kArmLength = 0.28f;
constexpr float kForearmLength = 0.25f;

/// The head is a rounded box that stands on its bone's origin.
constexpr Vec3 kHeadSize{0.68f, 0.62f, 0.6f};
constexpr float kFaceZ = kHeadSize.z / 2;
constexpr Vec3 kEyeCenter{0.125f, 0.335f, kFaceZ}; ///< Of the right eye.
constexpr Vec3 kMouthTop{0.0f, 0.185f, kFaceZ};
constexpr std::string_view kMouth = "Mouth";

struct BoneInfo {
    std::string_view name;
    Bone parent; ///< The hips name themselves.
    Vec3 offset;
};

constexpr std::array<BoneInfo, kBoneCount> kBones{{
    {"Hips", Hips, {0, kHipHeight, 0}},
    {"LeftThigh", Hips, {-0.125f, -kHipDrop, 0}},
    {"LeftShin", LeftThigh, {0, -kThighLength, 0}},
    {"LeftFoot", LeftShin, {0, -kShinLength, 0}},
    {"RightThigh", Hips, {0.125f, -kHipDrop, 0}},
    {"RightShin", RightThigh, {0, -kThighLength, 0}},
    {"RightFoot", RightShin, {0, -kShinLength, 0}},
    {"Chest", Hips, {0, kWaistRise, 0}},
    {"LeftArm", Chest, {-0.32f, 0.43f, 0}},
    {"LeftForearm", LeftArm, {0, -kArmLength, 0}},
    {"LeftHand", LeftForearm, {0, -kForearmLength, 0}},
    {"RightArm", Chest, {0.32f, 0.43f, 0}},
    {"RightForearm", RightArm, {0, -kArmLength, 0}},
    {"RightHand", RightForearm, {0, -kForearmLength, 0}},
    {"Head", Chest, {0, kTorsoLength, 0}},
    {"LeftBrow", Head, {-kEyeCenter.x, 0.463f, kFaceZ}},
    {"RightBrow", Head, {kEyeCenter.x, 0.463f, kFaceZ}},
}};

} // namespace vex::skeleton
