/*
 * Sets rotations frame by frame, either by advancing an angle or by facing the player.
 */
#include "game/world/props/turning.h"

#include "game/core/game_manager.h"

namespace vex {

void Rotate::OnFrame()
{
    // Wrapped to stay below 360: 359.5 plus 50 degrees a second for 0.02 s gives 360.5, stored as
    // 0.5.
    angle.y = Repeat(angle.y + rotSpeed * FrameTime(), 360.0f);
    Owner().SetEulerAngles(angle);
}

void FerrisWheel::OnFrame()
{
    constexpr float kDegreesPerSecond = 30.0f;
    wheel->Rotate({0, 0, kDegreesPerSecond * FrameTime()});
    // Done after the wheel's turn, which would tilt any seat parented to it.
    for (const Ref<Object>& seat : seats)
        seat->SetRotation({});
}

void BillboardManager::UpdateBillBoard()
{
    const Vec3 player = GameManager::Instance->PlayerObject().Position();
    for (const Ref<Object>& billboard : billboards) {
        if (billboard && Distance(billboard->Position(), player) < static_cast<float>(billboardDistance))
            billboard->SetEulerAngles({0, YawOf(player - billboard->Position()), 0});
    }
}

} // namespace vex
