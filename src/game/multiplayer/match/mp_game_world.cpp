// The world of a match, on its hub: blasts and what they push, break and hurt; grenades and snowballs; the small
// pools; fences and trees that come back; frightened people; the stand-up after a fall; the destination marker.

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/core/tags.h"
#include "game/multiplayer/extension_methods.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/look/look.h"
#include "game/player/weapons/weapon_slots.h"
#include "game/world/people/man_ai.h"
#include "game/world/police/police_helicopter.h"

#include <algorithm>

namespace vex {
namespace {

constexpr float kCarPushPerMass = 0.45f;
constexpr float kCarTumble = -250.0f;
constexpr float kLooseObjectSpeed = 20.0f;
constexpr float kBoogieShare = 0.66f;
constexpr float kMendingTime = 60.0f;
constexpr float kScareRadius = 10.0f;
constexpr float kRunMusicPause = 5.0f;
constexpr float kKeepBodyNear = 40.0f;
constexpr float kBodyCheckPeriod = 3.0f;
constexpr float kStillSpeed = 0.1f;
constexpr float kStandUpRetry = 1.0f;
constexpr float kCashLifetime = 40.0f;
constexpr int kAircraftBullets = 10;
constexpr int kAircraftRockets = 8;
constexpr Vec3 kLob{0, 3, 0};
constexpr float kSpinPerSpeed = 50.0f;
constexpr Color kHitBlink{1, 0, 0, 1};
constexpr Color kDanceBlink{0, 0, 1, 1};

/// An avatar's colliders stand for its root, which carries its tag, wherever on the avatar they are.
const Object& TaggedAs(const Object& object)
{
    const Ref<MPPlayerController> avatar = object.GetInParents<MPPlayerController>();
    return avatar ? avatar->Owner() : object;
}

/// Whether anything but the victim itself stands between the blast and the victim.
bool Covered(Vec3 pos, const Collider& victim, LayerMask layers)
{
    // The ray stops at the centre of the victim's bounds, so things behind it don't count as
    // cover, while another avatar in between does. The victim must belong to an avatar: otherwise
    // both lookups below would be empty, and a wall would pass for part of the victim.
    for (const RayHit& hit : CastRayAll(pos, victim.WorldBounds().Center() - pos,
                                        Distance(victim.WorldBounds().Center(), pos), layers, Triggers::Ignore)) {
        const bool own = hit.collider->Owner().GetInParents<MPPlayerController>() ==
                         victim.Owner().GetInParents<MPPlayerController>();
        if (!own)
            return true;
    }
    return false;
}

/// Damage by distance, falling from `centre` at the middle to 10 at the edge, never below nothing.
int BlastDamage(float distance, float radius, float centre, bool covered)
{
    // The distance runs to the object's position while the sphere catches its collider, so it can
    // exceed the radius and push the result below zero. With radius 8 and centre 130, a distance
    // of 4 gives 70, or 35 behind cover; odd values halve downwards.
    const int damage = std::max(0, static_cast<int>(ExtensionMethods::Remap(distance, radius, 0.0f, 10.0f, centre)));
    return covered ? damage / 2 : damage;
}

void PushCar(Vec3 pos, Collider& hull, float forceMultiplier, int gunId)
{
    const Ref<Object> parent = hull.Owner().Parent();
    const Ref<Body> body = parent ? parent->Get<Body>() : nullptr;
    if (!body)
        return;
    // Masses under 1 count as 1 and those over 100 as 100: 0.5 gives a speed of 0.45, 40 gives 18,
    // 1500 gives 45.
    const float k = body->Mass() < 1.0f ? kCarPushPerMass : std::min(body->Mass(), 100.0f) * kCarPushPerMass;
    const Vec3 velocity = Normalized(hull.Owner().Position() - pos) * k;
    // The offset isn't normalized here, so a car farther off spins harder. forceMultiplier scales
    // the spin but not the speed, and the random part varies the tumble between equal blasts.
    const Vec3 torque = (hull.Owner().Position() - pos) * (kCarTumble * forceMultiplier) +
                        Vec3{static_cast<float>(Random().Int(-100, 100)), 0, 0};
    // A shared car hears of the blast first, and its controller takes the damage.
    const Ref<NetCar> car = parent->GetInParents<NetCar>();
    if (SandBoxPC* sender = car ? SandBoxPC::Local() : nullptr) {
        if (gunId == MPGameManager::kNeutralBlast)
            sender->SendDamageToCarNeutral(*car, velocity, torque);
        else
            sender->SendDamageToCar(*car, velocity, torque);
    }
    body->SetVelocity(velocity);
    body->AddLocalTorque(torque, Push::Impulse);
}

} // namespace

void MPGameManager::AdoptArena(Object& arena)
{
    const Ref<Object> pair = arena.FindBelow(kPortals);
    if (!pair || pair->ChildCount() < 2)
        return;
    portal1 = pair->Child(0);
    portal2 = pair->Child(1);
}

// The blast runs on the calling machine: it moves and breaks things there, hurts the local player
// directly and reaches the other players by messages. Each collider goes to the first branch that
// fits, so the order of the tests decides. A boogie blast does no damage and returns before that
// loop.
void MPGameManager::MakeExplosion(Vec3 pos, float radius, float forceMultiplier, bool boogieNade, int gunId)
{
    MPFxManager* fx = MPFxManager::Instance.Ptr();
    MPAudioManager* audio = MPAudioManager::Instance.Ptr();
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    const std::vector<Ref<Collider>> caught = CollidersInSphere(pos, radius, explosionMask);
    if (boogieNade) {
        bool anyone = false;
        std::vector<Ref<MPPlayerController>> dancers;
        for (const Ref<Collider>& collider : caught) {
            const Ref<MPPlayerController> avatar = collider->Owner().GetInParents<MPPlayerController>();
            // One avatar can own several of the caught colliders; the list lets it dance, and
            // blinks the crosshair for it, once.
            if (!avatar || std::ranges::find(dancers, avatar) != dancers.end())
                continue;
            if (TaggedAs(collider->Owner()).HasTag(tag::kOnlinePlayer) && avatar->pv && avatar->pv->OwnerPlayer()) {
                avatar->pv->RPC("DanceToBoogieNade", *avatar->pv->OwnerPlayer());
                if (hud)
                    hud->BlinkCrossHair(kDanceBlink);
            } else if (TaggedAs(collider->Owner()).HasTag(tag::kPlayer)) {
                avatar->Dance(2);
            } else {
                continue;
            }
            dancers.push_back(avatar);
            anyone = true;
        }
        if (fx && fx->rainbowXplosion)
            fx->PlayGloabalPs(*fx->rainbowXplosion, pos);
        if (!anyone && audio)
            audio->PlayGlobalAudio(audio->crickets);
        return;
    }

    // A rocket's or a wreck's blast reaches avatars as the slap's.
    const int weapon = gunId == kNeutralBlast ? 0 : gunId;
    std::vector<Ref<MPPlayerController>> struck;
    // Both asks and records, so it has to come last in a condition: an avatar turned down by an
    // earlier test must not be marked as struck. Damage is then worked out from the first of its
    // colliders in the query's order.
    const auto firstHit = [&](const Ref<MPPlayerController>& avatar) {
        if (!avatar || std::ranges::find(struck, avatar) != struck.end())
            return false;
        struck.push_back(avatar);
        return true;
    };
    for (const Ref<Collider>& collider : caught) {
        Object& object = collider->Owner();
        const float distance = Distance(object.Position(), pos);
        if (object.HasTag(tag::kPoliceHelicopter)) {
            if (const Ref<Object> parent = object.Parent())
                if (const Ref<PoliceHelicopter> helicopter = parent->Get<PoliceHelicopter>())
                    helicopter->Destruct(false);
        } else if (object.HasTag(tag::kCar)) {
            PushCar(pos, *collider, forceMultiplier, gunId);
        } else if (TaggedAs(object).HasTag(tag::kPlayer)) {
            const Ref<MPPlayerController> self = object.GetInParents<MPPlayerController>();
            if (!gameStarted || gameEnded || !firstHit(self))
                continue;
            const bool covered = Covered(pos, *collider, explosionMask);
            self->TakeDamageFromExplosion(BlastDamage(distance, radius, 130.0f, covered), weapon);
        } else if (TaggedAs(object).HasTag(tag::kOnlinePlayer)) {
            const Ref<MPPlayerController> victim = object.GetInParents<MPPlayerController>();
            // The damage is sent through the local avatar, so without one nobody else is hurt or
            // marked.
            if (!gameStarted || gameEnded || !playerAvatar || !victim || !victim->pv || !firstHit(victim))
                continue;
            const bool covered = Covered(pos, *collider, explosionMask);
            playerAvatar->SendDamageToEnemy(*victim->pv, BlastDamage(distance, radius, 110.0f, covered),
                                            object.Position(), weapon, false);
            if (hud)
                hud->BlinkCrossHair(kHitBlink);
        } else if (object.HasTag(tag::kFence)) {
            BreakFence(object);
        } else if (const Ref<Object> parent = object.Parent()) {
            // Anything with a parent ends in this branch, tree or not, so the push below is for
            // bodies at the top of the scene.
            if (parent->HasTag(tag::kTree))
                BreakTree(*parent);
        } else if (const Ref<Body> body = object.Get<Body>()) {
            const Vec3 away = object.Position() - pos;
            // A body right at the centre has no direction to normalize; it gets a zero vector and
            // is stopped instead of thrown.
            const Vec3 direction = Length(away) < 1e-5f ? Vec3{} : Normalized(away);
            body->SetVelocity(direction * kLooseObjectSpeed * forceMultiplier);
        }
    }
    if (audio)
        audio->PlayGrenadeSound();
    if (fx)
        fx->PlayExplosionPs(pos);
}

// The others are told first, then the blast runs here at half the grenade radius, converted before
// halving so that 9 gives 4.5. A null rocket is allowed; a real one is removed by the machine that
// owns it.
void MPGameManager::NetworkExplosion(Vec3 pos, Object* rocket)
{
    if (playerAvatar)
        playerAvatar->ShowExplosionToOthers(pos, 0);
    MakeExplosion(pos, static_cast<float>(grenadeRadius) / 2, 1.0f, false, kNeutralBlast);
    if (rocket)
        if (const Ref<NetView> view = GetNetView(*rocket); view && view->IsMine())
            RoomService::Destroy(*view);
}

void MPGameManager::SpawnGrenade(Object& fakeNade, Vec3 force, float explodeDelay, int tPow)
{
    Ref<Object> thrown;
    // tPow picks grenade or snowball, and for a grenade the fuse length also picks the template. A
    // grenade is a network object with a timer; a snowball comes from a pool and gets no timer
    // here.
    if (ThrowableOf(tPow) == Throwable::Grenade) {
        // Grenades are the match's own: they cost nothing from the city's bank.
        thrown = RoomService::Instantiate(IsBoogieFuse(explodeDelay) ? kBoogieBombTemplate : kGrenadeTemplate,
                                          fakeNade.Position(), fakeNade.Rotation());
        // A failed spawn leaves neither a queue entry nor a timer behind, which keeps the two in
        // step.
        if (!thrown)
            return;
        activeGrenades.push_back(thrown);
        After(explodeDelay, &MPGameManager::ExplodeOldestGrenade);
    } else {
        thrown = GetSnowBall();
        thrown->SetPose(fakeNade.Position(), fakeNade.Rotation());
    }
    thrown->SetLocalScale(fakeNade.WorldScale());
    if (const Ref<Body> body = thrown->Get<Body>()) {
        // force is used as a velocity: {0, 0, 10} leaves at {0, 3, 10}, and the spin impulse is
        // {0, 0, 500}.
        body->SetVelocity(force + kLob);
        body->AddTorque(force * kSpinPerSpeed, Push::Impulse);
    }
}

// Each grenade's timer ends here and takes the front of the queue, not a grenade of its own.
void MPGameManager::ExplodeOldestGrenade()
{
    // One lost meanwhile, with its owner's departure or the scene, is passed over.
    std::erase_if(activeGrenades, [](const Ref<Object>& grenade) { return !grenade; });
    if (activeGrenades.empty())
        return;
    const Ref<Object> oldest = activeGrenades.front();
    activeGrenades.erase(activeGrenades.begin());
    // The kind is read back from the first character of the object's name, since the queue keeps
    // nothing else about it. Renaming the spawned objects would change their blast.
    const bool boogie = oldest->name.starts_with('1');
    const Vec3 pos = oldest->Position();
    if (playerAvatar)
        playerAvatar->ShowExplosionToOthers(pos, boogie ? 1 : 0);
    const auto radius = static_cast<float>(grenadeRadius);
    MakeExplosion(pos, boogie ? radius * kBoogieShare : radius, 1.0f, boogie, 2);
    if (const Ref<NetView> view = GetNetView(*oldest); view && view->IsMine())
        RoomService::Destroy(*view);
}

Object& MPGameManager::GetBulletDecal()
{
    // The getters here share a pattern: each gives its pool a template, a size and a cursor of its
    // own. The template is dereferenced, so it must be set before the first call.
    return bulletDecals.Next(*bulletMark, totalBulletMarks, nextBulletMark);
}

Object& MPGameManager::GetSnowBall()
{
    return snowBalls.Next(*snowBall, totalSnowBalls, nextsnowBall);
}

Object& MPGameManager::GetPlaneBullet()
{
    return planeBullets.Next(*planeBullet, kAircraftBullets, nextPlaneBullet);
}

Object& MPGameManager::GetPlaneRocket()
{
    return planeRockets.Next(*planeRocket, kAircraftRockets, nextPlaneRocket);
}

Object& MPGameManager::GetHeliRocket()
{
    return HeliRockets.Next(*heliRocket, kAircraftRockets, nextHeliRocket);
}

void MPGameManager::BreakFence(Object& fence)
{
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->PlayFencePs(fence.Position(), fence.EulerAngles());
    // Fences and trees share this queue. Each entry waits the same 60 seconds, so the front one is
    // due whenever a timer fires; a different delay for either would bring back the wrong object.
    fences.emplace_back(fence);
    fence.SetActive(false);
    After(kMendingTime, &MPGameManager::EnableLastFence);
}

void MPGameManager::BreakTree(Object& tree)
{
    if (MPFxManager* fx = MPFxManager::Instance.Ptr(); fx && fx->treePs)
        fx->PlayGloabalPs(*fx->treePs, tree.Position());
    fences.emplace_back(tree);
    tree.SetActive(false);
    After(kMendingTime, &MPGameManager::EnableLastFence);
}

void MPGameManager::EnableLastFence()
{
    if (fences.empty())
        return;
    if (const Ref<Object> oldest = fences.front())
        oldest->SetActive(true);
    // The entry goes even if its object is gone, so that one timer still answers to one entry.
    fences.erase(fences.begin());
}

void MPGameManager::GrabIt(bool grab)
{
    if (!playerAvatar)
        return;
    if (grab)
        playerAvatar->Grab();
    else
        playerAvatar->Drop();
}

// Looks at the newest body alone and removes at most one. Once it has removed one the chain of
// checks ends; otherwise, even with an empty list, it looks again in three seconds.
void MPGameManager::DestroyLastRigidBody()
{
    std::erase_if(grabRbs, [](const Ref<Object>& body) { return !body; });
    if (!grabRbs.empty() && DistanceFromPlayer(grabRbs.back()->Position()) > kKeepBodyNear) {
        Destroy(grabRbs.back());
        grabRbs.pop_back();
        return;
    }
    After(kBodyCheckPeriod, &MPGameManager::DestroyLastRigidBody);
}

void MPGameManager::ScarePeople(Vec3 pos, bool runMusic)
{
    const bool hasStartedPanic = ScarePeopleAround(pos, kScareRadius, scareMask);
    MPAudioManager* audio = MPAudioManager::Instance.Ptr();
    if (runMusic && hasStartedPanic && CanPlayRunMusic && audio) {
        audio->PlayGlobalAudio(audio->runMusic);
        CanPlayRunMusic = false;
        After(kRunMusicPause, &MPGameManager::AllowRunMusic);
    }
}

// Called first by the timer that SpawnRagdoll sets, then each second until the body's root is
// slower than 0.1. Without a root there is nothing to wait for and the player stands up.
void MPGameManager::TryStandUp()
{
    // A death or a respawn since the fall has dealt with the body already.
    if (!playerAvatar || !playerAvatar->IsAlive || !playerAvatar->PlayerRagdoll ||
        !playerAvatar->PlayerRagdoll->IsActiveSelf())
        return;
    const Ref<Body> root = playerAvatar->PlayerRoot;
    if (!root || root->Speed() < kStillSpeed)
        StandUp();
    else
        After(kStandUpRetry, &MPGameManager::TryStandUp);
}

void MPGameManager::StandUp()
{
    if (!playerAvatar)
        return;
    MPPlayerController& avatar = *playerAvatar;
    // Read while the ragdoll still lies where it came to rest, so the player rises there and not
    // where the fall began.
    if (avatar.PlayerRoot)
        avatar.Owner().SetPosition(avatar.PlayerRoot->Position());
    avatar.ResetFov();
    // Shown again as the fall hid it: the arms and gun, the walking, and the owner's own parts.
    avatar.ShowOwnBody(true);
    if (avatar.PlayerRagdoll)
        avatar.PlayerRagdoll->SetActive(false);
    // ResetFov has switched on ch_dot itself, but SpawnRagdoll hid its parent, which has to return
    // as well.
    if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && hud->ch_dot && hud->ch_dot->Parent())
        hud->ch_dot->Parent()->SetActive(true);
}

