/*
 * Flies a police helicopter through its whole life: patrol or pursuit, sniper fire, crash and
 * replacement. OnLateFrame moves it with Fly while it has health and with Fall afterwards, while
 * timers run the slower work of looking for roofs, dodging obstacles and shooting. Fly stores its
 * destination in flightGoal, WatchSkyline reads that to set skyline, and the next Fly climbs to
 * it. Damage leads to Destruct, which picks the crash point that Fall steers for. OnDestroy asks
 * AIManager for a successor.
 */
#include "game/world/police/police_helicopter.h"

#include "engine/math/random.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr int kFirstShotDelay = 3; ///< Whole seconds, up to the end.
constexpr int kFirstShotEnd = 6;
constexpr int kShotGap = 4;
constexpr int kShotGapEnd = 8;
constexpr int kShotDamage = 7;
constexpr float kShotReach = 1.0f; ///< The player must be this near the aim point to be hit.
constexpr float kAimLead = 0.5f;
constexpr float kAimRate = 4.0f;
constexpr float kLaserRange = 70.0f;

constexpr float kObstacleCheckPeriod = 1.0f;
constexpr Vec3 kObstacleProbe{-1, 0, 8};
constexpr float kObstacleReach = 50.0f;
constexpr float kDodgeSeconds = 3.0f;
constexpr float kDodgeRise = 3.0f;
constexpr float kDodgeFall = 0.3f;
constexpr float kDodgeSwerve = 500.0f;
constexpr float kPatrolSidestep = 1000.0f;

// Towers downtown stand far above the height that it keeps over its target, so it looks down on the roofs ahead of it
// and climbs over them before it goes on.
constexpr float kSkylinePeriod = 0.2f;
constexpr float kSkyTop = 400.0f;          ///< Where it looks down from: above every roof.
constexpr float kRoofClearance = 12.0f;    ///< Between a roof and its middle: the hull hangs below, the rotor above.
constexpr float kRotorReach = 8.0f;        ///< To either side of its path.
constexpr float kSkylineLookAhead = 45.0f; ///< Along its path, past where it flies before the next look.
constexpr int kSkylineSteps = 3;
// The least speed of a climb, so that a helicopter slowed to a hover still gets over a roof in
// reasonable time.
constexpr float kClimbSpeed = 15.0f;

constexpr float kSpeedChange = 3.0f;
constexpr float kHoverDistance = 40.0f;
constexpr float kHoverSpeed = 3.0f;
constexpr float kLeadDistance = 41.0f;
constexpr float kLeadRise = 0.3f;
constexpr float kLeadRateInVehicle = 0.5f;
constexpr float kLeadRateOnFoot = 0.05f;
constexpr float kClimbShare = 0.2f; ///< Of the height to its target, in the way it faces.
constexpr float kBobRate = 3.0f;
constexpr float kPhasePerHelicopter = 0.66f;

constexpr float kRotorSpeed = 1999.0f; ///< Degrees a second.
constexpr float kFailingRotorSpeed = 400.0f;
constexpr int kFailingHealth = 10;
constexpr float kLightPace = 50.0f;
constexpr float kBrightest = 20.0f;
constexpr float kIconSpin = 333.0f;

constexpr int kPilotDamageFactor = 25;
constexpr float kCrashSwitchDelay = 1.0f;
constexpr float kHitBlastForce = 5.0f;
constexpr float kCrashAhead = 30.0f;
constexpr int kCrashSideEnd = 50;
constexpr float kCrashHeight = -30.0f;
constexpr int kDownedStrikes = 2;
constexpr float kFallSpin = 1.6f;
constexpr float kFallingSettleRate = 6.0f;
constexpr float kFallAcceleration = 2.0f;
constexpr float kContactBlastRadius = 15.0f;
constexpr float kContactBlastForce = 2.0f;
constexpr float kRotorThrowTorque = 800.0f;
constexpr float kBodyThrowTorque = 50.0f;
constexpr float kWreckageLifetime = 30.0f;

constexpr float kIdleFarSpeed = 25.0f;
constexpr float kPatrolRange = 700.0f;
constexpr int kLowestPatrol = 35; ///< Whole units of height, up to the end.
constexpr int kPatrolEnd = 60;
constexpr int kPatrolSwayEnd = 200;
constexpr float kPatrolReach = 1000.0f;
constexpr float kPatrolResetPeriod = 60.0f;
constexpr float kPatrolRecallDistance = 200.0f;
constexpr float kPatrolRecheck = 5.0f;
constexpr float kReplacementDelay = 60.0f;

