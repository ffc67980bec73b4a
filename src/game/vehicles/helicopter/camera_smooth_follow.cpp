/*
 * Each physics step eases the camera towards `target` and turns it to face the target's parent.
 * During an arrest the rig stays put and only the lens child drifts.
 */
#include "game/vehicles/helicopter/camera_smooth_follow.h"

#include "game/core/game_manager.h"

namespace vex {
namespace {

constexpr Vec3 kArrestOffset{0, 0, 2};
constexpr Vec3 kArrestAngles{0, 0, 10};
constexpr float kArrestMoveRate = 0.3f;
constexpr float kArrestTurnRate = 0.6f;

} // namespace

void CameraSmoothFollow::OnPhysicsStep()
{
    if (GameManager::Instance && GameManager::Instance->busted) {
        Object& lens = *Owner().Child(0);
        lens.SetLocalPose(Lerp(lens.LocalPosition(), kArrestOffset, FrameTime() * kArrestMoveRate),
                          Slerp(lens.LocalRotation(), Euler(kArrestAngles), FrameTime() * kArrestTurnRate));
        return;
    }
    const Vec3 position = Lerp(Position(), target->Position(), FrameTime() * damping);
    // Aims from the new position, not the old one, so the view matches where the camera ends up.
    const Quat aim = LookRotation(target->Parent()->Position() - position, target->Up());
    Owner().SetPose(position, smoothRotation ? Slerp(Rotation(), aim, FrameTime() * rotationDamping) : aim);
}

void CameraSmoothFollow::OnDisable()
{
    // Clears the arrest's offset and roll from the lens.
    if (const Ref<Object> lens = Owner().Child(0))
        lens->SetLocalPose({}, {});
}

} // namespace vex
