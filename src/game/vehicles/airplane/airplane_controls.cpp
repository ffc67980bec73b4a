/*
 * Hands an airplane to its pilot or parks it, and decides what contacts, damage and hard landings
 * lead to. ActivatePlane switches the body between being held by drag for the flight model and
 * being free to fall. Contacts are assessed by CalculateCollsion, which can lower the health
 * through TakeDamage, and the ways to a wreck all end in CrashPlane, which acts once and only
 * after EnableCrash has run. Whether the airplane is flown is not stored here but asked of the
 * match's or the single player's manager, one of which must exist.
 */
#include "game/vehicles/airplane/airplane_controls.h"

#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/ui/slider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/airplane/camera_controller_planes.h"
#include "game/vehicles/airplane/plane_parts.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr float kSafeTimeAfterStart = 2.0f;
constexpr float kFlownDrag = 300.0f; ///< Holds the body still, so that only the flight model moves it.
constexpr float kParkedDrag = 1.0f;
constexpr float kCrashLandingPitch = 15.0f;
constexpr float kTimeBetweenCrashLandings = 1.0f;
constexpr float kHarmlessHeight = 0.3f; ///< Above the gear: what the wheels can roll over.
constexpr float kHarmlessSpeed = 10.0f;
constexpr float kCollisionSlowdown = 1.2f;

bool IsSomebody(const Contact& contact)
{
    const Object& other = contact.other->Owner();
    return contact.OtherObject().HasTag(tag::kPlayer) || other.HasTag(tag::kPerson) || other.HasTag(tag::kRagdollPart);
}

} // namespace

void AirplaneControls::OnCreate()
{
    Owner().SetParent({});
    body = Get<Body>();
    planeSounds = GetInChildren<PlaneSounds>();
    planeEffects = GetInChildren<PlaneEffects>();
    lastHeight = Position().y;
    currentSpeed = throttle = 0.0f;
    enableMobileInput = true;
    pilot->SetActive(false);
}

void AirplaneControls::OnStart()
{
    // Until this runs CrashPlane refuses and contacts are not assessed, so settling onto the
    // ground at the start cannot wreck the airplane.
    After(kSafeTimeAfterStart, &AirplaneControls::EnableCrash);
    ActivatePlane(false);
    if (const CameraControllerPlanes* camera = FlightCamera())
        for (const Ref<SoundSource>& source : Owner().GetAllInChildren<SoundSource>())
            source->volume *= camera->volume;
    if (AIManager::Instance)
        AIManager::Instance->planes.emplace_back(Owner());
}

void AirplaneControls::ActivatePlane(bool active)
{
    for (const Ref<PlanePart>& part : Owner().GetAllInChildren<PlanePart>(Inactive::Include))
        part->SetEnabled(active || part->RunsWhenParked());
    body->SetUsesGravity(!active);
    body->drag = body->angularDrag = active ? kFlownDrag : kParkedDrag;
    if (doorTrigger)
        doorTrigger->SetActive(!active);

    CameraControllerPlanes& camera = *FlightCamera();
    if (active) {
        camera.player = this;
        camera.cameraRig->SetActive(true);
        ShowHealth();
        if (UIManager::Instance)
            UIManager::Instance->planeControls->Child(UIManager::kAircraftWeaponsChild)->SetActive(HasMounts());
    } else {
        throttle = 0.0f;
        body->SetVelocity({});
        body->SetAngularVelocity({});
        // The camera is shared, so parking one airplane, as OnStart does, must not switch off the
        // view of another that is being flown.
        if (camera.player == this)
            camera.cameraRig->SetActive(false);
        StopShooting();
    }
    input_aileron = input_elevator = input_rudder = 0.0f;
    pilot->SetActive(active);
}

bool AirplaneControls::IsFlown() const
{
    if (const MPGameManager* match = MPGameManager::Instance.Ptr())
        return match->InTheCar && match->planeToDrive == Owner();
    const GameManager& hub = *GameManager::Instance;
    return hub.InTheCar && hub.planeToDrive == Owner();
}

CameraControllerPlanes* AirplaneControls::FlightCamera()
{
    if (GameManager::Instance)
        return GameManager::Instance->planeCam.Ptr();
    return MPGameManager::Instance ? MPGameManager::Instance->planeCam.Ptr() : nullptr;
}

void AirplaneControls::LaunchRocket(const Object& mount)
{
    // A match has no pool of the single player's rockets: there an airplane's guns stay silent.
    if (GameManager::Instance)
        Launch(GameManager::Instance->GetPlaneRocket(), mount, kBulletSpeed);
}

void AirplaneControls::Landed()
{
    grounded = true;
    DebugPlane("Landed!");
    planeSounds->land->Play();
    planeEffects->Landed();
}

void AirplaneControls::Crash()
{
    if (canCrashTimer <= 0.0f) {
        // The delay limits the log and the wreck of an empty airplane to once a second, while the
        // nose-up pose below is applied at each call. Its 15 degrees lie within the landing range,
        // so the next touch of the ground does not count as too steep.
        canCrashTimer = kTimeBetweenCrashLandings;
        DebugPlane("Crashed!");
        if (!IsFlown())
            CrashPlane();
    }
    const Vec3 angles = Owner().EulerAngles();
    Owner().SetEulerAngles({kCrashLandingPitch, angles.y, angles.z});
    StandOnTerrain();
}

