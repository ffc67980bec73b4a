/*
 * Publishes the shared vehicle settings as statics and keeps the physics step in proportion to the
 * time scale. GlobalControl copies its fields once, at the start, so later edits to them do not
 * reach the statics. The up direction is renewed in each physics step.
 */
#include "game/vehicles/root/kit_globals.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/audio/mixer_groups.h"

namespace vex {

void GlobalControl::OnStart()
{
    wheelCastMaskStatic = wheelCastMask;
    groundMaskStatic = groundMask;
    damageMaskStatic = damageMask;
    frictionlessMatStatic = frictionlessMat;
    tireMarkLengthStatic = std::max(tireMarkLength, 2);
    tireMarkGapStatic = tireMarkGap;
    tireMarkHeightStatic = tireMarkHeight;
    tireFadeTimeStatic = tireFadeTime;
}

void GlobalControl::OnPhysicsStep()
{
    worldUpDir = Gravity() == Vec3{} ? kUp : -Normalized(Gravity());
}

void TimeMaster::OnCreate()
{
    // Taken before OnPhysicsStep first overwrites the step; scaling the current step instead would
    // shrink it again and again.
    initialFixedTime = PhysicsStep();
    if (!destroyOnLoad)
        scenes::KeepAcrossLoads(Owner().Root());
}

void TimeMaster::OnFrame()
{
    if (masterMixer)
        Mixer::Set(mixer::kTimeScalePitch, TimeScale());
}

void TimeMaster::OnPhysicsStep()
{
    // With 0.02 at the start and a time scale of 0.5, the step is 0.01, the factor 0.5 and its
    // inverse 2.
    SetPhysicsStep(TimeScale() * initialFixedTime);
    fixedTimeFactor = kReferenceStep / initialFixedTime;
    inverseFixedTimeFactor = 1.0f / fixedTimeFactor;
}

} // namespace vex