float RandomSign()
{
    return Random().Chance(0.5f) ? 1.0f : -1.0f;
}

GameManager& Hub()
{
    return *GameManager::Instance;
}

} // namespace

// An idle helicopter gets a target object of its own, which must exist before SetTarget moves it.
// Others share the hub's target, and those in pursuit also start their chain of shots.
void PoliceHelicopter::OnStart()
{
    if (IsIdle) {
        patrolTarget = NewObject(Owner().name + "'s Target");
        myTarget = patrolTarget;
        SetTarget();
        SetLaserShown(false);
        farSpeed = kIdleFarSpeed;
    } else {
        myTarget = Hub().policeTarget;
        if (IsChasingPlayer)
            After(static_cast<float>(Random().Int(kFirstShotDelay, kFirstShotEnd)), &PoliceHelicopter::Shoot);
    }
    if (uiWings)
        uiWings = Clone(*uiWings, UIManager::Instance->miniMap->Owner());
    Every(kObstacleCheckPeriod, kObstacleCheckPeriod, &PoliceHelicopter::CheckObstacle);
    // Looks once straight away, so that the first flight step already has a skyline to respect.
    WatchSkyline();
    Every(kSkylinePeriod, kSkylinePeriod, &PoliceHelicopter::WatchSkyline);

    // Starts the sway at a phase that depends on how many helicopters are out, so that they do not
    // bob in unison.
    i = static_cast<float>(AIManager::Instance->activeHelis.size()) * kPhasePerHelicopter;
    xDist += Random().Range(0.0f, 0.5f * xDist);
    zDist += Random().Range(0.0f, 0.2f * zDist);
}

void PoliceHelicopter::OnLateFrame()
{
    if (FxManager::Instance->IsUsingFreezePow)
        return;
    if (health <= 0)
        Fall();
    else
        Fly();
    SpinRotors();
    if (spotLight)
        spotLight->intensity = PingPong(i * kLightPace, kBrightest);
    PlaceIcon();
    // A dodge builds up in about a third of a second and fades over more than three, so the
    // helicopter swerves quickly and drifts back gently.
    if (dodge && dodgeTurnSpeed < 1.0f)
        dodgeTurnSpeed += kDodgeRise * FrameTime();
    else if (!dodge && dodgeTurnSpeed > 0.0f)
        dodgeTurnSpeed -= kDodgeFall * FrameTime();
}

float PoliceHelicopter::WantedSpeed(float distance) const
{
    if (distance < close.distance)
        return close.speed;
    return distance < mid.distance ? mid.speed : farSpeed;
}

void PoliceHelicopter::Fly()
{
    const GameManager& hub = Hub();
    // Measured from a point heliHeight below, so that hovering right above the player counts as a
    // distance near zero.
    const float v = hub.DistanceFromPlayer(Position() - kUp * heliHeight);
    speed = WantedSpeed(v);
    // Slows to a hover near a player on foot. The change is gradual: from 25 down to 3 takes a
    // little over seven seconds.
    const float goal = !hub.InTheCar && v < kHoverDistance ? kHoverSpeed : speed;
    currSpeed = MoveTowards(currSpeed, goal, kSpeedChange * FrameTime());

    // Moved and turned at once, so that its body is placed once a frame.
    flightGoal = Destination();
    const Vec3 position = StepClearOfRoofs(Position(), *flightGoal);
    Vec3 heading = myTarget->Position() - position;
    // Flattens the nose angle: a target 50 ahead and 50 below is faced at about 11 degrees down
    // instead of 45.
    heading.y *= kClimbShare;
    const Quat rotation =
        LengthSquared(heading) > 0.0f ? Slerp(Rotation(), LookRotation(heading), Clamp01(FrameTime())) : Rotation();
    Owner().SetPose(position, rotation);
    Bob();

    if (!IsChasingPlayer || IsIdle)
        return;
    // The laser doubles as the permission to fire, since Shoot checks whether it is shown.
    SetLaserShown(v < kLaserRange);
    if (v < kLaserRange)
        Aim();
}

