/*
 * Turns the driver's input and the vehicle's motion into lamp states, and lamp states into
 * materials and lights. LightController works out its flags once a frame and writes them to the
 * lamps; VehicleLight reads them in its own frame call and combines them with the damage of the
 * part beside it.
 */
#include "game/vehicles/effects/vehicle_lights.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/damage/loose_parts.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"

namespace vex {
namespace {

void Switch(const LightController::Lamps& lamps, bool on, bool halfOn = false)
{
    for (const Ref<VehicleLight>& lamp : lamps) {
        lamp->on = on;
        lamp->halfOn = halfOn;
    }
}

} // namespace

void VehicleLight::OnStart()
{
    rend = Get<MeshRenderer>();
    shatter = Get<ShatterPart>();
    offMaterial = rend->material;
}

void VehicleLight::OnFrame()
{
    shattered = shatter && shatter->shattered;
    const bool isShining = on && !shattered;
    // Both lamps of a pair must be whole for the shared light. Once one shatters it goes out, and
    // the whole lamp falls back on its own light below, which is why this runs first.
    if (sharedLight && sharer)
        sharedLight->SetEnabled(isShining && !sharer->shattered);
    if (targetLight)
        targetLight->SetEnabled(isShining && !(sharedLight && sharedLight->IsEnabled()));

    const bool looksBroken = shattered && shatter->brokenMaterial;
    rend->material = looksBroken ? shatter->brokenMaterial : (on || halfOn ? onMaterial : offMaterial);
}

void LightController::OnStart()
{
    gearTrans = dynamic_cast<GearboxTransmission*>(transmission.Ptr());
    conTrans = dynamic_cast<ContinuousTransmission*>(transmission.Ptr());
}

void LightController::OnFrame()
{
    Blink();
    if (gearTrans)
        reverseLightsOn = gearTrans->curGearRatio < 0.0f;
    else if (conTrans)
        reverseLightsOn = conTrans->reversing;
    brakelightsOn = IsBraking();

    // High beams set the lamps fully on, while plain headlights only make them glow.
    Switch(headlights, highBeams, headlightsOn);
    Switch(brakeLights, headlightsOn || highBeams, brakelightsOn);
    Switch(RightBlinkers, rightBlinkersOn && blinkerIntervalOn);
    Switch(LeftBlinkers, leftBlinkersOn && blinkerIntervalOn);
    Switch(ReverseLights, reverseLightsOn);
}

// A timer of zero means that a change is due, so the lamps light on the first frame after a
// blinker is switched on and then change after each interval. The countdown is held at exactly
// zero, which the equality test relies on.
void LightController::Blink()
{
    if (!leftBlinkersOn && !rightBlinkersOn) {
        blinkerIntervalOn = false;
        blinkerSwitchTime = 0.0f;
    } else if (blinkerSwitchTime == 0.0f) {
        blinkerIntervalOn = !blinkerIntervalOn;
        blinkerSwitchTime = blinkerInterval;
    } else {
        blinkerSwitchTime = std::max(blinkerSwitchTime - FrameTime(), 0.0f);
    }
}

bool LightController::IsBraking() const
{
    const float speed = vp->localVelocity.z;
    if (vp->accelAxisIsBrake)
        return vp->accelInput != 0.0f && Sign(vp->accelInput) != Sign(speed) && std::abs(speed) > 1.0f;
    // Where the brake doubles as reverse, pressing it at a speed of 1 or less counts as backing
    // up, not braking, unless a burnout is on.
    if (vp->brakeInput > 0.0f && (!vp->brakeIsReverse || vp->burnout > 0.0f || speed > 1.0f))
        return true;
    return vp->brakeIsReverse && vp->accelInput > 0.0f && speed < -1.0f;
}

} // namespace vex
