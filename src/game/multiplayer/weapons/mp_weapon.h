#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "game/player/weapons/weapon_slots.h"

namespace vex {

class Animator;
class MPPlayerController;
class SoundSource;

/// The four kinds of weapon a loadout holds, one of each.
enum class LoadoutClass { melee, primary, secondary, grenade };

/// One weapon of a match avatar's rack, with the numbers that the loadout screen shows.
class MPWeapon : public Component {
public:
    WeaponType type = WeaponType::Rifle;
    LoadoutClass loadoutClass = LoadoutClass::primary;
    bool IsLocked = false;
    float timeGap = 0.1f;    ///< Seconds between shots.
    float unlockTime = 1.0f; ///< Minutes that a rewarded unlock lasts.
    int gunDamage = 20;      ///< Per ray, at full range.
    int minDamage = 10;
    int raysPerBullet = 1; ///< Pellets in one shot.
    int magSize = 6;
    int ammo = 100;
    Ref<Animator> anim;       ///< Its clips include the reload, which the loadout screen times.
    float range = 150.0f;     ///< World units.
    float headHeight = 1.55f; ///< Above the victim's feet, a hit counts double.
    SoundClip shotSound;
};

/// The rack of a match avatar: `Guns[id]` is the weapon of gun id `id`.
class MPShooter : public Component {
public:
    /// Gun ids that the match relies on.
    static constexpr int kSlap = 0;
    static constexpr int kPoliceBaton = 15;
    static constexpr int kHeavyGun = 17;

    std::vector<Ref<MPWeapon>> Guns;

    // The fire loop, on the owner's avatar: the left button fires the current gun from the eyes; a hit on another
    // avatar goes through the avatar's damage gate. Others hear each shot.
    int currentGun = kSlap;
    Ref<MPPlayerController> avatar;
    Ref<SoundSource> source;
    LayerMask layers = kAllLayers;

    void OnFrame() override;
    /// One shot of the current gun, as a press of the button would.
    void Fire();
    /// Takes up a gun of the rack and tells the others; a gun id out of the rack changes nothing.
    void SwitchTo(int id);
    /// What others' copies do on "ShootRPC".
    void ShootRPC();
    /// A peer's gun id, checked: out of the rack drops the call.
    bool IsGun(int id) const { return id >= 0 && id < static_cast<int>(Guns.size()) && Guns[id]; }

private:
    float nextShot = 0.0f;
};

} // namespace vex
