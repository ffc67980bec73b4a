#include "engine/nav/nav_agent.h"

#include "engine/nav/crowd.h"
#include "engine/nav/route.h"

namespace vex {
namespace {

constexpr float kArrived = 0.03f;

/// A shorter move by someone else, such as an animation's, is a step along the mesh and not a teleport.
constexpr float kNudge = 1.0f;
/// The share of a step aside that the mesh's edge must take away for the agent to try the other side.
constexpr float kHemmedIn = 0.5f;

} // namespace

bool NavAgent::IsOnMesh() const
{
    return PlacedRoute() != nullptr;
}

void NavAgent::SetDestination(Vec3 destination)
{
    if (nav::Route* route = PlacedRoute(); route && IsFinite(destination))
        route->SetGoal(destination);
}

void NavAgent::ClearPath()
{
    if (nav::Route* route = PlacedRoute())
        route->SetGoal(std::nullopt);
}

bool NavAgent::HasPath() const
{
    const nav::Route* route = PlacedRoute();
    return route && route->HasGoal();
}

float NavAgent::RemainingDistance() const
{
    const nav::Route* route = PlacedRoute();
    return route ? route->RemainingDistance() : 0.0f;
}

void NavAgent::SetStopped(bool stopped)
{
    if (IsOnMesh())
        state->isStopped = stopped;
}

void NavAgent::SetVelocity(Vec3 velocity)
{
    if (IsOnMesh() && IsFinite(velocity))
        state->velocity = Flat(velocity);
}

void NavAgent::OnEnable()
{
    state->route = std::make_shared<nav::Route>();
    nav::Crowd::Join(*this);
    PlacedRoute();
}

void NavAgent::OnDisable()
{
    nav::Crowd::Leave(*this);
    *state = {};
}

nav::Route* NavAgent::PlacedRoute() const
{
    nav::Route* route = state->route.get();
    if (!route)
        return nullptr;
    route->AllowAreas(areas);
    const bool isCurrent = route->IsCurrent(kind);
    if (!isCurrent || Position() != state->placedAt) {
        const Vec3 feet = Position() - kUp * baseOffset;
        if (isCurrent && route->IsOnMesh() && Distance(Position(), state->placedAt) < kNudge)
            route->MoveTo(feet);
        else
            route->Place(kind, feet);
        if (route->IsOnMesh())
            StandAt(route->Position());
        state->placedAt = Position();
    }
    return route->IsOnMesh() ? route : nullptr;
}

void NavAgent::StandAt(Vec3 ground) const
{
    Owner().SetPosition(ground + kUp * baseOffset);
    state->placedAt = Position();
}

/// The velocity that it would like to have. It drops its goal on arriving.
Vec3 NavAgent::Steer(nav::Route& route, Vec3 avoidance, float elapsed) const
{
    if (state->isStopped || !route.HasGoal())
        return {};
    const auto [waypoint, isLast] = route.NextWaypoint();
    const Vec3 ahead = Flat(waypoint - route.Position());
    float pace = speed;
    if (isLast) {
        if (Length(ahead) < kArrived && route.IsFullyPlanned())
            route.SetGoal(std::nullopt);
        // It plans to brake at half its strength, which leaves it enough in hand not to overshoot.
        const float room = std::max(Length(ahead) - stoppingDistance, 0.0f);
        pace = std::min({pace, std::sqrt(acceleration * room), room / elapsed});
    }
    return ClampLength(Normalized(ahead) + avoidance, 1.0f) * pace;
}

void NavAgent::Advance(nav::Route& route, Vec3 avoidance, float elapsed)
{
    constexpr float kLeastTurningSpeed = 0.2f;
    constexpr float kKerbSpeed = 1.5f; // It rises onto a kerb at this rate, and does not jump.
    Vec3& velocity = state->velocity;
    // With no speed it stands at once, as if frozen.
    velocity = speed > 0.0f ? MoveTowards(velocity, Steer(route, avoidance, elapsed), acceleration * elapsed) : Vec3{};

    const Vec3 from = route.Position();
    if (velocity != Vec3{}) {
        const Vec3 wanted = from + velocity * elapsed;
        route.MoveTo(wanted);
        const Vec3 shortfall = Flat(wanted - route.Position());
        if (shortfall != Vec3{})
            velocity = Flat(route.Position() - from) / elapsed;
        // Giving way into a wall, it tries the other side.
        if (avoidance != Vec3{} &&
            Dot(shortfall, Normalized(avoidance)) > kHemmedIn * Length(avoidance) * speed * elapsed)
            state->wayside = -state->wayside;
    }
    if (avoidance == Vec3{})
        state->wayside = 1.0f;
    Vec3 feet = route.Position();
    feet.y = MoveTowards(Position().y - baseOffset, feet.y, (kKerbSpeed + Length(velocity)) * elapsed);
    StandAt(feet);
    if (facesMotion && Length(velocity) > kLeastTurningSpeed)
        Owner().SetRotation(RotateTowards(Rotation(), LookRotation(velocity), turnSpeed * elapsed));
}

} // namespace vex