// Aims at a point ahead of the target so as to face it from the front. finalFwd trails that lead
// and carries over between calls, so an extra call in a frame would speed it up. On foot it
// follows ten times slower, which keeps the helicopter from swinging around with each turn of the
// player.
Vec3 PoliceHelicopter::Destination()
{
    if (!IsChasingPlayer)
        return AIManager::Instance->popoCarIdleTarget->Position();
    Vec3 lead = myTarget->Forward() * kLeadDistance + Right() * (dodgeTurnSpeed * kDodgeSwerve);
    lead.y *= kLeadRise;
    const float rate = Hub().InTheCar ? kLeadRateInVehicle : kLeadRateOnFoot;
    finalFwd = Lerp(finalFwd, lead, std::min(FrameTime() * rate, 1.0f));
    return myTarget->Position() + kUp * heliHeight + finalFwd + myTarget->Right() * xOffset;
}

// Below the skyline it rises straight up without moving forward. At height 60 with a skyline of 92
// and a speed of 3, it climbs at 15 and is clear after about two seconds. Above the skyline it
// heads for the destination, which is lifted if needed so that it does not sink into a roof on the
// way.
Vec3 PoliceHelicopter::StepClearOfRoofs(Vec3 position, Vec3 destination) const
{
    destination.y = std::max(destination.y, skyline);
    if (position.y < skyline)
        return {position.x, MoveTowards(position.y, skyline, std::max(currSpeed, kClimbSpeed) * FrameTime()),
                position.z};
    return MoveTowards(position, destination, currSpeed * FrameTime());
}

void PoliceHelicopter::WatchSkyline()
{
    if (health <= 0)
        return;
    const Vec3 from = Position();
    const Vec3 destination = flightGoal.value_or(from);
    const Vec3 toward = Flat(destination - from);
    const float reach = std::min(Length(toward), kSkylineLookAhead);
    const Vec3 ahead = Normalized(toward);
    // With no horizontal distance left to cover, the facing direction stands in, so the rays still
    // cover the rotor's width.
    const Vec3 aside = Cross(kUp, ahead == Vec3{} ? Flat(Forward()) : ahead) * kRotorReach;
    // If no ray hits anything, the skyline stays at minus infinity, which imposes no height at
    // all.
    float highest = -std::numeric_limits<float>::infinity();
    const auto lookDownOn = [&](Vec3 point) {
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            const Vec3 top{point.x + aside.x * side, kSkyTop, point.z + aside.z * side};
            if (const auto roof = CastRay(top, -kUp, kSkyTop * 2.0f, mask::kScenery, Triggers::Ignore))
                highest = std::max(highest, roof->point.y);
        }
    };
    // Samples the path at both ends and two points between: at 0, 15, 30 and 45 units when the
    // destination is far. The destination is looked at separately, since it may lie beyond that
    // reach.
    for (int step = 0; step <= kSkylineSteps; ++step)
        lookDownOn(from + ahead * (reach * static_cast<float>(step) / kSkylineSteps));
    lookDownOn(destination);
    skyline = highest + kRoofClearance;
}

// Sways heliRoot inside its owner, so the flight path computed in Fly is unaffected. The
// spotlight's pulse runs on the same phase and therefore stops changing once the helicopter falls.
void PoliceHelicopter::Bob()
{
    s = std::sin(i);
    i += sinSpeed;
    const float blend = Clamp01(kBobRate * FrameTime());
    heliRoot->SetLocalPose(Lerp(heliRoot->LocalPosition(), Vec3{s * xDist, s, 0}, blend),
                           Slerp(heliRoot->LocalRotation(), Euler(0, 0, s * zDist), blend));
}

// The aim point trails the target, so a player who keeps moving can stay out of the line of fire.
// The beam is drawn to twice the distance, passing through that point: aimed 30 units away, it
// ends at 60.
void PoliceHelicopter::Aim()
{
    const Vec3 aim = myTarget->Position() + myTarget->Forward() * kAimLead;
    shootPos = Lerp(shootPos, aim, Clamp01(kAimRate * FrameTime()));
    SniperArm->LookAt(shootPos);
    const Vec3 from = laser->Position();
    laser->points = {from, shootPos + (shootPos - from)};
}

void PoliceHelicopter::SetLaserShown(bool shown)
{
    if (laser)
        laser->Owner().SetActive(shown);
}

