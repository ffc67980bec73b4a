/*
 * Hands out reusable objects by giving each pool its template, its capacity and the slot counter
 * that the manager keeps. A pool clones until it is full and then recycles, so with its counter at
 * 0 the eleventh plane bullet is the first one again.
 */
#include "game/core/game_manager.h"

namespace vex {
namespace {

constexpr int kAircraftBullets = 10;
constexpr int kAircraftRockets = 8;

} // namespace

Object& GameManager::GetBulletDecal()
{
    return bulletDecals.Next(*bulletMark, totalBulletMarks, nextBulletMark);
}

Object& GameManager::GetMoney()
{
    return moneyBalls.Next(*moneyBall, totalMoneyBalls, nextMoneyBall);
}

Object& GameManager::GetSnowBall()
{
    return snowBalls.Next(*snowBall, totalSnowBalls, nextSnowBall);
}

Object& GameManager::GetPlaneBullet()
{
    return planeBullets.Next(*planeBullet, kAircraftBullets, nextPlaneBullet);
}

Object& GameManager::GetPlaneRocket()
{
    return planeRockets.Next(*planeRocket, kAircraftRockets, nextPlaneRocket);
}

Object& GameManager::GetHeliRocket()
{
    return HeliRockets.Next(*heliRocket, kAircraftRockets, nextHeliRocket);
}

} // namespace vex
