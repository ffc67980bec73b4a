/*
 * Keeps the city's look in step with the time of day. SetTimeOfDay moves the day-night animation,
 * and SkipTime reaches it by turning hours into a share of a day. UpdateEnvironment copies MyTime
 * and the current colours to the environment and materials, then moves the snow and the clock
 * hands.
 */
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/environment.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"

namespace vex {
namespace {

constexpr int kHauntedPercent = 5;

constexpr float kSnowHeight = 100.0f;
constexpr float kSnowAboveAircraft = 70.0f;
constexpr float kSnowAhead = 40.0f;
constexpr float kSpeedThatDoublesSnow = 15.0f;

constexpr float kMinuteHandRate = -360.0f; ///< Degrees an hour.
constexpr float kHourHandRate = -30.0f;
constexpr float kRollAtTwelve = -180.0f;

} // namespace

void FxManager::SetTimeOfDay(float t)
{
    anim->Play(kDayNight, t);
}

void FxManager::SkipTime(float hours)
{
    const float now = anim->NormalizedTime();
    LogInfo("{}", now);
    const float later = now + hours / kHoursInDay;
    LogInfo("{}", later);
    SetTimeOfDay(later);
}

void FxManager::SwitchDay()
{
    // At night a failed roll changes nothing, so what is already out stays until this runs by day.
    if (IsDay)
        spookyStuff->SetActive(false);
    else if (Random().Int(0, 100) < kHauntedPercent)
        spookyStuff->SetActive(true);
}

void FxManager::DressTrees(TexturePtr TreeInfo::*texture)
{
    for (const TreeInfo& tree : treeInfos)
        tree.material->texture = tree.*texture;
}

void FxManager::UpdateEnvironment()
{
    TheEnvironment().SetHour(MyTime);
    TheEnvironment().ambient = ambientColor;
    treeMat->color = treeTint;
    eyeMat->color = eyeTint;
    skyMat->color = skyTint;
    MoveSnow();
    SetClocks();
}

void FxManager::MoveSnow()
{
    const GameManager& hub = *GameManager::Instance;
    const Object& player = hub.PlayerObject();
    const bool isDriving = hub.InTheCar && hub.carToDrive;
    const bool isFlying = hub.InTheCar && !hub.carToDrive;

    // The player's object rides along in the car, so its speed is the car's.
    const float travelled = Distance(std::exchange(lastPlayerPosition, player.Position()), player.Position());
    // Right if this runs once every kEnvironmentPeriod. The last position is stored on foot too,
    // so the first reading in a car does not span the whole walk.
    const float speed = isDriving ? travelled / kEnvironmentPeriod : 0.0f;
    Vec3 place = player.Position() + player.Forward() * (speed + kSnowAhead);
    place.y = isFlying ? player.Position().y + kSnowAboveAircraft : kSnowHeight;
    snowPs->Owner().SetPosition(place);
    // 1 at rest, and 30 / 15 + 1 = 3 at a speed of 30.
    snowPs->playbackSpeed = speed / kSpeedThatDoublesSnow + 1.0f;
}

void FxManager::SetClocks()
{
    const auto turn = [this](const std::vector<Ref<Object>>& hands, float rate) {
        for (const Ref<Object>& hand : hands) {
            if (hand)
                hand->SetLocalEulerAngles({0, 0, rate * MyTime + kRollAtTwelve});
        }
    };
    // MyTime counts hours. At 3.5 the minute hand gets -360 * 3.5 - 180 = -1440, half a turn from
    // its -180 at twelve, and the hour hand gets -30 * 3.5 - 180 = -285.
    turn(MinuteArms, kMinuteHandRate);
    turn(HourArms, kHourHandRate);
}

} // namespace vex
