#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The lemonade stand. It fills glasses by itself, one at a time, until `maxGlasses` stand ready; serving or pouring
/// one away makes room for the next. It has no customers, prices or score.
class LemonadeBlitz : public Component {
public:
    int maxGlasses = 3;
    float baseDrinkTime = 5.0f; ///< Seconds to fill one glass.
    std::vector<Ref<Object>> ingredients;
    int currentGlasses = 0;
    bool isMakingDrink = false;
    Ref<Object> jugJuice; ///< Rises in the jug while a glass is being made.
    float juicetime = 5.0f;

    /// The filled glasses on the counter, shown one for each of `currentGlasses`.
    std::vector<Ref<Object>> glasses;

    void OnFrame() override;

    void AddIngredient(int index);
    void ServeDrink();
    void DiscardDrink();

private:
    void FinishBaseDrink();
    void TakeGlass();
    void ShowGlasses();
};

} // namespace vex
