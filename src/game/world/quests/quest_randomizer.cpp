/*
 * Fills a fetch quest with a randomly picked object and place and builds its task texts from their
 * names, so those names are shown to the player as they stand.
 */
#include "game/world/quests/quest_randomizer.h"

#include "engine/math/random.h"
#include "game/world/props/turning.h"
#include "game/world/quests/quest.h"

namespace vex {
namespace {

constexpr float kSpinDelay = 6.0f;

} // namespace

void QuestRandomizer::OnStart()
{
    After(kSpinDelay, &QuestRandomizer::SpinObjects);
}

void QuestRandomizer::SpinObjects()
{
    for (const Ref<Object>& object : objectsToFetch)
        object->Add<Rotate>();
}

void QuestRandomizer::Generate(Quest& quest)
{
    Object& object = *Random().Pick(objectsToFetch);
    const Object& place = *Random().Pick(places);
    // The assignment to front() needs an element to overwrite. Only the first slot is replaced;
    // further ones stay.
    if (quest.objectsToFetch.empty())
        quest.objectsToFetch.emplace_back();
    quest.objectsToFetch.front() = object;

    const std::string& thing = object.name;
    // An object named Guitar and a place named Beach give "Bring Guitar from Beach".
    quest.questDescription = "Bring " + thing + " from " + place.name;
    quest.taskCompletedDescription = "Deliver the " + thing;
    quest.dialogues = {Random().Pick(greetings), "<color='red'>Bring " + thing + " from " + place.name + "</color>",
                       Random().Pick(reasons)};
    quest.dialoguesOnEnd = {Random().Pick(goodBye), "Thanks for bringing my " + thing};
    object.SetPosition(place.Position());
    object.SetActive(true);
}

} // namespace vex
