/*
 * Draws a random set of looks at the start and shows it on a kerb rider, while the passenger waits
 * to be given a rider's looks through `SetVisuals`. `visualIds` remembers what was put on, so that
 * `OnDisable` can take the same items off the passenger.
 */
#include "game/vehicles/taxi/rider_randomiser.h"

#include "engine/math/random.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/figure.h"

namespace vex {
namespace {

int AnyIndexOf(const std::vector<Ref<Object>>& items)
{
    return items.empty() ? 0 : Random().Int(0, static_cast<int>(items.size()));
}

void Show(const std::vector<Ref<Object>>& items, int index, bool show)
{
    // An empty list still yields index 0 from `AnyIndexOf`; this check turns that into nothing
    // shown.
    if (index >= 0 && index < static_cast<int>(items.size()) && items[index])
        items[index]->SetActive(show);
}

} // namespace

void RiderRandomiser::OnStart()
{
    mats = GetInParents<Figure>();
    headId = AnyIndexOf(Headwear);
    eyeId = AnyIndexOf(Eyewear);
    moustId = AnyIndexOf(Moustaches);
    beardId = AnyIndexOf(Beards);
    if (FxManager::Instance)
        cloths = FxManager::Instance->GetRandomSuit();
    if (Pickup)
        SetVisuals(headId, eyeId, moustId, beardId, cloths);
}

void RiderRandomiser::OnDisable()
{
    if (Pickup)
        return;
    Show(Headwear, visualIds[0], false);
    Show(Eyewear, visualIds[1], false);
    Show(Moustaches, visualIds[2], false);
    Show(Beards, visualIds[3], false);
}

void RiderRandomiser::SetVisuals(int head, int eye, int moustache, int beard, const TexturePtr& suit)
{
    Show(Headwear, head, true);
    Show(Eyewear, eye, true);
    Show(Moustaches, moustache, true);
    Show(Beards, beard, true);
    // The passenger is dressed before its object is activated, so `OnStart` may not have found the
    // figure yet.
    if (!mats)
        mats = GetInParents<Figure>();
    if (mats && suit)
        mats->Wear(suit);
    visualIds = {head, eye, moustache, beard};
}

} // namespace vex
