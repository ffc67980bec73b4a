#include "game/core/game_manager.h"

namespace vex {
namespace {

constexpr int kAircraftBullets = 10;
constexpr int kAircraftRockets = 8;

} // namespace

Object& GameManager::GetBulletDecal()
{
    return bulletDecals.Next(*bulletMark, totalBulletMarks);
}

Object& GameManager::GetMoney()
{
    return moneyBalls.Next(*moneyBall, totalMoneyBalls);
}

Object& GameManager::GetSnowBall()
{
    return snowBalls.Next(*snowBall, totalSnowBalls);
}

Object& GameManager::GetPlaneBullet()
{
    return planeBullets.Next(*planeBullet, kAircraftBullets);
}

Object& GameManager::GetPlaneRocket()
{
    return planeRockets.Next(*planeRocket, kAircraftRockets);
}

Object& GameManager::GetHeliRocket()
{
    return HeliRockets.Next(*heliRocket, kAircraftRockets);
}

} // namespace vex
