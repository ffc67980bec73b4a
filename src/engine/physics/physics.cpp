/*
 * Free functions over the single World from TheWorld, which holds the gravity, layer rules, broad
 * phase and reports that they read and change.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world/world.h"

namespace vex {

using physics::TheWorld;

Vec3 Gravity()
{
    return TheWorld().gravity;
}

void SetGravity(Vec3 gravity)
{
    // Actors are woken only if gravity really changed, so repeating the same value disturbs
    // nothing.
    if (std::exchange(TheWorld().gravity, gravity) != gravity)
        TheWorld().actors.ForEach([](physics::Actor& actor) { actor.Wake(); });
}

bool LayersCollide(int a, int b)
{
    return (TheWorld().ignoredLayers[a] & MaskOf(b)) == 0;
}

void SetLayersCollide(int a, int b, bool collide)
{
    // The rule is written to both layers' rows, which lets LayersCollide look at just one.
    for (const auto& [row, column] : {std::pair{a, b}, {b, a}}) {
        LayerMask& ignored = TheWorld().ignoredLayers.at(row);
        ignored = collide ? ignored & ~MaskOf(column) : ignored | MaskOf(column);
    }
}

void SimulatePhysics(float step)
{
    TheWorld().Step(step);
}

void DeliverContacts()
{
    TheWorld().reports.Deliver();
}

int RunningActorCount()
{
    return static_cast<int>(TheWorld().actors.Size());
}

void ResetPhysics()
{
    physics::World& world = TheWorld();
    world.gravity = kDefaultGravity;
    world.ignoredLayers = {};
    world.broadPhase = {};
    world.reports = {};
}

} // namespace vex
