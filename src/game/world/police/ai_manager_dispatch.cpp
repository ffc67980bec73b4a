/*
 * Supplies the police units that hunt the player and limits how many are awake. The spawning
 * methods clone officers, cars and helicopters; officers and ordinary cars start switched off.
 * Once StartPolice has been called, OptimizePolice runs every 0.3 seconds, parks units that are
 * far away and wakes near ones while there is room under maxPopos and maxPopoCars. When an officer
 * dies, ManAI calls SubtractPolice, which draws on the reserve or, with nobody left, stands the
 * cars down.
 */
#include "game/world/ai_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/world/people/man_ai.h"
#include "game/world/police/police_helicopter.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kFirstPassDelay = 5.0f;
constexpr float kPassPeriod = 0.3f;
constexpr int kHeavyOfficerLevel = 4;
constexpr float kSmallOfficerPitch = 0.7f;
constexpr float kCarDropHeight = 10.0f;

constexpr int kLowestHelicopterLevel = 2;
constexpr float kHelicopterGap = 300.0f;    ///< Each comes from this much farther behind the player,
constexpr float kHelicopterRise = 100.0f;   ///< and this much higher up.
constexpr float kHelicopterSpacing = 10.0f; ///< Each flies this much higher than the one before.
constexpr float kHelicopterSide = 20.0f;    ///< The first keeps to the right of its target, the others to the left.
constexpr float kPatrolHeight = 30.0f;

constexpr float kParkedStride = 5.0f; ///< How far a parked unit closes in with each pass.
// A unit that wakes leaps a whole number of strides toward its target, and a little to one side.
constexpr float kOfficerStride = 10.0f;
constexpr float kCarStride = 7.0f;
constexpr int kFewestStrides = 5;
constexpr int kStridesEnd = 20;
constexpr int kScatter = 8;

constexpr float kSkyHeight = 200.0f;
constexpr float kMostStepFromRoad = 0.5f; ///< Anything higher is a roof, and anything lower is under water.
constexpr float kCarClearance = 2.5f;     ///< The radius of the room that a car needs.

/// Parks a unit that is far away, or wakes a parked one if `mayWake`. True if it woke.
bool ParkOrWake(Object& unit, float parkingDistance, float stride, bool mayWake)
{
    const GameManager& hub = *GameManager::Instance;
    // Flattened after normalizing, so the vector is shorter than 1 when the target is much higher
    // or lower, and the strides shrink with it.
    const Vec3 toTarget = Flat(Normalized(hub.policeTarget->Position() - unit.Position()));
    if (hub.DistanceFromPlayer(unit.Position()) > parkingDistance) {
        unit.SetActive(false);
        // A parked unit still closes in: 5 units every 0.3 seconds is up to about 17 units a
        // second, until it is near enough to be woken.
        unit.SetPosition(unit.Position() + toTarget * kParkedStride);
        return false;
    }
    // False for a unit that is already awake, so the caller counts only those woken in this pass.
    if (!mayWake || unit.IsActiveSelf())
        return false;
    const auto roll = [](int low, int end) { return Vec3{Random().Int(low, end), 0, Random().Int(low, end)}; };
    // Both axes roll their own 5 to 19 strides, as the end is exclusive. With the target due along
    // x, an officer leaps 50 to 190 units that way and a car 35 to 133.
    const Vec3 leap = roll(kFewestStrides, kStridesEnd) * toTarget * stride;
    unit.SetPosition(unit.Position() + leap + roll(-kScatter, kScatter));
    unit.SetActive(true);
    return true;
}

} // namespace

void AIManager::StartPolice()
{
    escapeTimer = totalEscapeTime;
    Every(kFirstPassDelay, kPassPeriod, &AIManager::OptimizePolice);
}

Object& AIManager::GetPolicePoint() const
{
    const auto distanceTo = [this](int area) {
        return GameManager::Instance->DistanceFromPlayer(policeAreas.at(area)->Position());
    };
    // The comparisons are strict, so of two equally near areas the later one is used. There must
    // be at least three areas, or at() throws.
    if (distanceTo(0) < distanceTo(2) && distanceTo(0) < distanceTo(1))
        return *Random().Pick(areaOneTargets);
    return *Random().Pick(distanceTo(1) < distanceTo(2) ? areaTwoTargets : areaThreeTargets);
}

void AIManager::SpawnPoPos(int count, int popoLevel)
{
    const Object& original = GameManager::Instance->wantedLevel >= kHeavyOfficerLevel ? *popoHeavy : *popo;
    for (int i = 0; i < count; ++i) {
        Object& officer = Clone(original, GetPolicePoint().Position(), {});
        ManAI& mind = *officer.Get<ManAI>();
        // The size is copied from the first person in the crowd, so the police match its scale.
        // With an empty list, or a first entry that is gone, the clone keeps its own size.
        if (!alivePeople.empty() && alivePeople.front()) {
            officer.SetLocalScale(alivePeople.front()->LocalScale());
            if (officer.LocalScale().x < 1.0f)
                mind.aud->pitch = kSmallOfficerPitch;
        }
        if (popoLevel > kUnarmed)
            mind.IsShooter = true;
        alivePolice.emplace_back(officer);
        // Goes up together with the list; on a death LeaveThePolice removes the entry and
        // SubtractPolice lowers the count.
        ++AlivePolice;
        // OptimizePolice wakes the officer later, once near enough and if the limit allows.
        officer.SetActive(false);
    }
}

Object& AIManager::SpawnPoliceVehicle(const Object& original)
{
    Object& vehicle = Clone(original, GetPolicePoint().Position() + kUp * kCarDropHeight, {});
    // Both the list and the target need a FollowAI on the cloned object; it is not checked.
    popoCars.push_back(vehicle.Get<FollowAI>());
    popoCars.back()->target = GameManager::Instance->policeTarget;
    return vehicle;
}

