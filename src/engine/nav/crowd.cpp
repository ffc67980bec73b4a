#include "engine/nav/crowd.h"

#include "engine/nav/mesh/land.h"
#include "engine/nav/route.h"
#include "engine/render/camera.h"

namespace vex::nav {
namespace {

constexpr int kPlansPerFrame = 3;

/// Agents are mostly placed, and so ask for the tiles under them, within this distance of the camera.
constexpr float kForesight = 160.0f;

/// Agents begin to give way to each other this far before they would touch.
constexpr float kWariness = 1.5f;

struct Member {
    NavAgent* agent;
    Route* route;
    Vec3 position;
    Vec3 avoidance; ///< In shares of its speed.
    float wayside;  ///< The side to pass someone met head on: 1 right, -1 left.
};

/// Those who have waited longest go first. At most one tile is built.
void Plan(const std::vector<Member>& members)
{
    std::vector<Route*> waiting;
    for (const Member& member : members) {
        if (member.route->WantsPlan())
            waiting.push_back(member.route);
    }
    std::ranges::stable_sort(waiting, {}, &Route::LastPlannedInFrame);
    bool hasBuilt = false;
    int plans = 0;
    for (Route* route : waiting) {
        hasBuilt = hasBuilt || route->BuildAwaitedTile();
        if (route->Plan() && ++plans == kPlansPerFrame)
            return;
    }
}

/// Veers round someone ahead, and backs off from someone too near.
void GiveWay(Member& member, Vec3 toOther, float gap)
{
    constexpr float kPersonalSpace = 0.2f;
    constexpr float kHeadOn = 0.1f; ///< How far to one side the other may be and still be met head on.
    const Vec3 heading = Normalized(member.agent->Velocity());
    const Vec3 right = Cross(kUp, heading);
    const float ahead = std::max(Dot(heading, toOther), 0.0f);
    // Two that meet head on both keep to the right, unless a wall is there.
    const float across = Dot(right, toOther);
    const Vec3 aside = across > kHeadOn ? -right : across < -kHeadOn ? right : right * member.wayside;
    member.avoidance += aside * (Square(ahead) * Clamp01(1.0f - gap / kWariness));
    member.avoidance -= toOther * Clamp01(1.0f - gap / kPersonalSpace);
}

void AvoidEachOther(std::vector<Member>& members)
{
    float widest = 0.0f;
    for (const Member& member : members)
        widest = std::max(widest, member.agent->radius);
    std::ranges::stable_sort(members, {}, [](const Member& member) { return member.position.x; });
    for (auto a = members.begin(); a != members.end(); ++a) {
        const float reach = a->agent->radius + widest + kWariness;
        for (auto b = a + 1; b != members.end() && b->position.x - a->position.x < reach; ++b) {
            const Vec3 apart = b->position - a->position;
            const float gap = Length(apart) - a->agent->radius - b->agent->radius;
            if (gap > kWariness || a->agent->kind != b->agent->kind)
                continue;
            const Vec3 direction = Flat(apart) == Vec3{} ? kRight : Normalized(Flat(apart));
            GiveWay(*a, direction, gap);
            GiveWay(*b, -direction, gap);
        }
    }
}

} // namespace

void Crowd::Update(float elapsed)
{
    std::vector<Member> members;
    agents.ForEach([&](NavAgent& agent) {
        if (Route* route = agent.PlacedRoute())
            members.push_back({&agent, route, route->Position(), {}, agent.state->wayside});
    });
    Plan(members);
    if (const Camera* camera = Camera::Main(); camera && !members.empty())
        Land::Current()->ForeseeAround(camera->Position(), kForesight);
    if (elapsed <= 0.0f)
        return;
    AvoidEachOther(members);
    for (const Member& member : members)
        member.agent->Advance(*member.route, member.avoidance, elapsed);
}

} // namespace vex::nav

void vex::UpdateNavigation(float elapsed)
{
    nav::Crowd::Update(elapsed);
}