void MPGameManager::ActivateMarker(bool active)
{
    if (worldArrow)
        worldArrow->SetActive(active);
    if (worldMarker)
        worldMarker->SetActive(active);
    ShowMarker = active;
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(active ? audio->blip : audio->Dun);
}

void MPGameManager::PositionMarker()
{
    const Camera* camera = Camera::Main();
    if (!worldArrow || !worldMarker || !camera || !playerAvatar)
        return;
    const Object& eye = camera->Owner();
    // An inactive avatar is taken as riding. RideFerrisWheel switches it off too, so the arrow
    // follows the camera there as well.
    const bool inCar = !playerAvatar->Owner().IsActive();
    Vec3 at;
    if (inCar) {
        at = eye.Position() + Vec3{0, carArrowOffset.y, 0} + eye.Forward() * carArrowOffset.z;
    } else {
        const Object& body = playerAvatar->Owner();
        // DeltaAngle turns the camera's 0 to 360 angle into a signed one. At 350 the pitch is -10
        // and the arrow stands about 2.11 above the body's position; level it is 1.75, and at 70
        // it is 0.75 below.
        const float pitch = DeltaAngle(0.0f, eye.EulerAngles().x);
        at = body.Position() + Vec3{0, -0.75f + 5.0f * std::abs(pitch - 70.0f) / 140.0f, 0} +
             body.Forward() * playerArrowOffset.z;
    }
    worldArrow->SetPosition(at);
    worldArrow->LookAt(worldMarker->Position());
}

