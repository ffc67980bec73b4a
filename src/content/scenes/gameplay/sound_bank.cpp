/*
 * Creates the audio manager and hands it its sounds: one-shot clips go into named slots, grouped
 * by theme, and long-running loops become sources of their own. The one-shot source sits on the
 * manager's object and has its own volume and mixer group. Day and night ambience run from the
 * start at zero volume, while the four music loops are given their playing volume but aren't set
 * to start by themselves here.
 */
#include "content/scenes/gameplay/ambience.h"
#include "content/sounds/ambient_sounds.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/loop_source.h"
#include "content/sounds/music.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/sounds/voice_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/mixer_groups.h"

namespace vex {
namespace {

constexpr float kOneShotVolume = 0.7f;
// Half the volume of the one-shots, so that effects stand out over the music.
constexpr float kMusicVolume = 0.35f;

// The Stock functions share one signature, which lets AddAudioManager run them from a single list.
// Clips that belong together may come from one generator: the pistol and the launcher are both
// made by Shot, told apart by its argument.
void StockWeapons(AudioManager& bank)
{
    bank.grenadeSound = sounds::Explosion();
    bank.shoot = sounds::Shot(sounds::GunSound::Pistol);
    bank.rocketLaunch = sounds::Shot(sounds::GunSound::Launcher);
    bank.missileLaunch = sounds::MissileLaunch();
    bank.heliBullet = sounds::AircraftGun();
    bank.machineGunStart = sounds::SpinUp();
    bank.machineGunEnd = sounds::SpinDown();
    bank.RocketLockBlip = sounds::LockBlip();
    bank.throwSound = sounds::Throw();
    bank.slap = sounds::Slap();
    bank.punch = sounds::Punch();
    bank.woosh = sounds::Woosh();
    bank.wooshLong = sounds::LongWoosh();
    bank.zap = sounds::Zap();
    bank.golfHit = sounds::GolfHit();
    bank.cycleJump = sounds::Boing();
}

void StockInterface(AudioManager& bank)
{
    bank.DigiButton = sounds::DigitalButton();
    bank.tick = sounds::Tick();
    bank.blip = sounds::Blip();
    bank.Dun = sounds::Dun();
    bank.error = sounds::Error();
    bank.msg = sounds::Message();
    bank.cash = sounds::Cash();
    bank.orderSound = sounds::Delivery();
    bank.shutter = sounds::Shutter();
}

// Slot and generator names don't always match: runMusic, for one, takes the panic tune. Go by the
// assignment when replacing a tune.
void StockTunes(AudioManager& bank)
{
    bank.wasted = sounds::Wasted();
    bank.shockSound = sounds::ShockSting();
    bank.jumpScare = sounds::JumpScare();
    bank.zombieModeStart = sounds::ZombieModeStart();
    bank.missionComplete = sounds::MissionComplete();
    bank.taskComplete = sounds::TaskComplete();
    bank.jingle = sounds::Jingle();
    bank.happySong = sounds::HappyTune();
    bank.beatBox = sounds::BeatBox();
    bank.runMusic = sounds::PanicTune();
}

void StockWorld(AudioManager& bank)
{
    bank.door = sounds::Door();
    bank.thunder = sounds::Thunder();
    bank.plane = sounds::PlaneFlyBy();
    bank.wind = sounds::Wind();
    bank.crickets = sounds::Crickets();
    bank.carManHits = sounds::BodyThuds();
    bank.collisionHits = sounds::Crashes();
    bank.horns = sounds::Horns();
    bank.spookySounds = sounds::SpookyNoises();
}

void StockVoices(AudioManager& bank)
{
    bank.pizza = sounds::PizzaRant();
    bank.thisCarCan = sounds::SalesPitch();
    bank.carMemes = sounds::SalesPunchlines();
    bank.manScream = sounds::Screams();
    bank.fearSounds = sounds::FearCries();
    bank.zombieScream = sounds::ZombieGroans();
    bank.happyCheers = sounds::Cheers();
    bank.gestureSounds = sounds::Greetings();
    bank.popoStopScreams = sounds::PoliceShouts();
    bank.taxiGreetings = sounds::TaxiGreetings();
    bank.taxiByes = sounds::TaxiGoodbyes();
}

/// It always plays; the manager fades it in and out.
SoundSource& AddAmbience(Object& bank, std::string name, SoundClip clip)
{
    // Zero volume keeps both ambiences silent until the manager raises one. Since they are already
    // running, a fade only has to change the volume.
    SoundSource& source = AddLoop(bank, std::move(name), clip, 0.0f);
    source.playsOnEnable = true;
    return source;
}

} // namespace

AudioManager& AddAudioManager()
{
    Object& object = NewObject("AudioManager");
    auto& oneShots = object.Add<SoundSource>();
    oneShots.volume = kOneShotVolume;
    oneShots.group = mixer::kOverWorld;

    auto& bank = object.Add<AudioManager>();
    // No slot is filled by two of these functions, so their order is free. A new group has to be
    // added to this list, or its slots stay unfilled.
    for (const auto stock : {StockWeapons, StockInterface, StockTunes, StockWorld, StockVoices})
        stock(bank);
    bank.dayAmb = AddAmbience(object, "Day ambience", sounds::DayAmbienceLoop());
    bank.nightAmb = AddAmbience(object, "Night ambience", sounds::NightAmbienceLoop());
    // These go through AddLoop directly and not AddAmbience, so playsOnEnable isn't set for them
    // here.
    bank.driftMusic = AddLoop(object, "Drift music", sounds::RaceMusic(), kMusicVolume);
    bank.crazyTaxiMusic = AddLoop(object, "Taxi music", sounds::TaxiMusic(), kMusicVolume);
    bank.danceMusic = AddLoop(object, "Dance music", sounds::DanceMusic(), kMusicVolume);
    bank.gangMusic = AddLoop(object, "Gang music", sounds::ChaseMusic(), kMusicVolume);
    return bank;
}

} // namespace vex
