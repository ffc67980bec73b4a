/*
 * Puts the camera at its eye mark late in each frame, and on enabling the cast activates just the
 * child whose sibling index is the selected one.
 */
#include "game/world/police/staging.h"

#include "engine/physics/queries.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"

namespace vex {

void StageCamera::OnLateFrame()
{
    constexpr float kWallGap = 0.3f;
    // Cast from the focus, so the hit normal points back to its side and the gap is added there.
    const std::optional<RayHit> wall = CastLine(focus->Position(), eye->Position(), mask::kCameraBlockers);
    Owner().SetPosition(wall ? wall->point + wall->normal * kWallGap : eye->Position());
    Owner().LookAt(focus->Position());
}

void LeadingRole::OnEnable()
{
    for (Object* actor : Owner().Children())
        actor->SetActive(actor->SiblingIndex() == GameManager::Instance->selectedZorp);
}

} // namespace vex
