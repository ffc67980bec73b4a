/*
 * Turns one rotor with the engine's power and handles what its trigger touches. The trigger
 * callbacks record a strike in `_hit`, `_hitForce`, `obstacle` and `dmg`, and `OnPhysicsStep`
 * passes its effects on to the helicopter as yaw and lost power. A main rotor that keeps touching
 * an obstacle for too long explodes, which disables the helicopter and throws out its pilot.
 * `HeliSounds` separately follows the same engine power.
 */
#include "game/vehicles/helicopter/heli_propeller.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/helicopter/heli_controller.h"

namespace vex {
namespace {

// Degrees a second at full power.
constexpr Vec3 kMainRotorSpin{0, 600, 0};
constexpr Vec3 kTailRotorSpin{0, 0, 1000};

// Shares of the engine's power.
constexpr float kBlurringPower = 0.2f;
constexpr float kStrikingPower = 0.3f;
constexpr float kSparkingPower = 0.5f;

constexpr float kHardestStrike = 10.0f;
constexpr float kStrikeDecay = 6.0f;
constexpr float kStrikeSlowdown = 0.6f;
constexpr float kSwatForce = 100.0f;
constexpr float kRotorLife = 3.0f; ///< Seconds of striking.
constexpr float kIdlePitch = 0.1f;

} // namespace

void HeliPropeller::OnCreate()
{
    _heli = GetInParents<HeliController>();
}

void HeliPropeller::OnPhysicsStep()
{
    // What is felled or destroyed between the blades never reports leaving them.
    if (_hit && !(obstacle && obstacle->IsRunning()))
        ComeClear();

    // Kept for the trigger callbacks, which judge a strike by this power.
    _heliEngineForceValue = _heli->GetEngineForceValue();
    if (_hitForce > 0.0f) {
        _heli->RotateAround(_hitForce);
        // The kick fades by 6 a second, so the hardest one, 10, lasts about 1.7 seconds after the
        // last strike.
        _hitForce -= kStrikeDecay * FrameTime();
    }
    if (_hit)
        _heli->EngineSlowDown(kStrikeSlowdown);

    const Vec3 spin = RotorType == Type::MainRotor ? kMainRotorSpin : kTailRotorSpin;
    // At half power the main rotor turns 300 degrees a second.
    HeliBlades->Rotate(spin * _heliEngineForceValue * FrameTime());
    BladesBlur->SetEnabled(_heliEngineForceValue > kBlurringPower);
    if (BladesBlur->IsEnabled())
        BladesBlur->OwnMaterial().color = kWhite.WithAlpha(_heliEngineForceValue - kBlurringPower);
}

bool HeliPropeller::IsObstacle(const Collider& other) const
{
    // The helicopter's own colliders lie within the blades' reach and must not count. Once
    // `crashed` is set nothing does, so a wreck cannot explode again.
    return !crashed && !other.IsTrigger() && !other.Owner().IsWithin(_heli->Owner());
}

void HeliPropeller::OnTriggerStay(Collider& other)
{
    if (!IsObstacle(other))
        return;
    // Remembered so that `OnPhysicsStep` can notice when the obstacle disappears without an exit
    // callback.
    obstacle = other;
    if (_heliEngineForceValue > kStrikingPower)
        Strike(other);
    // Runs after `Strike`, so at a power of 0.4 the blades still slow the engine and push things,
    // but without sparks.
    if (_heliEngineForceValue < kSparkingPower)
        HitParticles->Stop();
    if (RotorType != Type::MainRotor)
        return;
    // `ComeClear` sets this back to 0, so short touches do not add up to an explosion.
    dmg += FrameTime();
    if (dmg > kRotorLife && IsOnOfferOrFlown())
        Explode();
}

bool HeliPropeller::IsOnOfferOrFlown() const
{
    // A match takes precedence, and in either mode only the helicopter held in `heliToDrive` can
    // blow up.
    if (const MPGameManager* match = MPGameManager::Instance.Ptr())
        return match->heliToDrive == _heli;
    return GameManager::Instance && GameManager::Instance->heliToDrive == _heli;
}

void HeliPropeller::Strike(const Collider& other)
{
    _hit = true;
    HitParticles->Play();
    const Ref<Body> body = other.AttachedBody();
    // Something without a body cannot give way, so it kicks back with full strength; a body with a
    // mass of 4 kicks with 4.
    if (!body) {
        _hitForce = kHardestStrike;
        return;
    }
    if (body->Mass() < kHardestStrike)
        _hitForce = body->Mass();
    // Throws the body up and to the rotor's left, harder at higher power.
    body->AddForce((kUp - Right()) * _heliEngineForceValue * kSwatForce);
}

void HeliPropeller::OnTriggerExit(Collider& other)
{
    // Filtered like the stay callback, so that the helicopter's own parts leaving the trigger do
    // not end a strike.
    if (IsObstacle(other))
        ComeClear();
}

void HeliPropeller::ComeClear()
{
    _hit = false;
    HitParticles->Stop();
    dmg = 0.0f;
}

void HeliPropeller::OnContactStay(const Contact& contact)
{
    HitParticles->Owner().SetPosition(contact.point);
}

// Turns the rotor into loose wreckage, shuts the helicopter down and then deals with the pilot.
// The effects and sounds come from whichever manager exists, the single player's or the match's.
void HeliPropeller::Explode()
{
    // With a dynamic body and a solid collider, the rotor can fall and hit things once it is
    // detached below.
    Get<Body>()->SetKinematic(false);
    Get<BoxCollider>()->SetTrigger(false);
    BladesBlur->Owner().SetActive(false);
    HitParticles->Stop();
    if (FxManager::Instance)
        FxManager::Instance->PlayExplposionPs(Position());
    else if (MPFxManager::Instance)
        MPFxManager::Instance->PlayExplosionPs(Position());
    if (AudioManager::Instance)
        AudioManager::Instance->PlayGrenadeSound();
    else if (MPAudioManager::Instance)
        MPAudioManager::Instance->PlayGrenadeSound();
    _heli->SetEnabled(false);
    _heli->CurEngineForce = 0.0f; // Or the other rotor would turn for ever.
    // Disabling the sounds runs `HeliSounds::OnDisable`, which silences the source; otherwise it
    // would hold its last volume.
    _heli->GetInChildren<HeliSounds>()->SetEnabled(false);
    Owner().SetParent({});
    SetEnabled(false);
    crashed = true;

    if (MPGameManager* match = MPGameManager::Instance.Ptr()) {
        if (match->InTheCar && match->heliToDrive == _heli) {
            // The pilot leaves the helicopter before taking the damage, and the avatar is checked
            // only after that.
            match->ExitHeli();
            if (match->playerAvatar)
                match->playerAvatar->TakeDamageFromExplosion(kWreckDamageToPilot, 0);
        }
        return;
    }
    if (!GameManager::Instance)
        return;
    GameManager& hub = *GameManager::Instance;
    if (hub.InTheCar && UIManager::Instance->HeliControls->IsActiveSelf()) {
        // The player has to be out of the helicopter before the damage and the ragdoll are
        // applied.
        hub.EnterExitHeli();
        hub.player->TakeDamage(kWreckDamageToPilot);
        hub.player->SpawnRagdoll(kUp * kWreckEjectionSpeed, false);
    }
}

void HeliSounds::OnCreate()
{
    _heli = GetInParents<HeliController>();
}

void HeliSounds::OnFrame()
{
    SoundSource& source = *Get<SoundSource>();
    source.volume = volumeScale * _heli->GetEngineForceValue();
    // Pitch runs from 0.1 with the engine stopped to 1.1 at full power.
    source.pitch = _heli->GetEngineForceValue() + kIdlePitch;
}

void HeliSounds::OnDisable()
{
    // The source may already be gone when the object is being torn down.
    if (const Ref<SoundSource> source = Get<SoundSource>())
        source->volume = 0.0f;
}

} // namespace vex
