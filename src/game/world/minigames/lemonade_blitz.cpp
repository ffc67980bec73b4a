/*
 * Fills glasses on a timer while there is room, and shows as many on the counter as the count
 * says.
 */
#include "game/world/minigames/lemonade_blitz.h"

#include "engine/base/log.h"

namespace vex {
namespace {

constexpr Vec3 kEmptyJug{1, 1, 0.1f};

} // namespace

void LemonadeBlitz::OnFrame()
{
    if (currentGlasses < maxGlasses && !isMakingDrink) {
        // Raised before the timer is set, so later frames cannot start a second glass.
        isMakingDrink = true;
        jugJuice->SetLocalScale(kEmptyJug);
        After(baseDrinkTime, &LemonadeBlitz::FinishBaseDrink);
    }
    // Closes a share of the remaining gap each frame, so with both times at 5 the jug's z scale
    // goes from 0.1 to only about 0.67.
    if (isMakingDrink)
        jugJuice->SetLocalScale(Lerp(jugJuice->LocalScale(), kOne, std::clamp(FrameTime() / juicetime, 0.0f, 1.0f)));
    ShowGlasses();
}

void LemonadeBlitz::FinishBaseDrink()
{
    isMakingDrink = false;
    ++currentGlasses;
}

void LemonadeBlitz::AddIngredient(int index)
{
    if (currentGlasses > 0 && index >= 0 && index < std::ssize(ingredients))
        LogInfo("{}", ingredients[index]->name);
}

void LemonadeBlitz::ServeDrink()
{
    TakeGlass();
}

void LemonadeBlitz::DiscardDrink()
{
    TakeGlass();
}

void LemonadeBlitz::TakeGlass()
{
    if (currentGlasses > 0)
        --currentGlasses;
}

void LemonadeBlitz::ShowGlasses()
{
    for (int i = 0; i < std::ssize(glasses); ++i)
        glasses[i]->SetActive(i < currentGlasses);
}

} // namespace vex
