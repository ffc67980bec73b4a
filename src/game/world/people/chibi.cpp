#include "game/world/people/chibi.h"

#include "engine/audio/sound_source.h"
#include "game/core/figure.h"
#include "game/core/tags.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr float kHeadScale = 3.0f;

} // namespace

void MakeChibi(Object& person, const Chibi& chibi)
{
    person.SetLocalScale(chibi.scale);
    if (const Ref<Figure> figure = person.Get<Figure>())
        figure->head->SetLocalScale(kOne * kHeadScale);
    if (const Ref<SoundSource> voice = person.Get<SoundSource>())
        voice->pitch = chibi.voicePitch;
}

// Only the single-player city has a population manager.
void ChibiMaker::OnStart()
{
    const Ref<Object> person = Owner().Parent();
    // A mesh with nobody above it has no head to grow.
    if (!AIManager::Instance || !person || person->HasTag(tag::kPerson))
        return;
    std::vector<Ref<Object>>& waiting = AIManager::Instance->otherSMRs;
    if (AIManager::Instance->chibiTown)
        MakeChibi(*person);
    else if (std::ranges::find(waiting, person) == waiting.end())
        waiting.push_back(person);
}

void ChibiMaker::OnDestroy()
{
    if (AIManager::Instance)
        std::erase(AIManager::Instance->otherSMRs, Owner().Parent());
}

} // namespace vex
