/*
 * Plays a gun's shot effects and throws a copy of it when its object is disabled. Creation swaps
 * the template for one inactive clone. Disabling poses that clone at the gun and launches it, and
 * enabling hides it again, so the same clone serves each drop until destruction removes it.
 */
#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "game/core/state/loader.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/net/net_manager.h"

namespace vex {
namespace {

constexpr float kSpin = 100.0f;

} // namespace

void AvatarWeaponFx::OnCreate()
{
    aud = Get<SoundSource>();
    // Scaled here and not in OnEnable, where the factor would compound with each switch of weapon.
    if (aud && NetManager::Instance)
        aud->farDistance *= NetManager::Instance->GetGunDistanceX();
    if (gunToDrop) {
        gunToDrop = Clone(*gunToDrop);
        gunToDrop->SetActive(false);
    }
}

void AvatarWeaponFx::OnEnable()
{
    if (gunToDrop)
        gunToDrop->SetActive(false);
}

void AvatarWeaponFx::OnDisable()
{
    // Put away, by a switch or at death: the gun flies off the avatar, up and ahead.
    if (!gunToDrop || (Loader::Instance && Loader::Instance->IsLoading))
        return;
    const Object& root = Owner().Root();
    gunToDrop->SetPose(Position(), Owner().Rotation());
    gunToDrop->SetActive(true);
    if (const Ref<Body> body = gunToDrop->Get<Body>()) {
        // The throw follows the root's facing, not the way the hand happens to point the gun.
        body->SetVelocity(root.Forward() * static_cast<float>(Random().Int(1, 3)) +
                          kUp * static_cast<float>(Random().Int(5, 8)));
        body->SetAngularVelocity(Owner().Right() * kSpin);
    }
}

void AvatarWeaponFx::OnDestroy()
{
    if (gunToDrop)
        Destroy(gunToDrop);
}

void AvatarWeaponFx::ShowEffects(bool playSound)
{
    if (muzzle)
        muzzle->Play();
    if (playSound && aud)
        aud->Play();
}

} // namespace vex
