/*
 * Turns input into shots for the weapon in hand, and changes that weapon. Each frame runs Gun,
 * which reads the input and lets HoldTrigger advance a timer until a shot or a reload is due.
 * Changing weapons goes through PutAway and then Draw; CurrentGun stays the old weapon until Draw
 * replaces it. The grenade totals are kept in step with the thrown weapons' ammo on each shot and
 * each change.
 */
#include "game/player/weapons/shooter.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/storage.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/touch_controls.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/tags.h"
#include "game/player/capture/google_device_utilities.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/look.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

constexpr float kFirstTargetSearch = 2.0f;
constexpr float kTargetSearchPeriod = 0.1f;
constexpr float kHeavyGunWalkSpeed = 6.0f;
constexpr float kBarrelSpinUpRate = 0.5f;
constexpr float kBarrelDegreesPerFrame = 20.0f;

} // namespace

void Shooter::OnCreate()
{
    aud = Get<SoundSource>();
    cam = Get<Camera>();
    look = Get<Look>();
    anim = GetInParents<Animator>();
}

void Shooter::OnStart()
{
    totalGrenades = Settings().GetInt(MyPlayerPrefs::grenades, MyPlayerPrefs::kStartingGrenades);
    totalBoogieNades = Settings().GetInt(MyPlayerPrefs::boogieNade, MyPlayerPrefs::kStartingGrenades);
    Every(kFirstTargetSearch, kTargetSearchPeriod, &Shooter::FindRocketTarget);
}

void Shooter::OnFrame()
{
    // Nothing fires while the arms are put away, as they are for a selfie.
    if (TimeScale() == 0.0f || !CurrentGun->Owner().IsActive())
        return;
    Gun();
    EaseRocketCrosshair();
}

void Shooter::TakeInput()
{
    const bool usesMouse = GoogleDeviceUtilities::IsGooglePlayGames() && !UIManager::Instance->mobileActive;
    shoot = usesMouse ? MouseCapture::GetMouseButton(MouseButton::Location::Left) : Firetouch->pressed;
    if (KeyPressed(Key::Q))
        SwitchWeapon(false);
    if (KeyPressed(Key::E))
        SwitchWeapon(true);
}

void Shooter::Gun()
{
    TakeInput();
    const bool isFiring = shoot && CurrentGun->CanShoot;
    // Letting go does not clear the timer at once, or quick clicks would beat the rate of fire.
    // With a gap of 0.5 and a release 0.2 after the shot, the reset comes 0.3 seconds later. The
    // pending check keeps later frames from scheduling it again.
    if (isFiring)
        HoldTrigger();
    else if (timer != kIdleTimer && !IsPending(&Shooter::ResetTimer))
        After(CurrentGun->timeGap - timer, &Shooter::ResetTimer);

    // A barrel takes 2 seconds to reach full speed and as long to stop.
    rotTimer = MoveTowards(rotTimer, isFiring ? 1.0f : 0.0f, kBarrelSpinUpRate * FrameTime());
    if (CurrentGun->rotator)
        CurrentGun->rotator->Rotate({0, 0, kBarrelDegreesPerFrame * rotTimer});
}

void Shooter::HoldTrigger()
{
    Weapon& gun = *CurrentGun;
    // The timer rests at idle just before the first frame of a fresh press, so the spin-up sound
    // plays once and not on each frame.
    if (gun.rotator && timer == kIdleTimer)
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->machineGunStart);
    timer += FrameTime() * rateOfFireMultiplier;
    // Extra load time delays the first shot only when it lifts the limit above the idle 20. With a
    // gap of 0.1 and an extra of 21, the timer must pass 21.1, so the barrel spins for about 1.1
    // seconds at a multiplier of 1.
    if (timer <= gun.timeGap + gun.extraLoadTime)
        return;
    // Cleared even when the magazine is empty, so a gun with no ammo left tries again once per gap
    // and not on each frame.
    timer = 0.0f;
    if (gun.loadedBullets <= 0) {
        gun.Reload();
        return;
    }
    Shoot();
    // Later shots of the same burst wait for the gap alone, until ResetTimer restores the extra
    // time.
    gun.extraLoadTime = 0.0f;
}

void Shooter::ResetTimer()
{
    timer = kIdleTimer;
    CurrentGun->ResetExtraTimer();
}

