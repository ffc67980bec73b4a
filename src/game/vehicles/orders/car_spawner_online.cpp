/*
 * Runs the sign and the countdown of a spawner in an online match. AddCanvas must come first,
 * since it fills the references that the other methods test before use. StartSpawnTimer calls
 * itself once a second and ends in SpawnCarMP, which hides the sign and goes on to SpawnCar on the
 * master client alone.
 */
#include "engine/audio/sound_source.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/room_service.h"
#include "game/vehicles/orders/car_spawner.h"

namespace vex {

void CarSpawner::AddCanvas()
{
    if (timerSign) {
        timerCanvas = Clone(*timerSign, Owner());
        timerCanvas->SetLocalPose({}, {});
        spawnTimer = timerCanvas->GetInChildren<Label>(Inactive::Include);
    }
    aud = Get<SoundSource>();
}

void CarSpawner::SpawnCarMP()
{
    if (timerCanvas)
        timerCanvas->SetActive(false);
    if (RoomService::IsMasterClient())
        SpawnCar();
}

// The sign looks at the neck's mirror image through itself: with the sign at 4 and the neck at 1
// on an axis, that is 7.
void CarSpawner::FaceSignToPlayer()
{
    if (!timerCanvas || !timerCanvas->IsActiveSelf() || !MPGameManager::Instance)
        return;
    const Ref<MPPlayerController> avatar = MPGameManager::Instance->playerAvatar;
    // A sign reads from behind its forward axis.
    if (avatar && avatar->AvatarNeck)
        timerCanvas->LookAt(timerCanvas->Position() * 2.0f - avatar->AvatarNeck->Position());
}

void CarSpawner::StartSpawnTimer()
{
    if (spawnTimer)
        spawnTimer->text = "New Car in\n" + std::to_string(timer);
    if (aud && MPAudioManager::Instance)
        aud->PlayOneShot(MPAudioManager::Instance->pop);
    if (timerCanvas)
        timerCanvas->SetActive(true);
    // The sign shows 10 down to 0, ten waits in all; the reset readies the timer for the next
    // wreck.
    if (timer <= 0) {
        timer = kRespawnCount;
        return SpawnCarMP();
    }
    --timer;
    After(1.0f, &CarSpawner::StartSpawnTimer);
}

} // namespace vex