void AIManager::SpawnPoliceCars(int count)
{
    for (int i = 0; i < count; ++i)
        SpawnPoliceVehicle(*popoCar).SetActive(false);
}

// Unlike the ordinary cars these start awake, whatever the limit, and the next pass counts them
// among the active.
void AIManager::SpawnPoliceCars_Big(int count)
{
    for (int i = 0; i < count; ++i)
        SpawnPoliceVehicle(*policeCarBig);
}

Object& AIManager::SpawnHelicopterBehindPlayer()
{
    const Object& player = GameManager::Instance->PlayerObject();
    // The newcomer is not in the list yet, hence the added one: with one helicopter flying, the
    // next starts 600 units behind the player and 200 up.
    const auto rank = static_cast<float>(activeHelis.size() + 1);
    const Vec3 start = player.Position() + (kUp * kHelicopterRise - player.Forward() * kHelicopterGap) * rank;
    return Clone(*policeHeli, start, {});
}

void AIManager::SpawnPoPoHeli(int count)
{
    for (int i = 0; i < count && policeHeli; ++i) {
        Object& heli = SpawnHelicopterBehindPlayer();
        activeHelis.emplace_back(heli);
        PoliceHelicopter& pilot = *heli.Get<PoliceHelicopter>();
        const int rank = static_cast<int>(activeHelis.size());
        // The helicopter is already in the list here, so the first flies at 20, the second at 30
        // and so on.
        pilot.heliHeight = kHelicopterSpacing * static_cast<float>(rank) + kHelicopterSpacing;
        pilot.xOffset = rank == 1 ? kHelicopterSide : -kHelicopterSide;
    }
}

void AIManager::SpawnOneHeli()
{
    if (GameManager::Instance->wantedLevel >= kLowestHelicopterLevel)
        SpawnPoPoHeli(1);
}

void AIManager::SpawnIdleHeli()
{
    if (!policeHeli)
        return;
    // The patrol is not entered in activeHelis, so it does not raise the rank of those that come
    // later.
    PoliceHelicopter& patrol = *SpawnHelicopterBehindPlayer().Get<PoliceHelicopter>();
    patrol.heliHeight = kPatrolHeight;
    patrol.xOffset = activeHelis.size() == 1 ? kHelicopterSide : -kHelicopterSide;
    patrol.IsIdle = true;
}

void AIManager::OptimizePolice()
{
    // Destroyed units go first, since everything below dereferences the entries unchecked.
    std::erase_if(alivePolice, [](const Ref<Object>& officer) { return !officer; });
    std::erase_if(popoCars, [](const Ref<FollowAI>& car) { return !car; });
    // Counted afresh each pass, because units are also switched on and off elsewhere.
    activePopos = static_cast<int>(std::ranges::count_if(alivePolice, [](auto& man) { return man->IsActiveSelf(); }));
    activePopoCars =
        static_cast<int>(std::ranges::count_if(popoCars, [](auto& car) { return car->Owner().IsActiveSelf(); }));

    for (const Ref<Object>& officer : alivePolice) {
        // The count rises within the loop, so with 7 of 8 places taken only one more wakes. A
        // place freed by parking becomes available in the next pass.
        if (ParkOrWake(*officer, renderDist, kOfficerStride, activePopos < maxPopos))
            ++activePopos;
    }
    for (const Ref<FollowAI>& car : popoCars) {
        if (!ParkOrWake(car->Owner(), renderDist, kCarStride, activePopoCars < maxPopoCars))
            continue;
        ++activePopoCars;
        // The leap may have ended inside a building or on a roof, so a woken car is moved to
        // ground where it fits.
        const Vec3 ground = OpenGroundNear(car->Position());
        // Lifts the car to at least 2.5 above the ground but does not lower it: over ground at 1,
        // a car at 0 goes to 3.5 and one at 10 stays there.
        car->Owner().SetPosition({ground.x, std::max(car->Position().y, ground.y + kCarClearance), ground.z});
    }
}

Vec3 AIManager::OpenGroundNear(Vec3 point) const
{
    const auto nearest = std::ranges::min_element(roadPoints, {}, [point](Vec3 road) { return Distance(road, point); });
    // Without road points there is no height to compare with, and the point is returned unchanged.
    if (nearest == roadPoints.end())
        return point;
    // Cast from high above, so the first hit is the topmost scenery, a roof included.
    const std::optional<RayHit> top = CastRay({point.x, kSkyHeight, point.z}, -kUp, kEndless, mask::kScenery);
    // The sphere's centre is 3 above the ground and its radius 2.5, which leaves half a unit
    // beneath it. The ground itself is therefore not taken for an obstacle.
    const bool isOpen =
        top && std::abs(top->point.y - nearest->y) < kMostStepFromRoad &&
        CollidersInSphere(top->point + kUp * (kCarClearance + kMostStepFromRoad), kCarClearance, mask::kScenery)
            .empty();
    // If the spot will not do, the nearest road point is used without testing it for room.
    return isOpen ? top->point : *nearest;
}

void AIManager::SubtractPolice()
{
    --AlivePolice;
    // The reserve is called before the count is tested. With one officer left and two in reserve,
    // the count goes to 0 and back to 1, and the cars drive on.
    if (extraPolice > 0) {
        SpawnPoPos(1, kArmed);
        --extraPolice;
    }
    if (AlivePolice == 0)
        StandCarsDown();
}

void AIManager::StandCarsDown()
{
    for (const Ref<FollowAI>& car : popoCars) {
        // Destroyed cars are cleared out only in OptimizePolice, so between passes the list may
        // still hold some.
        if (car)
            car->StandDown(popoCarIdleTarget);
    }
}

} // namespace vex
