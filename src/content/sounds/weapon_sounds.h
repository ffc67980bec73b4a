#pragma once

#include "engine/audio/sound_clip.h"

namespace vex::sounds {

enum class GunSound {
    Pistol,
    HeavyPistol,
    Revolver,
    SilencedPistol,
    MachinePistol,
    Submachine,
    AssaultRifle,
    Carbine,
    BattleRifle,
    MachineGun,
    PumpShotgun,
    DoubleBarrel,
    HuntingRifle,
    SniperRifle,
    Minigun,
    RayGun,
    Launcher,
    Cannon,
};

SoundClip Shot(GunSound gun);
/// The magazine, shells, bolt or cell that suits the gun; about a second.
SoundClip Reload(GunSound gun);
SoundClip SwitchGun();
SoundClip SpinUp();
SoundClip SpinDown();
SoundClip LockBlip();
SoundClip MissileLaunch();
SoundClip AircraftGun();
SoundClip PinPull();
SoundClip Throw();
SoundClip MoneyFlutter();
SoundClip Explosion();
/// A pump or bolt worked between shots.
SoundClip Pump();
/// Spent cases landing by the shooter's feet.
SoundClip ShellsFalling();
/// A gun brought up from the holster or sling.
SoundClip Draw();

} // namespace vex::sounds