void PoliceHelicopter::Shoot()
{
    if (laser->Owner().IsActiveSelf()) {
        AudioManager& sounds = *AudioManager::Instance;
        sounds.PlayGlobalAudio(sounds.shoot);
        FxManager::Instance->PlayHit(shootPos);
        // The hit is judged against the trailing aim point, so the shot misses a player who has
        // moved a unit or more from it.
        if (Hub().DistanceFromPlayer(shootPos) < kShotReach)
            Hub().player->TakeDamage(kShotDamage);
    }
    // Scheduled even when no shot was fired, or one spell out of range would end the shooting for
    // good. StopChasingPlayer and Destruct cancel the chain.
    After(static_cast<float>(Random().Int(kShotGap, kShotGapEnd)), &PoliceHelicopter::Shoot);
}

void PoliceHelicopter::CheckObstacle()
{
    if (!CastRay(Position() + kObstacleProbe, Forward(), kObstacleReach, mask::kScenery))
        return;
    if (IsChasingPlayer) {
        dodge = true;
        // An obstacle that is still ahead at the next look restarts the three seconds, so the
        // dodge lasts until the way has been clear.
        Cancel(&PoliceHelicopter::DisableDodge);
        After(kDodgeSeconds, &PoliceHelicopter::DisableDodge);
    } else if (myTarget && myTarget == patrolTarget) {
        // Only its own target may be moved: any other is the player, or the decoy that the police share.
        myTarget->SetPosition(myTarget->Position() + Right() * kPatrolSidestep);
    }
}

// Puts the helicopter at a random spot around the player and its target about 1000 units out on
// the far side. The sideways sway makes the route pass near the player rather than straight
// overhead on each pass.
void PoliceHelicopter::SetTarget()
{
    const Vec3 player = Hub().PlayerObject().Position();
    Vec3 start = player + Flat(Random().OnSphere()) * kPatrolRange;
    start.y = static_cast<float>(Random().Int(kLowestPatrol, kPatrolEnd));
    Owner().SetPosition(start);
    const float sway = static_cast<float>(Random().Int(-kPatrolSwayEnd, kPatrolSwayEnd));
    const Vec3 across = Normalized(player + kRight * sway - start);
    patrolTarget->SetPosition({player.x + across.x * kPatrolReach, 0, player.z + across.z * kPatrolReach});
    Cancel(&PoliceHelicopter::ResetIdleHeli);
    After(kPatrolResetPeriod, &PoliceHelicopter::ResetIdleHeli);
}

void PoliceHelicopter::ResetIdleHeli()
{
    // The jump to a new start is held back while the helicopter is within 200 units of the player,
    // and tried again every five seconds.
    if (Hub().DistanceFromPlayer(Position()) > kPatrolRecallDistance)
        SetTarget();
    else
        After(kPatrolRecheck, &PoliceHelicopter::ResetIdleHeli);
}

void PoliceHelicopter::UpdateTarget()
{
    myTarget = Hub().policeTarget;
}

// The helicopter stays in activeHelis and flies on, but Destination now sends it to the idle
// target.
void PoliceHelicopter::StopChasingPlayer()
{
    IsChasingPlayer = false;
    Cancel(&PoliceHelicopter::Shoot);
    SetLaserShown(false);
}

void PoliceHelicopter::TakeDamage(int dmg)
{
    if (health <= 0)
        return;
    health -= dmg;
    if (health <= 0)
        Destruct(true);
}

// Damage to the pilot counts 25 times, so a hit of 4 costs 100 health. The helicopter then goes
// down without the first explosion, and contacts are ignored until the crash switch is reset.
void PoliceHelicopter::TakeDamageToPilot(int dmg)
{
    if (health <= 0)
        return;
    health -= kPilotDamageFactor * dmg;
    if (health > 0)
        return;
    Destruct(false);
    pilot->SetActive(false);
    Destroy(Clone(*pilotRagdoll, pilot->Position(), pilot->Rotation()), kWreckageLifetime);
    canCrash = false;
    After(kCrashSwitchDelay, &PoliceHelicopter::ResetCrashSwitch);
    health = 0;
}

void PoliceHelicopter::Destruct(bool explosion)
{
    health = 0;
    if (explosion)
        Hub().MakeExplosion(Position(), 0.0f, kHitBlastForce, false);
    const float side = static_cast<float>(Random().Int(-kCrashSideEnd, kCrashSideEnd));
    crashPoint = Position() + Forward() * kCrashAhead + Right() * side;
    crashPoint.y = kCrashHeight;
    crashTorque = Random().Range(10.0f, 15.0f) * RandomSign();
    driftSpeed = {RandomSign() * Random().Range(0.2f, 0.5f), 0, RandomSign() * Random().Range(0.2f, 0.5f)};
    xDist = 0.0f;
    SetLaserShown(false);
    Cancel(&PoliceHelicopter::Shoot);
    // The strikes are charged once per helicopter, and not at all if a contact has already set the
    // flag.
    if (!std::exchange(justCollided, true))
        Hub().WantedLevelUp(kDownedStrikes);
}

