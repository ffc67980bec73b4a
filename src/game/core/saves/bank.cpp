/*
 * Payments, charges and delayed rewards all pass through ChangeBalance, which updates the balance
 * and its display together.
 */
#include "game/core/saves/bank.h"

#include "engine/math/saturating.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"

namespace vex {

void Bank::CollectMoney(int amount)
{
    ChangeBalance(amount);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->cash);
}

void Bank::DeductMoney(int amount)
{
    // Widened before the sign is turned, since negating the lowest int would overflow; the sum
    // then brings it back into range.
    ChangeBalance(SaturatingSum(0, -std::int64_t{amount}));
}

void Bank::CollectReward(int reward)
{
    constexpr float kDelay = 0.3f;
    rewardToCollect = reward;
    After(kDelay, &Bank::CollectRewardNow);
}

void Bank::ChangeBalance(int change)
{
    MyMoney = SaturatingSum(MyMoney, change);
    UIManager::Instance->UpdateMoneyText(change, true);
}

} // namespace vex
