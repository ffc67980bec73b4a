#pragma once

#include "engine/base/roster.h"
#include "engine/base/transient.h"
#include "engine/nav/nav_geometry.h"

namespace vex {

namespace nav {
class Crowd;
class Route;
} // namespace nav

/// Walks or drives its object to a destination over the NavGeometry, round obstacles and other agents. The object's
/// origin stays on the ground. Enabling the agent, or writing its position, puts it on the nearest place where it may
/// stand. While it is disabled or has found no such place, calls on it do nothing.
class NavAgent : public Component {
public:
    static constexpr int kOrder = kEngineOrder + 1; ///< After the geometry.

    NavKind kind = NavKind::Person; ///< Set it before the agent is enabled.
    AreaMask areas = kAllAreas;     ///< Where it may go. Read when it is placed and when it plans a path.
    float speed = 3.5f;
    float acceleration = 12.0f; ///< Units per second squared.
    float turnSpeed = 360.0f;   ///< Degrees per second.
    float radius = 0.4f;        ///< The room it keeps from other agents.
    float stoppingDistance = 0.0f;
    float baseOffset = 0.0f; ///< The height of the object's origin above the ground.
    bool facesMotion = true;

    bool IsOnMesh() const;

    /// It heads for the nearest place where it may stand, and if there is no way there it goes as near as it can.
    void SetDestination(Vec3 destination);
    void ClearPath();
    bool HasPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// A stopped agent brakes and keeps its path.
    bool IsStopped() const { return state->isStopped; }
    void SetStopped(bool stopped);

    Vec3 Velocity() const { return state->velocity; }
    void SetVelocity(Vec3 velocity);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class nav::Crowd;

    struct State {
        std::shared_ptr<nav::Route> route; ///< Null while it is disabled.
        Vec3 velocity;
        Vec3 placedAt; ///< Where it last put its object. Found anywhere else, the object has been teleported.
        bool isStopped = false;
        /// 1 while it passes those it meets head on by their right, -1 once the edge of the mesh has barred that way.
        float wayside = 1.0f;
    };

    /// Its route, starting where its object is now; null when it is disabled or off the mesh.
    nav::Route* PlacedRoute() const;
    Vec3 Steer(nav::Route& route, Vec3 avoidance, float elapsed) const;
    void Advance(nav::Route& route, Vec3 avoidance, float elapsed);
    void StandAt(Vec3 ground) const;

    mutable Transient<State> state;
    RosterSeat seat;
};

/// For the frame loop: builds a little mesh, plans a few paths and moves every agent.
void UpdateNavigation(float elapsed);

} // namespace vex