void PoliceHelicopter::Fall()
{
    const Vec3 position = Position();
    // Horizontal movement follows a straight line at twice crashspeed, while height is stepped
    // separately at crashspeed. Both speed up as the fall goes on.
    const Vec3 straight = MoveTowards(position, crashPoint, 2.0f * crashspeed * FrameTime());
    Owner().SetPose({straight.x, MoveTowards(position.y, crashPoint.y, crashspeed * FrameTime()), straight.z},
                    Rotation() * Euler(0, crashTorque * FrameTime() * crashspeed * kFallSpin, 0));
    heliRoot->SetLocalPosition(Lerp(heliRoot->LocalPosition(), Vec3{}, Clamp01(kFallingSettleRate * FrameTime())));
    crashPoint += driftSpeed;
    crashspeed += kFallAcceleration * FrameTime();
    // Exact comparison works because MoveTowards ends on its goal and the drift has no vertical
    // part, so crashPoint.y stays fixed.
    if (Position().y == crashPoint.y)
        Destroy(Owner());
}

// Each contact causes a blast, up to numExpls. With three, the first also throws off the rotor,
// the second only explodes, and the third throws off the body and removes the helicopter.
void PoliceHelicopter::OnContactEnter(const Contact&)
{
    if (!canCrash || expl >= numExpls)
        return;
    justCollided = true;
    Hub().MakeExplosion(Position(), kContactBlastRadius, kContactBlastForce, false);
    if (expl == 0 && wings)
        ThrowOff(*wings, kRotorThrowTorque);
    if (expl == numExpls - 1) {
        ThrowOff(*heliRoot->Child(0), kBodyThrowTorque);
        Destroy(Owner());
    }
    ++expl;
}

void PoliceHelicopter::ThrowOff(Object& part, float torque)
{
    Object& wreck = Clone(part, part.Position(), part.Rotation());
    // The part's own scale was relative to its parent, so the loose copy takes the world scale to
    // keep its size.
    wreck.SetLocalScale(part.WorldScale());
    wreck.tag = tag::kCar;
    wreck.SetLayer(layer::kDetachablePart);
    Vec3 size = kOne;
    // Thin parts such as rotor blades get at least 0.2 on each axis, so that the collider is not
    // flat. A part without a mesh keeps a unit box.
    if (const Ref<MeshRenderer> look = wreck.GetInChildren<MeshRenderer>())
        size = glm::max(look->mesh->LocalBounds().Size(), Vec3{0.2f});
    wreck.Add<BoxCollider>(size);
    wreck.Add<Body>().AddLocalTorque(kUp * torque, Push::Impulse);
    Destroy(wreck, kWreckageLifetime);
    part.SetActive(false);
}

void PoliceHelicopter::SpinRotors()
{
    const float rate = (health < kFailingHealth ? kFailingRotorSpeed : kRotorSpeed) * FrameTime();
    if (wings)
        wings->Rotate({0, rate, 0});
    if (tailWing)
        tailWing->Rotate({rate, 0, 0});
}

void PoliceHelicopter::PlaceIcon()
{
    if (!uiWings)
        return;
    const Vec3 position = Position();
    // The world's x and z become the map's x and y.
    uiWings->SetLocalPose(Vec3{position.x, position.z, 0} * UIManager::kMiniMapScale,
                          uiWings->LocalRotation() * Euler(0, 0, kIconSpin * FrameTime()));
}

void PoliceHelicopter::OnDestroy()
{
    CancelAll();
    Destroy(uiWings);
    Destroy(patrolTarget);
    const Ref<AIManager> police = AIManager::Instance;
    if (!police)
        return;
    if (IsIdle) {
        // The timer belongs to AIManager, since one set on this helicopter would vanish with it.
        // Without a manager there is nobody to send a replacement.
        police->After(kReplacementDelay, &AIManager::SpawnIdleHeli);
        return;
    }
    std::erase_if(police->activeHelis, [this](const Ref<Object>& heli) { return !heli || heli == Owner(); });
    police->After(kReplacementDelay, &AIManager::SpawnOneHeli);
}

} // namespace vex
