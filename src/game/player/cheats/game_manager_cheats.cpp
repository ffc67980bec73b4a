/*
 * Carries out cheats once their text has been recognised. ActivateCheat takes the effect's number,
 * and for some effects a value, from IZorp::ProcessEnteredCheat, while SpawnCheatObject handles
 * cheats that place an object. Most toggles keep no flag of their own: they read the present
 * gravity, scale, speed or damage to tell whether the effect is on, and return the new state. That
 * state chooses the message shown at the end.
 */
#include "game/core/game_manager.h"

#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/storage/storage.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/state/my_player_prefs.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_slots.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

/// The effects, by their place in `cheatCodes`. The last three are chosen by a number word, not a position.
enum Cheat {
    // The order must match `cheatCodes`, because a code's index in that list is used as the case
    // here.
    kLowGravity,
    kSmallPlayer,
    kGiantPlayer,
    kSuperSpeed,
    kSuperSlap,
    kGiantCrowd,
    kTinyCrowd,
    kMonsterTruck,
    kMostWanted,
    kEndlessBoost,
    kDay,
    kEvening,
    kNight,
    kForgetProgress,
    kExplodeTraffic,
    kChibiTown,
    kInvincible,
    // Reached as the size of `cheatCodes` plus 0, 1 or 2, so that list must hold exactly 17 codes
    // for these three to line up. A new listed effect goes above this line, together with its
    // code.
    kCrowdSize,
    kHurtMe,
    kVehicleById,
};

constexpr float kLowGravityPull = -2.0f;
constexpr float kSmallScale = 0.45f;
constexpr float kGiantScale = 3.0f;
constexpr float kGiantCrowdScale = 3.0f;
constexpr float kTinyCrowdScale = 0.4f;
constexpr float kFastRun = 19.0f;
// Must equal the hand's ordinary damage, as SuperSlap takes this value to mean that the effect is
// off.
constexpr int kSlapDamage = 20;
constexpr int kSlapForce = 100;
constexpr int kSuperSlapDamage = 200;
constexpr int kSuperSlapForce = 1000;
constexpr float kChibiHeight = 1.0f;

// Times of day, as fractions of it.
constexpr float kDayTime = 0.375f;
constexpr float kEveningTime = 0.66f;
constexpr float kNightTime = 0.83f;

} // namespace

void GameManager::ActivateCheat(int id, int cheatValue)
{
    FxManager& fx = *FxManager::Instance;
    // Effects without an off state leave this true, so entering them again reports an activation
    // again.
    bool isOn = true;
    switch (id) {
    case kLowGravity: isOn = LowGravity(); break;
    case kSmallPlayer: isOn = ScalePlayer(kSmallScale); break;
    case kGiantPlayer: isOn = ScalePlayer(kGiantScale); break;
    case kSuperSpeed: isOn = SuperSpeed(); break;
    case kSuperSlap: isOn = SuperSlap(); break;
    case kGiantCrowd: isOn = ScaleAIPeople(kGiantCrowdScale); break;
    case kTinyCrowd: isOn = ScaleAIPeople(kTinyCrowdScale); break;
    // A refused vehicle says why itself, and is no cheat activated.
    case kMonsterTruck:
        if (!SpawnCar(vehicle_id::kMonsterTruck))
            return;
        break;
    case kMostWanted: Run(SetWantedLevel_Max()); break;
    case kEndlessBoost: isOn = NosForever(); break;
    case kDay:
        fx.SetTimeOfDay(kDayTime);
        fx.SetTrees_Day();
        break;
    case kEvening:
        fx.SetTimeOfDay(kEveningTime);
        fx.SetTrees_Evening();
        break;
    case kNight:
        fx.SetTimeOfDay(kNightTime);
        fx.SetTrees_Night();
        break;
    case kForgetProgress:
        Settings().SetInt(MyPlayerPrefs::Heros, 0);
        Settings().SetInt(MyPlayerPrefs::Story, 0);
        break;
    case kExplodeTraffic: AIManager::Instance->ExplodeAIandPOPOCars(); break;
    case kChibiTown: ChibiTown(); break;
    case kInvincible: player->Hmm(); break;
    // Whole-number division: 100 allows 50 people, 5 allows 2, and 1 allows none.
    case kCrowdSize: AIManager::Instance->maxManCount = cheatValue / 2; break;
    case kHurtMe:
        // Goes through TakeDamage, so it does nothing to a character who is invincible, dead, down
        // or being switched.
        player->TakeFallDamage(cheatValue);
        isOn = false;
        break;
    case kVehicleById:
        // The value is an index into the garage, already checked against its size where the text
        // was read.
        if (!SpawnCar(cheatValue))
            return;
        break;
    default: isOn = false; break;
    }
    UIManager::Instance->ShowOtherMessage(isOn ? "Cheat Activated!" : "Cheat DeActivated!");
}

