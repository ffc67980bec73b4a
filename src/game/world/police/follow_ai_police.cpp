/*
 * Gives a traffic car its police behaviour: a shouting driver who can be shot and replaced,
 * flashing lights, a minimap marker and a target taken from the hub. StartPoliceCar sets up the
 * repeating work, and StandDown silences the car when a chase ends. After that,
 * CheckPoliceCarDistnce keeps rescheduling itself until the player is far enough away for the car
 * to be removed. A missing popoAnim marks a car without a visible driver, which is replaced by a
 * big vehicle.
 */
#include "game/world/traffic/follow_ai.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/map_parts.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr float kFirstShoutDelay = 5.0f;
constexpr int kShortestShoutGap = 7; ///< Whole seconds.
constexpr int kShoutGapEnd = 20;
constexpr float kFirstTargetUpdateDelay = 10.0f;
constexpr float kTargetUpdatePeriod = 1.0f;
constexpr float kLightsDistance = 100.0f;
constexpr int kLowestQuality = 1;

constexpr float kWidestGlance = 100.0f; ///< Degrees.
constexpr float kGlanceRate = 5.0f;

constexpr float kNewDriverDelay = 10.0f;
constexpr int kNewDriverHealth = 150;
constexpr float kDeadDriverLifetime = 30.0f;

constexpr float kRemovalDistance = 120.0f;
constexpr float kRemovalPeriod = 3.0f;

} // namespace

void FollowAI::StartPoliceCar()
{
    if (popoAnim)
        After(kFirstShoutDelay, &FollowAI::PopoScream);
    if (flashyLights && ProgressManager::Instance->qualityLevel == kLowestQuality)
        flashyLights->SetActive(false);
    // The hub's target is also polled, besides the direct call that AIManager makes when the
    // quarry changes.
    Every(kFirstTargetUpdateDelay, kTargetUpdatePeriod, &FollowAI::UpdatePoliceTarget);
    const UIManager& hud = *UIManager::Instance;
    Owner().Add<PoliceLocatorUI>().uiCar = Clone(*hud.popoCarLocator, hud.miniMap->Owner());
}

void FollowAI::UpdatePoliceTarget()
{
    target = GameManager::Instance->policeTarget;
}

// Schedules itself again after each shout, so one call starts an endless chain that has to be
// cancelled, as StandDown does.
void FollowAI::PopoScream()
{
    PopoAud->PlayOneShot(AudioManager::GetRandomFromArray(AudioManager::Instance->popoStopScreams));
    popoAnim->Play("Shout");
    After(static_cast<float>(Random().Int(kShortestShoutGap, kShoutGapEnd)), &FollowAI::PopoScream);
}

void FollowAI::UpdateLights()
{
    flashyLights->SetActive(GameManager::Instance->DistanceFromPlayer(Position()) < kLightsDistance);
}

// The neck turns by a share of the remaining angle, about a tenth in a frame of 0.02 seconds. With
// the camera more than 100 degrees off the car's front, it keeps its last rotation.
void FollowAI::LookAtCamera()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 toCamera = camera->Position() - popoNeck->Position();
    if (Angle(toCamera, Forward()) < kWidestGlance)
        popoNeck->SetRotation(Slerp(popoNeck->Rotation(), LookRotation(toCamera), FrameTime() * kGlanceRate));
}

void FollowAI::TakeDamagePolice(int dmg)
{
    // Hits on a dead driver are ignored, so one death leaves one ragdoll and schedules one
    // replacement. With 50 health left, a hit of 60 gives -10 and kills.
    if (health <= 0)
        return;
    health -= dmg;
    if (health > 0)
        return;
    popoAnim->Owner().SetActive(false);
    Destroy(Clone(*pilotRagdoll, popoAnim->Position(), Rotation()), kDeadDriverLifetime);
    target = {};
    After(kNewDriverDelay, &FollowAI::NewDriver);
}

void FollowAI::NewDriver()
{
    health = kNewDriverHealth;
    popoAnim->Owner().SetActive(true);
    target = GameManager::Instance->PlayerObject();
}

void FollowAI::StandDown(Ref<Object> place)
{
    target = place;
    Cancel(&FollowAI::PopoScream);
    if (PopoAud)
        PopoAud->SetEnabled(false);
}

void FollowAI::CheckPoliceCarDistnce()
{
    if (GameManager::Instance->DistanceFromPlayer(Position()) <= kRemovalDistance)
        return After(kRemovalPeriod, &FollowAI::CheckPoliceCarDistnce);
    // The car must leave the shared list before it is destroyed, since AIManager still walks that
    // list.
    std::erase(AIManager::Instance->popoCars, Ref(this));
    Destroy(Owner());
}

// If the target is too close to targetPoint, the place is moved back towards the car. With
// followDistance 10, the point at x = 0 and the car at x = 30, the search starts from x = 10.
Vec3 FollowAI::PlaceToRejoinChase() const
{
    // Not on top of whoever it is chasing.
    const bool isTaken = target && Distance(targetPoint, target->Position()) < followDistance;
    const Vec3 standOff = isTaken ? Normalized(Flat(Position() - targetPoint)) * followDistance : Vec3{};
    return AIManager::Instance->OpenGroundNear(targetPoint + standOff);
}

void FollowAI::ReplacePoliceCar()
{
    AIManager& police = *AIManager::Instance;
    std::erase(police.popoCars, Ref(this));
    // The big vehicle is counted in activePopoCars, so its place is given up before the next one
    // is requested.
    if (!popoAnim) {
        --police.activePopoCars;
        return police.SpawnPoliceCars_Big(1);
    }
    popoAnim->Owner().SetActive(false);
    PopoAud->SetEnabled(false);
    sirenAud->SetEnabled(false);
    LogInfo("spawning popocar");
    police.SpawnPoliceCars(1);
}

} // namespace vex
