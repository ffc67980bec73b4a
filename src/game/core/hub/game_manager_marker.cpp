#include "game/core/game_manager.h"

#include "engine/render/camera.h"
#include "game/core/audio/audio_manager.h"

namespace vex {
namespace {

/// How far above the player's soles the arrow must float to stay in view at this pitch.
float ArrowHeight(float pitch)
{
    constexpr float kSteepestPitch = 70.0f;
    constexpr float kLowest = -0.75f; ///< Looking that far down.
    constexpr float kRise = 5.0f;     ///< From there to looking that far up.
    return kLowest + kRise * std::abs(DeltaAngle(0.0f, pitch) - kSteepestPitch) / (2.0f * kSteepestPitch);
}

} // namespace

void GameManager::ActivateMarker(bool active)
{
    worldArrow->SetActive(active);
    worldMarker->SetActive(active);
    ShowMarker = active;
    AudioManager& sounds = *AudioManager::Instance;
    sounds.PlayGlobalAudio(active ? sounds.blip : sounds.Dun);
}

void GameManager::PositionMarker()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // From drawn poses, or the arrow would judder against the view.
    if (InTheCar) {
        const Pose eye = camera->Owner().DrawnPose();
        worldArrow->SetPosition(eye.position + kUp * carArrowOffset.y + eye.rotation * kForward * carArrowOffset.z);
    } else {
        const Pose body = PlayerObject().DrawnPose();
        const float height = ArrowHeight(camera->Owner().LocalEulerAngles().x);
        worldArrow->SetPosition(body.position + kUp * height + body.rotation * kForward * playerArrowOffset.z);
    }
    worldArrow->LookAt(worldMarker->Position());
}

} // namespace vex
