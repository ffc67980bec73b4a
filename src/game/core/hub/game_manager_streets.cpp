/*
 * Handles what the player's havoc does to the streets: broken scenery plays an effect and vanishes
 * for a minute, people nearby take fright, and cash is tossed up as a physical body. Broken pieces
 * wait in one queue, and each starts a timer of the same length, so the timers run out in the
 * order of the queue and each one mends the piece at its front.
 */
#include "game/core/game_manager.h"

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

// Seconds.
constexpr float kMendingTime = 60.0f;
constexpr float kCashLifetime = 40.0f;
constexpr float kRunMusicPause = 5.0f;

constexpr float kScareRadius = 10.0f;

} // namespace

void GameManager::BreakFence(Object& fence)
{
    FxManager::Instance->PlayFencePs(fence.Position(), fence.EulerAngles());
    HideUntilMended(fence);
}

void GameManager::BreakTree(Object& tree)
{
    FxManager::Instance->PlayGloabalPs(*FxManager::Instance->treePs, tree.Position());
    HideUntilMended(tree);
}

void GameManager::HideUntilMended(Object& scenery)
{
    fences.emplace_back(scenery);
    scenery.SetActive(false);
    After(kMendingTime, &GameManager::EnableLastFence);
}

void GameManager::EnableLastFence()
{
    // Its part of the city may have streamed out meanwhile.
    if (const Ref<Object> oldest = fences.at(0))
        oldest->SetActive(true);
    // Erased even if the piece is gone, because each timer accounts for one entry. A leftover
    // would make every later timer mend the wrong piece.
    fences.erase(fences.begin());
}

void GameManager::ScarePeople(Vec3 pos, bool runMusic)
{
    // People are scared on every call. Only the music is held back, until the pause after its last
    // start is over.
    const bool hasStartedPanic = ScarePeopleAround(pos, kScareRadius, scareMask);
    if (runMusic && hasStartedPanic && CanPlayRunMusic) {
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->runMusic);
        CanPlayRunMusic = false;
        After(kRunMusicPause, &GameManager::AllowRunMusic);
    }
}

void GameManager::SpawnCash(Vec3 pos)
{
    constexpr float kScatter = 1.1f;
    constexpr float kSpeed = 2.0f;
    constexpr float kTorque = 50.0f;
    const Vec3 toss{Random().Range(-kScatter, kScatter), Random().Int(2, 4), Random().Range(-kScatter, kScatter)};

    Object& copy = Clone(*cash, pos, {});
    Body& body = *copy.Get<Body>();
    // Sideways this is at most 1.1 * 2 = 2.2 units a second on each axis, and it always points
    // upwards.
    body.SetVelocity(toss * kSpeed);
    body.AddTorque(toss * kTorque);
    Destroy(copy, kCashLifetime);
}

} // namespace vex