float MPGameManager::DistanceFromPlayer(Vec3 p) const
{
    // Without an avatar the answer is kEndless, not zero, so callers such as DestroyLastRigidBody
    // need no test of their own.
    return playerAvatar ? Distance(playerAvatar->Position(), p) : kEndless;
}

Ref<NetView> MPGameManager::GetNetView(Object& object)
{
    return object.Root().Get<NetView>();
}

void MPGameManager::SpawnCash(Vec3 pos)
{
    if (!cash)
        return;
    constexpr float kScatter = 1.1f;
    const float a = Random().Range(-kScatter, kScatter);
    const float b = Random().Range(-kScatter, kScatter);
    const auto n = static_cast<float>(Random().Int(2, 4));
    Object& copy = Clone(*cash, pos, {});
    if (const Ref<Body> body = copy.Get<Body>()) {
        body->SetVelocity(Vec3{a, n, b} * 2.0f);
        body->AddTorque(Vec3{a, n, b} * 50.0f);
    }
    Destroy(copy, kCashLifetime);
}

void MPGameManager::RideFerrisWheel(bool ride)
{
    if (playerAvatar)
        playerAvatar->Owner().SetActive(!ride);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowFpsUI(!ride);
    if (ferrisWheelCam)
        ferrisWheelCam->SetActive(ride);
    // Runs both on boarding and on leaving, so aim and zoom don't carry across the ride.
    if (playerAvatar)
        playerAvatar->ResetFov();
}

// Just the sound and the screen: gameEnded, which MakeExplosion checks, isn't set here.
void MPGameManager::GameOver()
{
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->wasted);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->GameOver(true);
}

} // namespace vex