void GameManager::SpawnCheatObject(const SpawnCheat& cheat)
{
    const Object& body = PlayerObject();
    // The offset is measured along the character's own axes, so the object appears ahead of
    // wherever the body faces.
    const Vec3 point = body.Position() + body.Forward() * cheat.spawnOffset.z + body.Up() * cheat.spawnOffset.y;
    Object& made = Clone(*cheat.objectToSpawn, point, cheat.facePlayer ? body.Rotation() : Quat{});
    FxManager::Instance->PlayGloabalPs(*FxManager::Instance->carSpawnPs, point);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->orderSound);
    UIManager::Instance->ShowOtherMessage(cheat.objectToSpawn->name + " Spawned");
    // Only clones that are people carry the mark; other objects have no ManAI and are left as they
    // are.
    if (const Ref<ManAI> person = made.Get<ManAI>())
        person->IsCheatObject = true;
}

bool GameManager::LowGravity()
{
    // Any pull other than the default counts as lowered, so the cheat then restores the default.
    const bool lower = Gravity().y == kDefaultGravity.y;
    SetGravity(lower ? Vec3{0, kLowGravityPull, 0} : kDefaultGravity);
    return lower;
}

// Repeating a size returns to normal, while the other size takes over directly: from 3, asking for
// 0.45 gives 0.45, and asking again gives 1. The exact comparison holds because the scale was set
// from the same constant.
bool GameManager::ScalePlayer(float scale)
{
    const bool grow = PlayerObject().LocalScale().y != scale;
    PlayerObject().SetLocalScale(grow ? kOne * scale : kOne);
    return grow;
}

bool GameManager::SuperSpeed()
{
    FirstPersonController& walker = *player->controller;
    // Only the normal speed of 9 turns into 19. From any other speed, the selfie speed included,
    // the cheat goes back to 9 and reports itself off.
    const bool faster = walker.m_RunSpeed == FirstPersonController::kNormalSpeed;
    walker.SetWalkSpeed(faster ? kFastRun : FirstPersonController::kNormalSpeed);
    return faster;
}

bool GameManager::SuperSlap()
{
    Weapon& hand = *shooter->Guns[kHandSlot];
    const bool stronger = hand.gunDamage == kSlapDamage;
    hand.gunDamage = stronger ? kSuperSlapDamage : kSlapDamage;
    hand.damageForce = stronger ? kSuperSlapForce : kSlapForce;
    shooter->slapFire->SetActive(stronger);
    return stronger;
}

// Takes the first person still present as the measure of the whole crowd, since the list can hold
// empty references. With nobody there the crowd counts as normal size, so the new scale is
// applied.
bool GameManager::ScaleAIPeople(float scale)
{
    AIManager& population = *AIManager::Instance;
    const auto alive = std::ranges::find_if(population.alivePeople, [](const Ref<Object>& person) { return !!person; });
    const float was = alive != population.alivePeople.end() ? (*alive)->LocalScale().y : 1.0f;
    population.ScalePeople(was == scale ? 1.0f : scale);
    return was != scale;
}

// Has no way back: entering it again sets the same height.
void GameManager::ChibiTown()
{
    player->charCtrl->SetHeight(kChibiHeight);
    AIManager::Instance->ActivateChibi();
}

} // namespace vex
