#include "game/core/saves/property_dealer.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"

namespace vex {

void PropertyDealer::OnStart()
{
    if (!bought)
        return;
    lockObject->SetActive(false);
    // Hidden, not destroyed: the next save still asks this dealer whether its property is owned.
    Owner().SetActive(false);
}

void PropertyDealer::UnlockProperty()
{
    lockObject->SetActive(false);
    bought = true;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->cash);
    FxManager::Instance->PlayGloabalPs(*FxManager::Instance->carSpawnPs, particlePos->Position());
    Owner().SetActive(false);
}

} // namespace vex
