/*
 * Keeps a crowd around the player by switching people on and off as the distance changes.
 * StartCrowd sets the timers: OptimizePeople hides those who are too far and wakes those who are
 * near, while ManagePeopleCount moves someone who is switched off to the crowd's edge. Both work
 * on alivePeople, which SpawnAIMan fills. ScalePeople and ActivateChibi restyle whole lists of
 * people at once.
 */
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/world/ai_manager.h"
#include "game/world/people/chibi.h"

namespace vex {
namespace {

constexpr float kPoolingPeriod = 0.1f;
constexpr float kFirstTopUp = 5.0f;
constexpr float kTopUpPeriod = 2.0f;
constexpr float kLoadingSeconds = 0.5f; ///< People who are switched on before this are not counted.
constexpr float kInnerEdgeShare = 0.75f;
constexpr float kLowQualityPeopleDist = 50.0f;
constexpr float kIndoorPeopleDist = 10.0f;
constexpr float kIndoorDrivablesDist = 30.0f;
constexpr float kGiantPitch = 0.7f;
constexpr float kTinyPitch = 1.5f;

// With `mayWake` false, people are only switched off, and those already off stay so. Destroyed
// people are dropped first because the loop uses every entry.
void ShowWithin(std::vector<Ref<Object>>& people, Vec3 player, float distance, bool mayWake = true)
{
    RemoveEmpty(people);
    for (const Ref<Object>& person : people) {
        if (Distance(person->Position(), player) > distance)
            person->SetActive(false);
        else if (mayWake)
            person->SetActive(true);
    }
}

} // namespace

// Adds one person per call at most, so the crowd grows to manCountAtStart over repeated calls.
void AIManager::MakePeople()
{
    if (peopleMade >= manCountAtStart)
        return;
    SpawnAIManRandomPos();
    ++peopleMade;
}

void AIManager::SpawnAIManRandomPos()
{
    if (const Ref<Object> point = GetRandomTarget())
        SpawnAIMan(point->Position());
}

void AIManager::SpawnAIMan(Vec3 pos)
{
    RemoveEmpty(alivePeople);
    Object& person = Clone(*man, pos, {});
    person.name = fmt::format("{}{}", man->name, alivePeople.size());
    // A newcomer copies the size of someone already there, so that a change made by ScalePeople
    // also reaches later arrivals. The list was purged above, so its front is a living object.
    if (!alivePeople.empty())
        person.SetLocalScale(alivePeople.front()->LocalScale());
    alivePeople.emplace_back(person);
}

Ref<Object> AIManager::GetRandomTarget() const
{
    // Null when there are no points, which callers must test for.
    return manTargets.empty() ? nullptr : Random().Pick(manTargets);
}

void AIManager::MinimizeDist()
{
    aiPeopleDist = kIndoorPeopleDist;
    drivablesDist = kIndoorDrivablesDist;
}

void AIManager::ResetDist()
{
    // Relies on the copies that StartCrowd saved.
    aiPeopleDist = ini_aiPeopleDist;
    drivablesDist = ini_drivablesDist;
}

void AIManager::ScalePeople(float scale)
{
    // Scale 2 gives the low pitch 0.7, scale 0.5 the high pitch 1.5, and exactly 1 restores the
    // normal voice.
    const float pitch = scale == 1.0f ? 1.0f : scale > 1.0f ? kGiantPitch : kTinyPitch;
    for (auto* people : {&alivePeople, &idlePeople}) {
        RemoveEmpty(*people);
        for (const Ref<Object>& person : *people) {
            person->SetLocalScale(kOne * scale);
            if (const Ref<SoundSource> voice = person->Get<SoundSource>())
                voice->pitch = pitch;
        }
    }
}

void AIManager::ActivateChibi()
{
    // People who start or wake later read this flag and shrink themselves. One person may stand in
    // two of the lists below, which is harmless because a repeat changes nothing.
    chibiTown = true;
    for (auto* people : {&alivePeople, &idlePeople, &shopPeople, &otherSMRs}) {
        RemoveEmpty(*people);
        for (const Ref<Object>& person : *people)
            MakeChibi(*person);
    }
    for (const Ref<Object>& person : otherSMRs)
        LogInfo("{}", person->name);
}

void AIManager::StartCrowd()
{
    ini_aiPeopleDist = aiPeopleDist;
    ini_drivablesDist = drivablesDist;
    Every(kPoolingPeriod, kPoolingPeriod, &AIManager::OptimizePeople);
    Every(kFirstTopUp, kTopUpPeriod, &AIManager::ManagePeopleCount);
    After(kLoadingSeconds, &AIManager::PeopleZero);
    if (ProgressManager::Instance && ProgressManager::Instance->qualityLevel == ProgressManager::kLowestQuality)
        aiPeopleDist = kLowQualityPeopleDist;
}

void AIManager::OptimizePeople()
{
    const Vec3 player = GameManager::Instance->PlayerObject().Position();
    // Once the list holds maxManCount people, nearness alone no longer wakes anyone in it, and
    // waking is left to ManagePeopleCount. Idle people and shopkeepers have no such limit.
    ShowWithin(alivePeople, player, aiPeopleDist, std::ssize(alivePeople) < maxManCount);
    ShowWithin(idlePeople, player, idleDist);
    ShowWithin(shopPeople, player, shopDist);
}

void AIManager::ManagePeopleCount()
{
    // The count is kept by ManAI as people are switched on and off.
    if (ActivePeopleCount >= maxManCount)
        return;
    const Ref<Object> point = FindPointAtCrowdsEdge();
    // Entries of destroyed people may still be in the list, hence the null test. The one found is
    // moved while still off, so it wakes at the new place.
    const auto resting =
        std::ranges::find_if(alivePeople, [](auto& person) { return person && !person->IsActiveSelf(); });
    if (!point || resting == alivePeople.end())
        return;
    (*resting)->SetPosition(point->Position());
    (*resting)->SetActive(true);
}

/// Just inside the distance at which people are switched off, or anywhere if no point lies there.
Ref<Object> AIManager::FindPointAtCrowdsEdge() const
{
    for (const Ref<Object>& point : manTargets) {
        const float distance = GameManager::Instance->DistanceFromPlayer(point->Position());
        // With aiPeopleDist at 50, the first point between 37.5 and 50 units away is taken.
        if (distance > aiPeopleDist * kInnerEdgeShare && distance < aiPeopleDist)
            return point;
    }
    return GetRandomTarget();
}

} // namespace vex
