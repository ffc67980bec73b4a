/*
 * Runs the guns of one avatar: input, firing rate, hits, switching, aiming, rocket lock and the
 * timed power-up. Each frame OnFrame reads the owner's keys and calls Gun, which decides by
 * `timer` whether a shot is due and sends it to Shoot for a ray or to DoSphereCastDamage for a
 * hand weapon. Damage and shots reach other players through the avatar's Send methods;
 * ShowHitOfOthers draws what they report back. currentGun indexes Guns and must be changed before
 * the rig, sights and sounds are refreshed. Delayed calls such as ResetTimer and DisablePow share
 * state with the frame code, so they are cancelled when that state is reset early.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/state/progress_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/explosions/rocket.h"
#include "game/player/grabbing/loose_object.h"
#include "game/player/look/look.h"
#include "game/world/police/police_helicopter.h"
#include "game/world/props/interactable.h"

#include <algorithm>
#include <array>

namespace vex {
namespace {

constexpr float kThrowReach = 25.0f; ///< Where a thrown grenade comes down, at most.
constexpr float kUnAimDelay = 0.2f;
constexpr float kReAimDelay = 0.9f;
constexpr float kNoHitReach = 50.0f; ///< A shot that struck nothing streaks this far.
constexpr float kNameLookReach = 1000.0f;
constexpr float kNameLinger = 0.3f;
constexpr float kBarrelDegrees = 20.0f; ///< A frame's turn of a barrel at full spin.
constexpr float kSpinRate = 0.5f;
constexpr float kSpinUpThreshold = 15.0f; ///< A spin-up this long is a barrel's, which is heard winding down.
constexpr float kHitParticleAlpha = 0.75f;
constexpr float kLooseObjectSpeed = 5.0f; ///< A loose thing flies off at the gun's force over this.
constexpr float kLockedSightScale = 0.8f;

constexpr Color kHurtBlink{1, 0, 0, 1};
constexpr Color kPokeBlink{0, 1, 0, 1};
constexpr Color kVehicleBlink{1, 0.686f, 0, 1};

bool InPlay()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hub && hub->gameStarted && !hub->gameEnded;
}

void Blink(Color colour)
{
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->BlinkCrossHair(colour);
}

void PlayFleshHit()
{
    if (MPAudioManager* sounds = MPAudioManager::Instance.Ptr())
        sounds->PlayFleshHit();
}

/// How much bigger a gun's holes and dust are for its damage.
float ExtraSizeOf(const MPWeapon& gun)
{
    // Damage 25 gives 0.5, which makes a hole of scale 1.5 and dust of scale 2.5.
    return static_cast<float>(gun.gunDamage) / 50.0f;
}

/// Angles of the turn from the world's forward onto `normal`, each in 0 to 360, as others are told them.
Vec3 HitAngles(Vec3 normal)
{
    Vec3 angles = EulerAngles(LookRotation(normal));
    // The inner remainder can be negative, so a full turn is added and the remainder taken again:
    // -30 becomes 330, and 360 becomes 0.
    for (float* angle : {&angles.x, &angles.y, &angles.z})
        *angle = std::fmod(std::fmod(*angle, 360.0f) + 360.0f, 360.0f);
    return angles;
}

/// The avatar whose body or head a collider is.
Ref<MPPlayerController> AvatarOf(const Collider& collider)
{
    return collider.Owner().GetInParents<MPPlayerController>();
}

} // namespace

void MPShooter::OnStart()
{
    UpdateInventory();
    ResetAmmo();
    // There is no previous gun at the start; -1 fails IsGun, so ShowRig calls Shown for the
    // current gun and Hidden for none.
    ShowRig(-1);
    if (const MPWeapon* gun = Current())
        ShowSights(*gun);
}

void MPShooter::UpdateInventory()
{
    if (const ProgressManager* loadout = ProgressManager::Instance.Ptr()) {
        pGun = loadout->primaryWeapon;
        sGun = loadout->secondaryWeapon;
        gGun = loadout->grenadeWeapon;
        mGun = loadout->meleeWeapon;
    }
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    // The slots above are filled for any avatar, but the bar is drawn only for the local one, and
    // only when the three ids used as indexes below are valid. The melee id is just passed on.
    if (!hud || !avatar || !avatar->IsMine() || !IsGun(pGun) || !IsGun(sGun) || !IsGun(gGun))
        return;
    const MPWeapon& primary = *Guns[pGun];
    const MPWeapon& secondary = *Guns[sGun];
    hud->InitMyInventory(pGun, primary.magSize, primary.ammo, sGun, secondary.magSize, secondary.ammo, gGun,
                         Guns[gGun]->loadedBullets, mGun);
}

void MPShooter::OnFrame()
{
    if (!avatar || !avatar->IsMine() || !avatar->IsAlive)
        return;
    const std::array<std::pair<Key, int>, 4> keys{
        {{Key::Digit1, mGun}, {Key::Digit2, pGun}, {Key::Digit3, sGun}, {Key::Digit4, gGun}}};
    for (const auto& [key, id] : keys)
        if (KeyPressed(key))
            SwitchWeaponDirectly(id);
    if (KeyPressed(Key::R))
        ReloadCurrentGun();
    // The trigger rests while the controls' layout is being edited.
    const MPUIManager* layout = MPUIManager::Instance.Ptr();
    // While the trigger is barred Gun still runs with `shoot` false, so the firing timer, spread
    // and barrel settle as if it had been released.
    shoot = MouseCapture::GetMouseButton(MouseButton::Location::Left) && InPlay() && !(layout && layout->settingIsOpen);
    // The look for a name costs a long ray, and is left out on a frame that fired.
    if (!Gun(FrameTime()))
        ShowEnemyNameTag();
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        // The rocket sight draws in on a locked target.
        if (hud->ch_rocket) {
            Object& sight = hud->ch_rocket->Owner();
            const Vec3 wanted(rocketTarget ? kLockedSightScale : 1.0f);
            // The clamp keeps a long frame from overshooting: at 0.125 s or more the sight lands
            // exactly on the wanted scale.
            sight.SetLocalScale(Lerp(sight.LocalScale(), wanted, std::clamp(FrameTime() * 8.0f, 0.0f, 1.0f)));
        }
        hud->UpdateSpreadCrosshair(spreadTimer);
    }
}

// Advances the current gun by `dt` and returns true only if it shot; a reload started by an empty
// magazine returns false. `timer` is kReady when the gun is rested, 0 just after a shot or a
// reload attempt, and grows while the trigger is held.
bool MPShooter::Gun(float dt)
{
    MPWeapon* gun = Current();
    if (avatar && avatar->look)
        avatar->look->recoil = 0.0f;
    if (!gun)
        return false;
    bool fired = false;
    if (shoot && gun->CanShoot) {
        // Only the first frame of a press finds the timer at kReady, so the barrel's start is
        // heard once per press.
        if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr();
            gun->rotator && timer == kReady && source && audio)
            source->PlayOneShot(audio->machineGunStart);
        // A pistol fires once a press: its timer runs only while the trigger is up.
        if (gun->type != WeaponType::Pistol)
            timer += dt * rateOfFireMultiplier;
        // With a gap of 0.1 s, no extra load time and frames of 0.016 s, the timer reads 0.096
        // after six frames and 0.112 after seven, so the seventh fires. The excess is dropped,
        // which rounds each gap up to whole frames.
        if (timer > gun->timeGap + gun->extraLoadTime) {
            if (gun->loadedBullets <= 0) {
                gun->Reload();
                if (avatar)
                    avatar->SendReloadRPC();
            } else {
                const bool seasonal = ProgressManager::Instance && ProgressManager::Instance->event_april_fools;
                // A hand weapon is left out because its bang is the sound of a blow that landed,
                // played by DoSphereCastDamage.
                if (gun->type != WeaponType::Hand && source)
                    source->PlayOneShot(seasonal && gun->eventSound ? gun->eventSound : gun->bang);
                for (int ray = 0; ray < gun->raysPerBullet; ++ray) {
                    if (gun->type == WeaponType::Hand)
                        DoSphereCastDamage();
                    else
                        Shoot();
                }
                fired = true;
                // The spin-up delays only the first shot of a burst. ResetTimer calls
                // ResetExtraTimer once the trigger has been let go.
                gun->extraLoadTime = 0.0f;
            }
            timer = 0.0f;
        }
        if (spreadTimer <= 1.0f)
            spreadTimer += dt / (gun->timeGap * static_cast<float>(gun->magSize));
        rotTimer = std::min(1.0f, rotTimer + dt * kSpinRate);
    } else {
        // A call dropped while the shooter was switched off, at a death, is no longer pending.
        if (timer != kReady && !IsPending(&MPShooter::ResetTimer))
            After(std::max(0.0f, gun->timeGap - timer), &MPShooter::ResetTimer);
        spreadTimer = 0.0f;
        rotTimer = std::max(0.0f, rotTimer - dt * kSpinRate);
    }
    if (gun->rotator)
        gun->rotator->SetLocalRotation(gun->rotator->LocalRotation() * AngleAxis(kBarrelDegrees * rotTimer, kForward));
    return fired;
}

void MPShooter::ResetTimer()
{
    timer = kReady;
    if (MPWeapon* gun = Current()) {
        // Read before ResetExtraTimer, and only a gun whose initial spin-up exceeds 15 is heard
        // winding down.
        if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr();
            gun->iniExtraLoadTime > kSpinUpThreshold && source && audio)
            source->PlayOneShot(audio->machineGunEnd);
        gun->ResetExtraTimer();
    }
}

// Passes through Gun once with the trigger held and the timer at kReady, whatever wait was left.
// The zero time step leaves spread and barrel where they were on a shot, and the trigger's own
// state is put back so the next frame does not go on firing.
void MPShooter::Fire()
{
    MPWeapon* gun = Current();
    if (!gun || !InPlay())
        return;
    const bool was = shoot;
    shoot = true;
    timer = kReady;
    Gun(0.0f);
    shoot = was;
}

// Casts one ray and applies it; a gun with several rays per bullet comes here once for each.
// Current() must not be null, which Gun checks beforehand.
void MPShooter::Shoot()
{
    MPWeapon& gun = *Current();
    ++shotsFired;
    const Vec3 forward = Forward();
    float a = 0.0f;
    float b = 0.0f;
    if (gun.spread > 0.0f) {
        // The curve turns the time on the trigger into a share of the gun's spread: a spread of
        // 0.1 at a curve value of 0.5 draws both offsets from -0.05 to 0.05. They are sideways
        // parts of a forward vector of length 1, not degrees.
        const float s = gun.spreadCurve.Evaluate(spreadTimer) * gun.spread;
        a = Random().Range(-s, s);
        b = Random().Range(-s, s);
    }
    Vec3 origin = Position();
    float k = 1.0f;
    if (aiming) {
        k = gun.type == WeaponType::ShotGun && !gun.scopePoint ? kAimShotgunSpread : kAimSpread;
        // Aimed through a scope, the ray starts at the scope's point but keeps the shooter's own
        // forward direction.
        if (gun.scopePoint)
            origin = gun.scopePoint->Position();
    }
    const Vec3 direction = Normalized(forward + Right() * (k * a) + Up() * (k * b));
    float reach = gun.range;
    if (gun.type == WeaponType::Hand && avatar && avatar->Owner().LocalScale().y > 1.0f)
        reach *= 2.0f;
    const bool blast = gun.type == WeaponType::Grenade || gun.type == WeaponType::launcher;
    if (gun.type == WeaponType::Grenade)
        reach = kThrowReach;

    const auto hit = CastRay(origin, direction, reach, layers);
    Told told = Told::Shot;
    // For grenades and launchers the ray only finds a point: what it strikes takes no damage here,
    // and `told` stays at Shot.
    if (hit && !blast)
        told = HitByTag(*hit, gun);
    // Others hear of a shot in one of two ways: with the point and angles when a surface was
    // struck, or as a bare shot for a miss, a player or a blast weapon. A ragdoll part or an
    // interactive prop sends nothing.
    if (avatar && told != Told::Nothing) {
        if (told == Told::SurfaceHit && gun.type != WeaponType::Grenade)
            avatar->SendShootHitRPC(hit->point, HitAngles(hit->normal), currentGun);
        else
            avatar->SendShootRPC();
    }

    // A bolt or lever is worked between shots: the sights come down a moment.
    constexpr float kBoltGaps[] = {1.0f, 1.2f};
    // The gap is matched exactly, so only guns with a gap of 1.0 or 1.2 s do this. The sights drop
    // after 0.2 s and rise at 0.9 s, in time for the next shot.
    if (aiming && std::ranges::find(kBoltGaps, gun.timeGap) != std::end(kBoltGaps)) {
        After(kUnAimDelay, &MPShooter::UnAim);
        After(kReAimDelay, &MPShooter::ReAim);
    }
    // A launcher is left out here and gets its effects at the end, after Launch has made the
    // rocket.
    if (gun.type != WeaponType::launcher)
        gun.ShootGunFx(hit ? hit->point : Position() + forward * kNoHitReach, nani);
    // The grenade itself leaves the hand at the throw's release, which the rig's clip calls.
    if (gun.type == WeaponType::Grenade)
        CountThrowables(gun, 0);
    if (avatar && avatar->look)
        avatar->look->SetRecoil(aiming ? gun.recoil * 0.5f : gun.recoil);
    ScareAround(gun);
    if (gun.type == WeaponType::launcher) {
        Launch(gun);
        gun.ShootGunFx({}, nani);
    }
}

// Applies a ray's hit according to the struck object's tag or name and returns what the others
// should be told. The first match wins, so the order of the tests decides for an object that fits
// several.
MPShooter::Told MPShooter::HitByTag(const RayHit& hit, MPWeapon& gun)
{
    Object& struck = hit.collider->Owner();
    const Vec3 push = Forward() * static_cast<float>(gun.damageForce);
    if (struck.HasTag(tag::kRagdollPart)) {
        if (gun.type == WeaponType::Hand) {
            gun.BulletHitTheMan(true, hit.body);
        } else {
            // With a damage force of 100 along forward, a ragdoll part gets an impulse of 50; a
            // loose object further down gets a velocity of 100 / 5 = 20 instead.
            if (hit.body)
                hit.body->AddForce(push * 0.5f, Push::Impulse);
            Bleed(hit.point);
            Blink(kHurtBlink);
        }
        return Told::Nothing;
    }
    if (struck.HasTag(tag::kInteractive)) {
        if (const Ref<Interactable> prop = struck.Get<Interactable>())
            prop->Interact(hit.point);
        Blink(kPokeBlink);
        return Told::Nothing;
    }
    const bool body = struck.HasTag(tag::kOnlinePlayer);
    const bool head = struck.HasTag(tag::kHead);
    if (body || head) {
        const Ref<MPPlayerController> victim = AvatarOf(*hit.collider);
        // The shooter's own body does no damage to itself, yet still counts as a plain shot for
        // the others.
        if (victim && victim != avatar && victim->pv && avatar) {
            const int damage = gun.GetDamageOverDistance(Distance(avatar->Position(), hit.collider->Position()));
            // A link slower than allowed makes a shot at the body harmless; the head is not tested.
            const bool tooSlow = body && use_lag_comp && RoomService::Client().Ping() > max_ping;
            // A head hit doubles the damage left after distance: 30 becomes 60. The flesh sound
            // below plays even when the link was too slow for the damage to be sent.
            if (!tooSlow)
                avatar->SendDamageToEnemy(*victim->pv, head ? 2 * damage : damage, hit.point, currentGun, head);
            PlayFleshHit();
            if (gun.type == WeaponType::Hand && source)
                source->PlayOneShot(gun.bang);
        }
        return Told::Shot;
    }
    if (struck.HasTag(tag::kWheel)) {
        SurfaceHit(hit, gun);
    } else if (struck.HasTag(tag::kLooseObject)) {
        Loosen(struck).SetVelocity(push / kLooseObjectSpeed);
    } else if (struck.HasTag(tag::kCarDoor)) {
        // A shared car takes the shot on the client that simulates it.
        if (const Ref<NetCar> car = struck.GetInParents<NetCar>())
            if (SandBoxPC* sender = SandBoxPC::Local())
                sender->SendDamageToCar(*car, gun.gunDamage);
        if (gun.type == WeaponType::Hand)
            if (MPAudioManager* sounds = MPAudioManager::Instance.Ptr())
                sounds->PlayGlobalAudio(sounds->slap);
        Blink(kVehicleBlink);
    } else if (struck.name == named::kHelicopterBody) {
        // The helicopter component sits one level above the body but two above the pilot, hence
        // the longer climb in the next branch.
        if (const Ref<PoliceHelicopter> heli = struck.Parent() ? struck.Parent()->Get<PoliceHelicopter>() : nullptr)
            heli->TakeDamage(gun.gunDamage);
        Blink(kVehicleBlink);
    } else if (struck.name == named::kPilot) {
        const Ref<Object> seat = struck.Parent();
        if (const Ref<PoliceHelicopter> heli =
                seat && seat->Parent() ? seat->Parent()->Get<PoliceHelicopter>() : nullptr)
            heli->TakeDamageToPilot(gun.gunDamage);
        Blink(kHurtBlink);
    } else {
        if (gun.type != WeaponType::Hand)
            MakeBulletMark(hit);
        SurfaceHit(hit, gun);
    }
    return Told::SurfaceHit;
}

void MPShooter::Bleed(Vec3 point)
{
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->PlayBloodPs(point);
}

void MPShooter::SurfaceHit(const RayHit& hit, const MPWeapon& gun)
{
    MPFxManager* fx = MPFxManager::Instance.Ptr();
    if (!fx || !fx->hitPs)
        return;
    ParticleSystem& dust = *fx->hitPs;
    // Only a mesh collider can lend the dust its surface colour; other shapes use the default. The
    // particle system is shared between hits, so colour and scale are set before each play.
    if (!dynamic_cast<const MeshCollider*>(hit.collider.Ptr()))
        dust.startColor = fx->defaultHitColor;
    else if (const Ref<MeshRenderer> surface = hit.collider->Get<MeshRenderer>())
        dust.startColor = surface->ColorAt(hit.point).WithAlpha(kHitParticleAlpha);
    dust.Owner().SetLocalScale(Vec3(2.0f + ExtraSizeOf(gun)));
    fx->PlayHit(hit.point);
}

void MPShooter::MakeBulletMark(const RayHit& hit)
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !hub->bulletMark)
        return;
    Object& mark = hub->GetBulletDecal();
    mark.SetPose(hit.point, LookRotation(hit.normal));
    mark.SetLocalScale(Vec3(1.0f + ExtraSizeOf(*Current())));
    // Hanging the hole on the struck object makes it move along with a car or a door.
    mark.SetParent(hit.collider->Owner());
}

// Draws a hit reported by another player. Only the point and angles are known, not the object
// struck, so the dust takes the default colour and the hole is not attached to anything.
void MPShooter::ShowHitOfOthers(Vec3 point, Vec3 angles, const MPWeapon& gun)
{
    if (MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->bulletMark) {
        Object& mark = hub->GetBulletDecal();
        mark.SetPose(point, Euler(angles));
        mark.SetLocalScale(Vec3(1.0f + ExtraSizeOf(gun)));
    }
    if (MPFxManager* fx = MPFxManager::Instance.Ptr(); fx && fx->hitPs) {
        fx->hitPs->startColor = fx->defaultHitColor;
        fx->PlayHit(point);
    }
}

// Strikes at most one player, the nearest within the gun's range around the hand. The shot is sent
// and the swing heard whether or not anyone was hit.
void MPShooter::DoSphereCastDamage()
{
    MPWeapon& gun = *Current();
    ++shotsFired;
    LogInfo("Doing sphere cast");
    if (avatar)
        avatar->SendShootRPC();
    if (gun.anim)
        gun.anim->SetTrigger("Shoot");
    const Vec3 hand = gun.fakeGrenade ? gun.fakeGrenade->Position() : Position() + Forward() * 0.5f;
    Ref<Collider> target;
    float nearest = kEndless;
    for (const Ref<Collider>& collider : CollidersInSphere(hand, gun.range, layers)) {
        const Object& struck = collider->Owner();
        if (!struck.HasTag(tag::kOnlinePlayer) && !struck.HasTag(tag::kHead))
            continue;
        const Ref<MPPlayerController> victim = AvatarOf(*collider);
        if (!victim || victim == avatar || !victim->pv)
            continue;
        // Body and head colliders compete by the distance of their positions: with a head at 0.6
        // and a body at 0.9 the head is chosen and the damage doubles. On equal distance the first
        // one found stays.
        if (const float distance = Distance(collider->Position(), hand); distance < nearest) {
            nearest = distance;
            target = collider;
        }
    }
    if (target && avatar) {
        const bool headShot = target->Owner().HasTag(tag::kHead);
        Blink(kHurtBlink);
        // The loop accepted only colliders whose avatar and view both exist, which is why neither
        // is tested again here.
        avatar->SendDamageToEnemy(*AvatarOf(*target)->pv, headShot ? 2 * gun.gunDamage : gun.gunDamage, hand,
                                  currentGun, headShot);
        PlayFleshHit();
        if (source)
            source->PlayOneShot(gun.bang);
    }
    if (MPAudioManager* sounds = MPAudioManager::Instance.Ptr())
        sounds->PlayGlobalAudio(sounds->woosh);
}

// Records how many throwables remain, reserve plus those still held. With 2 in reserve, a throw
// passes 0 and records 2, while switching away with one unthrown passes 1 and records 3.
void MPShooter::CountThrowables(const MPWeapon& gun, int inHand)
{
    if (gun.explosionDelay == kBoogieFuse || gun.Owner().name == "Disco Bomb")
        totalBoogieNades = gun.ammo + inHand;
    else if (gun.explosionDelay == kGrenadeFuse || gun.Owner().name == "Grenade")
        totalGrenades = gun.ammo + inHand;
}

void MPShooter::ReAim()
{
    // avatar->IsAiming can stay set while `aiming` is off between shots; if it has been cleared by
    // the time this runs, the sights stay down.
    if (!aiming && avatar && avatar->IsAiming)
        Aim(true);
}

void MPShooter::ScareAround(const MPWeapon& gun) const
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    // Hand weapons never scare anyone, and a grenade does so only with a shop ammo and a damage
    // force of at least 1; every other type is loud.
    const bool loud = gun.type != WeaponType::Hand &&
                      (gun.type != WeaponType::Grenade || (gun.shopAmmo >= 1 && gun.damageForce >= 1));
    if (hub && loud)
        hub->ScarePeople(Position(), gun.type == WeaponType::Grenade);
}

void MPShooter::Launch(MPWeapon& gun)
{
    // Ahead of the eyes, clear of the shooter's own body, which the rocket would otherwise burst on.
    constexpr Vec3 kMount{0.25f, -0.2f, 1.2f};
    // Made on the first launch and kept for later ones. As a child of the shooter it turns with
    // the aim, so its pose can be used directly for each rocket.
    if (!rocketMount)
        rocketMount = Owner().AddChild("Rocket mount", kMount);
    const Ref<Object> made =
        RoomService::Instantiate(MPGameManager::kRocketTemplate, rocketMount->Position(), rocketMount->Rotation());
    const Ref<Rocket> rocket = made ? made->Get<Rocket>() : nullptr;
    // If no rocket could be made, the one shown on the launcher stays visible and lastRocket keeps
    // its old value.
    if (!rocket)
        return;
    rocket->DestroyOnCollision = true;
    rocket->target = {};
    rocket->rocketSpawn = rocketMount;
    rocket->Fire(1.0f);
    lastRocket = made;
    if (gun.fakeRocket)
        gun.fakeRocket->SetActive(false);
}

void MPShooter::SwitchWeaponDirectly(int id)
{
    if (!IsGun(id) || id == currentGun)
        return;
    const int previous = currentGun;
    if (avatar && avatar->avatarAnim)
        avatar->avatarAnim->SetBool("hasSniper", false);
    // Must come before currentGun changes, because Current() still has to mean the gun being put
    // away.
    if (const MPWeapon* leaving = Current(); leaving && leaving->Thrown())
        CountThrowables(*leaving, 1);
    currentGun = id;
    MPWeapon& gun = *Guns[id];
    // A reload cut off by an earlier switch bars the gun only if its magazine is empty; with
    // rounds left it can shoot at once.
    gun.CanShoot = !(gun.IsReloading && gun.loadedBullets <= 0);
    gun.ResetExtraTimer();
    // The new gun is ready at once: the old one's wait is over.
    Cancel(&MPShooter::ResetTimer);
    // Relies on currentGun being set already: it shows that gun's rig and uses `previous` only to
    // tell the old one it is hidden.
    ShowRig(previous);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && avatar && avatar->IsMine()) {
        // The bar follows a switch by key; a switch from the bar has already moved it.
        if (hud->selectedWeapon != static_cast<int>(gun.loadoutClass))
            hud->SelectWeapon(static_cast<int>(gun.loadoutClass));
        gun.UpdateBulletCounter();
    }
    if (!avatar)
        return;
    avatar->ApplyWeaponSpeed(gun.walkSpeedX);
    avatar->SwitchWeaponOverNetwork(id);
    // The flag was cleared above for any gun, so it ends up set only when one of the three sniper
    // guns is drawn.
    if (avatar->avatarAnim && (id == kSniper || id == kSniper8x || id == kSniperScoped))
        avatar->avatarAnim->SetBool("hasSniper", true);
    if (avatar->IsAiming)
        avatar->Aim();
    else
        Aim(false);
    ShowSights(gun);
    if (id != kSlap && source && avatar->IsMine())
        source->PlayOneShot(gun.drawSound);
}

void MPShooter::ShowSights(const MPWeapon& gun) const
{
    // The rocket's for a launcher, the spread ring for a gun of many pellets, else the dot.
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!hud || !avatar || !avatar->IsMine())
        return;
    if (hud->ch_rocket)
        hud->ch_rocket->Owner().SetActive(gun.type == WeaponType::launcher);
    if (hud->ch_spread)
        hud->ch_spread->SetActive(gun.raysPerBullet > 1);
    if (hud->ch_dot)
        hud->ch_dot->SetActive(gun.raysPerBullet <= 1);
}

void MPShooter::SwitchWeapon(bool next)
{
    const MPWeapon* gun = Current();
    if (gun && gun->IsReloading)
        return;
    const int count = static_cast<int>(Guns.size());
    if (count == 0)
        return;
    int id = currentGun;
    for (int step = 0; step < count; ++step) {
        // The second addition of count handles stepping below zero: with 5 guns, back from 0 gives
        // (-1 % 5 + 5) % 5 = 4. Locked and empty slots are passed over, and a full circle ends on
        // the current gun, which means no switch.
        id = ((next ? id + 1 : id - 1) % count + count) % count;
        if (IsGun(id) && !Guns[id]->IsLocked)
            break;
    }
    if (id == currentGun)
        return;
    const SoundClip draw = Guns[id]->drawSound;
    // The draw sound is emptied during the switch so that SwitchWeaponDirectly does not play it
    // over the switching sound below, and is put back right after.
    Guns[id]->drawSound = {};
    SwitchWeaponDirectly(id);
    Guns[id]->drawSound = draw;
    if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr(); id != kSlap && source && audio)
        source->PlayOneShot(audio->switchGunSound);
}

// Leaves at most the current gun's rig visible, and none for an avatar that is not the local
// player's. Hidden and Shown are called only for the local player, the old gun before the new.
void MPShooter::ShowRig(int previous)
{
    // Only the owner holds the rigs in view; others see the avatar's own gun.
    const bool mine = avatar && avatar->IsMine();
    for (int id = 0; id < static_cast<int>(Guns.size()); ++id)
        if (Guns[id] && Guns[id]->rig)
            Guns[id]->rig->SetActive(mine && id == currentGun);
    if (!mine)
        return;
    if (IsGun(previous) && previous != currentGun)
        Guns[previous]->Hidden();
    if (MPWeapon* gun = Current())
        gun->Shown();
}

void MPShooter::ReloadCurrentGun()
{
    if (MPWeapon* gun = Current(); gun && !gun->IsReloading)
        gun->Reload();
}

void MPShooter::Aim(bool on)
{
    const MPWeapon* gun = Current();
    // A request to aim is turned into lowering the sights for a missing gun, one being reloaded, a
    // hand weapon or a throwable. Lowering is never refused.
    if (on && (!gun || gun->IsReloading || gun->type == WeaponType::Hand || gun->Thrown()))
        on = false;
    aiming = on;
    if (gun && gun->rig)
        gun->rig->SetLocalPosition(on ? gun->aimShift : Vec3{});
    if (avatar && avatar->avatarAnim) {
        Animator& arms = *avatar->avatarAnim;
        const bool sniper = currentGun == kSniper;
        const bool sniper8x = currentGun == kSniper8x;
        // At most one of the three flags is on at a time. Setting all of them on each call clears
        // the pose of the gun held before.
        arms.SetBool("AimSniper", sniper && on);
        arms.SetBool("AimSniper8x", sniper8x && on);
        arms.SetBool("Aim", !sniper && !sniper8x && on);
    }
}

// Shows the name of the player in view, one at a time. When the view moves off, the search pauses
// for 0.3 s while the name lingers, and HideEnemyName then hides it and starts the search again.
void MPShooter::ShowEnemyNameTag()
{
    if (!findEnemyNT)
        return;
    const Object& from = avatar && avatar->lookCamera ? *avatar->lookCamera : Owner();
    const auto hit = CastRay(from.Position(), from.Forward(), kNameLookReach, enemyLM);
    Ref<MPPlayerController> seen = hit ? AvatarOf(*hit->collider) : nullptr;
    // A team-mate's name stays as it is: it is no enemy's.
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (seen && hub && NetManager::Instance && NetManager::Instance->selected_game_mode == kTeamDeathMatch &&
        seen->myteamId == hub->localTeam_Id)
        seen = {};
    if (seen && seen != avatar) {
        if (enemyNameInView && enemyNameInView != seen)
            enemyNameInView->ShowNameBackground(false);
        seen->ShowNameBackground(true);
        enemyNameInView = seen;
        return;
    }
    if (enemyNameInView) {
        findEnemyNT = false;
        After(kNameLinger, &MPShooter::HideEnemyName);
    }
}

void MPShooter::HideEnemyName()
{
    if (enemyNameInView)
        enemyNameInView->ShowNameBackground(false);
    enemyNameInView = {};
    findEnemyNT = true;
}

// Locks a launcher on after four calls in a row with the same object in sight. The car and its
// door are separate objects, so moving from one to the other starts the count again.
void MPShooter::FindRocketTarget()
{
    constexpr float kLockReach = 600.0f;
    constexpr int kLooksToLock = 4;
    const MPWeapon* gun = Current();
    if (!gun || gun->type != WeaponType::launcher)
        return;
    const auto hit = CastRay(Position(), Forward(), kLockReach, rocketLayers);
    Object* seen = hit ? &hit->collider->Owner() : nullptr;
    const bool lockable =
        seen && (seen->HasTag(tag::kCar) || seen->HasTag(tag::kPoliceHelicopter) || seen->HasTag(tag::kCarDoor));
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!lockable) {
        rocketTarget = {};
        targetToLock = {};
        tarLockCounter = 0;
        if (hud)
            hud->ColorCH(kWhite);
        return;
    }
    // A new object restarts the count but leaves rocketTarget alone, so an earlier lock holds
    // until the new one is complete or the sight leaves anything lockable.
    if (targetToLock != *seen) {
        targetToLock = *seen;
        tarLockCounter = 0;
        if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
            audio->PlayBlip();
    }
    // The first look raises the count from 0 to 1 and the fourth reaches 4. The count then runs on
    // past 4, so the lock and its blip happen once.
    if (++tarLockCounter == kLooksToLock) {
        rocketTarget = targetToLock;
        if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
            audio->PlayBlip();
    }
    if (hud)
        hud->ColorCH(rocketTarget ? Color{1, 0, 0, 1} : Color{1, 0.788f, 0.25f, 1});
}

void MPShooter::SetEventSounds()
{
    if (!avatar || !ProgressManager::Instance || !ProgressManager::Instance->event_april_fools)
        return;
    // The same id must mean the same gun in both racks. The loop ends at the first id the shooter
    // does not know, and FlashGun later plays the clip set here.
    for (int id = 0; id < static_cast<int>(avatar->avatarGuns.size()) && IsGun(id); ++id) {
        const Ref<Object>& gun = avatar->avatarGuns[static_cast<size_t>(id)];
        if (const Ref<SoundSource> voice = gun ? gun->Get<SoundSource>() : nullptr; voice && Guns[id]->eventSound)
            voice->clip = Guns[id]->eventSound;
    }
}

void MPShooter::Buff(int id, float gapFactor, int damageFactor, bool undo)
{
    if (!IsGun(id))
        return;
    MPWeapon& gun = *Guns[id];
    if (undo) {
        // Undoing needs the same factors as before, and damageFactor must not be 0. The integer
        // values come back exactly, since they were multiplied first: 35 becomes 70 and then 35
        // again.
        gun.gunDamage /= damageFactor;
        gun.damageForce /= damageFactor;
        gun.timeGap /= gapFactor;
    } else {
        gun.timeGap *= gapFactor;
        gun.gunDamage *= damageFactor;
        gun.damageForce *= damageFactor;
    }
}

// Does nothing while a power-up is running, so the factors never stack and the time is not
// extended.
void MPShooter::ActivatePow()
{
    if (nani)
        return;
    Buff(sGun, 1.0f / 1.5f, 2, false);
    Buff(pGun, 1.0f / 1.5f, 2, false);
    // The secondary gun is raised twice. Its gap falls to a third and its damage rises fourfold,
    // from 0.3 s and 20 to 0.1 s and 80; the primary gets two thirds of the gap and double damage.
    Buff(sGun, 0.5f, 2, false);
    nani = true;
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowPowerUpIcon(true);
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->nani);
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->MakeSkyRed();
    powPending = true;
    After(kPowTime, &MPShooter::DisablePow);
}

void MPShooter::DisablePow()
{
    if (!nani)
        return;
    // When the power-up ends early, at a death or an ammo reset, the timed call is still waiting
    // and would otherwise cut short the next power-up.
    Cancel(&MPShooter::DisablePow);
    powPending = false;
    // Mirrors the three calls in ActivatePow. pGun and sGun must still name the guns that were
    // raised, or others would be weakened in their place.
    Buff(sGun, 1.0f / 1.5f, 2, true);
    Buff(pGun, 1.0f / 1.5f, 2, true);
    Buff(sGun, 0.5f, 2, true);
    nani = false;
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowPowerUpIcon(false);
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->MakeSkyBlue();
}

void MPShooter::OnDisable()
{
    // Hidden at death: a pending power-up ends at once.
    if (powPending)
        DisablePow();
    // Brings the rig back to its resting place and clears the aim flags, so the shooter does not
    // come back with its sights up.
    Aim(false);
}

void MPShooter::ResetAmmo()
{
    for (const Ref<MPWeapon>& gun : Guns)
        if (gun)
            gun->ResetAmmo();
    if (nani)
        DisablePow();
    // Drops what was left of the last shot's gap, so the refilled gun does not start with a wait.
    timer = kReady;
}

void MPShooter::ReloadRPC()
{
    if (source && IsGun(currentGun))
        source->PlayOneShot(Guns[currentGun]->reload);
}

void MPShooter::ShootRPC()
{
    if (source && IsGun(currentGun))
        source->PlayOneShot(Guns[currentGun]->bang);
}

} // namespace vex
