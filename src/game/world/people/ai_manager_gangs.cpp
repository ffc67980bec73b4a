/*
 * Places street gangs at free points, rouses them, and replaces a gang when its last member is
 * gone. A member's gangID is the index of its gang in Gangs, so any change to that list must keep
 * the two in step. A point leaves gangPoints while a gang holds it and returns when the gang ends.
 */
#include "engine/math/random.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

constexpr int kGangSpread = 7; ///< Whole units either side of the gang's point.
constexpr float kSmallestMember = 0.7f;
constexpr float kLargestMember = 1.5f;

ManAI& SpawnMember(const Object& original, Vec3 point, int gangId)
{
    const int ahead = Random().Int(-kGangSpread, kGangSpread);
    const int aside = Random().Int(-kGangSpread, kGangSpread);
    const auto yaw = static_cast<float>(Random().Int(0, 360));
    const float scale = Random().Range(kSmallestMember, kLargestMember);

    Object& body = Clone(original, point + Vec3(aside, 0, ahead), Euler(0, yaw, 0));
    body.SetLocalScale(kOne * scale);
    ManAI& member = *body.Get<ManAI>();
    member.gangID = gangId;
    // Stride follows size: a run speed of 7 becomes 10.5 at scale 1.5.
    member.runSpeed *= scale;
    return member;
}

} // namespace

void AIManager::SpawnGang()
{
    if (gangPoints.empty())
        return;
    const auto place = gangPoints.begin() + Random().Int(0, static_cast<int>(gangPoints.size()));
    Gang gang{.point = *place};
    gangPoints.erase(place);
    // The upper bound is exclusive, so the + 1 makes GangMax possible. The id is the size of Gangs
    // before the push below: with two gangs present, the new one gets 2.
    for (int count = Random().Int(GangMin, GangMax + 1); count > 0; --count)
        gang.members.emplace_back(SpawnMember(*zombie, gang.point->Position(), static_cast<int>(Gangs.size())));
    Gangs.push_back(std::move(gang));
}

void AIManager::AlertGang(int gangId)
{
    // Also turns away kNone and the special ids that lie beyond the list.
    if (gangId < 0 || gangId >= std::ssize(Gangs))
        return;
    RemoveEmpty(Gangs[gangId].members);
    for (const Ref<ManAI>& member : Gangs[gangId].members)
        member->BecomePolice();
}

void AIManager::UpdateGang(ManAI& member)
{
    if (member.gangID < 0 || member.gangID >= std::ssize(Gangs))
        return;
    const auto gang = Gangs.begin() + member.gangID;
    std::erase_if(gang->members, [&](const Ref<ManAI>& other) { return !other || other.Ptr() == &member; });
    if (!gang->members.empty())
        return;

    // Given back before SpawnGang runs, so the new gang has at least this point to choose from.
    gangPoints.push_back(gang->point);
    Gangs.erase(gang);
    // Erasing gang 1 of 0, 1 and 2 moves gang 2 down to index 1, so its members must be told.
    for (int id = 0; id < std::ssize(Gangs); ++id) {
        RemoveEmpty(Gangs[id].members);
        for (const Ref<ManAI>& other : Gangs[id].members)
            other->gangID = id;
    }
    SpawnGang();
}

} // namespace vex
