#include "game/vehicles/root/kit_globals.h"

#include "engine/audio/mixer.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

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
    initialFixedTime = PhysicsStep();
    if (!destroyOnLoad)
        scenes::KeepAcrossLoads(Owner().Root());
}

void TimeMaster::OnFrame()
{
    if (masterMixer)
        Mixer::Set("MasterPitch", TimeScale());
}

void TimeMaster::OnPhysicsStep()
{
    SetPhysicsStep(TimeScale() * initialFixedTime);
    fixedTimeFactor = kReferenceStep / initialFixedTime;
    inverseFixedTimeFactor = 1.0f / fixedTimeFactor;
}

} // namespace vex