void AirplaneControls::OnContactEnter(const Contact& contact)
{
    // One contact is assessed per interval, so a scrape that touches several colliders at once is
    // not charged for each of them.
    if (canCrash && !crashed && CanCheckCollsion) {
        CalculateCollsion(contact);
        CanCheckCollsion = false;
        After(PlaneCollider::kTimeBetweenContacts, &AirplaneControls::ResetCheck);
    }
    OnContactStay(contact);
}

void AirplaneControls::OnContactStay(const Contact& contact)
{
    // Things with a body of their own, and people, are left to the solver.
    if (crashed || contact.otherBody || IsSomebody(contact))
        return;
    if (!contact.other->Owner().HasTag(tag::kGround))
        StayOutOf(contact);
    else if (!grounded && heightChange < 0.0f && IsTooSteepToLand())
        TouchGround(); // The nose or the tail has come down first, and would hold the wheels off.
}

void AirplaneControls::StayOutOf(const Contact& contact)
{
    // The flight model carries it in faster than the solver pushes it out, so it would fly through whole buildings.
    const float speedInto = std::max(Dot(contact.normal, Forward()), 0.0f) * currentSpeed;
    // The airplane moves along minus Forward, so a positive dot product means that it is heading
    // into the surface. Head-on at 40 units a second, with a step of 0.02 seconds, this backs it
    // out by 0.8 units; a glancing hit with a dot product of 0.25 gives 0.2, and flying away gives
    // nothing.
    Owner().SetPosition(Position() + contact.normal * speedInto * PhysicsStep());
}

void AirplaneControls::CalculateCollsion(const Contact& c)
{
    if (IsSomebody(c))
        return;
    if (c.other->Owner().HasTag(tag::kGround)) {
        // Here the ground wrecks only an airplane that has rolled past its side; steep or hard
        // touchdowns are judged by TouchGround.
        if (Up().y < 0.0f)
            CrashPlane(c.point);
    } else if (const Ref<Object> fence = FenceOf(*c.other)) {
        PlayCollisionSound();
        if (GameManager::Instance)
            GameManager::Instance->BreakFence(*fence);
    } else if (c.point.y > landingGearPosition->Position().y + kHarmlessHeight && currentSpeed > kHarmlessSpeed) {
        if (FxManager::Instance) {
            Object& smoke = Clone(FxManager::Instance->smokeFirePs->Owner(), c.point, Quat{}, Owner());
            smoke.SetActive(true);
            smoke.Child(0)->SetActive(true);
        }
        PlayCollisionSound();
        // The speed is the damage, and is read before the slowdown. From full health, hits at 42,
        // 35 and 29.2 units a second cost 42, 35 and 29 points, so the third one wrecks the
        // airplane if it regains no speed in between.
        TakeDamage(static_cast<int>(currentSpeed));
        currentSpeed /= kCollisionSlowdown;
    }
}

void AirplaneControls::PlayCollisionSound() const
{
    if (planeSounds && AudioManager::Instance)
        planeSounds->idle->PlayOneShot(AudioManager::Instance->GetRandomCollision());
}

void AirplaneControls::TakeDamage(int dmg)
{
    health -= dmg;
    if (IsFlown())
        ShowHealth();
    if (health <= 0)
        CrashPlane();
}

void AirplaneControls::ShowHealth() const
{
    if (UIManager::Instance)
        UIManager::Instance->planeHealth->SetValue(static_cast<float>(health));
}

void AirplaneControls::CrashPlane(Vec3 colPoint)
{
    if (crashed || !canCrash)
        return;
    // Set before the effects, so that later contacts and damage return at once instead of
    // exploding again.
    crashed = true;
    Destroy(doorTrigger);
    if (FxManager::Instance)
        FxManager::Instance->PlayExplposionPs(colPoint);
    else if (MPFxManager::Instance)
        MPFxManager::Instance->PlayExplosionPs(colPoint);
    if (AudioManager::Instance)
        AudioManager::Instance->PlayGrenadeSound();
    else if (MPAudioManager::Instance)
        MPAudioManager::Instance->PlayGrenadeSound();
    const bool wasFlown = IsFlown();
    // Parking gives the body back its gravity and light drag, and cancels the chain of shots.
    ActivatePlane(false);
    if (MPGameManager* match = MPGameManager::Instance.Ptr()) {
        if (wasFlown) {
            match->ExitPlane();
            if (match->playerAvatar)
                match->playerAvatar->TakeDamageFromExplosion(kWreckDamageToPilot, 0);
        }
    } else if (GameManager& hub = *GameManager::Instance; IsFlown()) {
        hub.player->TakeDamage(kWreckDamageToPilot);
        hub.EnterExitPlane();
        hub.player->SpawnRagdoll(Up() * kWreckEjectionSpeed, false);
    } else if (!hub.InTheCar && hub.planeToDrive == Owner()) {
        hub.WithdrawVehicle(*doorTrigger); // A destroyed trigger reports no exit.
    }
    // In a match too the wreck falls as a body: the flight model lets go of it.
    Destroy(planeEffects->Owner());
    Destroy(planeSounds->Owner());
    SetEnabled(false);
}

void AirplaneControls::DebugPlane(std::string_view s) const
{
    if (debug)
        LogInfo("{}", s);
}

} // namespace vex
