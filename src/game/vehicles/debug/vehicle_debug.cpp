/*
 * Counts frames for a readout, and sets a test vehicle upright or back at its start. Both resets
 * are sequences that repair first, wait for a physics step along the way and finish with Halt, so
 * the body keeps none of its earlier motion.
 */
#include "game/vehicles/debug/vehicle_debug.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/vehicles/damage/vehicle_damage.h"

namespace vex {

void PerformanceStats::OnFrame()
{
    // The time left starts at 0, so the first frame shows a count of 0 and begins a full second.
    fpsUpdateTime -= FrameTime();
    if (fpsUpdateTime > 0) {
        ++frames;
        return;
    }
    fpsText->text = "FPS: " + std::to_string(frames);
    fpsUpdateTime = 1.0f;
    frames = 0;
}

void PerformanceStats::Restart()
{
    scenes::Load(scenes::ActiveIndex());
    SetTimeScale(1.0f);
}

void VehicleDebug::OnFrame()
{
    if (VirtualButtonPressed(kResetRotation))
        Run(ResetRotation());
    if (VirtualButtonPressed(kResetPosition) || Position().y < fallLimit)
        Run(ResetPosition());
}

void VehicleDebug::Repair()
{
    // A repair of a vehicle that took no blow changes nothing.
    if (const Ref<VehicleDamage> damage = GetInChildren<VehicleDamage>())
        damage->Repair();
}

void VehicleDebug::Halt()
{
    const Ref<Body> body = Get<Body>();
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

Sequence VehicleDebug::ResetRotation()
{
    Repair();
    co_await NextPhysicsStep();
    // Keeps the heading and drops pitch and roll: (30, 90, 10) becomes (0, 90, 0).
    Owner().SetEulerAngles({0, Owner().EulerAngles().y, 0});
    Owner().SetPosition(Position() + kUp);
    Halt();
}

Sequence VehicleDebug::ResetPosition()
{
    Repair();
    // Moved before the wait, so with a start above fallLimit the next height check doesn't ask for
    // another reset.
    Owner().SetPosition(spawnPos);
    co_await NextPhysicsStep();
    Owner().SetRotation(LookRotation(spawnRot));
    Halt();
}

} // namespace vex
