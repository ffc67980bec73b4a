/*
 * Runs one of three reactions, chosen by flags tested in a fixed order, so the music flag, on by
 * default, must be cleared for either of the others to run.
 */
#include "game/world/props/interactable.h"

#include "engine/physics/collider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/player/cheats/zombie_lever.h"

namespace vex {

void Interactable::Interact(Vec3 pos)
{
    AudioManager& sounds = *AudioManager::Instance;
    if (Music) {
        sounds.PlayGlobalAudio(sounds.GetRandomFromArray(voices));
        // A poke brings no impact point, so the particles play at the centre of the collider's
        // bounds.
        FxManager::Instance->PlayGloabalPs(*FxManager::Instance->musicPs,
                                           pos == Vec3{} ? Get<Collider>()->WorldBounds().Center() : pos);
    } else if (switchLight) {
        thingToSwitch->SetActive(!thingToSwitch->IsActiveSelf());
        if (!voices.empty())
            sounds.PlayGlobalAudio(voices.front());
    } else if (zombieSwitch) {
        thingToSwitch->SetLocalPosition(kZombieLeverDown);
        GameManager::Instance->StartZombieMode(*thingToSwitch);
        sounds.PlayGlobalAudio(sounds.DigiButton);
    }
}

} // namespace vex
