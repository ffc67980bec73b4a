/*
 * Keeps one weapon's ammunition, and plays the effects of its shots, blows and throws. Rounds move
 * from ammo to loadedBullets in LoadMagazine, and ShootGunFx spends them. Reload only blocks
 * firing and starts the animation; LoadMagazine must follow to lift the block. Blows work in two
 * steps: BulletHitTheMan notes the victim and PlayShot strikes. Thrown weapons also show or hide
 * the object in the hand to match what is left.
 */
#include "game/player/weapons/weapon.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/storage/storage.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/state/my_player_prefs.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

constexpr int kEndlessAmmo = 9999;
constexpr float kMuzzleFlashTime = 0.05f;

/// An extra load time above this is a barrel spinning up.
constexpr float kSpinUpThreshold = 15.0f;

} // namespace

void Weapon::OnCreate()
{
    anim = Get<Animator>();
    // Kept because the shooter sets extraLoadTime to zero after the first shot of a burst.
    iniExtraLoadTime = extraLoadTime;
}

void Weapon::OnEnable()
{
    // The first showing is left to the start, or the two would each load a magazine and one would be lost.
    if (!hasStarted)
        return;
    // A weapon put away empty comes back loaded; one with rounds left keeps them.
    if (loadedBullets <= 0)
        LoadMagazine();
    ShowThrowableIfAny();
}

void Weapon::OnStart()
{
    hasStarted = true;
    if (IsThrown()) {
        const auto key = IsBoogieFuse(explosionDelay) ? MyPlayerPrefs::boogieNade : MyPlayerPrefs::grenades;
        ammo = Settings().GetInt(key, MyPlayerPrefs::kStartingGrenades);
    }
    LoadMagazine();
    ShowThrowableIfAny();
}

void Weapon::LoadMagazine()
{
    // A launcher that is drawn again before its timer has run would load twice, and lose a rocket.
    Cancel(&Weapon::LoadMagazine);
    // Loaded first, since the next line lowers ammo. With 45 rounds and a magazine of 30 this
    // gives 30 loaded and 15 spare, then 15 and 0. Rounds still in the magazine are overwritten,
    // not returned to ammo.
    loadedBullets = std::min(ammo, magSize);
    ammo = std::max(ammo - magSize, 0);
    CanShoot = true;
    UpdateBulletCounter();
    if (type == WeaponType::launcher)
        fakeRocket->SetActive(true);
    // Topped up after each load, so snowballs do not run out.
    if (IsThrown() && Owner().name.find("Snow") != std::string::npos)
        ammo = kEndlessAmmo;
}

void Weapon::Reload()
{
    // With nothing to load, CanShoot stays as it is; blocking the weapon here would leave it
    // waiting for a load that brings no rounds.
    if (ammo <= 0)
        return;
    if (!IsThrown())
        anim->SetTrigger("Reload");
    CanShoot = false;
}

void Weapon::UpdateBulletCounter()
{
    // A launcher loads by its timer even when another weapon is out.
    if (!Owner().IsActiveSelf())
        return;
    UIManager& hud = *UIManager::Instance;
    if (type == WeaponType::Hand)
        hud.UpdateBulletCounterText(" ");
    else if (Throws() == Throwable::Snowball)
        hud.UpdateBulletCounterText("unlimited!");
    else if (Throws() == Throwable::Money)
        hud.UpdateBulletCounterText(std::to_string(Bank::Instance->MyMoney));
    else
        hud.UpdateBulletCounterText(fmt::format("{}/{}", loadedBullets, ammo));
}

void Weapon::ResetExtraTimer()
{
    extraLoadTime = iniExtraLoadTime;
    if (extraLoadTime > kSpinUpThreshold)
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->machineGunEnd);
}

void Weapon::ShootGunFx()
{
    anim->SetTrigger("Shoot");
    if (type == WeaponType::Hand)
        return;
    // Weapons without a muzzle skip the flash, the smoke and the sound, but may still spend a
    // round below.
    if (muzzle) {
        // A shotgun's case comes out when it is pumped.
        if (type != WeaponType::ShotGun)
            DropShell();
        FlashMuzzle();
        smoke->Play();
        AudioManager::Instance->PlayGlobalAudio(bang);
    }
    // A weapon with no shop ammo fires without using up its magazine.
    if (shopAmmo > 0) {
        --loadedBullets;
        UpdateBulletCounter();
    }
}

void Weapon::FlashMuzzle()
{
    muzzle->SetActive(true);
    After(kMuzzleFlashTime, &Weapon::ResetMuzzle);
}

void Weapon::ResetMuzzle()
{
    muzzle->SetActive(false);
    // Turned while hidden, so the next flash looks different without a visible jump.
    muzzle->Rotate({static_cast<float>(Random().Int(0, 360)), 0, 0});
}

void Weapon::BulletHitTheMan(bool hit, Ref<ManAI> person)
{
    hitThisTime = hit;
    man = person;
}

void Weapon::BulletHitTheMan(bool hit, Ref<Body> body)
{
    hitThisTime = hit;
    rb = body;
}

void Weapon::PlayShot()
{
    // Taking the flag clears it, so one noted hit lands once and a later miss strikes nobody.
    if (!std::exchange(hitThisTime, false))
        return;
    const Vec3 force = Forward() * static_cast<float>(damageForce);
    // A person comes before a body: the push on a ragdoll is given only when no person was noted.
    if (const Ref<ManAI> person = std::exchange(man, {}))
        person->TakeDamage(gunDamage, force, false);
    else if (const Ref<Body> body = std::exchange(rb, {}))
        body->AddForce(force, Push::Impulse);
    AudioManager::Instance->PlayGlobalAudio(bang);
}

void Weapon::PlayReload()
{
    AudioManager::Instance->PlayGlobalAudio(reload);
}

void Weapon::DropShell()
{
    if (shell)
        shell->Play();
}

void Weapon::SpawnGrenade()
{
    AudioManager& sounds = *AudioManager::Instance;
    // With an empty bank the hands clap instead, and nothing is thrown.
    if (IsOutOfMoney()) {
        sounds.PlayGlobalAudio(sounds.slap);
        FxManager::Instance->PlayGloabalPs(*FxManager::Instance->clapPs, fakeGrenade->Position());
        return;
    }
    // Pushing the stick forward throws up to twice as hard: with a throwPow of 10, half forward
    // gives 15. Pulling it back does not weaken the throw.
    const float strength = static_cast<float>(throwPow) * (1.0f + Clamp01(JoystickAxis("Vertical")));
    HideHandGrenade(true);
    GameManager::Instance->SpawnGrenade(*fakeGrenade, Forward() * strength, explosionDelay, throwPow);
    sounds.PlayGlobalAudio(sounds.woosh);
    if (Throws() == Throwable::Money)
        UpdateBulletCounter();
}

void Weapon::ShowHandGrenade()
{
    // Loads first, because whether a grenade is shown depends on loadedBullets.
    LoadMagazine();
    ShowThrowableIfAny();
}

bool Weapon::IsOutOfMoney() const
{
    return Throws() == Throwable::Money && Bank::Instance->MyMoney <= 0;
}

void Weapon::ShowThrowableIfAny()
{
    if (!IsThrown())
        return;
    // Only a Grenade depends on the loaded count. Money shows while the bank holds some, and other
    // kinds always show.
    const bool hasOne = Throws() == Throwable::Grenade ? loadedBullets > 0 : !IsOutOfMoney();
    HideHandGrenade(!hasOne);
    if (Throws() == Throwable::Money)
        fakeGrenade->Parent()->Child(kMoneyStackChild)->SetActive(hasOne);
}

} // namespace vex
