#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The player's money.
class Bank : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<Bank> Instance;

    /// There is no floor at zero: callers check the balance before they charge. It saturates at an int's limits.
    int MyMoney = 100;
    int rewardToCollect = 0;

    void OnCreate() override { Instance = this; }

    void CollectMoney(int amount);
    void DeductMoney(int amount);
    /// Pays after a short pause, so that the payment is not lost in the fanfare that earned it.
    void CollectReward(int reward);
    void CollectRewardNow() { CollectMoney(rewardToCollect); }

private:
    void ChangeBalance(int change);
};

} // namespace vex