void Shooter::Shoot()
{
    Weapon& gun = *CurrentGun;
    CastShot();
    // LaunchRocket triggers its own animation and counts its own round; running both would spend
    // two.
    if (gun.type != WeaponType::launcher)
        gun.ShootGunFx();
    CountGrenades();
    look->SetRecoil(gun.recoil);
    ScareBystanders();
    if (gun.type == WeaponType::launcher)
        LaunchRocket();
}

void Shooter::CountGrenades()
{
    const Weapon& gun = *CurrentGun;
    // Ammo leaves out the grenade just used, which came from loadedBullets.
    if (gun.IsThrown() && gun.explosionDelay == kBoogieFuse)
        totalBoogieNades = gun.ammo;
    else if (gun.IsThrown() && gun.explosionDelay == kGrenadeFuse)
        totalGrenades = gun.ammo;
}

void Shooter::ScareBystanders()
{
    const Weapon& gun = *CurrentGun;
    const bool isHarmless =
        gun.type == WeaponType::Hand || (gun.IsThrown() && (gun.shopAmmo < 1 || gun.damageForce < 1));
    if (!isHarmless)
        GameManager::Instance->ScarePeople(Position(), gun.IsThrown());
}

void Shooter::SwitchWeapon(bool next)
{
    const int count = static_cast<int>(Guns.size());
    int slot = currGunId;
    // Adding count - 1 steps back without going negative: with 5 guns, slot 0 becomes (0 + 4) % 5
    // = 4. If every other slot is locked, the search ends where it began.
    do
        slot = (slot + (next ? 1 : count - 1)) % count;
    while (Guns[slot]->IsLocked && slot != currGunId);

    // Other slots leave the speed alone, so that changing weapons does not end the speed cheat.
    FirstPersonController& legs = *GetInParents<FirstPersonController>();
    if (currGunId == kHeavyGunSlot)
        legs.SetWalkSpeed(FirstPersonController::kNormalSpeed);
    PutAway();
    if (CurrentGun->IsThrown() && CurrentGun->Owner().name == named::kMoneyRig)
        CurrentGun->ammo = Bank::Instance->MyMoney;
    Draw(slot);

    UIManager& hud = *UIManager::Instance;
    const bool isPrecise = CurrentGun->spread <= 0.0f;
    hud.ch_spread->SetActive(!isPrecise);
    hud.ch_dot->SetActive(isPrecise);
    if (!isPrecise)
        hud.ch_zoom->SetActive(false);
    if (slot == kHeavyGunSlot)
        legs.SetWalkSpeed(kHeavyGunWalkSpeed);
}

void Shooter::SwitchWeaponDirectly(int id)
{
    PutAway();
    Draw(id);
    // Sets the speed whichever slot is drawn, unlike SwitchWeapon, so a raised speed ends here.
    GetInParents<FirstPersonController>()->SetWalkSpeed(id == kHeavyGunSlot ? kHeavyGunWalkSpeed
                                                                            : FirstPersonController::kNormalSpeed);
}

void Shooter::PutAway()
{
    Weapon& gun = *CurrentGun;
    gun.Owner().SetActive(false);
    gun.icon->SetActive(false);
    // The one in the hand counts too.
    if (gun.IsThrown() && gun.Owner().name == named::kGrenadeRig)
        totalGrenades = gun.ammo + 1;
    else if (gun.IsThrown() && gun.Owner().name == named::kBoogieBombRig)
        totalBoogieNades = gun.ammo + 1;
}

void Shooter::Draw(int id)
{
    currGunId = id;
    CurrentGun = Guns[id];
    Weapon& gun = *CurrentGun;
    // Shown before the counter is updated, since a hidden weapon skips that update.
    gun.Owner().SetActive(true);
    gun.icon->SetActive(true);
    // A reload cut short by putting the gun away leaves this false, and the gun could not fire.
    gun.CanShoot = true;
    gun.UpdateBulletCounter();
    // Before its creation the weapon has not yet recorded the extra load time that this restores.
    if (gun.IsCreated())
        gun.ResetExtraTimer();
    UIManager::Instance->ch_rocket->SetActive(gun.type == WeaponType::launcher);
}

} // namespace vex
