#pragma once

#include "engine/render/mesh.h"

#include <string_view>

namespace vex {

struct HelicopterLook {
    Color body; ///< The cabin and the fins.
    Color trim; ///< The belly, the cowling and the boom.
    std::string_view lettering;
    Color letters;
};

// A helicopter faces +Z, with its origin in the middle of the cabin.
constexpr Vec3 kMainRotorHub{0, 2.05f, 0};
constexpr Vec3 kTailRotorHub{0.3f, 1.2f, -6.3f};
constexpr float kMainRotorRadius = 5.0f;
constexpr float kSkidDepth = 1.95f;

/// Without its rotors.
MeshPtr HelicopterMesh(const HelicopterLook& look);

/// Four blades 1 long, about the y axis.
MeshPtr RotorMesh();
/// The see-through disc that they sweep.
MeshPtr RotorBlurMesh();

/// A chin gun, and stub wings with rocket pods. These are the right-hand muzzles and rail.
MeshPtr GunshipFittingsMesh();
constexpr Vec3 kChinGunMuzzle{0, -1.4f, 3.5f};
constexpr Vec3 kPodMuzzle{1.75f, -0.85f, 0.3f};
constexpr Vec3 kStubWingRail{2.6f, -0.72f, -0.7f};

} // namespace vex
