#include "game/core/streaming/cullers.h"

#include "engine/base/log.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"

namespace vex {
namespace {

// Seconds between checks.
constexpr float kCullingPeriod = 0.05f;
constexpr float kResumedCullingPeriod = 0.033f;
constexpr float kFollowPeriod = 0.1f;

/// Degrees between where the player faces and the way to `point`.
float AngleFromPlayer(Vec3 point)
{
    const Object& player = GameManager::Instance->PlayerObject();
    return Angle(player.Forward(), point - player.Position());
}

std::string DescribeAngle(float angle, float limit)
{
    return fmt::format("Angle: {}{}{}", angle, angle > limit ? " is greater than " : " is less than ", limit);
}

} // namespace

void ObjectCuller::OnStart()
{
    Every(kCullingPeriod, kCullingPeriod, &ObjectCuller::Culling);
    if (GameManager::Instance)
        cullDistance = ProgressManager::Instance->CarDistance();
}

void ObjectCuller::Culling()
{
    const float distance = GameManager::Instance->DistanceFromPlayer(Position());
    // Distance is tested first, so beyond the limit even an object straight ahead, or an NPC, is
    // hidden.
    if (distance > static_cast<float>(cullDistance))
        return DisableMe();
    if (IsNPC)
        return EnableMe();

    const float angle = AngleFromPlayer(Position());
    // With the default limits, an object 80 degrees off is hidden at a distance of 20 but left as
    // it is at 10. One already hidden thus stays hidden when the player backs up to it, until they
    // turn within 75 degrees.
    if (angle <= visibilityAngle)
        EnableMe();
    else if (distance > static_cast<float>(minCullDistance))
        DisableMe();
    if (debug)
        LogInfo("{} dist: {}", DescribeAngle(angle, visibilityAngle), distance);
}

void ObjectCuller::PauseCulling()
{
    // The object stays as the last check left it, shown or hidden, until culling resumes.
    Cancel(&ObjectCuller::Culling);
}

void ObjectCuller::ResumeCulling()
{
    Every(kResumedCullingPeriod, kResumedCullingPeriod, &ObjectCuller::Culling);
}

void ObjectCuller::Show(bool show)
{
    Object& object = Owner();
    if (object.IsActiveSelf() == show)
        return;
    object.SetActive(show);
    if (lodObject) {
        // Under the hidden object it would be hidden too.
        lodObject->SetParent(show ? &object : nullptr);
        lodObject->SetActive(!show);
    }
    if (debug)
        LogInfo("{}{}", show ? "Enable: " : "Disable: ", object.name);
}

void CarCuller::OnStart()
{
    Every(kFollowPeriod, kFollowPeriod, &CarCuller::SetPos);
    car->SetActive(false);
}

void CarCuller::OnDestroy()
{
    // Hands the car back visible, since nothing would be left to show it again. The car may
    // already be gone.
    if (car)
        car->SetActive(true);
}

void CarCuller::SetPos()
{
    if (!car)
        return;
    // The follower takes the car's place even while the car is hidden, so the angle in `Culling`
    // is measured to the car.
    Owner().SetPosition(car->Position());
    Owner().SetRotation(car->Rotation());
    // Without `debug` the angle is never checked, and the car stays hidden until this component is
    // destroyed.
    if (debug)
        Culling();
}

void CarCuller::Culling()
{
    const float angle = AngleFromPlayer(Position());
    car->SetActive(angle <= visibilityAngle);
    LogInfo("{}", DescribeAngle(angle, visibilityAngle));
}

} // namespace vex
