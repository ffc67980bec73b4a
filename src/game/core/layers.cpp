#include "game/core/layers.h"

#include "engine/physics/physics.h"

namespace vex {
namespace {

/// A layer that meets only these others. Two layers meet unless the rule of either forbids it.
struct CollisionRule {
    int layer;
    LayerMask meets;
};

constexpr LayerMask kBodies = mask::kLocalPlayer | mask::kPeople | mask::kVehicles | mask::kLooseThings;

constexpr CollisionRule kRules[] = {
    // Found by rays alone.
    {layer::kHeldItems, 0},
    {layer::kWheel, 0},
    {layer::kPreview, 0},
    // Rockets burst on any trigger that they meet, and start inside whoever fires them.
    {layer::kProjectile, ~MaskOf(layer::kPlayer, layer::kProjectile)},
    {layer::kVolume, kBodies},
    {layer::kBreakable, mask::kVehicles},
    {layer::kPickup, mask::kScenery | mask::kLocalPlayer},
    // The ragdoll appears where the character stood, and a fallen avatar where its body stood.
    {layer::kPlayerRagdoll, ~MaskOf(layer::kPlayer, layer::kEnemyBody)},
    // A vehicle's own parts leave it from inside its body.
    {layer::kDetachablePart, ~MaskOf(layer::kVehicle, layer::kVehicleDoor, layer::kIgnoreWheelCast)},
};

} // namespace

void ApplyCollisionMatrix()
{
    for (const auto& [layer, meets] : kRules) {
        for (int other = 0; other < kLayerCount; ++other) {
            if ((meets & MaskOf(other)) == 0)
                SetLayersCollide(layer, other, false);
        }
    }
}

} // namespace vex
